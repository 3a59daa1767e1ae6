#pragma once
// The dialog records of the four statistic reports' options dialogs and of
// the column-selection dialogs, and their conversions from and to the
// saved option words. A record holds one 16-bit word per cluster of its
// dialog, in insertion order: a bit set for check boxes (bit i is the
// cluster's item i) or the chosen index for radio buttons.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "reports/columnLayout.h"

// One cluster of an options dialog: the words of its items (check boxes)
// or the one word that holds its index (radio buttons).
struct optionField {
  bool radio = false;
  std::vector<std::size_t> words;
};

// The clusters of a report's options dialog, in insertion order, and which
// saved values count as ticked: only 1, or anything but 0.
struct optionFields {
  std::vector<optionField> fields;
  bool onlyOneTicks = false;
};

// The options dialogs of the team game, player season, team season games
// and team season players reports (statReport order).
const optionFields& statOptionFields(statReport report);

using optionData = std::vector<std::uint16_t>;

// The dialog record from the saved words.
optionData getOptionData(std::span<const std::uint16_t> words, const optionFields& fields);
// Writes a confirmed record back: every word the dialog covers is cleared
// first, then each ticked bit becomes a 1 and the indexes are copied. The
// words no cluster covers (the column words) are left alone.
void getReportWords(const optionData& record, const optionFields& fields, std::span<std::uint16_t> words);

// The clusters of a section's column dialog: how many of the section's
// columns each takes, in order (hitting 9, 10, 6, 3; fielding 11, 5;
// pitching 8, 8).
std::span<const std::size_t> columnClusterSizes(statSection section);

// The column dialog's record from a section's column words (only a word
// of exactly 1 counts as ticked).
optionData getColumnData(std::span<const std::uint16_t> columnWords, statSection section);
// Sets every column word to 0, then to 1 for each ticked item.
void getColumnWords(const optionData& record, statSection section, std::span<std::uint16_t> columnWords);

// Whether the record's first cluster (the destinations) has an item ticked.
bool anyDestination(const optionData& record);
