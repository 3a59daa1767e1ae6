// Feeds arbitrary bytes to the help-file reader and reads every topic the
// index names, plus a few it does not: nothing may crash, overflow or grow
// without bound.

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/help/helpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  THelpFile file;
  file.load(std::string(reinterpret_cast<const char*>(data), size));
  size_t total = 0;
  for (uint16_t c : file.contexts()) {
    THelpTopic t = file.topic(c);
    for (const THelpCrossRef& r : t.refs) {
      if (r.line >= t.lines.size() || r.column + r.length > t.lines[r.line].size()) __builtin_trap();
    }
    total += t.lines.size();
  }
  for (uint16_t c : {0, 1, 69, 65535}) total += file.topic(c).lines.size();
  return total == static_cast<size_t>(-1);
}
