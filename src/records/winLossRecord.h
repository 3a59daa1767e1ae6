#pragma once
// A season's won-lost record: the wins and losses among the games of each
// kind (conference, nonconference, tournament) and among all of them. A
// game whose two final scores are equal counts in none.

#include <cstdint>
#include <iosfwd>

struct wonLost {
  std::uint16_t won = 0;
  std::uint16_t lost = 0;

  bool operator==(const wonLost&) const = default;
};

struct winLossRecord {
  wonLost conference{};
  wonLost nonconference{};
  wonLost tournament{};
  wonLost season{};  // every decided game, whatever its kind

  // Counts one decided game of kind `gameType` (a gameKind) in its kind and
  // in the season; a kind outside the three counts in the season alone.
  // Each count wraps modulo 65536.
  void count(std::uint16_t gameType, bool won);

  bool operator==(const winLossRecord&) const = default;
};

// "conference 1-0, nonconference 0-0, tournament 0-1, season 1-1".
std::ostream& operator<<(std::ostream& os, const winLossRecord& record);
