#include "batch/eventGames.h"

#include <algorithm>
#include <map>

#include "records/gameScores.h"
#include "scoring/replay.h"

namespace {

struct gameLines {
  std::uint32_t first = 0;  // the line of the id record
  std::vector<std::pair<std::uint32_t, std::string_view>> lines;
};

// The games of a text: each from a line that begins "id," to the next.
// Lines before the first id record belong to no game.
std::vector<gameLines> splitIntoGames(std::string_view text) {
  std::vector<gameLines> games;
  std::uint32_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    if (line.substr(0, 3) == "id,") games.push_back({number, {}});
    if (!games.empty()) games.back().lines.emplace_back(number, line);
  }
  return games;
}

// "2020/07/23" as 20200723; 0 when it is no date.
long dayOf(const std::string& date) {
  if (date.size() != 10 || date[4] != '/' || date[7] != '/') return 0;
  long day = 0;
  for (std::size_t i = 0; i < date.size(); ++i) {
    if (i == 4 || i == 7) continue;
    if (date[i] < '0' || date[i] > '9') return 0;
    day = day * 10 + (date[i] - '0');
  }
  const long month = day / 100 % 100, dayOfMonth = day % 100;
  return month >= 1 && month <= 12 && dayOfMonth >= 1 && dayOfMonth <= 31 ? day : 0;
}

std::string where(const std::string& file, std::uint32_t line) {
  return file + ", line " + std::to_string(line) + ": ";
}

}  // namespace

void readEventGames(const std::string& file, std::string_view text, const eventSelection& wanted,
                    eventGamesRead& read) {
  for (const gameLines& lines : splitIntoGames(text)) {
    eventGame game;
    game.file = file;
    game.line = lines.first;
    recordError error;
    std::string visitors, home, date;
    for (const auto& [number, line] : lines.lines) {
      recordRead one = parseRecord(line, number);
      if (!one.ok()) {
        if (error.reason.empty()) error = one.error;
        continue;
      }
      if (one.record.type == recordType::info) {
        const std::string& key = one.record.field(0);
        if (key == "visteam") visitors = one.record.field(1);
        if (key == "hometeam") home = one.record.field(1);
        if (key == "date") date = one.record.field(1);
      }
      game.records.push_back(std::move(one.record));
    }
    for (const std::string* code : {&visitors, &home})
      if (!code->empty() && std::find(read.teams.begin(), read.teams.end(), *code) == read.teams.end())
        read.teams.insert(std::upper_bound(read.teams.begin(), read.teams.end(), *code), *code);
    // A game of other teams is none of ours, whatever is wrong with it; one
    // whose teams cannot be told may be.
    const bool teamsKnown = !visitors.empty() && !home.empty();
    if (teamsKnown && visitors != wanted.code && home != wanted.code) continue;
    game.day = dayOf(date);
    if (game.day != 0 && ((wanted.from && game.day < *wanted.from) || (wanted.to && game.day > *wanted.to))) continue;
    if (!error.reason.empty()) {
      read.refused.push_back(where(file, error.line) + error.reason);
      continue;
    }
    if (!teamsKnown) {
      read.refused.push_back(where(file, game.line) +
                             "the game does not name both teams (info,visteam and info,hometeam).");
      continue;
    }
    if (game.day == 0) {
      read.refused.push_back(where(file, game.line) + "the game has no date as YYYY/MM/DD (info,date).");
      continue;
    }
    if (visitors == home) {
      read.refused.push_back(where(file, game.line) + "the game's two teams are both " + home + ".");
      continue;
    }
    replayResult replay = replayGame(game.records);
    if (!replay.ok()) {
      read.refused.push_back(where(file, replay.line) + replay.refusal);
      continue;
    }
    game.state = std::move(replay.state);
    game.box = boxScore(game.state);
    if (game.box.innings > kMostImportedInnings) {
      read.refused.push_back(where(file, game.line) + "the game went " + std::to_string(game.box.innings) +
                             " innings; a game file keeps " + std::to_string(kMostImportedInnings) + ".");
      continue;
    }
    if (game.box.innings == 0) {
      read.refused.push_back(where(file, game.line) + "the game has no play.");
      continue;
    }
    game.ours = home == wanted.code ? side::home : side::visitors;
    game.opponent = home == wanted.code ? visitors : home;
    read.games.push_back(std::move(game));
  }
}

void orderEventGames(eventGamesRead& read) {
  std::stable_sort(read.games.begin(), read.games.end(), [](const eventGame& a, const eventGame& b) {
    if (a.day != b.day) return a.day < b.day;
    return a.info().number < b.info().number;
  });
  std::vector<eventGame> kept;
  std::map<std::string, std::size_t> byId;
  for (eventGame& game : read.games) {
    const auto [at, fresh] = byId.emplace(game.info().gameId, kept.size());
    if (fresh) {
      kept.push_back(std::move(game));
      continue;
    }
    const eventGame& first = kept[at->second];
    const bool same =
        std::equal(first.records.begin(), first.records.end(), game.records.begin(), game.records.end(),
                   [](const eventRecord& x, const eventRecord& y) { return x.type == y.type && x.fields == y.fields; });
    if (!same)
      read.refused.push_back(where(game.file, game.line) + "the game " + game.info().gameId +
                             " is given twice, the first time in " + first.file + ", line " +
                             std::to_string(first.line) + ".");
  }
  read.games = std::move(kept);
}
