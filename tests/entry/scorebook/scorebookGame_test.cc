// A whole short game typed on the scorebook screen through the in-memory
// screen, with a refusal, undo, redo, the change of an earlier play and
// substitutions for both sides: what the screen shows along the way, and
// the plays, the game file and the box score the program shows at the end.
#include <gtest/gtest.h>

#include "entry/boxScoreEntry.h"
#include "scorebookFixture.h"

namespace {

constexpr TKey kbCtrlR = 0x12, kbCtrlZ = 0x1A;

class scorebookGameTyped : public scorebookFixture {};

// The Blue Sox (away, batting first) beat the Eagles 3 to 2 in two innings.
TEST_F(scorebookGameTyped, AWholeGameTypedPlayByPlayGivesEveryFigure) {
  pressF2();  // the line-ups as they open
  plays({"BCX S8", "BB", "K", "2B7", "SF8", "6-3"});
  plays({"K", "S7", "6-4-3DP"});
  // the Eagles change pitchers; a steal with nobody on is refused and stays
  plays({"P Smith", "HR", "SB2"});
  check([&] {
    EXPECT_EQ(message(), "Inning 2, top: there is no runner on first.");
    EXPECT_EQ(playLine(), "SB2");
  });
  screen.pushKey(kbCtrlY);
  // a pinch hitter, who then has to take the field
  plays({"F9", "PH Jones", "W", "K", "L6"});
  check([&] { EXPECT_EQ(message(), "Blue Sox have nobody at RF: type RF and a player, or press F3."); });
  plays({"RF Jones", "E6", "HR"});
  // the home run taken back, and put back
  screen.pushKey(kbCtrlZ);
  check([&] {
    EXPECT_EQ(message(), "Taken back: Player 5: HR, 1-H.");
    EXPECT_EQ(screen.text(2, 7, 40), "3B  -                         1B  Player");
  });
  screen.pushKey(kbCtrlR);
  check([&] { EXPECT_EQ(message(), "Put back: Player 5: HR, 1-H."); });
  // the single of the first inning was to right, not left
  screen.pushKey(kbF4);
  screen.pushKey(kbCtrlPgUp);
  for (int i = 0; i < 7; ++i) screen.pushKey(kbDown);
  screen.pushKey(kbEnter);
  check([&] {
    EXPECT_EQ(playLine(), "S7");
    EXPECT_EQ(message(), "Changing (Bottom 1st, Player 2: S7): Enter stores the change, Esc keeps it as it was.");
    EXPECT_EQ(screen.text(2, 5, 20), "Bottom 1st, 1 out   ");
  });
  screen.pushKey(kbCtrlY);
  play("S9");
  check([&] { EXPECT_EQ(message(), "The play is changed."); });
  plays({"K", "8", "4-3"});
  check([&] {
    EXPECT_EQ(rows(1, 22), (std::vector<std::string>{
                               "╔═[■]═══════════════ Scorebook: Blue Sox at Eagles, 4/12/26 ═══════════════════╗",
                               "║                       1  2    R  H  E                                        ║",
                               "║ Blue Sox              2  1    3  3  1                                        ║",
                               "║ Eagles                0  2    2  2  0                                        ║",
                               "║ Final                                                                        ║",
                               "║                                                                              ║",
                               "║                                                                              ║",
                               "║                                                                              ║",
                               "║ Eagles at bat                                                                ║",
                               "║ 1 Smith          P   K                                                       ║",
                               "║ 2 Player 2       C   S9                                                      ║",
                               "║ 3 Player 3       1B  6-4-3DP                                                 ║",
                               "║ 4 Player 4       2B  E6*                                                     ║",
                               "║ 5 Player 5       3B  HR*                                                     ║",
                               "║ 6 Player 6       SS  K                                                       ║",
                               "║ 7 Player 7       LF  F8                                                      ║",
                               "║ 8 Player 8       CF  4-3                                                     ║",
                               "║ 9 Player 9       RF                                                          ║",
                               "║ Play:                                                                        ║",
                               "║ Final: Blue Sox 3, Eagles 2.                                                 ║",
                               "║                                                                              ║",
                               "╚══ F3 Substitute  F4 Plays  F8 End game  Ctrl-Z Undo  Ctrl-R Redo  Esc Leave ═╝",
                           }));
  });
  run();
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});

  const std::string starts =
      "start,adama001,\"Al Adams\",0,1,1\r\nstart,bakeb001,\"Bo Baker\",0,2,2\r\nstart,colec001,\"Cy Cole\",0,3,3\r\n"
      "start,daled001,\"Dee Dale\",0,4,4\r\nstart,ellie001,\"Ed Ellis\",0,5,5\r\nstart,fordf001,\"Fay Ford\",0,6,6\r\n"
      "start,grayg001,\"Gus Gray\",0,7,7\r\nstart,hillh001,\"Hal Hill\",0,8,8\r\nstart,ivesi001,\"Ian Ives\",0,9,9\r\n"
      "start,opnt0001,\"\",1,1,1\r\nstart,opnt0002,\"\",1,2,2\r\nstart,opnt0003,\"\",1,3,3\r\n"
      "start,opnt0004,\"\",1,4,4\r\nstart,opnt0005,\"\",1,5,5\r\nstart,opnt0006,\"\",1,6,6\r\n"
      "start,opnt0007,\"\",1,7,7\r\nstart,opnt0008,\"\",1,8,8\r\nstart,opnt0009,\"\",1,9,9\r\n";
  EXPECT_EQ(playBytes(),
            "id,T001G001\r\nversion,2\r\ninfo,visteam,Blue Sox\r\ninfo,hometeam,Eagles\r\ninfo,date,2026/04/12\r\n"
            "info,number,0\r\ninfo,innings,2\r\n" +
                starts +
                "play,1,0,adama001,11,BCX,S8\r\nplay,1,0,bakeb001,??,,W.1-2\r\nplay,1,0,colec001,??,,K\r\n"
                "play,1,0,daled001,??,,D7.2-H;1-3\r\nplay,1,0,ellie001,??,,8/SF.3-H\r\nplay,1,0,fordf001,??,,63\r\n"
                "play,1,1,opnt0001,??,,K\r\nplay,1,1,opnt0002,??,,S9\r\nplay,1,1,opnt0003,??,,64(1)3/GDP\r\n"
                "sub,opnt0010,\"Smith\",1,1,1\r\nplay,2,0,grayg001,??,,HR\r\nplay,2,0,hillh001,??,,9/F\r\n"
                "sub,jonej001,\"Jo Jones\",0,9,11\r\nplay,2,0,jonej001,??,,W\r\nplay,2,0,adama001,??,,K\r\n"
                "play,2,0,bakeb001,??,,6/L\r\nsub,jonej001,\"Jo Jones\",0,9,9\r\nplay,2,1,opnt0004,??,,E6\r\n"
                "play,2,1,opnt0005,??,,HR.1-H\r\nplay,2,1,opnt0006,??,,K\r\nplay,2,1,opnt0007,??,,8\r\n"
                "play,2,1,opnt0008,??,,43\r\n");

  // Every figure the plays tell: the line score, the Eagles' totals and
  // each of our players' 53 slots.
  const auto player = [](const char* last, const char* first, int flag, const std::string& slots) {
    return std::string(last) + "\r\n" + first + "\r\n1 " + std::to_string(flag) + " 0 0 0 0 0 0\r\n" + slots + "\r\n";
  };
  const auto zeros = [](std::size_t count) {
    std::string line;
    for (std::size_t i = 0; i < count; ++i) line += (i == 0 ? "0" : " 0");
    return line;
  };
  EXPECT_EQ(
      gameBytes(),
      "4 12 26\r\nEagles\r\n1 0\r\n"
      "2 1 2 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 3 0 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 \r\n"
      "8 2 2 0 0 1 0 2 0 2 0 0 0 1 6 0 0 0 0 0 2 0 3 3 3 2 0 0 2 0\r\n" +
          player("Adams", "Al", 1,
                 "2 1 1 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 0 2 2 1 0 0 0 0 2 0 "
                 "0 1 1 0 0") +
          player("Baker", "Bo", 1,
                 "1 1 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                 "0 0 0 0 0") +
          player("Cole", "Cy", 1,
                 "1 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                 "0 0 0 0 0") +
          player("Dale", "Dee", 1,
                 "1 0 1 1 0 0 0 1 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 1 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                 "0 0 0 0 0") +
          player("Ellis", "Ed", 1,
                 "0 0 0 0 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                 "0 0 0 0 0") +
          player("Ford", "Fay", 1,
                 "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                 "0 0 0 0 0") +
          player("Gray", "Gus", 1,
                 "1 1 1 0 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                 "0 0 0 0 0") +
          player("Hill", "Hal", 1,
                 "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                 "0 0 0 0 0") +
          player("Ives", "Ian", 0, zeros(53)) +
          player("Jones", "Jo", 1,
                 "0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                 "0 0 0 0 0"));
  // Enter > Box Score shows what the plays gave, agreeing with the line
  // score and with the other side: the status line names no disagreement.
  // Its assists are those of the fielding average: the double play's two
  // count with the one assist of a ground out.
  screen.pushCheck([&] {
    EXPECT_EQ(rows(14, 23), (std::vector<std::string>{
                                "║ Totals          8   3   3   1   0   1   3   2   2   0   0   1   0   6   3   1║",
                                "║ Should be           3   3                   2   2                   6        ║",
                                "║                                                                              ║",
                                "║ Pitching         IP   H   R  ER  BB  SO  WP  HB  BK  NP W/L/S                ║",
                                "║ Adams, A.       2.0   2   2   1   0   2   0   0   0   0     W                ║",
                                "║ Jones, J.                                                                    ║",
                                "║ Totals          2.0   2   2   1   0   2   0   0   0   0                      ║",
                                "║ Should be       2.0   2   2       0   2                                      ║",
                                "╚══════════════════════════════════════════════════════════════════════════════╝",
                                " Alt-X Exit  Ins Add player  Del Remove  F6 Other side                          ",
                            }));
  });
  screen.pushKey(kbF6);
  screen.pushCheck([&] {
    EXPECT_EQ(rows(4, 10), (std::vector<std::string>{
                               "║ Eagles          8   2   2   0   0   1   2   0   2   0   0   0   0   6   1   0║",
                               "║ Should be           2   2                   0   2                   6        ║",
                               "║                                                                              ║",
                               "║ Pitching         IP   H   R  ER  BB  SO  WP  HB  BK  NP                      ║",
                               "║ Eagles          2.0   3   3   3   2   2   0   0   0   3                      ║",
                               "║ Should be       2.0   3           2   2                                      ║",
                               "║                                                                              ║",
                           }));
  });
  screen.pushKey(kbEsc);
  EXPECT_EQ(getBoxScore(desktop, *current, team, gameDir(), messages), cmCancel);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  // The roster marks everyone who has a figure.
  for (const char* name : {"Adams, Al", "Gray, Gus", "Jones, Jo"})
    EXPECT_EQ(team.getPlayerList().findDisplayName(name)->dataEntered, 1) << name;
  EXPECT_EQ(team.getPlayerList().findDisplayName("Ives, Ian")->dataEntered, 0);
}

}  // namespace
