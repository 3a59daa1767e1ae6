#include "reports/statTable.h"

#include <ostream>

#include "reports/reportText.h"

columnBlock walkBlock(statSection section, columnWidths widths,
                      std::span<const std::uint16_t> columnWords, std::size_t start) {
  std::span<const statColumn> columns = sectionColumns(section);
  columnBlock block;
  block.first = start;
  std::size_t i = start;
  for (; i < columns.size() && i < columnWords.size(); ++i) {
    unsigned width = static_cast<unsigned>(columnWidth(columns[i], widths));
    if (block.width + width > 80) break;
    if (columnWords[i] != 0) {
      block.width += width;
      ++block.ticked;
    }
  }
  block.end = i;
  return block;
}

unsigned tickedColumns(std::span<const std::uint16_t> columnWords) {
  unsigned ticked = 0;
  for (std::uint16_t word : columnWords)
    if (word != 0) ++ticked;
  return ticked;
}

std::string lineLabel(std::string_view name) { return cutAndPad(name, 16); }

unsigned seasonBlockCount(unsigned ticked, unsigned maxBlocks) {
  unsigned blocks = (ticked + 11) / 12;
  return blocks < maxBlocks ? blocks : maxBlocks;
}

void writeTableLine(std::ostream& out, statSection section, columnWidths widths,
                    std::span<const std::uint16_t> columnWords, const columnBlock& block,
                    const statTableLine& line) {
  std::span<const statColumn> columns = sectionColumns(section);
  // A line is at most 80 columns and its label: room for it at once.
  std::string text;
  text.reserve(line.label.size() + 96);
  text = line.label;
  for (std::size_t i = block.first; i < block.end && i < columnWords.size(); ++i) {
    if (columnWords[i] == 0) continue;
    text += cellText(columns[i], columnWidth(columns[i], widths), line.sums, line.style);
  }
  putText(out, text);
  lineEnd(out);
}

namespace {

void writeLine(std::ostream& out, const statTable& table, const columnBlock& block,
               const statTableLine& line) {
  writeTableLine(out, table.section, table.widths, table.columnWords, block, line);
}

void writeRule(std::ostream& out, unsigned width, char ch) {
  writeChar(out, width, ch);
  lineEnd(out);
}

// The head of a block: the section's title over the first block, the "="
// rule, the titles of the block's ticked columns and the "-" rule.
void writeBlockHeader(std::ostream& out, const statTable& table, const columnBlock& block, bool first) {
  if (first) {
    writeChar(out, sectionTitleMargin(table.section, block.width), ' ');
    putText(out, sectionTitle(table.section));
    lineEnd(out);
  }
  writeRule(out, block.width, '=');
  std::span<const statColumn> columns = sectionColumns(table.section);
  std::string titles(16, ' ');
  for (std::size_t i = block.first; i < block.end; ++i)
    if (table.columnWords[i] != 0) titles += columnTitle(columns[i], table.widths);
  putText(out, titles);
  lineEnd(out);
  writeRule(out, block.width, '-');
}

}  // namespace

void writeStatTable(std::ostream& out, const statTable& table) {
  std::size_t start = 0;
  for (unsigned b = 0; b < table.blocks; ++b) {
    columnBlock block = walkBlock(table.section, table.widths, table.columnWords, start);
    lineEnd(out);
    if (b > 0 && block.ticked == 0) return;
    if (table.header) writeBlockHeader(out, table, block, b == 0);
    for (const statTableLine& line : table.body) writeLine(out, table, block, line);
    if (table.ruleAfterBody) writeRule(out, block.width, '-');
    for (const statTableLine& line : table.closing) writeLine(out, table, block, line);
    if (table.moreClosing) table.moreClosing(out, block);
    if (table.closingRule) writeRule(out, block.width, '=');
    start = block.end;
  }
}
