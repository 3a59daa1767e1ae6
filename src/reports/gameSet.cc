#include "reports/gameSet.h"

void fillGameSet(gameFileMgr& games, std::uint16_t which, schedList& set) {
  switch (which) {
    case 1: games.getConfDOStrings(set); break;
    case 2: games.getNConfDOStrings(set); break;
    case 3: games.getTrmtDOStrings(set); break;
    default: games.getDateOpntStrings(set); break;
  }
}
