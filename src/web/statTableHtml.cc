#include "web/statTableHtml.h"

#include "reports/figureText.h"

std::vector<const statColumn*> tickedColumnsOf(statSection section, std::span<const std::uint16_t> columnWords) {
  std::vector<const statColumn*> columns;
  std::span<const statColumn> all = sectionColumns(section);
  for (std::size_t i = 0; i < all.size() && i < columnWords.size(); ++i)
    if (columnWords[i] != 0) columns.push_back(&all[i]);
  return columns;
}

std::vector<const statColumn*> opponentColumnsOf(statSection section) {
  std::vector<const statColumn*> columns;
  for (const statColumn& column : sectionColumns(section))
    if (column.opponentHas && column.kind != cellKind::rating) columns.push_back(&column);
  return columns;
}

std::string cellShown(const statColumn& column, const statRecord& sums, const lineStyle& style) {
  std::optional<std::string> text = figureText(column, sums, style);
  return text ? *text : std::string(kNoFigure);
}

void writeStatTable(htmlWriter& page, const statTableSpec& table) {
  page.open("div", {{"class", "scroll"}});
  page.open("table", {{"class", table.cssClass}});
  page.element("caption", table.caption);
  page.open("thead");
  page.open("tr");
  page.element("th", table.labelHeading, {{"scope", "col"}});
  for (const statColumn* column : table.columns) {
    page.open("th", {{"scope", "col"}});
    const std::string meaning = abbreviationMeaning(table.section, column->abbreviation, table.wording);
    if (meaning.empty()) {
      page.text(column->abbreviation);
    } else {
      page.open("abbr", {{"title", meaning}});
      page.text(column->abbreviation);
      page.close();
    }
    page.close();
  }
  page.close();
  page.close();
  bool inFooter = false;
  page.open("tbody");
  for (const statRow& row : table.rows) {
    if (row.footer && !inFooter) {
      page.close();
      page.open("tfoot");
      inFooter = true;
    }
    page.open("tr");
    page.open("th", {{"scope", "row"}});
    if (row.href.empty()) {
      page.text(row.label);
    } else {
      page.open("a", {{"href", row.href}});
      page.text(row.label);
      page.close();
    }
    page.close();
    for (const statColumn* column : table.columns) {
      const std::string shown = cellShown(*column, row.sums, row.style);
      if (shown == kNoFigure) {
        page.open("td", {{"class", "none"}});
      } else {
        page.open("td");
      }
      page.utf8Text(shown);  // figures are ASCII, the dash UTF-8
      page.close();
    }
    page.close();
  }
  page.close();
  page.close();
  page.close();
}
