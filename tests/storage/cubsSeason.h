// The Cubs with three games, Baker, Bo with figures in the first, for the
// tests of changes across the team's files; and the whole of a directory as
// one value, to tell the season before a change from the season after it.
#pragma once

#include <map>
#include <string>

#include "cubsTeamTest.h"
#include "support/scratchDir.h"

// Every file of |dir| a user sees (no hidden name) with its bytes.
inline std::map<std::string, std::string> visibleFiles(const ScratchDir& dir) {
  std::map<std::string, std::string> files;
  for (const std::string& name : dir.names())
    if (name[0] != '.') files[name] = readBytes(dir.file(name));
  return files;
}

class CubsSeasonTest : public CubsTeamTest {
 public:
  void SetUp() override {
    CubsTeamTest::SetUp();
    for (int g = 1; g <= 3; ++g) {
      ASSERT_EQ(mgr().addGame(scheduleItem("4/" + std::to_string(g) + "/26", "Game " + std::to_string(g), locHome,
                                           gameConference)),
                StoreResult::ok);
      // Written once by a save, as every game file is once it has a score.
      gameScores s{};
      s[scoreIndex::innings] = 7;
      s[scoreIndex::teamScore] = static_cast<std::uint16_t>(g);
      ASSERT_EQ(current->setScores(s), StoreResult::ok);
      if (g == 1) {
        statRecord figures{};
        figures[statSlot::hits] = 2;
        ASSERT_EQ(current->setPlayerRec(playerName("Baker", "Bo"), figures), StoreResult::ok);
        ASSERT_EQ(team.setDataEntered(playerName("Baker", "Bo")), StoreResult::ok);
      }
    }
    current.reset();
    messages.clear();
  }
};
