#include "scoring/eventText.h"

#include "records/textLines.h"

std::vector<eventRecord> readEventText(std::string_view text, recordError& error) {
  error = {};
  std::vector<eventRecord> records;
  textLines lines(text);
  for (std::string_view line; lines.next(line);) {
    if (blankLine(line)) continue;
    recordRead read = parseRecord(line, lines.number());
    if (!read.ok()) {
      error = std::move(read.error);
      break;
    }
    records.push_back(std::move(read.record));
  }
  return records;
}

std::vector<std::span<const eventRecord>> splitGames(std::span<const eventRecord> records) {
  std::vector<std::span<const eventRecord>> games;
  std::size_t start = records.size();
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].type != recordType::id) continue;
    if (start < i) games.push_back(records.subspan(start, i - start));
    start = i;
  }
  if (start < records.size()) games.push_back(records.subspan(start));
  return games;
}
