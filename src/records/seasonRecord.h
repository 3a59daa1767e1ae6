#pragma once
// One player's statistics summed over several games, named with the
// player's display name: one line of the team season players report.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "records/statRecord.h"

class seasonRecord {
 public:
  static constexpr std::size_t nameMax = 32;

  seasonRecord() = default;
  // At most 32 characters of `name`; no games, all slots 0.
  explicit seasonRecord(std::string_view name);

  const std::string& getName() const { return name; }
  // Also keeps up to 32 characters, so that every display name survives.
  void setName(std::string_view text);
  void getStatRec(statRecord& dst) const { dst = stats; }
  void setStatRec(const statRecord& src) { stats = src; }
  const statRecord& getStats() const { return stats; }
  // One more game: games + 1 and each slot + the given number (modulo 65536,
  // no carrying of thirds of innings).
  void incStatRec(const statRecord& src);

  std::uint16_t games = 0;

 private:
  std::string name;
  statRecord stats{};
};

using seasonRecordList = std::vector<seasonRecord>;

std::ostream& operator<<(std::ostream& os, const seasonRecord& record);
