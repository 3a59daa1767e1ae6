#pragma once
// A printer for tests: records every byte it is given and can be told to
// refuse to start, to stop taking bytes after a number of them, to end with
// a failure and a complaint, or to keep the caller waiting.

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "reports/ui/commandRunner.h"

class recordingRunner : public commandRunner {
 public:
  bool start(const stillWanted& keepWaiting) override {
    ++starts;
    keepWaiting_ = keepWaiting;
    if (onStart) onStart();
    running_ = startsOK;
    cancelled_ = false;
    return startsOK;
  }
  bool write(std::string_view data) override {
    if (!running_ || cancelled_) return false;
    std::size_t room = takes > bytes.size() ? takes - bytes.size() : 0;
    bytes += data.substr(0, room);
    return data.size() <= room;
  }
  runEnd finish() override {
    ++finishes;
    running_ = false;
    // A command that is slow to end: the caller is asked each time whether
    // it still wants to wait.
    for (int i = 0; i < waits && !cancelled_; ++i) {
      ++waitsAsked;
      if (keepWaiting_ && !keepWaiting_()) cancelled_ = true;
    }
    if (cancelled_) return runEnd::cancelled;
    return endsOK ? runEnd::done : runEnd::failed;
  }
  std::string complaint() const override { return says; }

  bool startsOK = true;
  bool endsOK = true;
  std::size_t takes = std::numeric_limits<std::size_t>::max();  // bytes taken before writes fail
  int waits = 0;                                                // times finish waits before the end
  std::string says;                                             // its complaint
  std::function<void()> onStart;                                 // runs when the command starts

  std::string bytes;
  int starts = 0;
  int finishes = 0;
  int waitsAsked = 0;

 private:
  bool running_ = false;
  bool cancelled_ = false;
  stillWanted keepWaiting_;
};
