#pragma once
// The team roster: roster entries sorted by last name, then first name (byte
// order). An entry whose names are already present is not inserted again.
// The list owns its entries; pointers to them stay valid until the entry is
// removed or the list is emptied.

#include <iosfwd>

#include "records/playerNmGr.h"
#include "records/sortedNameList.h"

// A roster entry is sorted by its own names.
inline const playerName& rosterEntryNames(const playerNmGr& entry) { return entry; }

class playerList : public sortedNameList<playerNmGr, rosterEntryNames> {
 public:
  // Empties the list, then reads entries to the end of the stream. An entry
  // cut short (the stream ends or a number is missing) is dropped and ends
  // the list.
  void read(std::istream& in);
  void read(textCursor& in);

  friend std::ostream& operator<<(std::ostream& os, const playerList& list);
};
