#pragma once
// The player records of one game, sorted by last name, then first name (byte
// order). A record whose names are already present is not inserted. The
// list owns its records; pointers to them stay valid until the record is
// removed or the list is emptied.

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string_view>
#include <vector>

#include "records/playerRecord.h"

class playerRecordList {
 public:
  playerRecordList() { records.reserve(25); }
  playerRecordList(const playerRecordList& other);
  playerRecordList& operator=(const playerRecordList& other);
  playerRecordList(playerRecordList&&) = default;
  playerRecordList& operator=(playerRecordList&&) = default;

  static int compare(const playerRecord& a, const playerRecord& b);

  std::size_t size() const { return records.size(); }
  bool empty() const { return records.empty(); }
  playerRecord& operator[](std::size_t i) { return *records[i]; }
  const playerRecord& operator[](std::size_t i) const { return *records[i]; }

  // Inserts in order; returns the record now held, or null when a record
  // with the same names is already present (nothing is inserted).
  playerRecord* insert(std::unique_ptr<playerRecord> record);
  playerRecord* insert(const playerRecord& record) {
    return insert(std::make_unique<playerRecord>(record));
  }
  // The first record whose entry's display name equals `displayName`.
  playerRecord* findPlayerRec(std::string_view displayName);
  const playerRecord* findPlayerRec(std::string_view displayName) const;
  // The record with the same last and first names, or null.
  playerRecord* find(const playerName& names);
  const playerRecord* find(const playerName& names) const;
  // Takes out the record with the same names; returns it, or null.
  std::unique_ptr<playerRecord> remove(const playerName& names);
  void clear() { records.clear(); }

  // Empties the list, then reads records to the end of the stream. A record
  // with an empty last name is dropped; a record cut short is dropped and
  // ends the list.
  void read(std::istream& in);
  void write(std::ostream& out) const;

 private:
  std::size_t lowerBound(const playerName& names) const;

  std::vector<std::unique_ptr<playerRecord>> records;
};

std::ostream& operator<<(std::ostream& os, const playerRecordList& list);
