#pragma once
// The team roster: roster entries sorted by last name, then first name (byte
// order). An entry whose names are already present is not inserted again.
// The list owns its entries; pointers to them stay valid until the entry is
// removed or the list is emptied.

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <vector>

#include "records/playerNmGr.h"

class playerList {
 public:
  playerList() { entries.reserve(25); }
  playerList(const playerList& other);
  playerList& operator=(const playerList& other);
  playerList(playerList&&) = default;
  playerList& operator=(playerList&&) = default;

  // Roster order: negative, zero or positive.
  static int compare(const playerNmGr& a, const playerNmGr& b);

  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  playerNmGr& operator[](std::size_t i) { return *entries[i]; }
  const playerNmGr& operator[](std::size_t i) const { return *entries[i]; }

  // Inserts in roster order. Returns the entry now held, or null when an
  // entry with the same names is already present (nothing is inserted).
  playerNmGr* insert(std::unique_ptr<playerNmGr> entry);
  playerNmGr* insert(const playerNmGr& entry) { return insert(std::make_unique<playerNmGr>(entry)); }
  // The entry with the same last and first names, or null.
  playerNmGr* find(const playerName& names);
  const playerNmGr* find(const playerName& names) const;
  // The entry whose display name equals `displayName` exactly, or null.
  playerNmGr* findDisplayName(std::string_view displayName);
  // Takes out the entry with the same names; returns it, or null.
  std::unique_ptr<playerNmGr> remove(const playerName& names);
  void clear() { entries.clear(); }

  // Empties the list, then reads entries to the end of the stream. An entry
  // cut short (the stream ends or a number is missing) is dropped and ends
  // the list.
  void read(std::istream& in);
  void write(std::ostream& out) const;

 private:
  std::size_t lowerBound(const playerName& names) const;

  std::vector<std::unique_ptr<playerNmGr>> entries;
};

std::ostream& operator<<(std::ostream& os, const playerList& list);
