#include "records/playerRecordList.h"

#include <ostream>

namespace {

bool hasLastName(const playerRecord& record) { return !record.getName().getLastName().empty(); }

}  // namespace

void playerRecordList::read(std::istream& in) { readEntries(in, hasLastName); }
void playerRecordList::read(textCursor& in) { readEntries(in, hasLastName); }

std::ostream& operator<<(std::ostream& os, const playerRecordList& list) {
  list.print(os, "playerRecordList");
  return os;
}
