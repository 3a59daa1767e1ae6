#include "batch/importPlan.h"

#include <algorithm>
#include <cstdio>

#include "batch/importRoster.h"
#include "scoring/eventNames.h"
#include "storage/gameFileMgr.h"
#include "storage/slTmFile.h"

namespace {

// The roster's positions of a player who came in at `position` (1 to 10;
// a pinch hitter or runner has none).
std::uint16_t positionBits(unsigned position) {
  if (position == 1) return posPitcher;
  if (position == 2) return posCatcher;
  if (position >= 3 && position <= 6) return posInfield;
  if (position >= 7 && position <= 9) return posOutfield;
  if (position == 10) return posDesignatedHitter;
  return 0;
}

// The roster's positions of our player `id` from every place he took in
// the game.
std::uint16_t positionsOf(const eventGame& game, const std::string& id) {
  std::uint16_t bits = 0;
  for (const eventRecord& record : game.records)
    if ((record.type == recordType::start || record.type == recordType::sub) && record.field(0) == id &&
        record.number(2) == static_cast<unsigned>(game.ours))
      bits = static_cast<std::uint16_t>(bits | positionBits(record.number(4)));
  return bits;
}

bool sameNames(const playerName& a, const playerName& b) { return a.sameNames(b); }

// The game's records with our players called as the roster calls them.
std::vector<std::string> recordLines(const eventGame& game, importRoster& names) {
  std::vector<std::string> lines;
  lines.reserve(game.records.size());
  for (const eventRecord& record : game.records) {
    if ((record.type == recordType::start || record.type == recordType::sub) &&
        record.number(2) == static_cast<unsigned>(game.ours)) {
      eventRecord renamed = record;
      const playerName& roster = names.namesFor(record.field(0), record.field(1));
      renamed.fields[1] = eventName(roster.getLastName(), roster.getFirstName());
      lines.push_back(formatRecord(renamed));
      continue;
    }
    lines.push_back(formatRecord(record));
  }
  return lines;
}

}  // namespace

std::string isoDay(long day) {
  char text[48];
  std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld", day / 10000, day / 100 % 100, day % 100);
  return text;
}

namespace {

// The days' games planned so far, and one day's games, to be taken whole
// or left out whole.
struct planWork {
  importRoster names;
  importPlan plan, day;
};

// Our player of `game` with the roster's names `who`: noted as having
// figures when the replay gives him any (the roster's mark follows the
// games), and as a new player of the roster (with the positions he played)
// when the roster does not have him.
void notePlayer(planWork& work, const eventGame& game, const boxPlayer& player, const playerName& who) {
  auto known = [&who](const auto& p) { return sameNames(p, who); };
  const bool figures = anySlotSet(player.stats.data(), player.stats.size());
  const bool noted = std::any_of(work.plan.withFigures.begin(), work.plan.withFigures.end(), known) ||
                     std::any_of(work.day.withFigures.begin(), work.day.withFigures.end(), known);
  if (figures && !noted) work.day.withFigures.push_back(who);
  if (!work.names.isNew(who)) return;
  playerNmGr* entry = nullptr;
  for (std::vector<playerNmGr>* list : {&work.plan.newPlayers, &work.day.newPlayers}) {
    const auto found = std::find_if(list->begin(), list->end(), known);
    if (found != list->end()) entry = &*found;
  }
  if (entry == nullptr)
    entry = &work.day.newPlayers.emplace_back(who.getLastName(), who.getFirstName(), 0, 0, 0, 0, 3, 0);
  if (figures) entry->dataEntered = 1;
  entry->positions = static_cast<std::uint16_t>(entry->positions | positionsOf(game, player.id));
}

plannedGame planGame(planWork& work, const eventGame& game, const schedulePlace& place) {
  plannedGame planned{&game, place, recordLines(game, work.names), {}};
  const std::vector<boxPlayer>& players = game.box.at(game.ours).players;
  planned.ours.reserve(players.size());
  for (const boxPlayer& player : players) {
    const playerName& who = work.names.namesFor(player.id, player.name);
    planned.ours.push_back({who, player.stats});
    notePlayer(work, game, player, who);
  }
  return planned;
}

// Why the day's games would take the team past a limit, or "".
std::string limitPassed(std::size_t games, std::size_t players, long day, const std::string& code,
                        const std::string& teamName) {
  std::string what;
  if (games > gameFileMgr::maxGames) {
    what = "The team \"" + teamName + "\" would have more than " + std::to_string(gameFileMgr::maxGames) + " games";
  } else if (players > slTmFile::rosterMax) {
    what =
        "The roster of \"" + teamName + "\" would have more than " + std::to_string(slTmFile::rosterMax) + " players";
  } else {
    return {};
  }
  const std::string from = isoDay(day);
  what += ": the games of ";
  what += code;
  what += " from ";
  what += from;
  what += " on were not imported.  Import them into another team with --from ";
  what += from;
  what += '.';
  return what;
}

}  // namespace

importPlan planImport(const std::vector<eventGame>& games, const std::string& code, const std::string& teamName,
                      const playerList& roster, const std::vector<scheduleItem>& items,
                      const std::vector<std::string>& paths) {
  std::vector<importedDate> dates;
  dates.reserve(games.size());
  for (const eventGame& game : games)
    dates.push_back({static_cast<int>(game.day / 10000), static_cast<int>(game.day / 100 % 100),
                     static_cast<int>(game.day % 100), game.opponent, game.ours == side::home});
  const std::vector<schedulePlace> places = placeGames(dates, items, paths);

  planWork work{importRoster(roster), {}, {}};
  importPlan& plan = work.plan;
  std::size_t gameCount = items.size();
  for (std::size_t first = 0; first < games.size();) {
    // The games of one day are planned together, or not at all.
    work.day = importPlan();
    std::size_t last = first, dayGames = 0;
    for (; last < games.size() && games[last].day == games[first].day; ++last) {
      work.day.games.push_back(planGame(work, games[last], places[last]));
      if (places[last].path.empty()) ++dayGames;
    }
    plan.stopped =
        limitPassed(gameCount + dayGames, roster.size() + plan.newPlayers.size() + work.day.newPlayers.size(),
                    games[first].day, code, teamName);
    if (!plan.stopped.empty()) break;
    gameCount += dayGames;
    for (plannedGame& g : work.day.games) plan.games.push_back(std::move(g));
    for (playerNmGr& p : work.day.newPlayers) plan.newPlayers.push_back(std::move(p));
    for (playerName& p : work.day.withFigures) plan.withFigures.push_back(std::move(p));
    first = last;
  }
  return std::move(plan);
}
