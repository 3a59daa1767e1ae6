// Feeds arbitrary bytes to the report settings reader: it must not crash or
// hang, and what it read must write and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "storage/reportMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reportMgr settings("/nonexistent/scoreloft-fuzz");  // defaults, nothing read
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  settings.readFrom(in);
  std::string once = settings.fileText();
  std::istringstream again(once);
  settings.readFrom(again);
  if (settings.fileText() != once) __builtin_trap();
  return 0;
}
