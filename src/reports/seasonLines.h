#pragma once
// The closing lines the two team season reports share: Team Totals, Team
// Averages, Opponent Totals and Opponent Averages.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>

#include "reports/statTable.h"

// What a season report's section needs besides its options and its data.
struct seasonFigures {
  std::uint16_t inningsPerGame = 0;
  ratingWeights weights{};
};

// The style of a line of a season section.
lineStyle seasonLineStyle(const seasonFigures& figures, inningsForm innings);

// Appends "    Team Totals " (the thirds of `totals` carried, rates and ERA
// left blank when the averages line follows) and "  Team Averages " (each
// count over `games`, the rates and ERA of the totals) as asked.
void addTeamClosing(statTable& table, const statRecord& totals, unsigned games, bool totalsLine,
                    bool averagesLine, const seasonFigures& figures);

// Writes "Opponent Totals " and "  Opponent Avgs " for the columns of
// `sectionWords` from `first` up to `end` (indexes into the section's
// columns), as asked.
void writeOpponentLines(std::ostream& out, statSection section,
                        std::span<const std::uint16_t> sectionWords, std::size_t first,
                        std::size_t end, const opntStatRecord& totals, unsigned games,
                        bool totalsLine, bool averagesLine, std::uint16_t inningsPerGame);
