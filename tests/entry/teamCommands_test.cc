// Select, Add, Edit and Remove Team, driven with keys through the in-memory
// screen over real team and game files in a scratch directory. Messages go
// to a recorder, which answers them from a script (OK when nothing is
// queued).

#include "entry/teamCommands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "kit/application.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/platform/memoryScreen.h"
#include "records/scheduleItem.h"
#include "storage/fileOps.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"
#include "storage/teamFileMgr.h"
#include "support/failingFileOps.h"
#include "support/scratchTeam.h"
#include "support/screenSnapshot.h"

namespace {

using Message = RecordingMessageSink::Message;

// Each test queues keys, text and checks on the screen, then calls one command, which uses up that
// queue as its dialogs ask for input. Whatever a dialog needs must therefore be queued before the
// call, in the order it will be read. Afterwards the test compares the files on disk, the open
// team, the game directory, the recorded messages and the names reported through the session's two
// callbacks. The session works on the fixture's own team, games and current game, so a command's
// changes show there directly.
std::string header(const std::string& name, int innings = 7, int type = 0) {
  // Three lines, each ended by CR LF: header("Cubs", 9, 1) gives the marker line, then "9 1", then
  // "Cubs". The defaults match the presets of the Add Team dialog, 7 innings and Baseball as type
  // 0.
  return "\xE0 0\r\n" + std::to_string(innings) + " " + std::to_string(type) + "\r\n" + name + "\r\n";
}

// A recorded message holds its text, kind and buttons, so comparing with one of these also proves
// that OK was the only button offered.
Message error(const std::string& text) { return {text, MessageKind::error, mbOK}; }
Message information(const std::string& text) { return {text, MessageKind::information, mbOK}; }

class TeamCommands : public ::testing::Test, public scratchTeam {
 protected:
  // A team file with the given number and name, written directly.
  void writeTeam(int number, const std::string& name) {
    // The file is written behind the manager's back, so its lists must be marked stale or a
    // command could still offer the teams it read earlier.
    writeBytes(dir.file(teamFileName(number)), header(name));
    teams.markListsStale();
  }
  // An empty game file of team `teamNumber`, game `number`.
  void writeGame(int teamNumber, int number) {
    // Both numbers are padded to three digits: team 2, game 1 becomes T002G001.SLG. That prefix is
    // what ties a game to its team when the team is removed.
    writeBytes(dir.file("T" + threeDigits(teamNumber) + "G" + threeDigits(number) + ".SLG"),
               gameFile::newGameText(scheduleItem("4/12/96", "Eagles", locHome, gameConference), playerList{}));
  }
  void openTeam(const std::string& fileName) {
    ASSERT_EQ(team.openTeamFile(fileName), StoreResult::ok);
    // The game directory of the team opened before is dropped first, so that the one in use
    // afterwards belongs to the team just opened.
    games.reset();
    gameDir();
    teams.markListsStale();
  }

  // The name line of the dialog in front, and whether it has the focus.
  void nameLineNow(std::string& text, bool& focused) {
    // The check runs when the queue reaches it, inside the command, and writes through the
    // references; the caller's variables must live until the command returns. With no dialog in
    // front, or another control focused, a cast gives null and the result is an empty text and no
    // focus.
    screen.pushCheck([this, &text, &focused] {
      auto* dialog = dynamic_cast<TDialog*>(app.deskTop->current);
      auto* line = dialog ? dynamic_cast<TInputLine*>(dialog->current) : nullptr;
      focused = line != nullptr;
      text = line ? line->text() : "";
    });
  }
  void snapshot(std::vector<std::string>& out, int x0, int y0, int w, int y1) {
    pushSnapshot(screen, out, x0, y0, w, y1);
  }

  // Members are built in the order they are declared: the application needs the screen, and the
  // session needs the desktop and the team manager. They are destroyed in reverse, so the session
  // goes before what it refers to.
  teamFileMgr teams{team};
  TMemoryScreen screen;
  TApplication app{screen};
  std::vector<std::string> teamShown, gameShown;
  teamSession session{*app.deskTop, teams, team, games, current, messages,
                      [this](const std::string& t) { teamShown.push_back(t); },
                      [this](const std::string& g) { gameShown.push_back(g); }};
};

TEST_F(TeamCommands, AddTeamOpensPresetToBaseballAndSevenInningsAndWritesTheNewTeam) {
  std::vector<std::string> shown;
  std::uint16_t help = 0;
  // Rows 7 to 15, 49 columns wide, make the nine lines expected below. The snapshot is queued
  // ahead of the text, so it shows the presets untouched.
  snapshot(shown, 15, 7, 49, 15);
  screen.pushCheck([&] { help = app.getHelpCtx(); });
  screen.pushText("Cubs");
  screen.pushKeys({kbTab, kbDown, kbTab});  // Softball; then the innings, all selected
  screen.pushText("9");
  screen.pushKey(kbEnter);
  addTeam(session);

  EXPECT_EQ(shown, (std::vector<std::string>{
                       "╔═[■]══════════════ Add Team ═══════════════════╗",
                       "║                                               ║",
                       "║  Team Name:                                   ║",
                       "║                                               ║",
                       "║  Team Type:        Innings Per Game:   7      ║",
                       "║  (•) Baseball                                 ║",
                       "║  ( ) Softball       OK    ▄       Cancel  ▄   ║",
                       "║                   ▀▀▀▀▀▀▀▀▀       ▀▀▀▀▀▀▀▀▀   ║",
                       "╚═══════════════════════════════════════════════╝",
                   }));
  EXPECT_EQ(help, 16);
  // The typed 9 replaced the preset 7 instead of following it, and Softball is stored as type 1.
  // In an empty directory the new team gets number 1, which also gives the T001G prefix below.
  EXPECT_EQ(readBytes(dir.file("SLTM001.SLT")), header("Cubs", 9, 1));
  EXPECT_EQ(team.getTeamName(), "Cubs");
  ASSERT_TRUE(games);
  EXPECT_EQ(games->filePrefix(), dir.path() + "/T001G");
  EXPECT_EQ(teamShown, std::vector<std::string>{"Cubs"});
  EXPECT_EQ(gameShown, std::vector<std::string>{"NONE"});
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(TeamCommands, AddTeamRefusesAnEmptyOrTakenNameAndRunsAgainWithWhatWasTyped) {
  writeTeam(1, "Reds");
  struct Case {
    std::string typed;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {"", "Enter a team name or Cancel."},
           {"  ", "Enter a team name or Cancel."},
           {"Reds", "The team name \"Reds\" already exists.  Use a different team name."}}) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    messages.clear();
    // Each round starts from a fresh reading of the directory, where Reds stays the only team
    // because every round ends in a cancel.
    teams.markListsStale();
    std::string again;
    bool focused = false;
    screen.pushText(c.typed);
    // Tab takes the focus off the name line before OK is pressed, so finding it focused again
    // shows that the refusal put it back there.
    screen.pushKeys({kbTab, kbEnter});  // OK from the type buttons
    nameLineNow(again, focused);
    // The refused dialog opens a second time and has to be closed; Esc does so without adding a
    // team.
    screen.pushKey(kbEsc);
    addTeam(session);
    EXPECT_EQ(messages.messages(), std::vector<Message>{error(c.message)});
    // The text comes back exactly as typed: the two blanks count as an empty name but are not
    // trimmed away.
    EXPECT_EQ(again, c.typed);
    EXPECT_TRUE(focused);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"SLTM001.SLT"});
    EXPECT_TRUE(teamShown.empty());
  }
}

TEST_F(TeamCommands, AddTeamTakesANameThatDiffersOnlyInLetterCase) {
  writeTeam(1, "Reds");
  screen.pushText("reds");
  screen.pushKey(kbEnter);
  addTeam(session);
  // The comparison of names is exact, so "reds" does not clash with "Reds" and is written as team
  // 2 with its own spelling.
  EXPECT_EQ(readBytes(dir.file("SLTM002.SLT")), header("reds"));
  EXPECT_EQ(teamShown, std::vector<std::string>{"reds"});
}

TEST_F(TeamCommands, AddTeamStopsAtTwentyTeamsBeforeOpeningTheDialog) {
  // Nineteen files leave room for just one more, so the two calls test both sides of the limit:
  // the first still adds, the second is turned away.
  for (int n = 1; n <= 19; ++n) writeTeam(n, "Team " + std::to_string(n));
  screen.pushText("Twentieth");
  screen.pushKey(kbEnter);
  addTeam(session);
  EXPECT_EQ(readBytes(dir.file("SLTM020.SLT")), header("Twentieth"));
  EXPECT_TRUE(messages.messages().empty());

  std::string screenBefore;
  screen.pushCheck([&] { screenBefore = screen.screenText(); });
  screen.pushText("Extra");  // would name a team if a dialog were open
  screen.pushKey(kbEnter);
  addTeam(session);
  EXPECT_EQ(messages.messages(), std::vector<Message>{information(
                                     "A team cannot be added.  This directory contains the maximum number of teams.")});
  EXPECT_FALSE(fileExists(dir.file("SLTM021.SLT")));
  EXPECT_EQ(team.getTeamName(), "Twentieth");
}

TEST_F(TeamCommands, AddTeamReplacesTheOpenGameAndGameDirectory) {
  writeTeam(1, "Reds");
  writeGame(1, 1);
  openTeam("SLTM001.SLT");
  // A game of team 1 is open when the Cubs are added. It must not stay open under another team, so
  // the command closes it and moves the game directory from T001G to T002G.
  current = std::make_unique<gameFile>(dir.file("T001G001.SLG"));
  const gameFileMgr* oldGames = games.get();
  screen.pushText("Cubs");
  screen.pushKey(kbEnter);
  addTeam(session);
  EXPECT_EQ(current, nullptr);
  ASSERT_TRUE(games);
  EXPECT_NE(games.get(), oldGames);
  EXPECT_EQ(games->filePrefix(), dir.path() + "/T002G");
  EXPECT_EQ(gameShown, std::vector<std::string>{"NONE"});
}

TEST_F(TeamCommands, EditTeamKeepsItsNameAndChangesTheInnings) {
  writeTeam(1, "Cubs");
  writeTeam(2, "Reds");
  openTeam("SLTM001.SLT");
  std::string preset;
  bool focused = false;
  std::uint16_t help = 0;
  // Queued before any key, so it reads the name as the dialog presents it.
  nameLineNow(preset, focused);
  screen.pushCheck([&] { help = app.getHelpCtx(); });
  // Two tabs lead from the name past the type buttons to the innings. The name stays Cubs, which
  // is already in the team list, so this also shows that a team's own name does not count as
  // taken.
  screen.pushKeys({kbTab, kbTab});
  screen.pushText("5");
  screen.pushKey(kbEnter);
  editTeam(session);
  EXPECT_EQ(preset, "Cubs");
  EXPECT_TRUE(focused);
  EXPECT_EQ(help, 14);
  EXPECT_EQ(readBytes(dir.file("SLTM001.SLT")), header("Cubs", 5, 0));
  EXPECT_EQ(team.getInnings(), 5);
  EXPECT_EQ(teamShown, std::vector<std::string>{"Cubs"});
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(TeamCommands, EditTeamRenamesButRefusesAnotherTeamsName) {
  writeTeam(1, "Cubs");
  writeTeam(2, "Reds");
  openTeam("SLTM001.SLT");
  std::string again;
  bool focused = false;
  // Typing replaces the preset name, since it is selected when the dialog opens. The same holds
  // after the refusal, where "Cubbies" takes the place of "Reds" with no erasing.
  screen.pushText("Reds");
  screen.pushKey(kbEnter);
  nameLineNow(again, focused);
  screen.pushText("Cubbies");
  screen.pushKey(kbEnter);
  editTeam(session);
  EXPECT_EQ(messages.messages(), std::vector<Message>{error(
                                     "The team name \"Reds\" already exists.  Use a different team name.")});
  EXPECT_EQ(again, "Reds");
  EXPECT_TRUE(focused);
  EXPECT_EQ(readBytes(dir.file("SLTM001.SLT")), header("Cubbies"));
  EXPECT_EQ(teamShown, std::vector<std::string>{"Cubbies"});
  // The test marks no list stale after the edit, so the new name shows up here only because the
  // command saw to it.
  EXPECT_EQ(teams.nameList(), (std::vector<std::string>{"Cubbies", "Reds"}));
}

TEST_F(TeamCommands, EditTeamWhoseFileCannotBeWrittenKeepsTheOldValues) {
  writeTeam(1, "Cubs");
  openTeam("SLTM001.SLT");
  FailingFileOps failing;
  // Rename and link are both failed, so that neither can put the new file in place.
  failing.failAll(FileCall::rename);
  failing.failAll(FileCall::link);
  ScopedFileOps seam(failing);
  screen.pushText("Cubbies");
  screen.pushKey(kbEnter);
  editTeam(session);
  EXPECT_EQ(readBytes(dir.file("SLTM001.SLT")), header("Cubs"));
  // The team in memory must agree with the file on disk: when the write fails, the old name and
  // innings still hold and no new name is reported.
  EXPECT_EQ(team.getTeamName(), "Cubs");
  EXPECT_EQ(team.getInnings(), 7);
  EXPECT_TRUE(teamShown.empty());
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].kind, MessageKind::error);
}

TEST_F(TeamCommands, CancelChangesNothing) {
  writeTeam(1, "Cubs");
  openTeam("SLTM001.SLT");
  screen.pushText("Cubbies");
  screen.pushKey(kbEsc);
  editTeam(session);
  screen.pushText("Pirates");
  // The second way to cancel: Alt-C presses the Cancel button, where the edit above was left with
  // Esc. In both cases a name had already been typed and must be dropped.
  screen.pushKey(kbAltC);
  addTeam(session);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"SLTM001.SLT"});
  EXPECT_EQ(readBytes(dir.file("SLTM001.SLT")), header("Cubs"));
  EXPECT_TRUE(teamShown.empty());
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(TeamCommands, SelectTeamOpensTheChosenTeamWithAFreshGameDirectoryAndNoGame) {
  writeTeam(1, "Reds");
  writeTeam(2, "Cubs");
  writeGame(1, 1);
  openTeam("SLTM001.SLT");
  current = std::make_unique<gameFile>(dir.file("T001G001.SLG"));
  // A letter moves the picker to the team whose name begins with it, here the Cubs in file 2,
  // although the Reds are open.
  screen.pushText("c");
  screen.pushKey(kbEnter);
  selectTeam(session);
  EXPECT_EQ(team.getTeamName(), "Cubs");
  EXPECT_EQ(team.getTeamFileName(), "SLTM002.SLT");
  EXPECT_EQ(current, nullptr);
  ASSERT_TRUE(games);
  EXPECT_EQ(games->filePrefix(), dir.path() + "/T002G");
  EXPECT_EQ(teamShown, std::vector<std::string>{"Cubs"});
  EXPECT_EQ(gameShown, std::vector<std::string>{"NONE"});
}

TEST_F(TeamCommands, SelectAndRemoveTeamInAnEmptyDirectorySaySoWithoutAPicker) {
  selectTeam(session);
  removeTeam(session);
  EXPECT_EQ(messages.messages(),
            (std::vector<Message>{
                information("There are no teams in this directory.  Change directories or add a new team."),
                information("There are no teams in this directory.  Change directories.")}));
  // Nothing was queued, so a picker waiting for a key would have counted as a read past the end of
  // the queue.
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

// A team file whose team cannot be read (a file of line ends only, say) is
// no empty directory: the commands name it, every time when it is all
// there is, else once before the teams that could be read are offered.
TEST_F(TeamCommands, ATeamFileThatCannotBeReadIsNamedNotTakenForNoTeams) {
  writeBytes(dir.file("SLTM001.SLT"), "\r\r\r\r");
  teams.markListsStale();
  selectTeam(session);
  removeTeam(session);
  const Message named = error("The team file SLTM001.SLT could not be read.  Check the disk.");
  // One message for each command: with no other team to offer, neither falls back to the words for
  // an empty directory.
  EXPECT_EQ(messages.messages(), (std::vector<Message>{named, named}));
  EXPECT_EQ(screen.exhaustedReads(), 0) << "no picker";

  messages.clear();
  // Writing this team also marks the lists stale, so the directory is read again; the bad file was
  // named before and is not named a second time.
  writeTeam(2, "Cubs");
  screen.pushKey(kbEsc);  // the picker, which offers the Cubs
  selectTeam(session);
  EXPECT_EQ(messages.messages(), std::vector<Message>{}) << "told already";
  // The length is given because the bytes include zeros, at which a plain literal would be cut
  // short. Only this new file is named below, not SLTM001.SLT again.
  writeBytes(dir.file("SLTM003.SLT"), std::string("\xE0\0\0\0", 4));
  teams.markListsStale();
  screen.pushKey(kbEsc);
  selectTeam(session);
  EXPECT_EQ(messages.messages(),
            std::vector<Message>{error("The team file SLTM003.SLT could not be read.  Check the disk.")});
}

TEST_F(TeamCommands, SelectingATeamWhoseFileWentAwayLeavesNoTeamSelected) {
  writeTeam(1, "Cubs");
  writeTeam(2, "Reds");
  openTeam("SLTM001.SLT");
  teams.nameFileList();  // listed while the file was there
  // Runs once the picker is up, so the Reds are still offered from the list read above, but their
  // file is gone when they are chosen.
  screen.pushCheck([&] { std::remove(dir.file("SLTM002.SLT").c_str()); });
  screen.pushText("r");
  screen.pushKey(kbEnter);
  selectTeam(session);
  // The Cubs were open before, yet they do not come back: a failed selection ends with no team, no
  // game directory and NONE reported.
  EXPECT_EQ(team.teamExists(), 0);
  EXPECT_EQ(games, nullptr);
  EXPECT_EQ(teamShown, std::vector<std::string>{"NONE"});
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to update team information.  Check the disk."});
}

TEST_F(TeamCommands, RemoveTeamAsksNamingTheTeamAndRemovesItsGamesAndFile) {
  writeTeam(1, "Cubs");
  writeTeam(2, "Reds");
  writeGame(1, 1);
  writeGame(2, 1);
  writeGame(2, 2);
  openTeam("SLTM001.SLT");
  screen.pushText("r");
  screen.pushKey(kbEnter);
  removeTeam(session);
  EXPECT_EQ(messages.messages(),
            (std::vector<Message>{{"All statistics for the team \"Reds\" will be removed.  Continue?",
                                   MessageKind::warning, mbOKCancel}}));
  // Four files are gone from the mind of the manager's list but three from disk: both games of
  // team 2 and its team file, while the game of team 1 stays.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLT", "T001G001.SLG"}));
  EXPECT_EQ(teams.nameList(), std::vector<std::string>{"Cubs"});
  // Another team went: the current one stays as it was.
  EXPECT_EQ(team.getTeamName(), "Cubs");
  EXPECT_NE(games, nullptr);
  EXPECT_TRUE(teamShown.empty());
}

TEST_F(TeamCommands, RemovingTheCurrentTeamClosesItAndItsGame) {
  writeTeam(1, "Cubs");
  writeGame(1, 1);
  openTeam("SLTM001.SLT");
  current = std::make_unique<gameFile>(dir.file("T001G001.SLG"));
  // Enter alone is enough here, since the only team is the one the picker starts on.
  screen.pushKey(kbEnter);
  removeTeam(session);
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
  EXPECT_EQ(team.teamExists(), 0);
  EXPECT_EQ(games, nullptr);
  EXPECT_EQ(current, nullptr);
  EXPECT_EQ(teamShown, std::vector<std::string>{"NONE"});
  // The number of reports is checked as well as their text: one NONE for the team and two for the
  // game.
  EXPECT_EQ(gameShown, (std::vector<std::string>{"NONE", "NONE"}));
  EXPECT_TRUE(teams.nameList().empty());
}

TEST_F(TeamCommands, RemoveTeamAnsweredWithCancelKeepsEveryFile) {
  writeTeam(1, "Cubs");
  writeGame(1, 1);
  openTeam("SLTM001.SLT");
  // The answer is queued before the command asks; without it the recorder would say OK and the
  // files would go.
  messages.answerWith(answerCancel);
  screen.pushKey(kbEnter);
  removeTeam(session);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLT", "T001G001.SLG"}));
  EXPECT_EQ(team.getTeamName(), "Cubs");
  EXPECT_TRUE(teamShown.empty());
}

// A file of the team that cannot be removed (a game's, or the team file
// itself) removes none: one message, every file where it was, the team
// still the current one; tried again, the team goes whole.
TEST_F(TeamCommands, AFileThatCannotBeRemovedKeepsEveryFileOfTheTeam) {
  const struct {
    const char* name;
    int failedMove;  // the file moved aside that fails: game 1, game 2, then the team file
    const char* message;
  } cases[] = {
      {"the second game", 2, "Unable to remove game information.  Check the disk."},
      {"the team file", 3, "Unable to remove team.  Check the disk."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round writes the whole team anew, because the round before ended by removing it.
    writeTeam(1, "Cubs");
    writeGame(1, 1);
    writeGame(1, 2);
    openTeam("SLTM001.SLT");
    // The contents are kept as well as the names, so that a file put back empty or changed would
    // be noticed.
    const std::vector<std::string> before = {readBytes(dir.file("SLTM001.SLT")), readBytes(dir.file("T001G001.SLG")),
                                             readBytes(dir.file("T001G002.SLG"))};
    messages.clear();
    teamShown.clear();
    {
      FailingFileOps failing;
      // Only this one rename fails, so the files moved before it can be moved back. With 2, game 1
      // has to return; with 3, both games do.
      failing.failNth(FileCall::rename, c.failedMove);
      // Installed only within this block, so the second attempt below runs with nothing made to
      // fail.
      ScopedFileOps seam(failing);
      screen.pushKey(kbEnter);
      removeTeam(session);
    }
    EXPECT_EQ(messages.messages(),
              (std::vector<Message>{{"All statistics for the team \"Cubs\" will be removed.  Continue?",
                                     MessageKind::warning, mbOKCancel},
                                    {c.message, MessageKind::warning, mbOK}}));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLT", "T001G001.SLG", "T001G002.SLG"}));
    EXPECT_EQ(before, (std::vector<std::string>{readBytes(dir.file("SLTM001.SLT")), readBytes(dir.file("T001G001.SLG")),
                                                readBytes(dir.file("T001G002.SLG"))}));
    EXPECT_EQ(team.getTeamName(), "Cubs");
    EXPECT_TRUE(teamShown.empty());

    // Clears the question and the warning of the failed attempt, so that a count of one below
    // means the second try asked and met no trouble.
    messages.clear();
    screen.pushKey(kbEnter);
    removeTeam(session);
    EXPECT_EQ(messages.texts().size(), 1u) << "only the question";
    EXPECT_EQ(dir.names(), std::vector<std::string>{});
    EXPECT_EQ(teamShown, std::vector<std::string>{"NONE"});
  }
}

}  // namespace

namespace {

// A team's pitch counts go with it, in the same change: a pitch-count file
// that cannot be removed keeps every file of the team for the removal to
// be tried again.
TEST_F(TeamCommands, RemovingATeamTakesItsPitchCounts) {
  writeTeam(1, "Cubs");
  writeGame(1, 1);
  writeBytes(dir.file("SLTM001.SLP"), "ScoreLoft pitch counts 1\r\nRULES 0\r\nFIGURES 0\r\n");
  openTeam("SLTM001.SLT");
  {
    FailingFileOps failing;
    // With a single game the pitch counts are the second file moved, so the failure comes after
    // the game is already aside and it has to be put back.
    failing.failNth(FileCall::rename, 2);  // the game, then the pitch counts
    ScopedFileOps seam(failing);
    screen.pushKey(kbEnter);
    removeTeam(session);
  }
  // Only the last message is compared, the one after the question. A failure on the pitch counts
  // is told in the words used for games, not those for the team file.
  EXPECT_EQ(messages.messages().back(),
            (Message{"Unable to remove game information.  Check the disk.", MessageKind::warning, mbOK}));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLP", "SLTM001.SLT", "T001G001.SLG"}));
  messages.clear();
  screen.pushKey(kbEnter);
  removeTeam(session);
  EXPECT_EQ(messages.texts().size(), 1u) << "only the question";
  // The second try takes the pitch counts along with the game and the team file, leaving nothing
  // under this team's number.
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
}

}  // namespace
