#include "records/opntRecord.h"

#include <istream>
#include <ostream>

#include "records/textIo.h"

bool opntRecord::dataEntered() const { return anySlotSet(stats.data(), stats.size()); }

void opntRecord::write(std::ostream& out) const { writeSlots(out, stats.data(), stats.size()); }

template <class In>
bool opntRecord::readAny(In& in) {
  stats.fill(0);
  return readSlots(in, stats.data(), stats.size());
}

bool opntRecord::read(std::istream& in) { return readAny(in); }
bool opntRecord::read(textCursor& in) { return readAny(in); }

bool operator==(const opntRecord& a, const opntRecord& b) { return a.getStats() == b.getStats(); }

std::ostream& operator<<(std::ostream& os, const opntRecord& r) {
  os << "opntRecord ";
  return printOpntStatRecord(os, r.getStats());
}
