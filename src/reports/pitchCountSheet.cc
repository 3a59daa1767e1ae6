#include "reports/pitchCountSheet.h"

#include <algorithm>
#include <ostream>

#include "reports/reportText.h"

namespace {

std::string matchTitle(const std::string& teamName, const scheduleItem& item) {
  switch (item.getLocation()) {
    case locAway: return teamName + " at " + item.getOpponent();
    case locNeutral: return teamName + " vs " + item.getOpponent() + " (neutral site)";
    default: return teamName + " vs " + item.getOpponent();
  }
}

void writeSide(std::ostream& out, const std::string& sideName, bool ours, const gamePitching& game,
               const std::optional<pitchRules>& rules, const std::vector<pitcherSeason>& pitchers,
               std::size_t gameIndex) {
  const bool anyPitcher = std::any_of(game.pitchers.begin(), game.pitchers.end(),
                                      [ours](const pitcherLine& line) { return line.ours == ours; });
  if (!anyPitcher) {
    putText(out, "  No pitches are recorded for " + sideName + ".");
    lineEnd(out);
    lineEnd(out);
    return;
  }
  putText(out, "  " + cutAndPad(sideName, 30) + "  Pitches  Batters" + (rules ? "  Rest  Eligible on" : ""));
  lineEnd(out);
  putText(out,
          std::string("  ------------------------------  -------  -------") + (rules ? "  ----  ------------" : ""));
  lineEnd(out);
  for (const pitcherLine& line : game.pitchers) {
    if (line.ours != ours) continue;
    std::string text = "  " + cutAndPad(line.name, 30) + countText(line.pitches, 9) + countText(line.battersFaced, 9);
    if (rules) {
      const std::optional<outingVerdict> verdict = verdictOf(rules, pitchers, game, gameIndex, line);
      if (verdict) text += countText(verdict->restDays, 6) + "  " + shortDate(verdict->eligibleOn);
    }
    putText(out, text);
    lineEnd(out);
  }
  lineEnd(out);
}

void writeSignature(std::ostream& out, const std::string& who, std::size_t width) {
  putText(out, "  " + padRight(who + " coach:", width) + " ______________________________  Date: ____________");
  lineEnd(out);
  lineEnd(out);
}

}  // namespace

void writePitchCountSheet(std::ostream& out, const std::string& teamName, const std::optional<pitchRules>& rules,
                          const std::vector<gamePitching>& season, std::size_t gameIndex) {
  if (gameIndex >= season.size()) return;
  const gamePitching& game = season[gameIndex];
  const std::string& opponent = game.item.getOpponent();
  writeCentredLine(out, "Pitch Count Sheet");
  writeCentredLine(out, matchTitle(teamName, game.item));
  writeCentredLine(out, game.item.getLDateStr());
  if (game.fromPlays) writeCentredLine(out, "Pitches counted from the plays");
  if (rules) writeCentredLine(out, "Rest by the rules: " + rules->name);
  lineEnd(out);
  const std::vector<pitcherSeason> pitchers = rules ? ourPitchers(season, *rules) : std::vector<pitcherSeason>{};
  writeSide(out, teamName, true, game, rules, pitchers, gameIndex);
  writeSide(out, opponent, false, game, rules, pitchers, gameIndex);
  lineEnd(out);
  const std::size_t width = std::max(teamName.size(), opponent.size()) + 7;
  writeSignature(out, teamName, width);
  writeSignature(out, opponent, width);
}
