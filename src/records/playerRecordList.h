#pragma once
// The player records of one game, sorted by last name, then first name (byte
// order). A record whose names are already present is not inserted. The
// list owns its records; pointers to them stay valid until the record is
// removed or the list is emptied.

#include <iosfwd>
#include <string_view>

#include "records/playerRecord.h"
#include "records/sortedNameList.h"

// A player record is sorted by the names of its roster entry.
inline const playerName& playerRecordNames(const playerRecord& record) { return record.getName(); }

class playerRecordList : public sortedNameList<playerRecord, playerRecordNames> {
 public:
  // The first record whose entry's display name equals `displayName`.
  playerRecord* findPlayerRec(std::string_view displayName) { return findDisplayName(displayName); }
  const playerRecord* findPlayerRec(std::string_view displayName) const { return findDisplayName(displayName); }

  // Empties the list, then reads records to the end of the stream. A record
  // with an empty last name is dropped; a record cut short is dropped and
  // ends the list.
  void read(std::istream& in);
  void read(textCursor& in);

  friend std::ostream& operator<<(std::ostream& os, const playerRecordList& list);
};
