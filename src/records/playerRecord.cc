#include "records/playerRecord.h"

#include <istream>
#include <ostream>

#include "records/blockPool.h"
#include "records/textIo.h"

namespace {

using recordPool = blockPool<sizeof(playerRecord), alignof(playerRecord)>;

}  // namespace

void* playerRecord::operator new(std::size_t size) {
  // A class derived from playerRecord would be larger than a block.
  if (size != sizeof(playerRecord)) return ::operator new(size);
  return recordPool::take();
}

void playerRecord::operator delete(void* block, std::size_t size) noexcept {
  if (size != sizeof(playerRecord)) {
    ::operator delete(block);
    return;
  }
  recordPool::giveBack(block);
}

playerRecord::playerRecord(const playerName& entry)
    : name(entry.getLastName(), entry.getFirstName(), 0, 0, 0, 0, 0, 0) {}

bool playerRecord::played() const { return anySlotSet(stats.data(), stats.size()); }

bool playerRecord::pitched() const {
  return anySlotSet(stats.data() + statSlot::firstPitching, stats.size() - statSlot::firstPitching);
}

void playerRecord::setStatRecord(const statRecord& src) {
  stats = src;
  if (played()) name.dataEntered = 1;
}

void playerRecord::write(std::ostream& out) const {
  name.write(out);
  writeSlots(out, stats.data(), stats.size());
}

template <class In>
bool playerRecord::readAny(In& in) {
  stats.fill(0);
  if (!name.read(in)) return false;
  return readSlots(in, stats.data(), stats.size());
}

bool playerRecord::read(std::istream& in) { return readAny(in); }
bool playerRecord::read(textCursor& in) { return readAny(in); }

bool operator==(const playerRecord& a, const playerRecord& b) {
  return a.getName() == b.getName() && a.getStats() == b.getStats();
}

std::ostream& operator<<(std::ostream& os, const playerRecord& r) {
  os << r.getName() << " stats ";
  return printStatRecord(os, r.getStats());
}
