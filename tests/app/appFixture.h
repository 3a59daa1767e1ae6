#pragma once
// A fresh session for each test: a temporary data directory made current,
// a new appState over it, and a StatApp on the in-memory screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/appState.h"
#include "app/statApp.h"
#include "kit/platform/memoryScreen.h"
#include "support/scratchDir.h"

class appFixture : public ::testing::Test {
 protected:
  appFixture();
  ~appFixture() override;

  // Makes the session and the application. `programDir` is where the
  // installed help file is looked for ("" for nowhere).
  void start(int width = 80, int height = 25, std::string programDir = {});
  // Copies the built help file into the data (start-up) directory.
  void installHelpFile();
  // Pushes the events, then runs the application until the queue is empty.
  void run();

  // A team file opened as the current team, with its game directory.
  void openTeam(const std::string& name = "Blue Sox");
  // A game added to the current team (and selected); `innings` 0 leaves its score unentered.
  void addGame(uint16_t innings);

  appState& state() { return *state_; }
  const std::string& dir() const { return scratch_.path(); }

  TMemoryScreen* screen = nullptr;
  std::unique_ptr<StatApp> app;

 private:
  ScratchDir scratch_{"sl-app"};
  ScopedWorkingDir here_{scratch_.path()};
  std::unique_ptr<TMemoryScreen> screen_;
  std::unique_ptr<appState> state_;
};

// The text of the message box on `screen`: the lines between the frame's
// sides that are neither blank nor buttons, trimmed and joined with blanks.
std::string messageBoxText(const TMemoryScreen& screen);

// The directory of the built HELP.HLP (the build tree's top).
std::string builtHelpDir();
