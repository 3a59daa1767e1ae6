#include "seasonGen.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "records/opntRecord.h"
#include "records/playerList.h"
#include "records/playerRecord.h"
#include "records/playerRecordList.h"
#include "records/scheduleItem.h"
#include "records/statRecord.h"
#include "seasonFiles.h"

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

}  // namespace

int makeSeason(const std::string& directory, const seasonSpec& spec) {
  std::mt19937 random(spec.seed);
  auto upTo = [&](int max) { return std::uniform_int_distribution<int>(0, max)(random); };
  auto between = [&](int min, int max) { return std::uniform_int_distribution<int>(min, max)(random); };
  const std::string dir = directory.empty() || directory.back() == '/' ? directory : directory + "/";
  const int players = std::clamp(spec.players, 0, 40);
  const int games = std::clamp(spec.games, 0, 40);

  playerList roster;
  for (int i = 0; i < players; ++i) {
    playerNmGr entry(lastNames[i % 40], firstNames[(i * 7) % 10], static_cast<std::uint16_t>(i + 1),
                     static_cast<std::uint16_t>(between(5, 6)), static_cast<std::uint16_t>(upTo(11)),
                     static_cast<std::int16_t>(between(140, 220)), static_cast<std::uint16_t>(i % 4),
                     static_cast<std::uint16_t>(between(1, 31)));
    entry.dataEntered = games > 0 ? 1 : 0;
    roster.insert(entry);
  }
  if (saveSeasonFile(dir + seasonTeamFileName, teamFileText(spec.teamName, spec.innings, spec.teamType, roster)) != 0)
    return 2;

  for (int g = 0; g < games; ++g) {
    // Two games a week from March 2026, Tuesdays and Fridays.
    int dayOfSeason = (g / 2) * 7 + (g % 2) * 3;
    int month = 3 + dayOfSeason / 31, day = 1 + dayOfSeason % 31;
    scheduleItem item;
    item.setMonth(static_cast<std::int16_t>(month));
    item.setDay(static_cast<std::int16_t>(day));
    item.setYear(26);
    item.setOpponent(opponents[g % 14]);
    item.setLocation(static_cast<std::uint16_t>(g % 3));
    item.setGameType(static_cast<std::uint16_t>(g < 24 ? (g % 2 == 0 ? gameConference : gameNonconference)
                                                       : (g < 34 ? gameNonconference : gameTournament)));

    gameScores scores{};
    int innings = spec.innings + (g % 9 == 4 ? 1 : 0);
    scores[scoreIndex::innings] = static_cast<std::uint16_t>(innings);
    scores[scoreIndex::battedFirst] = static_cast<std::uint16_t>(item.getLocation() == locAway ? 1 : 0);
    for (int i = 0; i < innings; ++i) {
      scores[scoreIndex::teamInning1 + i] = static_cast<std::uint16_t>(upTo(3));
      scores[scoreIndex::opntInning1 + i] = static_cast<std::uint16_t>(upTo(3));
      scores[scoreIndex::teamScore] += scores[scoreIndex::teamInning1 + i];
      scores[scoreIndex::opntScore] += scores[scoreIndex::opntInning1 + i];
    }

    opntStatRecord opnt{};
    for (std::size_t s = 0; s < opnt.size(); ++s)
      opnt[s] = static_cast<std::uint16_t>(between(1, std::max<int>(1, std::min<int>(opntSlotInfoOf(s).maxValue, 12))));
    opnt[opntSlot::opRuns] = scores[scoreIndex::opntScore];
    opnt[opntSlot::opRunsAllowed] = scores[scoreIndex::teamScore];
    opntRecord opponent;
    opponent.setOpntRecord(opnt);

    // Every slot of every player holds a figure within what entry accepts.
    playerRecordList records;
    for (std::size_t p = 0; p < roster.size(); ++p) {
      playerRecord record(roster[p]);
      statRecord stats{};
      for (std::size_t s = 0; s < stats.size(); ++s)
        stats[s] = static_cast<std::uint16_t>(between(1, std::max<int>(1, std::min<int>(statSlotInfoOf(s).maxValue, 4))));
      stats[statSlot::thirdInnings] = static_cast<std::uint16_t>(between(1, 2));
      int decision = upTo(2);
      stats[statSlot::win] = decision == 0;
      stats[statSlot::loss] = decision == 1;
      stats[statSlot::save] = decision == 2;
      record.setStatRecord(stats);
      records.insert(record);
    }

    if (saveSeasonFile(dir + seasonGameFileName(g + 1), gameFileText(item, scores, opponent, records)) != 0)
      return 2;
  }
  return 0;
}
