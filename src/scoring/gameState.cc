#include "scoring/gameState.h"

playerIndex sideState::find(const std::string& id) const {
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i].id == id) return static_cast<playerIndex>(i);
  return nobody;
}

playerIndex gameState::batterDue() const { return at(batting()).lineup[at(batting()).due]; }

std::string gameState::where() const {
  return "Inning " + std::to_string(inning) + (bottom ? ", bottom: " : ", top: ");
}
