#pragma once
// One player's statistics in one game, labelled with the game's opponent:
// one line of the player season report.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "records/playerRecord.h"
#include "records/statRecord.h"

class playerGameStats {
 public:
  static constexpr std::size_t nameMax = 31;

  playerGameStats() = default;
  // At most 31 characters of `name` and the record's 53 slots.
  playerGameStats(std::string_view name, const playerRecord& record);

  const std::string& getName() const { return name; }
  void setName(std::string_view text);
  void getPlStats(statRecord& dst) const { dst = stats; }
  void setPlStats(const statRecord& src) { stats = src; }
  const statRecord& getStats() const { return stats; }

 private:
  std::string name;
  statRecord stats{};
};

// The games of one player in schedule order.
using playerGSList = std::vector<playerGameStats>;

std::ostream& operator<<(std::ostream& os, const playerGameStats& line);
