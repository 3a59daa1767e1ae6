#include "batch/rosterCheck.h"

std::vector<std::string> rosterFindings(const playerList& roster, const gameFigures& game) {
  std::vector<std::string> findings;
  auto inGame = [&game](const playerNmGr& entry) {
    for (const playerFigures& player : game.players)
      if (player.last == entry.getLastName() && player.first == entry.getFirstName()) return true;
    return false;
  };
  for (std::size_t i = 0; i < roster.size(); ++i)
    if (roster[i].active != 0 && !inGame(roster[i]))
      findings.push_back("the game's file has no record of " + roster[i].getDisplayName() + " of the roster.");
  for (const playerFigures& player : game.players)
    if (roster.find(playerName(player.last, player.first)) == nullptr)
      findings.push_back("the game's file has a record of " + player.name + ", who is not on the roster.");
  return findings;
}
