#include "web/siteWords.h"

#include <algorithm>

#include "reports/rosterSeason.h"

std::string locationWord(const scheduleItem& item) {
  switch (item.getLocation()) {
    case locHome: return "Home";
    case locAway: return "Away";
    default: return "Neutral site";
  }
}

std::string gameTypeWord(const scheduleItem& item) {
  switch (item.getGameType()) {
    case gameConference: return "Conference";
    case gameNonconference: return "Nonconference";
    default: return "Tournament";
  }
}

std::string resultLetter(const gameFigures& game) {
  if (!gamePlayed(game)) return {};
  const unsigned ours = game.scores[scoreIndex::teamScore], theirs = game.scores[scoreIndex::opntScore];
  return ours > theirs ? "W" : ours < theirs ? "L" : "T";
}

std::string scoreText(const gameFigures& game) {
  if (!gamePlayed(game)) return {};
  return std::to_string(game.scores[scoreIndex::teamScore]) + "-" + std::to_string(game.scores[scoreIndex::opntScore]);
}

std::string shortDate(const scheduleItem& item) {
  std::string date = item.getSDateStr();
  date.erase(std::unique(date.begin(), date.end(), [](char a, char b) { return a == ' ' && b == ' '; }), date.end());
  return date;
}
