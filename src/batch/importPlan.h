#pragma once
// What an import of event games will write into a team, worked out before
// anything is written: each game's place in the schedule, its records with
// our players named as the roster names them, our players' figures, and
// the players the roster gains. The team's limits hold: the games of the
// first day that would take the schedule past 40 games, or the roster past
// 40 players, and every game after them, are left out with a sentence that
// says so and from which date the rest can go into another team. A day is
// never split, so that --from that day takes exactly the rest.

#include <string>
#include <vector>

#include "batch/eventGames.h"
#include "batch/importSchedule.h"
#include "records/playerList.h"
#include "records/playerName.h"
#include "records/playerNmGr.h"
#include "records/statRecord.h"
#include "scoring/eventRecord.h"

struct plannedPlayer {
  playerName names;
  statRecord replayed{};  // his figures as the replay gives them
};

struct plannedGame {
  const eventGame* game = nullptr;  // points into the games planned from
  schedulePlace place;
  std::vector<std::string> lines;  // the records of its play-by-play file
  std::vector<plannedPlayer> ours;
};

struct importPlan {
  std::vector<plannedGame> games;
  std::vector<playerNmGr> newPlayers;   // not on the roster yet; in the order they first play
  std::vector<playerName> withFigures;  // every player the games planned give figures, each once
  std::string stopped;                  // why the later games are left out; empty when none is
};

// The plan of importing `games` (in date order) of the team `code` into the
// team `teamName`, whose roster is `roster` and whose schedule holds
// `items` in the files `paths`. The games stay owned by the caller.
importPlan planImport(const std::vector<eventGame>& games, const std::string& code, const std::string& teamName,
                      const playerList& roster, const std::vector<scheduleItem>& items,
                      const std::vector<std::string>& paths);

// "2020-09-03" for 20200903.
std::string isoDay(long day);
