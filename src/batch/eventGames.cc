#include "batch/eventGames.h"

#include <algorithm>
#include <map>

#include "records/textLines.h"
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
  textLines lines(text);
  for (std::string_view line; lines.next(line);) {
    if (blankLine(line)) continue;
    if (line.substr(0, 3) == "id,") games.push_back({lines.number(), {}});
    if (!games.empty()) games.back().lines.emplace_back(lines.number(), line);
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

// A game's lines read into records, with what its info records say.
struct parsedGame {
  eventGame game;
  recordError error;  // the first line that is no record
  std::string visitors, home, date;
};

parsedGame parseGame(const std::string& file, const gameLines& lines) {
  parsedGame parsed;
  parsed.game.file = file;
  parsed.game.line = lines.first;
  parsed.game.records.reserve(lines.lines.size());
  for (const auto& [number, line] : lines.lines) {
    recordRead one = parseRecord(line, number);
    if (!one.ok()) {
      if (parsed.error.reason.empty()) parsed.error = one.error;
      continue;
    }
    if (one.record.type == recordType::info) {
      const std::string& key = one.record.field(0);
      if (key == "visteam") parsed.visitors = one.record.field(1);
      if (key == "hometeam") parsed.home = one.record.field(1);
      if (key == "date") parsed.date = one.record.field(1);
    }
    parsed.game.records.push_back(std::move(one.record));
  }
  parsed.game.day = dayOf(parsed.date);
  return parsed;
}

void noteTeams(const parsedGame& parsed, std::vector<std::string>& teams) {
  for (const std::string* code : {&parsed.visitors, &parsed.home})
    if (!code->empty() && !std::binary_search(teams.begin(), teams.end(), *code))
      teams.insert(std::upper_bound(teams.begin(), teams.end(), *code), *code);
}

// Whether the selection wants the game: one of other teams is none of
// ours, whatever is wrong with it; one whose teams cannot be told may be.
bool wantedGame(const parsedGame& parsed, const eventSelection& wanted) {
  const bool teamsKnown = !parsed.visitors.empty() && !parsed.home.empty();
  if (teamsKnown && parsed.visitors != wanted.code && parsed.home != wanted.code) return false;
  const long day = parsed.game.day;
  return day == 0 || !((wanted.from && day < *wanted.from) || (wanted.to && day > *wanted.to));
}

// Why the game's records cannot be imported before they are replayed, or "".
std::string unfitRecords(const parsedGame& parsed) {
  const std::string& file = parsed.game.file;
  if (!parsed.error.reason.empty()) return where(file, parsed.error.line) + parsed.error.reason;
  const std::string at = where(file, parsed.game.line);
  if (parsed.visitors.empty() || parsed.home.empty())
    return at + "the game does not name both teams (info,visteam and info,hometeam).";
  if (parsed.game.day == 0) return at + "the game has no date as YYYY/MM/DD (info,date).";
  if (parsed.visitors == parsed.home) return at + "the game's two teams are both " + parsed.home + ".";
  return {};
}

// Replays the game into its state and box; why it cannot be imported, or "".
std::string replayed(eventGame& game) {
  replayResult replay = replayGame(game.records);
  if (!replay.ok()) return where(game.file, replay.line) + replay.refusal;
  game.state = std::move(replay.state);
  game.box = boxScore(game.state);
  const std::string at = where(game.file, game.line);
  if (game.box.innings > kMostImportedInnings)
    return at + "the game went " + std::to_string(game.box.innings) + " innings; a game file keeps " +
           std::to_string(kMostImportedInnings) + ".";
  if (game.box.innings == 0) return at + "the game has no play.";
  return {};
}

}  // namespace

void readEventGames(const std::string& file, std::string_view text, const eventSelection& wanted,
                    eventGamesRead& read) {
  for (const gameLines& lines : splitIntoGames(text)) {
    parsedGame parsed = parseGame(file, lines);
    noteTeams(parsed, read.teams);
    if (!wantedGame(parsed, wanted)) continue;
    std::string refusal = unfitRecords(parsed);
    if (refusal.empty()) refusal = replayed(parsed.game);
    if (!refusal.empty()) {
      read.refused.push_back(std::move(refusal));
      continue;
    }
    eventGame& game = parsed.game;
    const bool home = parsed.home == wanted.code;
    game.ours = home ? side::home : side::visitors;
    game.opponent = home ? parsed.visitors : parsed.home;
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
