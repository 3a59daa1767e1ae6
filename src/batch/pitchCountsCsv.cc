#include "batch/pitchCountsCsv.h"

#include "batch/csvExport.h"

namespace {

std::vector<std::string> outingRow(const std::string& teamName, const std::optional<pitchRules>& rules,
                                   const std::vector<pitcherSeason>& pitchers, const gamePitching& game,
                                   std::size_t gameIndex, const pitcherLine& line, bool withOpponents) {
  const std::optional<outingVerdict> verdict = verdictOf(rules, pitchers, game, gameIndex, line);
  std::vector<std::string> row = {isoDate(game.day),
                                  std::to_string(gameIndex + 1),
                                  game.item.getOpponent(),
                                  line.name,
                                  std::to_string(line.pitches),
                                  std::to_string(line.battersFaced),
                                  verdict ? std::to_string(verdict->restDays) : "",
                                  verdict ? isoDate(verdict->eligibleOn) : ""};
  if (withOpponents) row.insert(row.begin() + 3, line.ours ? teamName : game.item.getOpponent());
  return row;
}

}  // namespace

void writePitchCountsCsv(std::ostream& out, const std::string& teamName, const std::optional<pitchRules>& rules,
                         const std::vector<gamePitching>& season, const std::vector<bool>& wanted, bool withOpponents) {
  std::vector<std::string> header = {"Date", "Game", "Opponent", "Pitcher", "Pitches", "BF", "RestDays", "EligibleOn"};
  if (withOpponents) header.insert(header.begin() + 3, "Team");
  writeCsvRow(out, header);
  const std::vector<pitcherSeason> pitchers = rules ? ourPitchers(season, *rules) : std::vector<pitcherSeason>{};
  for (std::size_t g = 0; g < season.size(); ++g) {
    if (!wanted.empty() && (g >= wanted.size() || !wanted[g])) continue;
    const gamePitching& game = season[g];
    for (const pitcherLine& line : game.pitchers)
      if (line.ours || withOpponents)
        writeCsvRow(out, outingRow(teamName, rules, pitchers, game, g, line, withOpponents));
  }
}
