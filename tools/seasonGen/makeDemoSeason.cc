// make_demo_season DIR: writes a sample season (a team of 40 players and
// 40 games with every figure entered) into DIR, creating DIR if needed.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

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
  if (argc != 2) {
    std::cerr << "usage: make_demo_season DIR\n";
    return 2;
  }
  StderrSink sink;
  ScopedMessageSink guard(sink);
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  if (error) {
    std::cerr << "make_demo_season: cannot create " << argv[1] << ": " << error.message() << "\n";
    return 1;
  }
  if (makeSeason(argv[1]) != 0) return 1;
  std::cout << "demo season written to " << argv[1] << "\n";
  return 0;
}
