#pragma once
// The score of one game: 40 numbers (innings played, which side batted
// first, each side's runs in innings 1 to 18 and its final score), as the
// game file keeps them and the score entry and the replay of a game's plays
// fill them.

#include <array>
#include <cstddef>
#include <cstdint>

using gameScores = std::array<std::uint16_t, 40>;

namespace scoreIndex {
enum : std::size_t {
  innings = 0,       // innings played, 1 to 18; 0 while no score has been entered
  battedFirst = 1,   // 1 when the team batted first
  teamInning1 = 2,   // the team's runs in innings 1 to 18: 2 to 19
  teamScore = 20,    // the team's final score
  opntInning1 = 21,  // the opponent's runs in innings 1 to 18: 21 to 38
  opntScore = 39,    // the opponent's final score
};
// The most innings a game's score holds.
inline constexpr std::size_t maxInnings = 18;
}  // namespace scoreIndex
