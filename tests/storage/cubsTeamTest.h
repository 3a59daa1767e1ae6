// A fixture for the game directory tests: a scratch directory made the
// current one, holding the team file of the Cubs (Adams, Al; Baker, Bo;
// Cole) opened, with the storage messages recorded. The game directory is
// made at the first mgr() call.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"
#include "support/scratchTeam.h"

// The change of plays for a rename where no game has plays: never called.
inline bool noPlaysToRename(const gameFile&, std::vector<std::string>&, std::string&) {
  ADD_FAILURE() << "no game of this test has plays";
  return false;
}

// Public, so that tables of cases can reach the fixture.
class CubsTeamTest : public ::testing::Test, public scratchTeam {
 public:
  void SetUp() override {
    writeBytes(dir.file("SLTM001.SLT"),
               "\xE0 0\r\n9 0\r\nCubs\r\n"
               "Adams\r\nAl\r\n1 0 4 6 1 190 3 1\r\n"
               "Baker\r\nBo\r\n1 0 7 5 9 160 1 4\r\n"
               "Cole\r\n\r\n1 0 9 5 10 170 0 8\r\n");
    ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  }

  gameFileMgr& mgr() { return gameDir(); }

  // Adds a game and enters a seven-inning score through the current game:
  // |ours| runs in the first inning, |theirs| in the second.
  void playedGame(const scheduleItem& item, std::uint16_t ours, std::uint16_t theirs) {
    ASSERT_EQ(mgr().addGame(item), StoreResult::ok);
    gameScores s{};
    s[scoreIndex::innings] = 7;
    s[scoreIndex::teamScore] = ours;
    s[scoreIndex::opntScore] = theirs;
    s[scoreIndex::teamInning1] = ours;
    s[scoreIndex::opntInning1 + 1] = theirs;
    ASSERT_EQ(current->setScores(s), StoreResult::ok);
  }

};
