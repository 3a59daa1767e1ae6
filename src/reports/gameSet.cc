#include "reports/gameSet.h"

#include <algorithm>

#include "reports/optionWords.h"

void fillGameSet(gameFileMgr& games, std::uint16_t which, schedList& set) {
  switch (which) {
    case conferenceGames: games.getConfDOStrings(set); break;
    case nonconferenceGames: games.getNConfDOStrings(set); break;
    case tournamentGames: games.getTrmtDOStrings(set); break;
    default: games.getDateOpntStrings(set); break;
  }
}

const char* gameSetName(std::uint16_t which) {
  switch (which) {
    case allGames: return "  All";
    case conferenceGames: return "  Conference";
    case nonconferenceGames: return "  Nonconference";
    case tournamentGames: return "  Tournament";
    default: return "  Selected";
  }
}

std::vector<gameFigures> gamesInSet(const std::vector<gameFigures>& season, const schedList& set) {
  std::vector<gameFigures> games;
  for (const gameFigures& game : season)
    if (std::find(set.begin(), set.end(), game.item.getDateOpntStr()) != set.end()) games.push_back(game);
  return games;
}
