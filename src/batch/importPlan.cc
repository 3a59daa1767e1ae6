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

importPlan planImport(const std::vector<eventGame>& games, const std::string& code, const std::string& teamName,
                      const playerList& roster, const std::vector<scheduleItem>& items,
                      const std::vector<std::string>& paths) {
  std::vector<importedDate> dates;
  for (const eventGame& game : games)
    dates.push_back({static_cast<int>(game.day / 10000), static_cast<int>(game.day / 100 % 100),
                     static_cast<int>(game.day % 100), game.opponent, game.ours == side::home});
  const std::vector<schedulePlace> places = placeGames(dates, items, paths);

  importPlan plan;
  importRoster names(roster);
  std::size_t gameCount = items.size();
  for (std::size_t first = 0; first < games.size();) {
    // The games of one day are planned together, or not at all.
    std::size_t last = first;
    while (last < games.size() && games[last].day == games[first].day) ++last;
    importPlan day;
    std::size_t dayGames = 0;
    for (std::size_t g = first; g < last; ++g) {
      plannedGame planned{&games[g], places[g], recordLines(games[g], names), {}};
      if (places[g].path.empty()) ++dayGames;
      for (const boxPlayer& player : games[g].box.at(games[g].ours).players) {
        const playerName& who = names.namesFor(player.id, player.name);
        planned.ours.push_back({who, player.stats});
        auto known = [&who](const auto& p) { return sameNames(p, who); };
        if (std::none_of(plan.appearing.begin(), plan.appearing.end(), known) &&
            std::none_of(day.appearing.begin(), day.appearing.end(), known))
          day.appearing.push_back(who);
        if (!names.isNew(who)) continue;
        // A new player plays wherever he came into a game.
        playerNmGr* entry = nullptr;
        for (std::vector<playerNmGr>* list : {&plan.newPlayers, &day.newPlayers}) {
          const auto found = std::find_if(list->begin(), list->end(), known);
          if (found != list->end()) entry = &*found;
        }
        if (entry == nullptr) {
          entry = &day.newPlayers.emplace_back(who.getLastName(), who.getFirstName(), 0, 0, 0, 0, 3, 0);
          entry->dataEntered = 1;
        }
        entry->positions = static_cast<std::uint16_t>(entry->positions | positionsOf(games[g], player.id));
      }
      day.games.push_back(std::move(planned));
    }
    const std::string from = isoDay(games[first].day);
    const std::string rest = ": the games of " + code + " from " + from +
                             " on were not imported.  Import them into another team with --from " + from + ".";
    if (gameCount + dayGames > gameFileMgr::maxGames) {
      plan.stopped = "The team \"" + teamName + "\" would have more than " + std::to_string(gameFileMgr::maxGames) +
                     " games" + rest;
      break;
    }
    if (roster.size() + plan.newPlayers.size() + day.newPlayers.size() > slTmFile::rosterMax) {
      plan.stopped = "The roster of \"" + teamName + "\" would have more than " + std::to_string(slTmFile::rosterMax) +
                     " players" + rest;
      break;
    }
    gameCount += dayGames;
    for (plannedGame& g : day.games) plan.games.push_back(std::move(g));
    for (playerNmGr& p : day.newPlayers) plan.newPlayers.push_back(std::move(p));
    for (playerName& p : day.appearing) plan.appearing.push_back(std::move(p));
    first = last;
  }
  return plan;
}
