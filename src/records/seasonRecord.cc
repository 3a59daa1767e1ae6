#include "records/seasonRecord.h"

#include <ostream>

#include "records/textIo.h"

seasonRecord::seasonRecord(std::string_view displayName) : name(cutText(displayName, nameMax)) {}

void seasonRecord::setName(std::string_view text) { name = cutText(text, nameMax); }

void seasonRecord::incStatRec(const statRecord& src) {
  ++games;
  for (std::size_t i = 0; i < stats.size(); ++i)
    stats[i] = static_cast<std::uint16_t>(stats[i] + src[i]);
}

std::ostream& operator<<(std::ostream& os, const seasonRecord& r) {
  os << '"' << r.getName() << "\" games " << r.games << ' ';
  return printStatRecord(os, r.getStats());
}
