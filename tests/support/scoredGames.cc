#include "support/scoredGames.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "scoring/eventText.h"
#include "support/scorebook.h"

namespace {

void must(const std::string& refusal) {
  if (!refusal.empty()) throw std::logic_error(refusal);
}

}  // namespace

std::vector<eventRecord> openingDay2020() {
  const char* dir = std::getenv("SCORELOFT_SOURCE_DIR");
  std::ifstream in(std::string(dir != nullptr ? dir : SCORELOFT_SOURCE_DIR) + "/tests/scoring/data/2020LAN.EVN",
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  recordError error;
  std::vector<eventRecord> records = readEventText(text.str(), error);
  if (!error.reason.empty() || records.empty()) throw std::logic_error("2020LAN.EVN: " + error.reason);
  return std::vector<eventRecord>(splitGames(records).front().begin(), splitGames(records).front().end());
}

std::vector<eventRecord> walkOffGame() {
  scorebook game(7);
  must(game.plays({"S8", "64(1)3/GDP", "K"}));                    // top 1
  must(game.plays({"W", "D7.1-H", "63.2-3", "8/SF.3-H", "K"}));   // bottom 1: 0-2
  must(game.plays({"HR/F7", "E6", "46(1)/FO.B-1", "K", "9/F"}));  // top 2: 1-2
  game.skipTo(6, false);
  must(game.sub("h10", 1, 1, 1));  // the home side's reliever takes the mound and h1's slot
  game.skipTo(7, false);
  must(game.plays({"D8", "S9.2-H", "K", "63.1-2", "K"}));  // top 7: 2-2
  must(game.plays({"S7", "SB2", "S8.2-H"}));               // bottom 7: 3-2, the game is over
  return game.records();
}

std::vector<eventRecord> extraInningGame() {
  scorebook game(7);
  game.skipTo(8, false);
  // The batter before the inning's first batter starts it on second base.
  const sideState& visitors = game.state().at(side::visitors);
  must(game.add("radj," + visitors.players[visitors.lineup[(visitors.due + 8) % 9]].id + ",2"));
  must(game.plays({"13/SH.2-3", "8/SF.3-H", "K"}));
  must(game.sub("v10", 0, 1, 1));
  const sideState& home = game.state().at(side::home);
  must(game.add("radj," + home.players[home.lineup[(home.due + 8) % 9]].id + ",2"));
  must(game.plays({"K", "63.2-3", "7/F"}));
  return game.records();
}

std::vector<eventRecord> rainShortenedGame() {
  scorebook game(9);
  game.retireSide();
  must(game.plays({"HR/L7", "K", "K", "K"}));  // bottom 1: 0-1
  game.skipTo(3, true);
  must(game.plays({"S8", "T9.1-H", "K", "K", "K"}));  // bottom 3: 0-2
  must(game.plays({"D7", "S8.2-H", "K", "K", "K"}));  // top 4: 1-2
  game.retireSide();
  must(game.sub("h10", 1, 1, 1));
  game.retireSide();  // top 5; the rain comes before the bottom half
  return game.records();
}

std::vector<scoredGame> scoredGames() {
  return {{"openingDay2020", openingDay2020()},
          {"walkOffGame", walkOffGame()},
          {"extraInningGame", extraInningGame()},
          {"rainShortenedGame", rainShortenedGame()}};
}
