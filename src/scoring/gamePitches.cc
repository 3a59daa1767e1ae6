#include "scoring/gamePitches.h"

#include <array>

#include "scoring/replay.h"

namespace {

// What the count keeps of each player beside the replay's state.
struct faced {
  std::uint16_t batters = 0;
  std::uint16_t beforeLastBatter = 0;
  std::uint32_t lastAppearance = UINT32_MAX;  // the time at bat he last threw to
};

}  // namespace

gamePitchCounts countGamePitches(std::span<const eventRecord> records) {
  gamePitchCounts counts;
  gameState state;
  std::array<std::vector<faced>, 2> extra;
  std::uint32_t appearance = 0;  // the times at bat and half innings begun so far
  for (const eventRecord& record : records) {
    const bool play = record.type == recordType::play && !state.over;
    const side batting = state.batting();
    const side fielding = otherSide(batting);
    const std::uint8_t dueBefore = state.at(batting).due;
    const unsigned inning = state.inning;
    const bool bottom = state.bottom;
    const playerIndex pitcher = state.at(fielding).pitcher();
    std::vector<faced>& theirs = extra[static_cast<std::size_t>(fielding)];
    if (play && pitcher != nobody) {
      if (theirs.size() <= static_cast<std::size_t>(pitcher)) theirs.resize(static_cast<std::size_t>(pitcher) + 1);
      faced& him = theirs[static_cast<std::size_t>(pitcher)];
      if (him.lastAppearance != appearance) {
        him.lastAppearance = appearance;
        him.beforeLastBatter = state.at(fielding).players[static_cast<std::size_t>(pitcher)].pitches.pitches;
      }
      if (!record.field(4).empty()) counts.anySequence = true;
    }
    const stepResult step = applyRecord(state, record);
    if (!step.ok()) {
      counts.refusedLine = record.line;
      counts.refusal = step.refusal;
      break;
    }
    if (!play) continue;
    if (state.at(batting).due != dueBefore) {
      if (pitcher != nobody) ++theirs[static_cast<std::size_t>(pitcher)].batters;
      ++appearance;
    } else if (state.inning != inning || state.bottom != bottom) {
      ++appearance;  // a half inning ended before its batter's time at bat did
    }
  }
  for (side team : {side::visitors, side::home}) {
    const sideState& players = state.at(team);
    const std::vector<faced>& theirs = extra[static_cast<std::size_t>(team)];
    for (std::size_t i = 0; i < players.players.size(); ++i) {
      const gamePlayer& p = players.players[i];
      if (!p.pitched) continue;
      const faced him = i < theirs.size() ? theirs[i] : faced{};
      counts.pitchers.push_back({team, p.id, p.name, p.pitches, him.batters, him.beforeLastBatter});
    }
  }
  return counts;
}
