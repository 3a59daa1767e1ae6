#pragma once
// A statistic table of a page: a caption, the chosen columns of one section
// with their abbreviations explained, one row per player or game (its label
// a row header, linked to its page where it has one) and footer rows for
// totals, averages and opponents. Each cell holds the figure the reports
// print; a figure that cannot be computed shows the dash, a cell the line
// has no figure for stays empty.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "reports/abbreviationKey.h"
#include "reports/statColumns.h"
#include "web/htmlWriter.h"

struct statRow {
  std::string label;  // program text
  std::string href;   // the label's link, or empty
  statRecord sums{};
  lineStyle style;
  bool footer = false;  // a totals, averages or opponent row
};

struct statTableSpec {
  std::string caption;       // program text
  std::string labelHeading;  // the heading of the label column ("Player")
  statSection section = statSection::hitting;
  keyWording wording = keyWording::teamGame;
  std::vector<const statColumn*> columns;
  std::vector<statRow> rows;
  std::string cssClass = "stats";
};

// The columns of `section` whose words are not 0 (one word per column, in
// the section's order).
std::vector<const statColumn*> tickedColumnsOf(statSection section, std::span<const std::uint16_t> columnWords);
// The columns of `section` that the opponent has figures for, but Rtg.
std::vector<const statColumn*> opponentColumnsOf(statSection section);

// The table, inside a block that scrolls sideways on a narrow screen.
void writeStatTable(htmlWriter& page, const statTableSpec& table);

// The text of one cell: the figure, empty for a blank cell, the dash (UTF-8)
// for a figure that cannot be computed.
std::string cellShown(const statColumn& column, const statRecord& sums, const lineStyle& style);
