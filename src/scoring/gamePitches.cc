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

// The count as it goes through a game's records.
class pitchCounter {
 public:
  // Applies one record; false, with the refusal in `counts`, when the
  // replay refuses it.
  bool apply(const eventRecord& record, gamePitchCounts& counts);
  // Every pitcher of both sides with what he threw.
  void collect(gamePitchCounts& counts) const;

 private:
  // The pitcher's figure before a play: the pitches he had thrown when the
  // batter now up came to him.
  void notePitcher(side fielding, playerIndex pitcher);

  gameState state;
  std::array<std::vector<faced>, 2> extra;
  std::uint32_t appearance = 0;  // the times at bat and half innings begun so far
};

void pitchCounter::notePitcher(side fielding, playerIndex pitcher) {
  std::vector<faced>& theirs = extra[static_cast<std::size_t>(fielding)];
  const auto at = static_cast<std::size_t>(pitcher);
  if (theirs.size() <= at) theirs.resize(at + 1);
  if (theirs[at].lastAppearance == appearance) return;
  theirs[at].lastAppearance = appearance;
  theirs[at].beforeLastBatter = state.at(fielding).players[at].pitches.pitches;
}

bool pitchCounter::apply(const eventRecord& record, gamePitchCounts& counts) {
  const bool play = record.type == recordType::play && !state.over;
  const side batting = state.batting();
  const side fielding = otherSide(batting);
  const std::uint8_t dueBefore = state.at(batting).due;
  const unsigned inning = state.inning;
  const bool bottom = state.bottom;
  const playerIndex pitcher = state.at(fielding).pitcher();
  if (play && pitcher != nobody) {
    notePitcher(fielding, pitcher);
    if (!record.field(4).empty()) counts.anySequence = true;
  }
  const stepResult step = applyRecord(state, record);
  if (!step.ok()) {
    counts.refusedLine = record.line;
    counts.refusal = step.refusal;
    return false;
  }
  if (!play) return true;
  if (state.at(batting).due != dueBefore) {
    if (pitcher != nobody) ++extra[static_cast<std::size_t>(fielding)][static_cast<std::size_t>(pitcher)].batters;
    ++appearance;
  } else if (state.inning != inning || state.bottom != bottom) {
    ++appearance;  // a half inning ended before its batter's time at bat did
  }
  return true;
}

void pitchCounter::collect(gamePitchCounts& counts) const {
  for (side team : {side::visitors, side::home}) {
    const std::vector<gamePlayer>& players = state.at(team).players;
    const std::vector<faced>& theirs = extra[static_cast<std::size_t>(team)];
    for (std::size_t i = 0; i < players.size(); ++i) {
      if (!players[i].pitched) continue;
      const faced him = i < theirs.size() ? theirs[i] : faced{};
      counts.pitchers.push_back(
          {team, players[i].id, players[i].name, players[i].pitches, him.batters, him.beforeLastBatter});
    }
  }
}

}  // namespace

gamePitchCounts countGamePitches(std::span<const eventRecord> records) {
  gamePitchCounts counts;
  pitchCounter counter;
  for (const eventRecord& record : records)
    if (!counter.apply(record, counts)) break;
  counter.collect(counts);
  return counts;
}
