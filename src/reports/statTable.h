#pragma once
// One statistic section of a report laid out in blocks: the section title,
// the "=" and "-" rules, the column titles, one line per player or game and
// the closing totals, averages and opponent lines. The four statistic
// reports differ in which lines they give and when the rules and the
// header stand; that is decided by the caller, the layout is made here.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "reports/statColumns.h"

// One line of a section: a 16-character label and the sums its cells are
// computed from.
struct statTableLine {
  std::string label;
  statRecord sums{};
  lineStyle style;
};

// The columns of one block: those from `first` up to (not including)
// `end`, `width` the line width they make with the 16-character label.
struct columnBlock {
  std::size_t first = 0;
  std::size_t end = 0;
  unsigned width = 16;
  unsigned ticked = 0;
};

// Walks the section's columns from `start` with a running width that
// begins at 16 (the label): each ticked column passed adds its width, and
// the walk stops at the end of the section or at the first column, ticked
// or not, whose width would take the running width past 80.
columnBlock walkBlock(statSection section, columnWidths widths,
                      std::span<const std::uint16_t> columnWords, std::size_t start);

// How many columns of the section are ticked (words not 0).
unsigned tickedColumns(std::span<const std::uint16_t> columnWords);

struct statTable {
  statSection section = statSection::hitting;
  columnWidths widths = columnWidths::season;
  // One word per column of the section, in table order; a column is ticked
  // when its word is not 0.
  std::span<const std::uint16_t> columnWords;
  unsigned blocks = 1;
  bool header = true;         // title (first block), "=" rule, column titles, "-" rule
  bool ruleAfterBody = true;  // a "-" rule after the body lines
  bool closingRule = true;    // an "=" rule after the closing lines
  std::vector<statTableLine> body;
  std::vector<statTableLine> closing;
  // Writes further closing lines of a block (the opponent lines of the
  // season reports), after `closing` and before the "=" rule.
  std::function<void(std::ostream&, const columnBlock&)> moreClosing;
};

// The number of blocks of a season report's section: none without a
// ticked column, one for 1 to 12, two for 13 to 24, three from 25 on; at
// most `maxBlocks`.
unsigned seasonBlockCount(unsigned ticked, unsigned maxBlocks);

// One line of a block: the label and the ticked cells of the columns from
// `block.first` up to `block.end`.
void writeTableLine(std::ostream& out, statSection section, columnWidths widths,
                    std::span<const std::uint16_t> columnWords, const columnBlock& block,
                    const statTableLine& line);

// Writes the table's blocks. Each starts with a line end (an empty line);
// a block after the first that holds no ticked column is just that line
// end and ends the table.
void writeStatTable(std::ostream& out, const statTable& table);

// The label of a line: the first 16 characters of `name`, padded to 16.
std::string lineLabel(std::string_view name);
