// make_demo_season [--big] DIR: writes the sample season (a high-school team
// of 15 players and 24 games) into DIR, creating DIR if needed; with --big
// the largest season instead (40 players, 40 games, figures in every slot).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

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
  if (argc != 2 && !big) {
    std::cerr << "usage: make_demo_season [--big] DIR\n";
    return 2;
  }
  const std::string dir = argv[argc - 1];
  StderrSink sink;
  ScopedMessageSink guard(sink);
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::cerr << "make_demo_season: cannot create " << dir << ": " << error.message() << "\n";
    return 1;
  }
  if ((big ? makeSeason(dir) : makeSampleSeason(dir)) != 0) return 1;
  std::cout << (big ? "the 40-player, 40-game season" : "the sample season") << " written to " << dir << "\n";
  return 0;
}
