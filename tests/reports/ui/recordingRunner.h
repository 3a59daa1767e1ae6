#pragma once
// A printer for tests: records every byte it is given and can be told to
// refuse to start, to stop taking bytes after a number of them, or to end
// with a failure.

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "reports/ui/commandRunner.h"

class recordingRunner : public commandRunner {
 public:
  bool start() override {
    ++starts;
    if (onStart) onStart();
    running_ = startsOK;
    return startsOK;
  }
  bool write(std::string_view data) override {
    if (!running_) return false;
    std::size_t room = takes > bytes.size() ? takes - bytes.size() : 0;
    bytes += data.substr(0, room);
    return data.size() <= room;
  }
  bool finish() override {
    ++finishes;
    running_ = false;
    return endsOK;
  }

  bool startsOK = true;
  bool endsOK = true;
  std::size_t takes = std::numeric_limits<std::size_t>::max();  // bytes taken before writes fail
  std::function<void()> onStart;                                 // runs when the command starts

  std::string bytes;
  int starts = 0;
  int finishes = 0;

 private:
  bool running_ = false;
};
