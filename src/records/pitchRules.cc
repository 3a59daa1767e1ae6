#include "records/pitchRules.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "records/textLines.h"

namespace {

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The words of a line, split at blanks and tabs.
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  while (!(line = trimmed(line)).empty()) {
    const std::size_t end = line.find_first_of(" \t");
    words.push_back(line.substr(0, end));
    if (end == std::string_view::npos) break;
    line.remove_prefix(end);
  }
  return words;
}

// A whole number of at most `most`, written in digits alone.
std::optional<std::uint16_t> numberOf(std::string_view word, std::uint16_t most) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value > most) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

struct lineReader {
  pitchRules rules;
  bool named = false, maximum = false, finish = false, inARow = false;

  // The setting of one line's words, or why it is none.
  std::string take(const std::vector<std::string_view>& words, std::string_view line);

 private:
  using words = std::vector<std::string_view>;
  std::string takeName(const words& w, std::string_view line);
  std::string takeRange(const words& w, std::string_view line);
  std::string takeMaximum(const words& w, std::string_view line);
  std::string takeFinish(const words& w, std::string_view line);
  std::string takeInARow(const words& w, std::string_view line);
  // "" the first time a setting is given, else the sentence.
  static std::string once(bool& seen, std::string_view key);
};

std::string lineReader::once(bool& seen, std::string_view key) {
  if (seen) return "\"" + std::string(key) + "\" is given twice.";
  seen = true;
  return {};
}

std::string lineReader::take(const words& w, std::string_view line) {
  using taker = std::string (lineReader::*)(const words&, std::string_view);
  static const std::pair<std::string_view, taker> settings[] = {
      {"name", &lineReader::takeName},
      {"rest", &lineReader::takeRange},
      {"daily-maximum", &lineReader::takeMaximum},
      {"finish-batter", &lineReader::takeFinish},
      {"consecutive-days", &lineReader::takeInARow},
  };
  for (const auto& [key, member] : settings)
    if (w[0] == key) return (this->*member)(w, line);
  return "\"" + std::string(w[0]) + "\" is not a setting of the rules.";
}

std::string lineReader::takeName(const words& w, std::string_view line) {
  if (w.size() < 2) return "the name is missing.";
  if (std::string problem = once(named, w[0]); !problem.empty()) return problem;
  const std::string_view name = trimmed(trimmed(line).substr(4));
  if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
    return "the name holds a character that is not text.";
  // A name cut to its length ends in no blank, so that it reads back the same.
  rules.name = std::string(trimmed(name.substr(0, pitchRules::nameMax)));
  return {};
}

std::string lineReader::takeRange(const words& w, std::string_view) {
  if (w.size() != 3) return "a rest line is \"rest LOW-HIGH DAYS\".";
  const std::string_view range = w[1];
  const std::size_t dash = range.find('-');
  const auto low = numberOf(range.substr(0, dash), pitchRules::pitchesMax);
  const auto high =
      dash == std::string_view::npos ? std::nullopt : numberOf(range.substr(dash + 1), pitchRules::pitchesMax);
  const auto days = numberOf(w[2], pitchRules::restDaysMax);
  if (!low || !high || *low > *high)
    return "a range of pitches is written LOW-HIGH, from 1 to " + std::to_string(pitchRules::pitchesMax) + ".";
  if (!days) return "the days of rest are a number from 0 to " + std::to_string(pitchRules::restDaysMax) + ".";
  const std::uint16_t expected = rules.rest.empty() ? 1 : static_cast<std::uint16_t>(rules.rest.back().high + 1);
  if (*low != expected)
    return rules.rest.empty() ? std::string("the first range of pitches starts at 1.")
                              : "the ranges must follow on from " + std::to_string(expected - 1) + " without a gap.";
  if (rules.rest.size() == pitchRules::rangesMax)
    return "a table has at most " + std::to_string(pitchRules::rangesMax) + " ranges.";
  rules.rest.push_back({*low, *high, *days});
  return {};
}

std::string lineReader::takeMaximum(const words& w, std::string_view) {
  const auto most = w.size() == 2 ? numberOf(w[1], pitchRules::pitchesMax) : std::nullopt;
  if (!most)
    return "the daily maximum is a number of pitches from 0 to " + std::to_string(pitchRules::pitchesMax) + ".";
  if (std::string problem = once(maximum, w[0]); !problem.empty()) return problem;
  rules.dailyMaximum = *most;
  return {};
}

std::string lineReader::takeFinish(const words& w, std::string_view) {
  if (w.size() != 2 || (w[1] != "yes" && w[1] != "no")) return "finish-batter is \"yes\" or \"no\".";
  if (std::string problem = once(finish, w[0]); !problem.empty()) return problem;
  rules.finishBatter = w[1] == "yes";
  return {};
}

std::string lineReader::takeInARow(const words& w, std::string_view) {
  const auto days = w.size() == 3 ? numberOf(w[1], pitchRules::inARowMax) : std::nullopt;
  const auto rest = w.size() == 3 ? numberOf(w[2], pitchRules::restDaysMax) : std::nullopt;
  if (!days || !rest || *days == 1)
    return "consecutive-days is the days in a row (2 to " + std::to_string(pitchRules::inARowMax) +
           ", or 0 for none) and the days of rest after them.";
  if (std::string problem = once(inARow, w[0]); !problem.empty()) return problem;
  rules.daysInARow = *days;
  rules.restAfterRow = *days == 0 ? 0 : *rest;
  return {};
}

}  // namespace

std::uint16_t pitchRules::restFor(std::uint16_t pitches) const {
  if (pitches == 0 || rest.empty()) return 0;
  for (const restRange& range : rest)
    if (pitches >= range.low && pitches <= range.high) return range.days;
  return pitches > rest.back().high ? rest.back().days : 0;
}

std::uint16_t pitchRules::lookBackDays() const {
  std::uint16_t most = 0;
  for (const restRange& range : rest) most = std::max(most, range.days);
  if (daysInARow > 1) most = std::max<std::uint16_t>(most, static_cast<std::uint16_t>(daysInARow - 1 + restAfterRow));
  return most;
}

std::string rulesFault(const pitchRules& rules) {
  if (rules.name.empty()) return "the rules have no name.";
  if (rules.rest.empty()) return "the rules have no range of pitches and days of rest.";
  if (rules.dailyMaximum != 0 && rules.dailyMaximum < rules.rest.front().high)
    return "the daily maximum is below the first range of pitches.";
  return {};
}

rulesRead readPitchRules(std::string_view text) {
  lineReader reader;
  textLines lines(text);
  for (std::string_view line; lines.next(line);) {
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.empty()) continue;
    if (std::string problem = reader.take(words, line); !problem.empty())
      return {{}, "line " + std::to_string(lines.number()) + ": " + problem};
  }
  if (std::string problem = rulesFault(reader.rules); !problem.empty()) return {{}, problem};
  return {reader.rules, {}};
}

std::vector<std::string> pitchRulesLines(const pitchRules& rules) {
  std::vector<std::string> lines;
  lines.push_back("name " + rules.name);
  for (const restRange& range : rules.rest)
    lines.push_back("rest " + std::to_string(range.low) + "-" + std::to_string(range.high) + " " +
                    std::to_string(range.days));
  lines.push_back("daily-maximum " + std::to_string(rules.dailyMaximum));
  lines.push_back(std::string("finish-batter ") + (rules.finishBatter ? "yes" : "no"));
  lines.push_back("consecutive-days " + std::to_string(rules.daysInARow) + " " + std::to_string(rules.restAfterRow));
  return lines;
}
