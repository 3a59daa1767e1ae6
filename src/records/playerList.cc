#include "records/playerList.h"

#include <ostream>

void playerList::read(std::istream& in) {
  readEntries(in, [](const playerNmGr&) { return true; });
}

void playerList::read(textCursor& in) {
  readEntries(in, [](const playerNmGr&) { return true; });
}

std::ostream& operator<<(std::ostream& os, const playerList& list) {
  list.print(os, "playerList");
  return os;
}
