#include "records/playerRecordList.h"

#include <ostream>

void playerRecordList::read(std::istream& in) {
  readEntries(in, [](const playerRecord& record) { return !record.getName().getLastName().empty(); });
}

std::ostream& operator<<(std::ostream& os, const playerRecordList& list) {
  list.print(os, "playerRecordList");
  return os;
}
