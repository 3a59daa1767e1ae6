// The line-ups a new scorebook starts with: as the dialog opens them, a
// line-up it refuses, the last game's batting order, a player added to the
// roster from the dialog, and who bats first at a neutral site.
#include <gtest/gtest.h>

#include <filesystem>

#include "scorebookFixture.h"

namespace {

class scorebookLineups : public scorebookFixture {};

TEST_F(scorebookLineups, TheDialogOpensWithTheRosterAtItsPositions) {
  check([&] {
    EXPECT_EQ(frontTitle(), "Line-ups");
    EXPECT_EQ(rows(2, 14), (std::vector<std::string>{
                               "▒╔═[■]═════════════════════════════ Line-ups ═════════════════════════════════╗▒",
                               "▒║                                                                            ║▒",
                               "▒║   Blue Sox (bat first)                Eagles                               ║▒",
                               "▒║  1 Adams, Al              ▼  P       1                         P           ║▒",
                               "▒║  2 Baker, Bo              ▼  C       2                         C           ║▒",
                               "▒║  3 Cole, Cy               ▼  1B      3                         1B          ║▒",
                               "▒║  4 Dale, Dee              ▼  2B      4                         2B          ║▒",
                               "▒║  5 Ellis, Ed              ▼  3B      5                         3B          ║▒",
                               "▒║  6 Ford, Fay              ▼  SS      6                         SS          ║▒",
                               "▒║  7 Gray, Gus              ▼  LF      7                         LF          ║▒",
                               "▒║  8 Hill, Hal              ▼  CF      8                         CF          ║▒",
                               "▒║  9 Ives, Ian              ▼  RF      9                         RF          ║▒",
                               "▒║  P                        ▼          P                                     ║▒",
                           }));
  });
  screen.pushKey(kbEsc);
  run();
  // Cancel starts no game.
  EXPECT_FALSE(std::filesystem::exists(eventFile::pathFor(gamePath())));
}

TEST_F(scorebookLineups, ALineUpThatCannotStartAGameIsRefusedAndShownAgain) {
  // Baker's position typed as P too, then put right.
  screen.pushKeys({kbTab, kbTab, kbTab});
  screen.pushText("P");
  pressF2();
  check([&] { EXPECT_EQ(frontTitle(), "Line-ups"); });
  screen.pushText("C");
  pressF2();
  screen.pushKey(kbEsc);
  run();
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Blue Sox: only one player can start at P."});
  EXPECT_NE(playBytes().find("start,bakeb001,\"Bo Baker\",0,2,2\r\n"), std::string::npos);
}

TEST_F(scorebookLineups, TheLastGameScoredGivesTheBattingOrderOfTheNext) {
  // Jones plays right field in the first game; the second starts with him.
  for (int i = 0; i < 16; ++i) screen.pushKey(kbTab);
  screen.pushKey(' ');
  screen.pushText("Jo");
  screen.pushKey(kbEnter);
  pressF2();
  screen.pushKey(kbEsc);
  run();
  ASSERT_NE(playBytes().find("start,jonej001,\"Jo Jones\",0,9,9\r\n"), std::string::npos);
  ASSERT_EQ(gameDir().addGame(scheduleItem("4/19/26", "Hawks", locHome, gameConference)), StoreResult::ok);
  check([&] {
    EXPECT_EQ(screen.text(1, 4, 45), "║   Blue Sox (bat second)               Hawks");
    EXPECT_EQ(screen.text(6, 13, 20), "Jones, Jo           ");
  });
  screen.pushKey(kbEsc);
  run();
}

TEST_F(scorebookLineups, APlayerAddedFromTheDialogCanBeChosenAtOnce) {
  screen.pushKey(kbAltA);
  check([&] { EXPECT_EQ(frontTitle(), "Add Player to Roster"); });
  screen.pushText("Kim");
  screen.pushKey(kbTab);
  screen.pushText("Kerr");
  screen.pushKey(kbEnter);
  screen.pushKey(kbEsc);  // the Add Player dialog again, empty: done
  screen.pushKey(' ');    // the first slot's roster list
  screen.pushText("Ke");
  screen.pushKey(kbEnter);
  pressF2();
  screen.pushKey(kbEsc);
  run();
  EXPECT_NE(team.getPlayerList().findDisplayName("Kerr, Kim"), nullptr);
  EXPECT_NE(playBytes().find("start,kerrk001,\"Kim Kerr\",0,1,1\r\n"), std::string::npos);
  // the new player has his record in the game file too
  EXPECT_NE(gameBytes().find("Kerr\r\nKim\r\n"), std::string::npos);
}

TEST_F(scorebookLineups, AtANeutralSiteTheCoachSaysWhoBatsFirst) {
  ASSERT_EQ(gameDir().addGame(scheduleItem("4/20/26", "Owls", locNeutral, gameTournament)), StoreResult::ok);
  messages.answerWith(answerNo);
  pressF2();
  screen.pushKey(kbEsc);
  run();
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Did Blue Sox bat first?  "});
  const std::string plays = readBytes(eventFile::pathFor(current->getPath()));
  EXPECT_NE(plays.find("info,visteam,Owls\r\ninfo,hometeam,Blue Sox\r\n"), std::string::npos);
  EXPECT_NE(plays.find("start,adama001,\"Al Adams\",1,1,1\r\n"), std::string::npos);
}

}  // namespace
