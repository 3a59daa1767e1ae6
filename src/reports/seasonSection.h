#pragma once
// One statistic section of either team season report (games or players):
// where the report keeps the section's columns and its closing-line flags
// among its option words, and the table the section makes from its body
// lines. The two reports differ only in their word numbers and in what a
// body line stands for.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <vector>

#include "reports/seasonLines.h"
#include "reports/columnLayout.h"

// Which team season report a section belongs to (where its column words
// are, reports/columnLayout.h), and its word of Team Totals, followed by
// Team Averages, Opponent Totals and Opponent Averages.
struct seasonWordLayout {
  statReport report = statReport::seasonGames;
  std::size_t teamTotals = 0;
};

// The column words of `section` within `options`.
std::span<const std::uint16_t> seasonSectionWords(std::span<const std::uint16_t> options,
                                                  const seasonWordLayout& layout,
                                                  statSection section);

// Whether the Opponent Totals or Opponent Averages lines are asked for.
bool wantsSeasonOpponents(std::span<const std::uint16_t> options, const seasonWordLayout& layout);

// The Opponent Totals and Opponent Averages lines (as asked) of one block:
// the ticked columns with word numbers from `firstColumn` up to (not
// including) `endColumn`, averaged over `countedGames`.
void writeSeasonOpponent(std::ostream& out, std::span<const std::uint16_t> options,
                         const seasonWordLayout& layout, statSection section,
                         const opntStatRecord& totals, std::uint16_t firstColumn,
                         std::uint16_t endColumn, std::uint16_t countedGames,
                         std::uint16_t inningsPerGame);

// What a section shows besides its options. The header and the rule after
// the body stand unless `noBody`; Team Totals and Team Averages are made
// from `teamSums` over `teamGames`. When the opponent lines are asked for,
// `opponentLines` writes them for each block, given the word numbers of
// the block's first column and of the column after its last.
struct seasonSectionLines {
  std::vector<statTableLine> body;
  bool noBody = true;
  statRecord teamSums{};
  unsigned teamGames = 0;
  std::function<void(std::ostream&, std::uint16_t firstColumn, std::uint16_t endColumn)>
      opponentLines;
};

// Writes the section, in one to three blocks for hitting and one or two
// otherwise; nothing when no column of it is ticked.
void writeSeasonSection(std::ostream& out, std::span<const std::uint16_t> options,
                        const seasonWordLayout& layout, statSection section,
                        seasonSectionLines lines, const seasonFigures& figures);
