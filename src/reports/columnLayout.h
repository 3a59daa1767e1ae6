#pragma once
// Where each statistic report keeps its three tables among its option
// words: the word that includes the table and the first of its column
// words (one per column of the section, in the order of the section's
// column table). The one table of these numbers, used by the generators,
// the options and column dialogs and the tests.

#include <cstddef>
#include <cstdint>
#include <span>

#include "reports/statColumns.h"

enum class statReport { teamGame, playerSeason, seasonGames, seasonPlayers };

struct sectionWords {
  std::size_t include = 0;      // the table is printed when this word is on
  std::size_t firstColumn = 0;  // the first column word
};

const sectionWords& sectionWordsOf(statReport report, statSection section);

// The column words of `section` within a report's `options`.
std::span<const std::uint16_t> columnWordsOf(std::span<const std::uint16_t> options, statReport report,
                                             statSection section);
std::span<std::uint16_t> columnWordsOf(std::span<std::uint16_t> options, statReport report, statSection section);

// Whether the report's `options` include the table of `section`.
bool includesSection(std::span<const std::uint16_t> options, statReport report, statSection section);
// Whether the hitting table is included with its Rtg column ticked, so
// that the report asks for the rating weights first.
bool wantsRating(std::span<const std::uint16_t> options, statReport report);
