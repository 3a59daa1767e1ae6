// Feeds arbitrary bytes to the schedule item reader and renders what it read
// in every form; nothing may crash, and the item must write and read back
// to the same bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "records/scheduleItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  scheduleItem item;
  item.read(in);
  if (item.getDateOpntStr().size() > 64) __builtin_trap();
  (void)item.getDateStr();
  (void)item.getLDateStr();
  (void)item.getSDateStr();
  scheduleItem other;
  (void)isEarlier(item, other);

  std::ostringstream out;
  item.write(out);
  std::istringstream back(out.str());
  scheduleItem reread;
  if (!reread.read(back)) __builtin_trap();
  std::ostringstream out2;
  reread.write(out2);
  if (out2.str() != out.str()) __builtin_trap();
  return 0;
}
