#include "reports/tsgSections.h"

#include <string>
#include <utility>

#include "reports/abbreviationKey.h"
#include "reports/optionWords.h"
#include "reports/seasonSection.h"

namespace {

constexpr seasonWordLayout kLayout{statReport::seasonGames, tsgWord::teamTotals};

void writeSection(std::ostream& out, const tsgOptions& options, statSection section,
                  const tsgSeasonData& data, const seasonFigures& figures) {
  seasonSectionLines lines;
  lines.noBody = data.setEmpty;
  lineStyle gameStyle = seasonLineStyle(figures, inningsForm::gameLine);
  for (const tsgSeasonData::gameLine& game : data.games) {
    lines.body.push_back({lineLabel(game.opponent), game.totals, gameStyle});
    addSlots(lines.teamSums, game.totals);
  }
  lines.teamGames = static_cast<unsigned>(data.games.size());
  auto writer = section == statSection::hitting    ? writeTSGOpHTotals
                : section == statSection::fielding ? writeTSGOpFTotals
                                                   : writeTSGOpPTotals;
  lines.opponentLines = [&options, &data, &figures, writer](std::ostream& o,
                                                            std::uint16_t firstColumn,
                                                            std::uint16_t endColumn) {
    writer(o, options, data.opponentTotals, firstColumn, endColumn, data.opponentGames,
           figures.inningsPerGame);
  };
  writeSeasonSection(out, options, kLayout, section, std::move(lines), figures);
}

}  // namespace

tsgSeasonData gatherTSGData(const schedList& gameSet, gameFileMgr& games, bool withOpponents) {
  tsgSeasonData data;
  data.setEmpty = gameSet.empty();
  for (const std::string& description : gameSet) {
    tsgSeasonData::gameLine line;
    if (games.getGameTotals(description, line.opponent, line.totals))
      data.games.push_back(std::move(line));
  }
  if (withOpponents)
    data.opponentGames =
        static_cast<std::uint16_t>(games.getOpntTotals(gameSet, data.opponentTotals));
  return data;
}

void writeTSGHitStats(std::ostream& out, const tsgOptions& options, const tsgSeasonData& data,
                      const seasonFigures& figures) {
  writeSection(out, options, statSection::hitting, data, figures);
}

void writeTSGFieldStats(std::ostream& out, const tsgOptions& options, const tsgSeasonData& data,
                        const seasonFigures& figures) {
  writeSection(out, options, statSection::fielding, data, figures);
}

void writeTSGPitchStats(std::ostream& out, const tsgOptions& options, const tsgSeasonData& data,
                        const seasonFigures& figures) {
  writeSection(out, options, statSection::pitching, data, figures);
}

bool wantsTSGOpponents(const tsgOptions& options) {
  return wantsSeasonOpponents(options, kLayout);
}

void writeTSGOpHTotals(std::ostream& out, const tsgOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame) {
  writeSeasonOpponent(out, options, kLayout, statSection::hitting, opponentTotals, firstColumn,
                      endColumn, countedGames, inningsPerGame);
}

void writeTSGOpFTotals(std::ostream& out, const tsgOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame) {
  writeSeasonOpponent(out, options, kLayout, statSection::fielding, opponentTotals, firstColumn,
                      endColumn, countedGames, inningsPerGame);
}

void writeTSGOpPTotals(std::ostream& out, const tsgOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame) {
  writeSeasonOpponent(out, options, kLayout, statSection::pitching, opponentTotals, firstColumn,
                      endColumn, countedGames, inningsPerGame);
}

void writeTSGAbbrKey(std::ostream& out, const tsgOptions& options) {
  writeAbbrKey(out, {options[tsgWord::hitting] != 0, options[tsgWord::fielding] != 0,
                      options[tsgWord::pitching] != 0},
               keyWording::teamSeason);
}
