// The Game menu's Select, Add, Edit and Remove driven through their dialogs
// with keys: the games they create, change and delete, the open game, the
// status line's game name, and each refusal's message.

#include <gtest/gtest.h>

#include <algorithm>

#include "entry/gameCommands.h"
#include "kit/commands.h"
#include "kit/keys.h"
#include "rosterFixture.h"
#include "storage/fileOps.h"
#include "support/failingFileOps.h"

namespace {

class GameCommands : public rosterFixture {
 protected:
  void SetUp() override { openTeam("Smith\r\nJohn\r\n1 0 12 5 10 175 2 9\r\n"); }

  // Fills the game dialog from the opponent on (the field that has the
  // focus when it opens), then chooses OK with Alt-O.
  void typeGame(const std::string& opponent, const std::string& date, int location = 0) {
    field(opponent);
    field(date);
    for (int i = 0; i < location; ++i) screen.pushKey(kbDown);
    screen.pushKey(kbAltO);
  }

  std::vector<std::string> descriptions() {
    std::vector<std::string> out;
    for (const gameEntry& g : games->getDFList()) out.push_back(g.description);
    return out;
  }

  showGameName recordView = [this](std::string_view text) { shown.emplace_back(text); };
  std::vector<std::string> shown;
};

const std::string eaglesHome = "Apr 12  Eagles                       HOME";
const std::string eaglesAway = "Apr 12  Eagles                       AWAY";
const std::string hawksHome = "Apr 19  Hawks                        HOME";

TEST_F(GameCommands, AddShowsTheDialogEmptyAgainAfterEachGame) {
  const std::vector<std::string> emptyDialog = {
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]═══════ Add Game to Schedule ═══════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                            ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║  Opponent:                                 ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
  };
  check([&] { EXPECT_EQ(rows(5, 7), emptyDialog); });
  typeGame("Eagles", "4/12/96");
  check([&] { EXPECT_EQ(rows(5, 7), emptyDialog) << "the second dialog starts empty"; });
  typeGame("Eagles", "4/12/96", 1);
  addGames(desktop, *games, messages, recordView);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(descriptions(), (std::vector<std::string>{eaglesHome, eaglesAway}));
  EXPECT_EQ(shown, (std::vector<std::string>{"Eagles", "Eagles"}));
  ASSERT_TRUE(current);
  EXPECT_EQ(current->getSchedItem().getLocation(), locAway);
  EXPECT_EQ(gameBytes(2).substr(0, 22), "4 12 96\r\nEagles\r\n1 0\r\n");
}

TEST_F(GameCommands, ALongOpponentIsShownAsTypedAndScheduledWithItsFirst26Characters) {
  const std::string opponent = "Northwestern Valley Academy XI";  // 30 characters
  typeGame(opponent, "4/12/96");
  screen.pushKey(kbEsc);
  addGames(desktop, *games, messages, recordView);
  EXPECT_EQ(shown, std::vector<std::string>{opponent});
  ASSERT_TRUE(current);
  EXPECT_EQ(current->getSchedItem().getOpponent(), "Northwestern Valley Academ");
  EXPECT_EQ(gameBytes(1).substr(0, 37), "4 12 96\r\nNorthwestern Valley Academ\r\n");
}

TEST_F(GameCommands, EnterInAFieldNeverAddsAGame) {
  field("Eagles");
  screen.pushText("4/12/96");
  screen.pushKey(kbEnter);
  addGames(desktop, *games, messages, recordView);
  EXPECT_EQ(descriptions(), std::vector<std::string>{});
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(GameCommands, AddRefusalsKeepTheDialogWithWhatWasTyped) {
  addGame("4/12/95", "Eagles");
  // No opponent; then a game with the same description as last year's;
  // then the opponent corrected (typed into the focused opponent line).
  typeGame("", "4/12/96");
  screen.pushText("Hawks");
  check([&] { EXPECT_TRUE(onScreen("4/12/96")) << "the date typed stays"; });
  screen.pushKey(kbAltO);
  screen.pushKey(kbEsc);
  addGames(desktop, *games, messages, recordView);
  EXPECT_EQ(messages.messages(),
            (std::vector<Msg>{{"A game cannot be added without an opponent name.", MessageKind::error, mbOK}}));
  messages.clear();
  typeGame("Eagles", "4/12/96");
  screen.pushKey(kbEsc);
  addGames(desktop, *games, messages, recordView);
  EXPECT_EQ(messages.messages(),
            (std::vector<Msg>{{"A game with this opponent, date, and location already exists--another cannot be added.",
                               MessageKind::information, mbOK}}));
  EXPECT_EQ(descriptions(), (std::vector<std::string>{eaglesHome, "Apr 12  Hawks                        HOME"}));
}

TEST_F(GameCommands, AddRefusesAnImpossibleDateAndAFortyFirstGame) {
  typeGame("Eagles", "2/30/95");
  check([&] { EXPECT_TRUE(onScreen("Invalid date.  Please reenter.")); });
  screen.pushKeys({kbEnter, kbEsc});
  addGames(desktop, *games, messages, recordView);
  EXPECT_EQ(descriptions(), std::vector<std::string>{});

  for (int i = 1; i <= 40; ++i) addGame("5/" + std::to_string(i % 28 + 1) + "/96", "Team" + std::to_string(i));
  typeGame("Owls", "6/1/96");
  screen.pushKey(kbEsc);
  addGames(desktop, *games, messages, recordView);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{
                                  "A game cannot be added.  This team already has the maximum number of games."});
  EXPECT_EQ(descriptions().size(), 40u);
}

TEST_F(GameCommands, SelectOpensTheChosenGameOrNoneWhenItCannotBeRead) {
  selectGame(desktop, *games, current, messages, recordView);
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>{
                "There are no games entered for this team.  Games must be added before they can be selected."});
  addGame("4/12/96", "Eagles");
  addGame("4/19/96", "Hawks");
  current.reset();
  messages.clear();
  screen.pushKeys({kbDown, kbEnter});
  selectGame(desktop, *games, current, messages, recordView);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->getPath(), dir.file("T001G002.SLG"));
  EXPECT_EQ(shown, std::vector<std::string>{"Hawks"});

  // The file turns into something no game file is while the list is shown.
  check([&] { writeBytes(dir.file("T001G001.SLG"), std::string(gameFile::maxFileBytes + 1, 'x')); });
  screen.pushKey(kbEnter);
  selectGame(desktop, *games, current, messages, recordView);
  EXPECT_FALSE(current);
  EXPECT_EQ(shown, (std::vector<std::string>{"Hawks", "NONE"}));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to access game information.  Check the disk."});
}

TEST_F(GameCommands, GamesThatCannotBeReadAreNotCalledNoGames) {
  addGame("4/12/96", "Eagles");
  writeBytes(dir.file("T001G001.SLG"), "");  // no schedule item: not a game file the program wrote
  games->markListsStale();
  messages.clear();
  selectGame(desktop, *games, current, messages, recordView);
  removeGame(desktop, *games, current, messages, recordView);
  const std::vector<std::string> texts = messages.texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "The games of this team could not be read.  Check the disk."), 2)
      << ::testing::PrintToString(texts);
}

TEST_F(GameCommands, EditAcceptsItsOwnDescriptionOrAFreeOneAndRefusesAnotherGames) {
  addGame("4/19/96", "Eagles");
  addGame("4/12/96", "Eagles");  // the open game
  // Only the year: the same description.
  check([&] { EXPECT_TRUE(onScreen("4/12/96")) << "preset with the game's date"; });
  screen.pushKey(kbTab);
  screen.pushText("4/12/97");
  screen.pushKey(kbAltO);
  editGame(desktop, *games, current.get(), messages, recordView);
  EXPECT_EQ(current->getSchedItem().getYear(), 97);
  // The date of the other game against the Eagles at home: refused; then a free date.
  screen.pushKey(kbTab);
  screen.pushText("4/19/96");
  screen.pushKey(kbAltO);
  screen.pushText("Eagles");  // the focus is back on the opponent
  screen.pushKeys({kbTab});
  screen.pushText("4/20/96");
  screen.pushKey(kbAltO);
  editGame(desktop, *games, current.get(), messages, recordView);
  EXPECT_EQ(messages.messages(),
            (std::vector<Msg>{{"A game with this opponent and date already exists--another cannot be added.",
                               MessageKind::information, mbOK}}));
  EXPECT_EQ(descriptions(), (std::vector<std::string>{"Apr 19  Eagles                       HOME",
                                                      "Apr 20  Eagles                       HOME"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"Eagles", "Eagles"}));
  EXPECT_EQ(readBytes(current->getPath()).substr(0, 17), "4 20 96\r\nEagles\r\n");
}

TEST_F(GameCommands, EditThatCannotBeWrittenKeepsTheOldGame) {
  addGame("4/12/96", "Eagles");
  const std::string before = gameBytes(1);
  field("Owls");
  screen.pushKey(kbAltO);
  FailingFileOps ops;
  ops.failNth(FileCall::fchmod, 1);
  {
    ScopedFileOps guard(ops);
    editGame(desktop, *games, current.get(), messages, recordView);
  }
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to update game information.  Check the disk."});
  EXPECT_EQ(gameBytes(1), before);
  EXPECT_EQ(current->getSchedItem().getOpponent(), "Eagles");
  EXPECT_EQ(shown, std::vector<std::string>{});
}

TEST_F(GameCommands, RemoveAsksWithSingleBlanksAndClosesTheOpenGame) {
  addGame("4/19/96", "Hawks");
  addGame("4/12/96", "Eagles");  // open; first in the schedule
  messages.answerWith(answerCancel);
  screen.pushKey(kbEnter);
  removeGame(desktop, *games, current, messages, recordView);
  EXPECT_TRUE(current);
  EXPECT_EQ(descriptions().size(), 2u);

  messages.answerWith(answerOK);
  screen.pushKey(kbEnter);
  removeGame(desktop, *games, current, messages, recordView);
  const Msg question{"All statistics for the game \"Apr 12 Eagles HOME\" will be removed.  Continue?",
                     MessageKind::warning, mbOKCancel};
  EXPECT_EQ(messages.messages(), (std::vector<Msg>{question, question}));
  EXPECT_FALSE(current);
  EXPECT_EQ(shown, std::vector<std::string>{"NONE"});
  EXPECT_FALSE(fileExists(dir.file("T001G002.SLG")));
  EXPECT_EQ(descriptions(), std::vector<std::string>{hawksHome});
}

TEST_F(GameCommands, RemoveOfAnotherGameLeavesTheOpenOne) {
  addGame("4/19/96", "Hawks");
  addGame("4/12/96", "Eagles");
  messages.answerWith(answerOK);
  screen.pushKeys({kbDown, kbEnter});
  removeGame(desktop, *games, current, messages, recordView);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->getSchedItem().getOpponent(), "Eagles");
  EXPECT_EQ(descriptions(), std::vector<std::string>{eaglesHome});
}

TEST_F(GameCommands, RemoveThatCannotDeleteWarnsAndKeepsTheGame) {
  addGame("4/12/96", "Eagles");
  messages.answerWith(answerOK);
  screen.pushKey(kbEnter);
  FailingFileOps ops;
  ops.failAll(FileCall::unlink);
  {
    ScopedFileOps guard(ops);
    removeGame(desktop, *games, current, messages, recordView);
  }
  EXPECT_EQ(messages.messages().back(),
            (Msg{"Unable to remove game.  Check the disk.", MessageKind::warning, mbOK}));
  EXPECT_TRUE(fileExists(dir.file("T001G001.SLG")));
  EXPECT_FALSE(current) << "it was the open game";
  EXPECT_EQ(descriptions(), std::vector<std::string>{eaglesHome});
}

// The commands ask and tell through the sink they are handed, and nowhere
// else; the game directory's own refusals come through the storage seam.
TEST_F(GameCommands, TheCommandsSpeakThroughTheSinkTheyAreHanded) {
  RecordingMessageSink handed;
  selectGame(desktop, *games, current, handed, recordView);
  EXPECT_EQ(handed.texts(), std::vector<std::string>{"There are no games entered for this team.  Games must be added "
                                                     "before they can be selected."});

  addGame("4/12/96", "Eagles");
  handed.clear();
  handed.answerWith(answerCancel);  // the storage seam's recorder would answer OK
  screen.pushKey(kbEnter);
  removeGame(desktop, *games, current, handed, recordView);
  EXPECT_EQ(handed.texts(),
            std::vector<std::string>{"All statistics for the game \"Apr 12 Eagles HOME\" will be removed.  Continue?"});
  EXPECT_TRUE(fileExists(dir.file("T001G001.SLG"))) << "the handed sink's Cancel counts";

  handed.clear();
  typeGame("Eagles", "4/12/96");
  screen.pushKey(kbEsc);
  addGames(desktop, *games, handed, recordView);
  EXPECT_EQ(handed.texts(), std::vector<std::string>{});
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"A game with this opponent, date, and location already "
                                                       "exists--another cannot be added."});
}

TEST_F(GameCommands, RemoveWithoutGamesSaysSo) {
  removeGame(desktop, *games, current, messages, recordView);
  EXPECT_EQ(messages.messages(),
            (std::vector<Msg>{{"There are no games entered for this team.", MessageKind::information, mbOK}}));
}

}  // namespace
