// make_demo_season [--big | --game-log FILE TEAM] DIR: writes the sample
// season (a high-school team of 15 players and 24 games) into DIR, creating
// DIR if needed; with --big the largest season instead (40 players, 40
// games, played out as the sample season is); with --game-log the season of the team
// with log code TEAM from a major-league game log.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "gameLogSeason.h"
#include "sampleSeason.h"
#include "seasonGen.h"
#include "storage/messageSink.h"

namespace {

class StderrSink : public MessageSink {
 public:
  unsigned show(const std::string& text, MessageKind, unsigned) override {
    std::cerr << "make_demo_season: " << text << "\n";
    return answerOK;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool big = argc == 3 && std::string(argv[1]) == "--big";
  const bool gameLog = argc == 5 && std::string(argv[1]) == "--game-log";
  if ((argc != 2 && !big && !gameLog) || (argc == 2 && argv[1][0] == '-')) {
    std::cerr << "usage: make_demo_season [--big | --game-log FILE TEAM] DIR\n";
    return 2;
  }
  const std::string dir = argv[argc - 1];
  std::vector<gameLogGame> games;
  if (gameLog) {
    std::ifstream in(argv[2]);
    std::string error;
    if (!in || !readGameLog(in, games, error)) {
      std::cerr << "make_demo_season: " << argv[2] << ": " << (in ? error : "cannot be read") << "\n";
      return 1;
    }
  }
  StderrSink sink;
  ScopedMessageSink guard(sink);
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::cerr << "make_demo_season: cannot create " << dir << ": " << error.message() << "\n";
    return 1;
  }
  if (gameLog) {
    std::string reason;
    const int status = makeGameLogSeason(dir, games, argv[3], reason);
    if (status == 1) std::cerr << "make_demo_season: " << reason << "\n";
    if (status != 0) return 1;
    std::cout << "the season of " << gameLogTeamName(argv[3]) << " written to " << dir << "\n";
    return 0;
  }
  if ((big ? makeSeason(dir) : makeSampleSeason(dir)) != 0) return 1;
  std::cout << (big ? "the 40-player, 40-game season" : "the sample season") << " written to " << dir << "\n";
  return 0;
}
