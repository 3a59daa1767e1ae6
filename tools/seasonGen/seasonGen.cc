#include "seasonGen.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "gameSim.h"
#include "records/opntRecord.h"
#include "records/playerList.h"
#include "records/playerRecord.h"
#include "records/playerRecordList.h"
#include "records/scheduleItem.h"
#include "records/statRecord.h"

namespace {

const char* const lastNames[] = {
    "Alvarez", "Baker",   "Chen",    "Dawson",  "Ellis",    "Fischer", "Garcia",  "Hughes",
    "Ito",     "Jensen",  "Kowalski", "Lopez",  "Murphy",   "Nguyen",  "Okafor",  "Patel",
    "Quinn",   "Reyes",   "Schmidt", "Turner",  "Underwood", "Vargas", "Walsh",   "Xu",
    "Young",   "Zimmer",  "Adams",   "Brooks",  "Carter",   "Diaz",    "Evans",   "Foster",
    "Grant",   "Hayes",   "Irwin",   "Jordan",  "Keller",   "Lambert", "Moreno",  "Nolan",
};
const char* const firstNames[] = {"Sam", "Alex", "Jordan", "Casey", "Riley", "Drew", "Jamie", "Taylor",
                                  "Morgan", "Pat"};
const char* const opponents[] = {
    "Central",     "North Ridge", "Valley View", "St. Mary",   "Westfield",  "Oak Grove",  "Riverside",
    "Lincoln",     "Eastlake",    "Hillcrest",   "Bay City",   "Pine Bluff", "Cedar Park", "Maple Heights",
};
constexpr int kOpponents = sizeof opponents / sizeof opponents[0];

// The roster by role, in roster index ranges.
constexpr int kPitchers = 8, kCatchers = 4, kInfielders = 14, kOutfielders = 12, kHitters = 2;
constexpr int kFirstCatcher = kPitchers, kFirstInfielder = kFirstCatcher + kCatchers,
              kFirstOutfielder = kFirstInfielder + kInfielders, kFirstHitter = kFirstOutfielder + kOutfielders;
static_assert(kFirstHitter + kHitters == bigSeasonPlayers);

std::uint16_t positionsOf(int player) {
  if (player < kFirstCatcher) return player % 3 == 2 ? posPitcher | posOutfield : posPitcher;
  if (player < kFirstInfielder) return player % 2 ? posCatcher | posInfield : posCatcher;
  if (player < kFirstOutfielder) return posInfield;
  if (player < kFirstHitter) return posOutfield;
  return posDesignatedHitter | posInfield;
}

// How well a batter hits, about 1.0: the same every time for a player.
double skillOf(int player) { return 0.8 + 0.45 * ((player * 37) % 41) / 40.0; }

// The batting order of game `g`: a catcher, four infielders, three
// outfielders and a designated hitter, each role taking turns.
std::vector<simLineupSlot> lineupOf(int g) {
  auto slot = [](int player, fieldSpot spot) { return simLineupSlot{player, spot, skillOf(player)}; };
  auto infielder = [g](int k) { return kFirstInfielder + (g * 4 + k) % kInfielders; };
  auto outfielder = [g](int k) { return kFirstOutfielder + (g * 3 + k) % kOutfielders; };
  return {slot(outfielder(0), fieldSpot::centre),
          slot(infielder(0), fieldSpot::shortstop),
          slot(infielder(1), fieldSpot::first),
          slot(infielder(2), fieldSpot::third),
          slot(outfielder(1), fieldSpot::right),
          slot(kFirstHitter + g % kHitters, fieldSpot::dh),
          slot(infielder(3), fieldSpot::second),
          slot(outfielder(2), fieldSpot::left),
          slot(kFirstCatcher + g % kCatchers, fieldSpot::catcher)};
}

// The starter of game `g` and two relievers, all taking turns.
std::vector<int> pitchersOf(int g) { return {g % kPitchers, (g + 3) % kPitchers, (g + 5) % kPitchers}; }

// Game `g`'s date: Tuesdays and Fridays from Tuesday, March 3, 2026.
scheduleItem dateOf(int g) {
  static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int month = 3, day = 3 + (g / 2) * 7 + (g % 2) * 3;
  while (day > monthDays[month - 1]) day -= monthDays[month++ - 1];
  scheduleItem item;
  item.setMonth(static_cast<std::int16_t>(month));
  item.setDay(static_cast<std::int16_t>(day));
  item.setYear(26);
  return item;
}

simOutcome outcomeOf(int g) {
  if (g == 11 || g == 30) return simOutcome::extraInnings;
  if (g == 21) return simOutcome::tie;
  return simOutcome::regulation;
}

}  // namespace

int makeSeason(const std::string& directory, const seasonSpec& spec) {
  std::mt19937 random(spec.seed);
  const std::string dir = directory.empty() || directory.back() == '/' ? directory : directory + "/";
  const int games = std::clamp(spec.games, 0, bigSeasonGames);

  struct playedGame {
    scheduleItem item;
    simGameResult result;
  };
  std::vector<playedGame> played;
  std::vector<bool> playedAny(bigSeasonPlayers, false);
  for (int g = 0; g < games; ++g) {
    scheduleItem item = dateOf(g);
    item.setOpponent(opponents[g % kOpponents]);
    item.setLocation(static_cast<std::uint16_t>(g % 3));
    item.setGameType(static_cast<std::uint16_t>(g < 24 ? (g % 2 == 0 ? gameConference : gameNonconference)
                                                       : (g < 34 ? gameNonconference : gameTournament)));
    simGameSpec sim;
    sim.regulationInnings = 7;
    sim.weBatFirst = item.getLocation() == locAway || (item.getLocation() == locNeutral && g % 2 == 0);
    sim.outcome = outcomeOf(g);
    sim.lineup = lineupOf(g);
    sim.pitchers = pitchersOf(g);
    sim.opponentSkill = 0.85 + 0.05 * (g % kOpponents % 6);
    sim.rosterSize = bigSeasonPlayers;
    simGameResult result;
    while (!playGame(sim, random, result)) {}
    for (int p = 0; p < bigSeasonPlayers; ++p) {
      const statRecord& stats = result.players[static_cast<std::size_t>(p)];
      if (std::any_of(stats.begin(), stats.end(), [](std::uint16_t n) { return n != 0; })) playedAny[p] = true;
    }
    played.push_back({item, result});
  }

  std::vector<playerNmGr> entries;
  for (int p = 0; p < bigSeasonPlayers; ++p) {
    std::uint16_t number = static_cast<std::uint16_t>(p + 1);
    playerNmGr entry(lastNames[p], firstNames[(p * 7) % 10], number, static_cast<std::uint16_t>(5 + p % 2),
                     static_cast<std::uint16_t>((p * 5) % 12), static_cast<std::int16_t>(150 + (p * 13) % 70),
                     static_cast<std::uint16_t>(p % 4), positionsOf(p));
    entry.dataEntered = playedAny[p] ? 1 : 0;
    entries.push_back(entry);
  }
  playerList roster;
  for (const playerNmGr& entry : entries) roster.insert(entry);
  if (saveSeasonFile(dir + seasonTeamFileName, teamFileText(spec.teamName, 7, 0, roster)) != 0) return 2;

  // Each game as the program stores it once every figure is entered: a
  // record for each player of the roster, his figures in it where he played.
  for (int g = 0; g < games; ++g) {
    const simGameResult& result = played[static_cast<std::size_t>(g)].result;
    playerRecordList records;
    for (int p = 0; p < bigSeasonPlayers; ++p) {
      playerRecord record(entries[static_cast<std::size_t>(p)]);
      record.setStatRecord(result.players[static_cast<std::size_t>(p)]);
      records.insert(record);
    }
    opntRecord opponent;
    opponent.setOpntRecord(result.opponent);
    if (saveSeasonFile(dir + seasonGameFileName(g + 1),
                       gameFileText(played[static_cast<std::size_t>(g)].item, result.scores, opponent, records)) != 0)
      return 2;
  }
  return 0;
}
