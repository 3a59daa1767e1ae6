/*
 * Translates between the pitch lines of a game and the grid's one figure per pitcher.
 * pitchesForSheet adds lines up on the way in, and withPitchChanges applies the sheet's changes
 * one after another on the way out, each to the result of the last.
 */
#include "entry/boxScorePitches.h"

#include <algorithm>

namespace {

// The name is not compared for the opponent: every line of theirs matches, as the grid has one row
// for them all.
bool isLineOf(const enteredPitches& f, const pitchChange& c) {
  return f.ours == c.ours && (!c.ours || f.pitcher == c.pitcher);
}

// `figures` with the one change made.
void makeChange(std::vector<enteredPitches>& figures, const pitchChange& change, const std::string& opponent) {
  const auto first =
      std::find_if(figures.begin(), figures.end(), [&change](const enteredPitches& f) { return isLineOf(f, change); });
  if (!change.pitches) {
    std::erase_if(figures, [&change](const enteredPitches& f) { return isLineOf(f, change); });
    return;
  }
  if (first == figures.end()) {
    const std::string name = change.ours ? change.pitcher : opponentPitcherName(opponent);
    // Ours before theirs, as the file's figures of a game are listed.
    const auto at = change.ours
                        ? std::find_if(figures.begin(), figures.end(), [](const enteredPitches& f) { return !f.ours; })
                        : figures.end();
    figures.insert(at, {0, change.ours, name, *change.pitches, 0});
    return;
  }
  // The batters of all his lines are added, the first included, while the typed pitches replace
  // the old ones: lines of 4 and 7 batters become one of 11, held to battersMax.
  unsigned batters = 0;
  for (const enteredPitches& f : figures)
    if (isLineOf(f, change)) batters += f.battersFaced;
  first->pitches = *change.pitches;
  first->battersFaced = static_cast<std::uint16_t>(std::min<unsigned>(batters, enteredPitches::battersMax));
  const std::size_t kept = static_cast<std::size_t>(first - figures.begin());
  std::size_t i = 0;
  // The counter is captured by reference and goes up for each line visited, so only the line at
  // index `kept` escapes the match.
  std::erase_if(figures, [&](const enteredPitches& f) { return i++ != kept && isLineOf(f, change); });
}

}  // namespace

sheetPitches pitchesForSheet(const gamePitching& pitching, bool countsRead, std::vector<sheetPlayer>& players) {
  sheetPitches pitches;
  pitches.typed = countsRead && !pitching.fromPlays;
  unsigned theirs = 0, theirLines = 0;
  for (const pitcherLine& line : pitching.pitchers) {
    if (line.ours) {
      // Several lines of one pitcher add up, 30 and 25 to 55. A player without a line keeps no
      // count, which is not the same as 0.
      for (sheetPlayer& p : players)
        if (p.names.getDisplayName() == line.name)
          p.pitches = static_cast<std::uint16_t>(p.pitches.value_or(0) + line.pitches);
      continue;
    }
    theirs += line.pitches;
    ++theirLines;
  }
  if (theirLines > 0) pitches.theirs = static_cast<std::uint16_t>(std::min<unsigned>(theirs, 65535));
  // A single sum cannot be split back among several of their pitchers, so it is then only shown.
  pitches.theirsTyped = theirLines <= 1;
  return pitches;
}

std::vector<enteredPitches> withPitchChanges(std::vector<enteredPitches> stored,
                                             const std::vector<pitchChange>& changes, const std::string& opponent) {
  for (const pitchChange& change : changes) makeChange(stored, change, opponent);
  return stored;
}

std::string opponentPitcherName(const std::string& opponent) {
  const std::size_t first = opponent.find_first_not_of(' ');
  if (first == std::string::npos) return "Opponent";
  const std::size_t last = opponent.find_last_not_of(' ');
  return opponent.substr(first, last - first + 1);
}
