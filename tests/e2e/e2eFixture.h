#pragma once
// The fixture every end-to-end test starts from: the test skips where tmux
// cannot be run, it has a data directory of its own under /tmp (so that its
// path fits on the screens that show it), and the program's session and
// the coach working it go before the directory does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/scratchDir.h"
#include "terminalCoach.h"

class e2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(data.made());
    dataDir = data.path();
  }
  void TearDown() override {
    coach.reset();
    session.reset();
  }
  // Whether a test's own SetUp may go on after this one's.
  bool setUpDone() const { return !IsSkipped() && !HasFatalFailure(); }

  // Starts the program in the data directory as a user does (startProgram,
  // with `moreEnv` added), waits until it shows `ready` and gives it a coach.
  void start(const std::vector<std::string>& moreEnv = {}, const std::string& ready = "Game: NONE") {
    session = startProgram(dataDir, moreEnv);
    ASSERT_TRUE(cameUp(*session, ready));
    coach = std::make_unique<terminalCoach>(*session, dataDir);
  }

  ScratchDir data{"sl-e2e", "/tmp"};
  std::string dataDir;
  std::unique_ptr<tmuxSession> session;
  std::unique_ptr<terminalCoach> coach;
};
