#include "sampleSeason.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "gameSim.h"
#include "records/playerList.h"
#include "storage/gameFile.h"
#include "seasonFiles.h"
#include "seasonGen.h"

namespace {

struct samplePlayer {
  const char* last;
  const char* first;
  std::uint16_t number, feet, inches;
  std::int16_t weight;
  std::uint16_t grade, positions;
  double skill;  // as a batter
};

// Pitchers first (they do not bat: the team uses a designated hitter),
// then the two catchers, the infield, the outfield and two utility players.
const samplePlayer roster[] = {
    {"Baker", "Tom", 14, 6, 2, 195, 3, posPitcher, 0.0},
    {"Reyes", "Luis", 21, 6, 0, 180, 2, posPitcher | posOutfield, 0.0},
    {"Chen", "Kevin", 33, 5, 11, 170, 2, posPitcher, 0.0},
    {"Walsh", "Connor", 18, 6, 3, 200, 1, posPitcher, 0.0},
    {"Dawson", "Mike", 5, 5, 10, 190, 3, posCatcher, 0.95},
    {"Patel", "Ravi", 27, 5, 9, 175, 1, posCatcher | posInfield, 0.85},
    {"Murphy", "Sean", 24, 6, 1, 205, 3, posInfield, 1.2},
    {"Garcia", "Danny", 2, 5, 8, 160, 2, posInfield, 1.05},
    {"Nguyen", "Tyler", 1, 5, 10, 165, 3, posInfield, 1.15},
    {"Kowalski", "Jake", 12, 6, 0, 185, 2, posInfield, 1.1},
    {"Ellis", "Marcus", 7, 5, 11, 170, 1, posOutfield, 0.95},
    {"Turner", "Jaylen", 3, 6, 0, 175, 3, posOutfield, 1.25},
    {"Okafor", "Chris", 9, 6, 2, 190, 2, posOutfield, 1.1},
    {"Fischer", "Ben", 11, 5, 9, 155, 0, posInfield | posOutfield, 0.8},
    {"Lopez", "Adrian", 16, 6, 1, 210, 1, posDesignatedHitter | posInfield, 1.0},
};
constexpr int kRosterSize = sizeof roster / sizeof roster[0];
enum : int { baker, reyes, chen, walsh, dawson, patel, murphy, garcia, nguyen, kowalski, ellis, turner, okafor,
             fischer, lopez };

struct sampleGame {
  int month, day, year;
  const char* opponent;
  std::uint16_t location, type;
  simOutcome outcome;
  bool played;
  double opponentSkill;
};

// A holiday tournament in December, the spring season, and a district
// tournament whose two games are still to be played.
const sampleGame schedule[] = {
    {12, 27, 25, "Maple Heights", locNeutral, gameTournament, simOutcome::regulation, true, 0.95},
    {12, 29, 25, "Fairview", locNeutral, gameTournament, simOutcome::regulation, true, 1.0},
    {3, 3, 26, "Lincoln", locHome, gameNonconference, simOutcome::regulation, true, 0.9},
    {3, 6, 26, "Eastlake", locAway, gameNonconference, simOutcome::regulation, true, 1.0},
    {3, 10, 26, "Central", locHome, gameConference, simOutcome::regulation, true, 1.05},
    {3, 13, 26, "North Ridge", locAway, gameConference, simOutcome::regulation, true, 0.95},
    {3, 17, 26, "Hillcrest", locNeutral, gameNonconference, simOutcome::regulation, true, 0.9},
    {3, 20, 26, "Valley View", locHome, gameConference, simOutcome::extraInnings, true, 1.0},
    {3, 24, 26, "St. Mary", locAway, gameConference, simOutcome::regulation, true, 1.1},
    {3, 27, 26, "Westfield", locHome, gameConference, simOutcome::regulation, true, 0.9},
    {3, 31, 26, "Bay City", locAway, gameNonconference, simOutcome::regulation, true, 0.95},
    {4, 3, 26, "Oak Grove", locAway, gameConference, simOutcome::regulation, true, 1.0},
    {4, 7, 26, "Riverside", locHome, gameConference, simOutcome::regulation, true, 0.95},
    {4, 10, 26, "Central", locAway, gameConference, simOutcome::tie, true, 1.05},
    {4, 14, 26, "North Ridge", locHome, gameConference, simOutcome::regulation, true, 0.95},
    {4, 17, 26, "Pine Bluff", locHome, gameNonconference, simOutcome::regulation, true, 0.85},
    {4, 21, 26, "Valley View", locAway, gameConference, simOutcome::regulation, true, 1.0},
    {4, 24, 26, "St. Mary", locHome, gameConference, simOutcome::regulation, true, 1.1},
    {4, 28, 26, "Westfield", locAway, gameConference, simOutcome::regulation, true, 0.9},
    {5, 1, 26, "Cedar Park", locAway, gameNonconference, simOutcome::regulation, true, 1.0},
    {5, 5, 26, "Oak Grove", locHome, gameConference, simOutcome::regulation, true, 1.0},
    {5, 8, 26, "Riverside", locAway, gameConference, simOutcome::regulation, true, 0.95},
    {5, 14, 26, "Jefferson", locNeutral, gameTournament, simOutcome::regulation, false, 1.0},
    {5, 16, 26, "Brookside", locNeutral, gameTournament, simOutcome::regulation, false, 1.0},
};
static_assert(sizeof schedule / sizeof schedule[0] == sampleGames);

// The batting order of game `g`: the regulars, with the second catcher and
// the utility players taking turns.
std::vector<simLineupSlot> lineupOf(int g) {
  const int catcher = g % 3 == 2 ? patel : dawson;
  const int dh = g % 4 == 3 ? fischer : lopez;
  const int left = g % 5 == 4 ? fischer : ellis;
  auto slot = [](int player, fieldSpot spot) { return simLineupSlot{player, spot, roster[player].skill}; };
  return {slot(turner, fieldSpot::centre), slot(nguyen, fieldSpot::shortstop), slot(murphy, fieldSpot::first),
          slot(kowalski, fieldSpot::third), slot(okafor, fieldSpot::right),   slot(dh, fieldSpot::dh),
          slot(garcia, fieldSpot::second),  slot(left, fieldSpot::left),      slot(catcher, fieldSpot::catcher)};
}

// The pitchers of game `g` in the order they would come in: the four
// pitchers take turns starting, and two of the others stand ready.
std::vector<int> pitchersOf(int g) {
  static const int staff[] = {baker, reyes, chen, walsh};
  return {staff[g % 4], staff[(g + 1) % 4], staff[(g + 2) % 4]};
}

}  // namespace

int makeSampleSeason(const std::string& directory) {
  const std::string dir = directory.empty() || directory.back() == '/' ? directory : directory + "/";
  std::mt19937 random(2026);

  std::vector<playerNmGr> entries;
  for (const samplePlayer& p : roster)
    entries.emplace_back(p.last, p.first, p.number, p.feet, p.inches, p.weight, p.grade, p.positions);

  struct playedGame {
    scheduleItem item;
    simGameResult result;
  };
  std::vector<playedGame> games;
  for (int g = 0; g < sampleGames; ++g) {
    const sampleGame& game = schedule[g];
    scheduleItem item;
    item.setMonth(static_cast<std::int16_t>(game.month));
    item.setDay(static_cast<std::int16_t>(game.day));
    item.setYear(static_cast<std::int16_t>(game.year));
    item.setOpponent(game.opponent);
    item.setLocation(game.location);
    item.setGameType(game.type);

    simGameResult result;
    result.players.assign(kRosterSize, statRecord{});
    if (game.played) {
      simGameSpec spec;
      spec.regulationInnings = 7;
      spec.weBatFirst = game.location == locAway || (game.location == locNeutral && g % 2 == 0);
      spec.outcome = game.outcome;
      spec.lineup = lineupOf(g);
      spec.pitchers = pitchersOf(g);
      spec.opponentSkill = game.opponentSkill;
      spec.rosterSize = kRosterSize;
      while (!playGame(spec, random, result)) {
      }
    }

    games.push_back({item, result});
    for (int p = 0; p < kRosterSize; ++p) {
      const statRecord& stats = result.players[static_cast<std::size_t>(p)];
      if (std::any_of(stats.begin(), stats.end(), [](std::uint16_t n) { return n != 0; }))
        entries[static_cast<std::size_t>(p)].dataEntered = 1;
    }
  }

  playerList team;
  for (const playerNmGr& entry : entries) team.insert(entry);
  if (saveSeasonFile(dir + seasonTeamFileName, teamFileText(sampleTeamName, 7, 0, team)) != 0) return 2;
  // Each game as the program itself would store it: a new game file for
  // the roster, then its score, the opponent's figures and every player's.
  for (int g = 0; g < sampleGames; ++g) {
    const std::string path = dir + seasonGameFileName(g + 1);
    if (saveSeasonFile(path, gameFile::newGameText(games[static_cast<std::size_t>(g)].item, team)) != 0) return 2;
    const simGameResult& result = games[static_cast<std::size_t>(g)].result;
    if (result.scores[scoreIndex::innings] == 0) continue;
    gameFile game(path);
    opntRecord opponent;
    opponent.setOpntRecord(result.opponent);
    if (game.setScores(result.scores) != StoreResult::ok || game.setOpntRec(opponent) != StoreResult::ok) return 2;
    for (int p = 0; p < kRosterSize; ++p) {
      const statRecord& stats = result.players[static_cast<std::size_t>(p)];
      if (entries[static_cast<std::size_t>(p)].dataEntered &&
          game.setPlayerRec(entries[static_cast<std::size_t>(p)], stats) != StoreResult::ok)
        return 2;
    }
  }
  return 0;
}
