#include "gameLogLine.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace {

// The fields of a line, quotes removed ("a, b" inside quotes is one field).
std::vector<std::string> splitFields(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else if (c != '\r' && c != '\n') {
      fields.back() += c;
    }
  }
  return fields;
}

// A bare count; empty and -1 (not known) read as 0.
bool readCount(const std::string& text, unsigned& value) {
  value = 0;
  if (text.empty() || text == "-1") return true;
  const char* end = text.data() + text.size();
  auto [stop, status] = std::from_chars(text.data(), end, value);
  return status == std::errc() && stop == end;
}

// Whether a field holds a figure: it is neither empty nor -1.
bool known(const std::string& text) { return !text.empty() && text != "-1"; }

// The log numbers its fields from 1.
constexpr std::size_t kDate = 1, kVisitor = 4, kVisitorLeague = 5, kHome = 7, kHomeLeague = 8, kVisitorScore = 10,
                      kHomeScore = 11, kOuts = 12, kVisitorLine = 20, kHomeLine = 21, kVisitorBatting = 22,
                      kHomeBatting = 50, kWinner = 94, kLoser = 96, kSaver = 98, kAdditionalInfo = 160;
constexpr std::size_t kSideFields = kHomeBatting - kVisitorBatting;

bool readSide(const std::vector<std::string>& f, std::size_t team, std::size_t league, std::size_t score,
              std::size_t lineScore, std::size_t first, gameLogSide& side, std::string& error) {
  side.team = f[team - 1];
  side.league = f[league - 1];
  if (!readCount(f[score - 1], side.score)) {
    error = "the score of " + side.team + " is not a number";
    return false;
  }
  if (!parseLineScore(f[lineScore - 1], side.innings)) {
    error = "the line score of " + side.team + " is not one";
    return false;
  }
  std::size_t at = first - 1;
  side.figuresKnown = std::any_of(f.begin() + static_cast<std::ptrdiff_t>(at),
                                  f.begin() + static_cast<std::ptrdiff_t>(at + kSideFields), known);
  for (unsigned& n : side.batting)
    if (!readCount(f[at++], n)) return error = "a batting figure of " + side.team + " is not a number", false;
  for (unsigned& n : side.pitching)
    if (!readCount(f[at++], n)) return error = "a pitching figure of " + side.team + " is not a number", false;
  for (unsigned& n : side.fielding)
    if (!readCount(f[at++], n)) return error = "a fielding figure of " + side.team + " is not a number", false;
  return true;
}

}  // namespace

bool parseLineScore(std::string_view text, std::vector<int>& innings) {
  innings.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      innings.push_back(c - '0');
    } else if (c == 'x' || c == 'X') {
      innings.push_back(-1);
    } else if (c == '(') {  // an inning of ten runs or more: "(10)"
      const std::size_t close = text.find(')', i);
      if (close == std::string_view::npos || close == i + 1) return false;
      int runs = 0;
      auto [stop, status] = std::from_chars(text.data() + i + 1, text.data() + close, runs);
      if (status != std::errc() || stop != text.data() + close) return false;
      innings.push_back(runs);
      i = close;
    } else {
      return false;
    }
  }
  return !innings.empty();
}

bool parseGameLogLine(std::string_view line, gameLogGame& game, std::string& error) {
  const std::vector<std::string> f = splitFields(line);
  if (f.size() < kAdditionalInfo) {
    error =
        "the line has " + std::to_string(f.size()) + " fields, a game has at least " + std::to_string(kAdditionalInfo);
    return false;
  }
  const std::string& date = f[kDate - 1];
  unsigned ymd = 0;
  if (date.size() != 8 || !readCount(date, ymd) || ymd % 100 == 0 || ymd / 100 % 100 == 0 || ymd / 100 % 100 > 12 ||
      ymd % 100 > 31) {
    error = "the date \"" + date + "\" is not YYYYMMDD";
    return false;
  }
  game.year = static_cast<int>(ymd / 10000);
  game.month = static_cast<int>(ymd / 100 % 100);
  game.day = static_cast<int>(ymd % 100);
  if (!readSide(f, kVisitor, kVisitorLeague, kVisitorScore, kVisitorLine, kVisitorBatting, game.visitor, error) ||
      !readSide(f, kHome, kHomeLeague, kHomeScore, kHomeLine, kVisitorBatting + kSideFields, game.home, error))
    return false;
  game.outsKnown = known(f[kOuts - 1]);
  if (!readCount(f[kOuts - 1], game.outs)) {
    error = "the length of the game in outs is not a number";
    return false;
  }
  game.winningPitcher = f[kWinner - 1];
  game.losingPitcher = f[kLoser - 1];
  game.savingPitcher = f[kSaver - 1];
  game.homeBattedFirst = f[kAdditionalInfo - 1].find("HTBF") != std::string::npos;
  game.acquisition = f.size() > kAdditionalInfo ? f[kAdditionalInfo] : std::string();
  return true;
}
