#include "appFixture.h"

#include <filesystem>

#include "records/scheduleItem.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"

#ifndef SCORELOFT_HELP_DIR
#define SCORELOFT_HELP_DIR ""
#endif

std::string builtHelpDir() { return SCORELOFT_HELP_DIR; }

std::string messageBoxText(const TMemoryScreen& screen) {
  const std::string side = "\u2551";
  std::string all;
  for (int y = 0; y < screen.size().y; ++y) {
    std::string row = screen.rowText(y);
    size_t left = row.find(side), right = row.rfind(side);
    if (left == std::string::npos || right == left) continue;
    std::string inner = row.substr(left + side.size(), right - left - side.size());
    if (inner.find("\u2584") != std::string::npos || inner.find("\u2580") != std::string::npos) continue;
    size_t from = inner.find_first_not_of(' ');
    if (from == std::string::npos) continue;
    inner = inner.substr(from, inner.find_last_not_of(' ') - from + 1);
    if (!all.empty()) all += ' ';
    all += inner;
  }
  return all;
}

appFixture::appFixture() {
  EXPECT_TRUE(scratch_.made());
  EXPECT_TRUE(here_.entered());
}

appFixture::~appFixture() {
  app.reset();
  state_.reset();
}

void appFixture::start(int width, int height, std::string programDir) {
  // A second start ends the running application first: only one state may
  // be installed at a time, and the application uses the screen and state.
  app.reset();
  state_.reset();
  screen_ = std::make_unique<TMemoryScreen>(width, height);
  screen = screen_.get();
  state_ = std::make_unique<appState>(dir(), std::move(programDir));
  app = std::make_unique<StatApp>(*screen);
}

void appFixture::installHelpFile() {
  std::filesystem::copy_file(builtHelpDir() + "/HELP.HLP", dir() + "/HELP.HLP",
                             std::filesystem::copy_options::overwrite_existing);
}

void appFixture::run() { app->run(); }

void appFixture::openTeam(const std::string& name) {
  appState& s = state();
  ASSERT_EQ(s.teamFileManager.addTeam(name, 7, 0), StoreResult::ok);
  s.currentGFM = std::make_unique<gameFileMgr>(s.currentTeamFile.getDirectory(), s.currentTeamFile.getTeamFileName(),
                                               s.currentTeamFile, s.currentGameFile);
}

void appFixture::addGame(uint16_t innings) {
  appState& s = state();
  ASSERT_TRUE(s.currentGFM);
  ASSERT_EQ(s.currentGFM->addGame(scheduleItem("4/12/96", "Eagles", 0, 0)), StoreResult::ok);
  ASSERT_TRUE(s.currentGameFile);
  if (innings) {
    gameScores scores{};
    scores[scoreIndex::innings] = innings;
    scores[scoreIndex::teamScore] = 5;
    scores[scoreIndex::opntScore] = 3;
    ASSERT_EQ(s.currentGameFile->setScores(scores), StoreResult::ok);
  }
}
