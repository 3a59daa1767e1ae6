#include "pitching/seasonPitching.h"

#include <ctime>
#include <map>

#include "scoring/eventNames.h"
#include "scoring/gamePitches.h"
#include "scoring/playerRename.h"
#include "storage/eventFile.h"
#include "storage/fileOps.h"

namespace {

// The records of a game's play-by-play file; false when it has none, or
// when a line is no record (the plays then give no pitches).
bool playsOf(const gameFile& game, std::vector<eventRecord>& records) {
  eventFile plays(game.getPath());
  if (plays.read() != StoreResult::ok || !plays.exists()) return false;
  const std::vector<std::string>& lines = plays.getLines();
  records.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    recordRead read = parseRecord(lines[i], static_cast<std::uint32_t>(i + 1));
    if (!read.ok()) return false;
    records.push_back(std::move(read.record));
  }
  return true;
}

// Our pitchers of the plays under their roster names: the roster's player
// whose names, joined as the records join them, are the records' name.
std::string rosterName(const teamFile& team, const std::string& recordName) {
  const playerList& roster = team.getPlayerList();
  for (std::size_t i = 0; i < roster.size(); ++i)
    if (eventName(roster[i].getLastName(), roster[i].getFirstName()) == recordName) return roster[i].getDisplayName();
  return recordName;
}

// The pitchers of the plays, ours first; false when the plays give no pitch.
bool pitchersFromPlays(const teamFile& team, const gameFile& game, std::vector<pitcherLine>& pitchers) {
  std::vector<eventRecord> records;
  if (!playsOf(game, records)) return false;
  const gamePitchCounts counts = countGamePitches(records);
  if (!counts.ok() || !counts.anySequence) return false;
  gameScores scores{};
  game.getScores(scores);
  const side ours = ourSideOf(game.getSchedItem().getLocation(), scores[scoreIndex::battedFirst] != 0, records);
  pitchers.clear();
  for (bool wanted : {true, false})
    for (const pitcherPitches& p : counts.pitchers) {
      const bool isOurs = p.team == ours;
      if (isOurs != wanted) continue;
      const std::string name = p.name.empty() ? p.id : p.name;
      pitchers.push_back(
          {isOurs, isOurs ? rosterName(team, name) : name, p.tally.pitches, p.battersFaced, p.beforeLastBatter});
    }
  return true;
}

}  // namespace

dayNumber localToday() {
  const std::time_t now = static_cast<std::time_t>(currentFileOps().clockNow() / 1000000000);
  std::tm local{};
  localtime_r(&now, &local);
  return dayOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

gamePitching pitchingOfGame(const teamFile& team, const gameFile& game, const pitchCountFile& counts) {
  gamePitching pitching;
  pitching.game = gameNumberOf(game.getPath());
  pitching.item = game.getSchedItem();
  pitching.day = dayOfGame(pitching.item);
  pitching.fromPlays = pitchersFromPlays(team, game, pitching.pitchers);
  if (pitching.fromPlays) return pitching;
  // One line a pitcher: the same name typed twice counts as one outing.
  std::map<std::pair<bool, std::string>, std::size_t> seen;
  for (const enteredPitches& f : counts.figuresOfGame(pitching.game)) {
    const auto [at, added] = seen.try_emplace({f.ours, f.pitcher}, pitching.pitchers.size());
    if (added) {
      pitching.pitchers.push_back({f.ours, f.pitcher, f.pitches, f.battersFaced, -1});
      continue;
    }
    pitcherLine& line = pitching.pitchers[at->second];
    line.pitches = static_cast<std::uint16_t>(line.pitches + f.pitches);
    line.battersFaced = static_cast<std::uint16_t>(line.battersFaced + f.battersFaced);
  }
  return pitching;
}

bool readSeasonPitching(const teamFile& team, gameFileMgr& games, const pitchCountFile& counts,
                        std::vector<gamePitching>& season, seasonGames hold) {
  season.clear();
  bool allRead = true;
  const std::size_t n = games.getScheduleList().size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::shared_ptr<gameFile> game =
        hold == seasonGames::kept ? games.seasonGameAt(i) : games.takeSeasonGameAt(i);
    if (!game) {
      // A game that cannot be read keeps its place, without pitchers, so
      // that the season's games stay those of the schedule.
      gamePitching unread;
      unread.game = gameNumberOf(games.schedulePath(i));
      unread.item = games.getScheduleList()[i];
      unread.day = dayOfGame(unread.item);
      season.push_back(std::move(unread));
      allRead = false;
      continue;
    }
    season.push_back(pitchingOfGame(team, *game, counts));
  }
  return allRead;
}
