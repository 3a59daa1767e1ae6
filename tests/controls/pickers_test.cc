// The pickers, driven with keys and clicks through the in-memory screen over
// a real team directory, team file and game files in a scratch directory.

#include "controls/pickers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "kit/application.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/platform/memoryScreen.h"
#include "records/playerRecordList.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/schedList.h"
#include "storage/slTmFile.h"
#include "storage/teamFileMgr.h"
#include "support/scratchTeam.h"
#include "support/screenSnapshot.h"

namespace {

class Pickers : public ::testing::Test, public scratchTeam {
 protected:
  Pickers() {
    EXPECT_EQ(teams.addTeam("Cubs", 7, 0), StoreResult::ok);
    for (const char* t : {"Reds", "Blue Sox", "Bluebirds"}) {
      slTmFile other;
      teamFileMgr otherDir(other);
      EXPECT_EQ(otherDir.addTeam(t, 7, 0), StoreResult::ok);
    }
    teams.markListsStale();
    EXPECT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  }

  void addPlayers(std::initializer_list<std::pair<const char*, const char*>> names) {
    for (const auto& [last, first] : names)
      ASSERT_EQ(team.addPlayer(std::make_unique<playerNmGr>(last, first, 0, 0, 0, 0, 0, 0)), StoreResult::ok);
  }
  void addGame(const char* date, const char* opponent) {
    ASSERT_EQ(gameDir().addGame(scheduleItem(date, opponent, locHome, gameConference)), StoreResult::ok);
  }

  // Rows y0..y1 of the screen, columns x0..x0+w-1, taken when the queue
  // reaches this point (set KIT_SHOW to print them while writing a test).
  void snapshot(std::vector<std::string>& out, int x0, int y0, int w, int y1) {
    pushSnapshot(screen, out, x0, y0, w, y1);
  }
  void helpContextNow(std::uint16_t& out) {
    screen.pushCheck([this, &out] { out = app.getHelpCtx(); });
  }

  teamFileMgr teams{team};
  TMemoryScreen screen;
  TApplication app{screen};
  TDeskTop& desk = *app.deskTop;
};

TEST_F(Pickers, TeamPickerShowsTheSortedNamesAndReturnsTheFocusedOne) {
  std::vector<std::string> shown;
  std::uint16_t help = 0;
  snapshot(shown, 13, 5, 54, 16);
  helpContextNow(help);
  screen.pushKeys({kbDown, kbDown, kbEnter});
  std::string name = "unchanged";
  EXPECT_EQ(getTeam(desk, teams, "Select Team", 12, name), cmOK);
  EXPECT_EQ(name, "Cubs");
  EXPECT_EQ(help, 12);
  // The desktop starts on screen row 1, so dialog row 0 is screen row 5.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "╔═[■]═══════════════ Select Team ════════════════════╗",
                       "║                                                    ║",
                       "║    Select team:                                    ║",
                       "║    Blue Sox                       ▲                ║",
                       "║    Bluebirds                      ■      OK    ▄   ║",
                       "║    Cubs                           ░    ▀▀▀▀▀▀▀▀▀   ║",
                       "║    Reds                           ░                ║",
                       "║                                   ░    Cancel  ▄   ║",
                       "║                                   ░    ▀▀▀▀▀▀▀▀▀   ║",
                       "║                                   ▼                ║",
                       "║                                                    ║",
                       "╚════════════════════════════════════════════════════╝",
                   }));
}

TEST_F(Pickers, TypingInASortedListFocusesTheFirstNameWithThatBeginning) {
  struct Case {
    std::string typed;
    std::string chosen;
  };
  for (const Case& c : std::vector<Case>{{"r", "Reds"}, {"blueb", "Bluebirds"}, {"BLUE", "Blue Sox"}, {"c", "Cubs"}}) {
    screen.pushText(c.typed);
    screen.pushKey(kbEnter);
    std::string name;
    EXPECT_EQ(getTeam(desk, teams, "Select Team", 12, name), cmOK) << c.typed;
    EXPECT_EQ(name, c.chosen) << c.typed;
  }
}

TEST_F(Pickers, CancelAndEscLeaveTheOutTextAlone) {
  for (TKey key : {kbEsc, kbAltC}) {
    screen.pushKeys({kbDown, key});
    std::string name = "unchanged";
    EXPECT_EQ(getTeam(desk, teams, "Remove Team", 18, name), cmCancel);
    EXPECT_EQ(name, "unchanged");
  }
}

TEST_F(Pickers, GamePickerListsTheScheduleInDateOrder) {
  addGame("05/01/96", "Western");
  addGame("04/05/96", "Central");
  std::vector<std::string> shown;
  snapshot(shown, 8, 8, 50, 9);
  screen.pushKeys({kbDown, kbEnter});
  std::string line;
  EXPECT_EQ(getGame(desk, gameDir(), "Select Game", 23, line), cmOK);
  EXPECT_EQ(line, "May  1  Western                      HOME");
  EXPECT_EQ(shown, (std::vector<std::string>{
                       " Apr  5  Central                      HOME        ",
                       " May  1  Western                      HOME        ",
                   }));
}

TEST_F(Pickers, ADoubleClickOnAnItemChoosesIt) {
  std::vector<std::string> names{"Adams, Al", "Baker, Bo", "Cole, Cy"};
  screen.pushClick(21, 9, false);
  screen.pushClick(21, 9, true);  // the list's third row
  std::string name;
  EXPECT_EQ(getPlayer(desk, names, "Edit Player Name", 37, name), cmOK);
  EXPECT_EQ(name, "Cole, Cy");
}

// The Enter menu's player lists mark the players whose figures are in, and
// open on the first who is not: Enter alone takes the next player to enter.
TEST_F(Pickers, ThePlayerPickerMarksThePlayersEnteredAndOpensOnTheFirstWhoIsNot) {
  std::vector<std::string> names{"Adams, Al", "Baker, Bo", "Cole, Cy"};
  std::uint8_t marked = 0, plain = 0;
  screen.pushCheck([&] {
    marked = screen.attrAt(21, 7);  // Adams, entered
    plain = screen.attrAt(21, 9);   // Cole, neither entered nor focused
  });
  screen.pushKey(kbEnter);
  std::string name;
  EXPECT_EQ(getPlayer(desk, names, "Enter Hitting Stats", 46, name, {"Adams, Al"}), cmOK);
  EXPECT_EQ(name, "Baker, Bo");
  EXPECT_NE(marked, plain);
  screen.pushKey(kbEnter);
  EXPECT_EQ(getPlayer(desk, names, "Enter Hitting Stats", 46, name, {"Adams, Al", "Baker, Bo"}), cmOK);
  EXPECT_EQ(name, "Cole, Cy");
}

// The pitcher picker marks the pitchers and opens on the first of them.
TEST_F(Pickers, ThePitcherPickerOpensOnTheFirstPitcher) {
  std::vector<std::string> names{"Adams, Al", "Baker, Bo", "Cole, Cy", "Dunn, Di"};
  std::string name;
  screen.pushKey(kbEnter);
  EXPECT_EQ(getPlayer(desk, names, "Select Pitcher", 46, name, {"Cole, Cy", "Dunn, Di"}, pickerOpensOn::firstMarked),
            cmOK);
  EXPECT_EQ(name, "Cole, Cy");
  // With no pitcher marked it opens on the first name.
  screen.pushKey(kbEnter);
  EXPECT_EQ(getPlayer(desk, names, "Select Pitcher", 46, name, {}, pickerOpensOn::firstMarked), cmOK);
  EXPECT_EQ(name, "Adams, Al");
}

TEST_F(Pickers, TabGoesFromTheListToOKThenCancel) {
  std::vector<std::string> names{"Adams, Al", "Baker, Bo"};
  screen.pushKeys({kbDown, kbTab, kbTab, kbEnter});  // Enter on the focused Cancel
  std::string name;
  EXPECT_EQ(getPlayer(desk, names, "Remove Player from Roster", 35, name), cmCancel);
  screen.pushKeys({kbDown, kbTab, kbEnter});  // Enter on OK
  EXPECT_EQ(getPlayer(desk, names, "Remove Player from Roster", 35, name), cmOK);
  EXPECT_EQ(name, "Baker, Bo");
}

TEST_F(Pickers, PlayerNamesPickerWithAnEmptyRosterSaysSoAndShowsNoDialog) {
  std::vector<std::string> names{"left over"};
  EXPECT_EQ(getPlNames(desk, team, names, messages), pickerNotShown);
  EXPECT_TRUE(names.empty());
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0], (RecordingMessageSink::Message{"There are no players entered for this team.",
                                                                   MessageKind::information, mbOK}));
}

TEST_F(Pickers, PlayerNamesPickerKeepsTheMarkedNamesOnOKAndAllOnCancel) {
  addPlayers({{"Cole", "Cy"}, {"Adams", "Al"}, {"Baker", "Bo"}, {"Dunn", "Di"}});
  std::vector<std::string> shown;
  std::uint16_t help = 0;
  snapshot(shown, 15, 3, 50, 6);
  helpContextNow(help);
  screen.pushKeys({kbIns, kbDown, kbDown, kbIns, kbDown, kbIns, kbDel, kbEnter});
  std::vector<std::string> names;
  EXPECT_EQ(getPlNames(desk, team, names, messages), cmOK);
  EXPECT_EQ(names, (std::vector<std::string>{"Adams, Al", "Cole, Cy"}));
  EXPECT_EQ(help, 63);
  EXPECT_EQ(shown[0], "╔═[■]══════ Select Players for Report ═══════════╗");
  EXPECT_EQ(shown[2], "║    Select players:                             ║");

  screen.pushKeys({kbIns, kbEsc});
  EXPECT_EQ(getPlNames(desk, team, names, messages), cmCancel);
  EXPECT_EQ(names, (std::vector<std::string>{"Adams, Al", "Baker, Bo", "Cole, Cy", "Dunn, Di"}));
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(Pickers, GamePlayersPickerCopiesTheMarkedPlayersRecordsOfTheGame) {
  addPlayers({{"Adams", "Al"}, {"Baker", "Bo"}});
  addGame("04/05/96", "Central");
  addPlayers({{"Cole", "Cy"}});  // on the roster, but not in the game's file
  ASSERT_TRUE(current);
  statRecord slots{};
  slots[0] = 4;
  ASSERT_EQ(current->setPlayerRec(playerName("Baker", "Bo"), slots), StoreResult::ok);

  std::uint16_t help = 0;
  helpContextNow(help);
  screen.pushKeys({kbDown, kbIns, kbDown, kbIns, kbEnter});
  playerRecordList chosen;
  EXPECT_EQ(getPlayers(desk, team, *current, chosen), cmOK);
  EXPECT_EQ(help, 68);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].getName().getDisplayName(), "Baker, Bo");
  EXPECT_EQ(chosen[0].getStats()[0], 4);
  EXPECT_NE(&chosen[0], current->getPlayerRecList()->findPlayerRec("Baker, Bo")) << "a copy, owned by the list";

  screen.pushKeys({kbIns, kbEsc});
  playerRecordList none;
  EXPECT_EQ(getPlayers(desk, team, *current, none), cmCancel);
  EXPECT_TRUE(none.empty());
}

TEST_F(Pickers, GamesPickerRefusesOKWithNothingMarkedAndKeepsTheMarkedLines) {
  schedList list;
  for (const char* l : {"Apr  5  Central", "Apr  9  Western", "May  1  Eastern"}) list.insert(l);
  std::vector<std::string> again;
  std::uint16_t help = 0;
  helpContextNow(help);
  screen.pushKeys({kbDown, kbEnter});  // nothing marked yet
  snapshot(again, 9, 3, 62, 3);        // the dialog is shown again
  // Back in the list, still on the second game: mark it and the third.
  screen.pushKeys({kbIns, kbDown, kbDown, kbIns, kbEnter});
  EXPECT_EQ(getGames(desk, list, messages), cmOK);
  EXPECT_EQ(list.items(), (std::vector<std::string>{"Apr  9  Western", "May  1  Eastern"}));
  EXPECT_EQ(help, 67);
  EXPECT_EQ(messages.messages(),
            (std::vector<RecordingMessageSink::Message>{
                {"No games were selected.  Select games or cancel.", MessageKind::information, mbOK}}));
  EXPECT_EQ(again, (std::vector<std::string>{"╔═[■]═════════════ Select Games for Report ══════════════════╗"}));
}

TEST_F(Pickers, GamesPickerCancelLeavesTheListWhole) {
  schedList list;
  for (const char* l : {"Apr  5  Central", "Apr  9  Western"}) list.insert(l);
  screen.pushKeys({kbIns, kbEsc});
  EXPECT_EQ(getGames(desk, list, messages), cmCancel);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_TRUE(messages.messages().empty());
}

// The longest game line (44 characters, NEUTRAL at its end) shows whole,
// and the picker says how a game is marked.
TEST_F(Pickers, TheGamesPickerShowsEveryLineWholeAndSaysHowToMark) {
  schedList list;
  list.insert(scheduleItem("05/14/26", "Jefferson Township Regional", locNeutral, gameTournament).getDateOpntStr());
  list.insert(scheduleItem("05/16/26", "Brookside", locHome, gameTournament).getDateOpntStr());
  ASSERT_EQ(list.items()[0].size(), 44u);
  std::vector<std::string> shown;
  snapshot(shown, 9, 3, 62, 18);
  screen.pushKey(kbEsc);
  EXPECT_EQ(getGames(desk, list, messages), cmCancel);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "╔═[■]═════════════ Select Games for Report ══════════════════╗",
                       "║                                                            ║",
                       "║   Select games:                                            ║",
                       "║   May 14  Jefferson Township Regiona   NEUTRAL▲            ║",
                       "║   May 16  Brookside                    HOME   ■            ║",
                       "║                                               ░            ║",
                       "║                                               ░    OK    ▄ ║",
                       "║                                               ░  ▀▀▀▀▀▀▀▀▀ ║",
                       "║                                               ░            ║",
                       "║                                               ░  Cancel  ▄ ║",
                       "║                                               ░  ▀▀▀▀▀▀▀▀▀ ║",
                       "║                                               ░            ║",
                       "║                                               ░            ║",
                       "║                                               ▼            ║",
                       "║  Ins or Space marks a game; Del unmarks.                   ║",
                       "╚════════════════════════════════════════════════════════════╝",
                   }));
}

// Space marks as Ins does; OK with no player marked is refused as it is for
// games, and the marks made stay.
TEST_F(Pickers, PlayerNamesPickerMarksWithSpaceAndRefusesNoPlayer) {
  addPlayers({{"Cole", "Cy"}, {"Adams", "Al"}, {"Baker", "Bo"}});
  std::vector<std::string> shown, again;
  snapshot(shown, 15, 3, 50, 18);
  screen.pushKeys({kbIns, kbDel, kbEnter});  // marked and unmarked: none
  snapshot(again, 15, 3, 50, 3);
  screen.pushKeys({kbDown, kbIns, kbDown});
  screen.pushText(" ");
  screen.pushKey(kbEnter);
  std::vector<std::string> names;
  EXPECT_EQ(getPlNames(desk, team, names, messages), cmOK);
  EXPECT_EQ(names, (std::vector<std::string>{"Baker, Bo", "Cole, Cy"}));
  EXPECT_EQ(messages.messages(),
            (std::vector<RecordingMessageSink::Message>{
                {"No players were selected.  Select players or cancel.", MessageKind::information, mbOK}}));
  EXPECT_EQ(again, (std::vector<std::string>{"╔═[■]══════ Select Players for Report ═══════════╗"}));
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "╔═[■]══════ Select Players for Report ═══════════╗",
                       "║                                                ║",
                       "║    Select players:                             ║",
                       "║    Adams, Al                  ▲                ║",
                       "║    Baker, Bo                  ■                ║",
                       "║    Cole, Cy                   ░                ║",
                       "║                               ░      OK    ▄   ║",
                       "║                               ░    ▀▀▀▀▀▀▀▀▀   ║",
                       "║                               ░                ║",
                       "║                               ░    Cancel  ▄   ║",
                       "║                               ░    ▀▀▀▀▀▀▀▀▀   ║",
                       "║                               ░                ║",
                       "║                               ░                ║",
                       "║                               ▼                ║",
                       "║   Ins or Space marks a player; Del unmarks.    ║",
                       "╚════════════════════════════════════════════════╝",
                   }));
}

}  // namespace
