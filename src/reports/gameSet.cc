#include "reports/gameSet.h"

void fillGameSet(gameFileMgr& games, std::uint16_t which, schedList& set) {
  switch (which) {
    case 1: games.getConfDOStrings(set); break;
    case 2: games.getNConfDOStrings(set); break;
    case 3: games.getTrmtDOStrings(set); break;
    default: games.getDateOpntStrings(set); break;
  }
}

const char* gameSetName(std::uint16_t which) {
  switch (which) {
    case 0: return "  All";
    case 1: return "  Conference";
    case 2: return "  Nonconference";
    case 3: return "  Tournament";
    default: return "  Selected";
  }
}
