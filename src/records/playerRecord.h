#pragma once
// One player's statistics in one game, as stored in the game file: the
// player's own roster entry and the 53 slots.

#include <cstddef>
#include <iosfwd>

#include "records/playerNmGr.h"
#include "records/statRecord.h"

class textCursor;

class playerRecord {
 public:
  // An empty roster entry and 53 zeros.
  playerRecord() = default;
  // A fresh roster entry with the same last and first names as `entry`
  // (active 1, dataEntered 0, every number 0) and 53 zeros.
  explicit playerRecord(const playerName& entry);

  // True when any of the 53 slots is not 0: the one test of "played".
  bool played() const;
  // True when any pitching slot (innings through saves) is not 0: he
  // pitched in the game.
  bool pitched() const;
  void getStatRecord(statRecord& dst) const { dst = stats; }
  const statRecord& getStats() const { return stats; }
  // Copies the slots; when any is not 0 the entry's dataEntered becomes 1
  // (it is never cleared here).
  void setStatRecord(const statRecord& src);

  playerNmGr& getName() { return name; }
  const playerNmGr& getName() const { return name; }

  // Records come from a pool of their own: a season's games hold thousands,
  // each made at a read and dropped with its game.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  // The roster entry's three lines, then the 53 numbers on one line.
  void write(std::ostream& out) const;
  // The mirror of write. Returns true when the record was read whole.
  bool read(std::istream& in);
  bool read(textCursor& in);

 private:
  template <class In>
  bool readAny(In& in);
  playerNmGr name;
  statRecord stats{};
};

bool operator==(const playerRecord& a, const playerRecord& b);
std::ostream& operator<<(std::ostream& os, const playerRecord& record);
