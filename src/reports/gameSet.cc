#include "reports/gameSet.h"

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
