#include "scoring/eventText.h"

std::vector<eventRecord> readEventText(std::string_view text, recordError& error) {
  error = {};
  std::vector<eventRecord> records;
  std::uint32_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    recordRead read = parseRecord(line, number);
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
