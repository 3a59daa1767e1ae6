// The Player menu's Add, Edit and Remove driven through their dialogs with
// keys: what each writes, what each refuses with which message, and where
// the focus goes after a refusal (checked by typing into it).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "entry/playerCommands.h"
#include "kit/commands.h"
#include "kit/keys.h"
#include "rosterFixture.h"
#include "storage/fileOps.h"
#include "storage/pitchCountFile.h"
#include "support/failingFileOps.h"

namespace {

const std::string smithJohn = "Smith\r\nJohn\r\n1 0 12 5 10 175 2 9\r\n";
const std::string smithJon = "Smith\r\nJon\r\n1 0 7 6 1 190 3 2\r\n";

const std::string gameHead =
    "4 12 96\r\nEagles\r\n0 0\r\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 \r\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
const std::string zeros53 =
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
// A game record of the player with these names and no figures.
std::string noFigures(const std::string& last, const std::string& first) {
  return last + "\r\n" + first + "\r\n1 0 0 0 0 0 0 0\r\n" + zeros53 + "\r\n";
}

const std::vector<std::string> emptyAddDialog = {
    "▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]═══════════ Add Player to Roster ════════════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║                                                     ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║    First Name:                                      ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║                                                     ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║    Last Name:                                       ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║                                                     ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║    Uniform Number:   0       Weight(lbs):  0        ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║                                                     ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║    Height  Feet:  0      Inches:  0                 ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║                                                     ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║           Grade Level:       Position(s):           ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║           ( ) Freshman       [ ] Infield            ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║           ( ) Sophomore      [ ] Outfield           ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║           ( ) Junior         [ ] Pitcher            ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║           (•) Senior         [ ] Catcher            ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║                              [ ] DH                 ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║                                                     ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║                 OK    ▄       Cancel  ▄             ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒║               ▀▀▀▀▀▀▀▀▀       ▀▀▀▀▀▀▀▀▀             ║▒▒▒▒▒▒▒▒▒▒▒▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒╚═════════════════════════════════════════════════════╝▒▒▒▒▒▒▒▒▒▒▒▒▒",
};

class PlayerCommands : public rosterFixture {
 protected:
  // Fills the player dialog from the first name on (the field that has the
  // focus when it opens) to the inches, then presses Enter, the default OK.
  void typePlayer(const std::string& first, const std::string& last, const std::string& uniform = "0",
                  const std::string& weight = "0", const std::string& feet = "0", const std::string& inches = "0") {
    field(first);
    field(last);
    field(uniform);
    field(weight);
    field(feet);
    screen.pushText(inches);
    screen.pushKey(kbEnter);
  }
  // Gives `first last` figures in the current game, as the statistics
  // commands do.
  void enterFigures(const std::string& last, const std::string& first) {
    statRecord slots{};
    slots[0] = 4;
    slots[1] = 2;
    ASSERT_EQ(current->setPlayerRec(playerName(last, first), slots), StoreResult::ok);
    ASSERT_EQ(team.setDataEntered(playerName(last, first)), StoreResult::ok);
  }
};

TEST_F(PlayerCommands, AddWritesTheTeamFileAndEveryGameAndOpensAnEmptyDialogAgain) {
  openTeam("");
  addGame("4/12/96", "Eagles");
  addGame("4/19/96", "Hawks", locAway);
  check([&] { EXPECT_EQ(rows(2, 21), emptyAddDialog); });
  typePlayer("John", "Smith", "12", "175", "5", "10");
  check([&] { EXPECT_EQ(rows(2, 21), emptyAddDialog) << "the second dialog starts empty"; });
  field("Jon");
  field("Smith");
  screen.pushText("7");
  // Grade: Sophomore (Alt-O is shared with Outfield and OK, so the arrows are used).
  screen.pushKeys({kbTab, kbTab, kbTab, kbTab, kbUp, kbUp, kbTab, kbDown, TKey(' '), kbEnter});
  addPlayers(desktop, team, *games, messages);

  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(teamBytes(), std::string(teamHeader) + "Smith\r\nJohn\r\n1 0 12 5 10 175 3 0\r\n" +
                             "Smith\r\nJon\r\n1 0 7 0 0 0 1 2\r\n");
  EXPECT_EQ(gameBytes(1), gameHead + noFigures("Smith", "John") + noFigures("Smith", "Jon"));
  EXPECT_EQ(gameBytes(2).substr(gameBytes(2).find("Smith")), noFigures("Smith", "John") + noFigures("Smith", "Jon"));
}

// The files each command puts in place, in order: Add Player writes the team
// file first, Edit and Remove Player the game files first; each file once.
TEST_F(PlayerCommands, EachCommandWritesEveryFileOnceInItsOrder) {
  openTeam(smithJohn);
  addGame("4/12/96", "Eagles");
  addGame("4/19/96", "Hawks");
  const std::vector<std::string> teamFirst = {"SLTM001.SLT", "T001G001.SLG", "T001G002.SLG"};
  const std::vector<std::string> teamLast = {"T001G001.SLG", "T001G002.SLG", "SLTM001.SLT"};
  struct {
    const char* name;
    std::function<void()> keys;
    std::function<void()> command;
    std::vector<std::string> written;
  } cases[] = {
      {"add",
       [&] {
         typePlayer("Jon", "Smith");
         screen.pushKey(kbEsc);
       },
       [&] { addPlayers(desktop, team, *games, messages); }, teamFirst},
      {"edit",
       [&] {
         screen.pushKeys({kbDown, kbEnter});
         screen.pushText("Jonny");
         screen.pushKey(kbEnter);
       },
       [&] { editPlayer(desktop, team, *games, messages); }, teamLast},
      {"remove",
       [&] {
         messages.answerWith(answerOK);
         screen.pushKeys({kbDown, kbEnter});
       },
       [&] { removePlayer(desktop, team, *games, messages); }, teamLast},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.keys();
    FailingFileOps ops;
    {
      ScopedFileOps guard(ops);
      c.command();
    }
    std::vector<std::string> written;
    for (const std::string& line : ops.log())
      if (line.rfind("rename ", 0) == 0) written.push_back(line.substr(line.rfind('/') + 1));
    EXPECT_EQ(written, c.written);
  }
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Confirm removal of \"Smith, Jonny\" from the team roster."}));
  EXPECT_EQ(teamBytes(), std::string(teamHeader) + smithJohn);
}

// Sophomore, Outfield and OK share the letter O: each Alt-O moves the focus
// to the next of them without pressing it, so the third reaches OK.
TEST_F(PlayerCommands, AltOReachesOkPastTheGradeAndPositionThatShareIt) {
  openTeam("");
  field("John");
  screen.pushText("Smith");
  screen.pushKeys({kbAltO, kbAltO, kbAltO, TKey(' '), kbEsc});
  addPlayers(desktop, team, *games, messages);
  EXPECT_EQ(teamBytes(), std::string(teamHeader) + "Smith\r\nJohn\r\n1 0 0 0 0 0 3 0\r\n");
}

TEST_F(PlayerCommands, CancelOnTheFirstDialogWritesNothing) {
  openTeam(smithJohn);
  const std::string before = teamBytes();
  screen.pushKey(kbEsc);
  addPlayers(desktop, team, *games, messages);
  EXPECT_EQ(teamBytes(), before);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// A refused entry: the message, then text typed into the field that got
// the focus replaces what was there, and OK stores the corrected player.
struct refusalCase {
  const char* name;
  std::string roster;
  std::string first, last;
  std::string message;
  std::string retyped;  // typed into the focused field after the refusal
  std::string stored;   // the roster lines added at the end
};

std::ostream& operator<<(std::ostream& os, const refusalCase& c) { return os << c.name; }

class AddRefusals : public PlayerCommands, public ::testing::WithParamInterface<refusalCase> {};

TEST_P(AddRefusals, ShowTheErrorAndFocusTheFieldToMend) {
  const refusalCase& c = GetParam();
  openTeam(c.roster);
  typePlayer(c.first, c.last);
  screen.pushText(c.retyped);
  screen.pushKey(kbEnter);
  screen.pushKey(kbEsc);  // the next, empty dialog
  addPlayers(desktop, team, *games, messages);
  EXPECT_EQ(messages.messages(), (std::vector<Msg>{{c.message, MessageKind::error, mbOK}}));
  EXPECT_EQ(teamBytes(), std::string(teamHeader) + c.roster + c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Player, AddRefusals,
    ::testing::Values(
        refusalCase{"NoLastName", "", "John", "", "A player cannot be added without a last name.", "Smith",
                    "Smith\r\nJohn\r\n1 0 0 0 0 0 3 0\r\n"},
        refusalCase{"CommaInLastName", "", "John", "Smith, Jr", "A player name cannot contain a comma.", "Smith",
                    "Smith\r\nJohn\r\n1 0 0 0 0 0 3 0\r\n"},
        refusalCase{"CommaInFirstName", "", "J,R", "Smith", "A player name cannot contain a comma.", "John",
                    "Smith\r\nJohn\r\n1 0 0 0 0 0 3 0\r\n"},
        refusalCase{"SameNamesOnRoster", smithJohn, "John", "Smith", "This player is already on the team roster.",
                    "Jon", "Smith\r\nJon\r\n1 0 0 0 0 0 3 0\r\n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlayerCommands, AddRefusesTwelveInchesAndEditTakesThem) {
  openTeam(smithJohn);
  typePlayer("Jon", "Smith", "0", "0", "6", "12");
  check([&] { EXPECT_TRUE(onScreen("Number must be from 0 to 11.")); });
  screen.pushKeys({kbEnter, kbEsc});
  addPlayers(desktop, team, *games, messages);
  EXPECT_EQ(teamBytes(), std::string(teamHeader) + smithJohn);

  screen.pushKey(kbEnter);  // Smith, John in the picker
  screen.pushKeys({kbTab, kbTab, kbTab, kbTab, kbTab});
  screen.pushText("12");
  screen.pushKey(kbEnter);
  editPlayer(desktop, team, *games, messages);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(teamBytes(), std::string(teamHeader) + "Smith\r\nJohn\r\n1 0 12 5 12 175 2 9\r\n");
}

TEST_F(PlayerCommands, AddOnAFullRosterSaysSoWithoutADialog) {
  std::string roster;
  for (int i = 0; i < 40; ++i) roster += "Player" + std::to_string(100 + i) + "\r\n\r\n1 0 0 0 0 0 3 0\r\n";
  openTeam(roster);
  screen.pushCheck([&] { ADD_FAILURE() << "no dialog may open"; });
  addPlayers(desktop, team, *games, messages);
  EXPECT_EQ(messages.messages(),
            (std::vector<Msg>{{"A player cannot be added.  This team already has the maximum number of players.",
                               MessageKind::information, mbOK}}));
}

TEST_F(PlayerCommands, TheFortiethPlayerEndsAddingWithTheFullRosterMessage) {
  std::string roster;
  for (int i = 0; i < 39; ++i) roster += "Player" + std::to_string(100 + i) + "\r\n\r\n1 0 0 0 0 0 3 0\r\n";
  openTeam(roster);
  typePlayer("John", "Smith");
  screen.pushCheck([&] { ADD_FAILURE() << "no empty dialog for a player who could not be stored"; });
  addPlayers(desktop, team, *games, messages);
  EXPECT_EQ(team.getPlayerList().size(), 40u);
  EXPECT_EQ(messages.messages(),
            (std::vector<Msg>{{"A player cannot be added.  This team already has the maximum number of players.",
                               MessageKind::information, mbOK}}));
}

// A player is added to the team file and every game, or to none.
TEST_F(PlayerCommands, AGameThatCannotTakeThePlayerLeavesEveryFileWithoutHim) {
  openTeam("");
  addGame("4/12/96", "Eagles");
  addGame("4/19/96", "Hawks");
  const std::string before[] = {teamBytes(), gameBytes(1), gameBytes(2)};
  typePlayer("John", "Smith");
  screen.pushCheck([&] { ADD_FAILURE() << "no second dialog after the failure"; });
  FailingFileOps ops;
  ops.failNth(FileCall::fchmod, 4);  // the journal, the team file, the first game, then the second game
  {
    ScopedFileOps guard(ops);
    addPlayers(desktop, team, *games, messages);
  }
  EXPECT_EQ(messages.messages(),
            (std::vector<Msg>{{"Unable to update game information.  Check the disk.", MessageKind::error, mbOK}}));
  EXPECT_EQ(teamBytes(), before[0]);
  EXPECT_EQ(gameBytes(1), before[1]);
  EXPECT_EQ(gameBytes(2), before[2]);
  EXPECT_EQ(team.getPlayer("Smith, John"), nullptr);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLT", "T001G001.SLG", "T001G002.SLG"}));
}

TEST_F(PlayerCommands, EditRenamesInEveryGameKeepingFiguresAndFlags) {
  openTeam(smithJohn + smithJon);
  addGame("4/12/96", "Eagles");
  enterFigures("Smith", "John");
  addGame("4/19/96", "Hawks");
  screen.pushKey(kbEnter);  // Smith, John: the first name of the picker
  field("Johnny");
  field("Smythe");
  screen.pushKey(kbEnter);
  editPlayer(desktop, team, *games, messages);

  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(teamBytes(), std::string(teamHeader) + smithJon + "Smythe\r\nJohnny\r\n1 1 12 5 10 175 2 9\r\n");
  const std::string figures = "4 2" + zeros53.substr(3);
  EXPECT_EQ(gameBytes(1), gameHead + noFigures("Smith", "Jon") + "Smythe\r\nJohnny\r\n1 1 0 0 0 0 0 0\r\n" + figures +
                              "\r\n");
  EXPECT_NE(gameBytes(2).find(noFigures("Smythe", "Johnny")), std::string::npos);
  EXPECT_EQ(gameBytes(2).find("John\r\n"), std::string::npos);
}

// The plays of every game follow a rename: our John Smith, at home the home
// side's and away the visitors', becomes Johnny Smythe with an id of his
// new names; the other side's John Smith stays. When the team file then
// cannot be written, the plays go back as they were with the games.
TEST_F(PlayerCommands, EditRenamesThePlaysOfEveryGame) {
  const std::string homePlays =
      "id,BSX199604120\r\nstart,smitj001,\"John Smith\",1,1,6\r\nstart,smitj002,\"John Smith\",0,1,8\r\n"
      "play,1,0,smitj002,00,X,63/G\r\nplay,1,1,smitj001,00,X,S8\r\n";
  const std::string awayPlays =
      "id,HAW199604190\r\nstart,smitj001,\"John Smith\",0,1,6\r\nplay,1,0,smitj001,00,X,K\r\n";
  const struct {
    const char* name;
    bool teamSaveFails;
    std::string home, away;
  } cases[] = {
      {"renamed", false,
       "id,BSX199604120\r\nstart,smytj001,\"Johnny Smythe\",1,1,6\r\nstart,smitj002,\"John Smith\",0,1,8\r\n"
       "play,1,0,smitj002,00,X,63/G\r\nplay,1,1,smytj001,00,X,S8\r\n",
       "id,HAW199604190\r\nstart,smytj001,\"Johnny Smythe\",0,1,6\r\nplay,1,0,smytj001,00,X,K\r\n"},
      {"the team file cannot be written", true, homePlays, awayPlays},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openTeam(smithJohn + smithJon);
    addGame("4/12/96", "Eagles");
    addGame("4/19/96", "Hawks", locAway);
    writeBytes(dir.file("T001G001.SLE"), homePlays);
    writeBytes(dir.file("T001G002.SLE"), awayPlays);
    messages.clear();
    screen.pushKey(kbEnter);  // Smith, John
    field("Johnny");
    field("Smythe");
    screen.pushKey(kbEnter);
    FailingFileOps ops;
    if (c.teamSaveFails) ops.failNth(FileCall::fchmod, 6);  // the journal, each game and its plays, the team file
    {
      ScopedFileOps guard(ops);
      editPlayer(desktop, team, *games, messages);
    }
    EXPECT_EQ(readBytes(dir.file("T001G001.SLE")), c.home);
    EXPECT_EQ(readBytes(dir.file("T001G002.SLE")), c.away);
    EXPECT_EQ(gameBytes(1).find("Smythe") != std::string::npos, !c.teamSaveFails);
    EXPECT_EQ(messages.texts(), c.teamSaveFails
                                    ? std::vector<std::string>{"Unable to update team information.  Check the disk."}
                                    : std::vector<std::string>{});
    for (const std::string& name : dir.names())
      if (name != "SLTM001.SLT") std::filesystem::remove(dir.file(name));
  }
}

TEST_F(PlayerCommands, EditOntoAnotherRosterPlayerIsRefusedAndRunsAgain) {
  openTeam(smithJohn + smithJon);
  screen.pushKeys({kbDown, kbEnter});  // Smith, Jon
  screen.pushText("John");
  screen.pushKey(kbEnter);
  screen.pushText("Jonny");  // into the first name again
  screen.pushKey(kbEnter);
  editPlayer(desktop, team, *games, messages);
  EXPECT_EQ(messages.messages(),
            (std::vector<Msg>{{"This player is already on the team roster.", MessageKind::error, mbOK}}));
  EXPECT_EQ(teamBytes(), std::string(teamHeader) + smithJohn + "Smith\r\nJonny\r\n1 0 7 6 1 190 3 2\r\n");
}

TEST_F(PlayerCommands, EditRefusesACommaAndAnEmptyLastName) {
  openTeam(smithJohn);
  screen.pushKey(kbEnter);
  screen.pushText("J,");
  screen.pushKey(kbEnter);  // refused: comma in the first name
  screen.pushText("Jack");
  screen.pushKeys({kbTab, kbBack, kbEnter});  // refused: no last name
  screen.pushText("Smith");
  screen.pushKey(kbEnter);
  editPlayer(desktop, team, *games, messages);
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"A player name cannot contain a comma.",
                                                        "A player cannot be added without a last name."}));
  EXPECT_EQ(teamBytes(), std::string(teamHeader) + "Smith\r\nJack\r\n1 0 12 5 10 175 2 9\r\n");
}

TEST_F(PlayerCommands, EditThatAGameCannotTakePutsTheGamesBackAndLeavesTheTeamFile) {
  openTeam(smithJohn);
  addGame("4/12/96", "Eagles");
  enterFigures("Smith", "John");
  addGame("4/19/96", "Hawks");
  addGame("4/26/96", "Owls");
  const std::string before[] = {teamBytes(), gameBytes(1), gameBytes(2), gameBytes(3)};
  screen.pushKey(kbEnter);
  field("");
  field("Smythe");
  screen.pushKey(kbEnter);
  FailingFileOps ops;
  ops.failNth(FileCall::fchmod, 3);  // the journal, the first game, then the second
  {
    ScopedFileOps guard(ops);
    editPlayer(desktop, team, *games, messages);
  }
  EXPECT_EQ(messages.messages(),
            (std::vector<Msg>{{"Unable to update game information.  Check the disk.", MessageKind::error, mbOK}}));
  EXPECT_EQ(teamBytes(), before[0]);
  EXPECT_EQ(gameBytes(1), before[1]) << "the first game has the old name back, with his figures";
  EXPECT_EQ(gameBytes(2), before[2]);
  EXPECT_EQ(gameBytes(3), before[3]);
  EXPECT_EQ(team.getPlayerList()[0].getDisplayName(), "Smith, John");
}

// His pitch counts follow a rename in the same change as the team file and
// the games; when one file of the change cannot be written, they keep the
// old name with every other file.
TEST_F(PlayerCommands, EditRenamesThePitchCountsWithTheRest) {
  openTeam(smithJohn + smithJon);
  addGame("4/12/96", "Eagles");
  const auto pitchersOf = [this] {
    pitchCountFile counts(dir.file("SLTM001.SLT"));
    EXPECT_EQ(counts.read(), StoreResult::ok);
    std::vector<std::string> names;
    for (const enteredPitches& f : counts.getFigures()) names.push_back(f.pitcher);
    return names;
  };
  {
    pitchCountFile counts(dir.file("SLTM001.SLT"));
    ASSERT_EQ(
        counts.setGameFigures(
            1, {{1, true, "Smith, John", 61, 17}, {1, true, "Smith, Jon", 20, 5}, {1, false, "Smith, John", 40, 11}}),
        StoreResult::ok);
  }
  const std::string countsBefore = readBytes(dir.file("SLTM001.SLP"));
  // The team file, the last of the change, cannot be written: nothing is renamed.
  screen.pushKey(kbEnter);
  field("John");
  field("Smythe");
  screen.pushKey(kbEnter);
  {
    FailingFileOps ops;
    ops.failNth(FileCall::fchmod, 4);  // the journal, the game, the pitch counts, then the team file
    ScopedFileOps guard(ops);
    editPlayer(desktop, team, *games, messages);
  }
  EXPECT_EQ(messages.texts().size(), 1u);
  EXPECT_EQ(readBytes(dir.file("SLTM001.SLP")), countsBefore);
  // Again, and it goes through: ours renamed, the opponent's of that name not.
  messages.clear();
  screen.pushKey(kbEnter);
  field("John");
  field("Smythe");
  screen.pushKey(kbEnter);
  editPlayer(desktop, team, *games, messages);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(pitchersOf(), (std::vector<std::string>{"Smythe, John", "Smith, Jon", "Smith, John"}));
}

TEST_F(PlayerCommands, RemoveRefusesAPlayerWithFiguresNamingHim) {
  openTeam(smithJohn + smithJon);
  addGame("4/12/96", "Eagles");
  enterFigures("Smith", "John");
  const std::string before = teamBytes();
  screen.pushKey(kbEnter);
  removePlayer(desktop, team, *games, messages);
  EXPECT_EQ(messages.messages(), (std::vector<Msg>{{"Stats were entered for \"Smith, John.\"  This player cannot be "
                                                    "removed.",
                                                    MessageKind::information, mbOK}}));
  EXPECT_EQ(teamBytes(), before);
}

TEST_F(PlayerCommands, RemoveAsksAndTakesThePlayerFromTheGamesAndTheRoster) {
  for (unsigned answer : {answerCancel, answerOK}) {
    SCOPED_TRACE(answer == answerOK ? "OK" : "Cancel");
    openTeam(smithJohn + smithJon);
    if (!games->getDFList().size()) addGame("4/12/96", "Eagles");
    const std::string game = gameBytes(1);
    messages.clear();
    messages.answerWith(answer);
    screen.pushKeys({kbDown, kbEnter});
    removePlayer(desktop, team, *games, messages);
    EXPECT_EQ(messages.messages(), (std::vector<Msg>{{"Confirm removal of \"Smith, Jon\" from the team roster.",
                                                      MessageKind::warning, mbOKCancel}}));
    if (answer == answerOK) {
      EXPECT_EQ(teamBytes(), std::string(teamHeader) + smithJohn);
      EXPECT_EQ(gameBytes(1), gameHead + noFigures("Smith", "John"));
    } else {
      EXPECT_EQ(teamBytes(), std::string(teamHeader) + smithJohn + smithJon);
      EXPECT_EQ(gameBytes(1), game);
    }
  }
}

// The commands ask and tell through the sink they are handed, and nowhere
// else; the team file's own refusals come through the storage seam.
TEST_F(PlayerCommands, TheCommandsSpeakThroughTheSinkTheyAreHanded) {
  openTeam("");
  RecordingMessageSink handed;
  editPlayer(desktop, team, *games, handed);
  EXPECT_EQ(handed.texts(), std::vector<std::string>{"There are no players entered for this team."});

  openTeam(smithJohn);
  handed.clear();
  handed.answerWith(answerCancel);  // the storage seam's recorder would answer OK
  screen.pushKey(kbEnter);
  removePlayer(desktop, team, *games, handed);
  EXPECT_EQ(handed.texts(), std::vector<std::string>{"Confirm removal of \"Smith, John\" from the team roster."});
  EXPECT_EQ(teamBytes(), std::string(teamHeader) + smithJohn) << "the handed sink's Cancel counts";

  handed.clear();
  typePlayer("Jon", "Smith");
  FailingFileOps ops;
  ops.failAll(FileCall::rename);
  {
    ScopedFileOps guard(ops);
    addPlayers(desktop, team, *games, handed);
  }
  EXPECT_EQ(handed.texts(), std::vector<std::string>{});
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to update team information.  Check the disk."});
}

TEST_F(PlayerCommands, RemoveThatAGameCannotTakeKeepsThePlayerOnTheRoster) {
  openTeam(smithJohn);
  addGame("4/12/96", "Eagles");
  const std::string before = teamBytes();
  messages.answerWith(answerOK);
  screen.pushKey(kbEnter);
  FailingFileOps ops;
  ops.failNth(FileCall::fchmod, 2);  // the journal, then the game
  {
    ScopedFileOps guard(ops);
    removePlayer(desktop, team, *games, messages);
  }
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Confirm removal of \"Smith, John\" from the team roster.",
                                                        "Unable to update game information.  Check the disk."}));
  EXPECT_EQ(teamBytes(), before);
}

// Edit and Remove Player change the games first; when the team file then
// refuses the change (another program has changed it) or cannot be
// written, every game gets the player's records back byte for byte, the
// roster keeps him (as its file has it), and the change made again reaches
// every file.
enum class teamSave { changedElsewhere, fails };

struct lateRefusalCase {
  const char* name;
  bool remove;  // Remove Player, else Edit Player
  teamSave save;
};

std::ostream& operator<<(std::ostream& os, const lateRefusalCase& c) { return os << c.name; }

class LateTeamRefusals : public PlayerCommands, public ::testing::WithParamInterface<lateRefusalCase> {
 protected:
  // Runs the command on Smith, Jon: Edit renames him Smith, Jonny.
  void runOnJon(bool remove) {
    screen.pushKeys({kbDown, kbEnter});
    if (remove) {
      messages.answerWith(answerOK);
      removePlayer(desktop, team, *games, messages);
    } else {
      screen.pushText("Jonny");
      screen.pushKey(kbEnter);
      editPlayer(desktop, team, *games, messages);
    }
  }
};

TEST_P(LateTeamRefusals, PutTheGamesBackAsTheyWere) {
  const lateRefusalCase& c = GetParam();
  openTeam(smithJohn + smithJon);
  addGame("4/12/96", "Eagles");
  // Jon has figures in the first game that the roster does not know of, so
  // that he can be removed: that record stays, inactive; the second game's goes.
  statRecord slots{};
  slots[0] = 4;
  slots[1] = 2;
  ASSERT_EQ(current->setPlayerRec(playerName("Smith", "Jon"), slots), StoreResult::ok);
  addGame("4/19/96", "Hawks");
  ASSERT_EQ(gameFile(dir.file("T001G002.SLG")).writeGame(), StoreResult::ok);  // in the form a rewrite gives it
  const std::string games1 = gameBytes(1), games2 = gameBytes(2);
  std::string teamAfter = teamBytes();

  std::vector<std::string> shown;
  if (c.remove) shown.push_back("Confirm removal of \"Smith, Jon\" from the team roster.");
  FailingFileOps ops;
  if (c.save == teamSave::changedElsewhere) {
    slTmFile other;
    ASSERT_EQ(other.openTeamFile("SLTM001.SLT"), StoreResult::ok);
    ASSERT_EQ(other.addPlayer(std::make_unique<playerNmGr>("Young", "Cy", 4, 5, 6, 120, 1, 0)), StoreResult::ok);
    teamAfter = teamBytes();
    shown.push_back(
        "The team information was changed by another program and has been read again.  Enter the change again.");
  } else {
    ops.failNth(FileCall::fchmod, 4);  // the journal, the two games, then the team file
    shown.push_back("Unable to update team information.  Check the disk.");
  }
  {
    ScopedFileOps guard(ops);
    runOnJon(c.remove);
  }
  EXPECT_EQ(messages.texts(), shown);
  EXPECT_EQ(gameBytes(1), games1);
  EXPECT_EQ(gameBytes(2), games2);
  EXPECT_EQ(teamBytes(), teamAfter);
  EXPECT_NE(team.getPlayer("Smith, Jon"), nullptr);
  EXPECT_EQ(team.getPlayer("Smith, Jonny"), nullptr);

  messages.clear();
  runOnJon(c.remove);
  EXPECT_EQ(messages.texts().size(), c.remove ? 1u : 0u) << "only the question";
  slTmFile reread;
  ASSERT_EQ(reread.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  EXPECT_EQ(reread.getPlayer("Smith, Jon"), nullptr);
  EXPECT_EQ(reread.getPlayer("Smith, Jonny") != nullptr, !c.remove);
  const std::string figures = "4 2" + zeros53.substr(3);
  EXPECT_NE(gameBytes(1).find(c.remove ? "Smith\r\nJon\r\n0 1 0 0 0 0 0 0\r\n" + figures
                                       : "Smith\r\nJonny\r\n1 1 0 0 0 0 0 0\r\n" + figures),
            std::string::npos);
  EXPECT_EQ(gameBytes(2).find("Smith\r\nJon\r\n"), std::string::npos);
  EXPECT_EQ(gameBytes(2).find("Smith\r\nJonny\r\n") != std::string::npos, !c.remove);
}

INSTANTIATE_TEST_SUITE_P(
    Player, LateTeamRefusals,
    ::testing::Values(lateRefusalCase{"EditTeamChangedElsewhere", false, teamSave::changedElsewhere},
                      lateRefusalCase{"EditTeamSaveFails", false, teamSave::fails},
                      lateRefusalCase{"RemoveTeamChangedElsewhere", true, teamSave::changedElsewhere},
                      lateRefusalCase{"RemoveTeamSaveFails", true, teamSave::fails}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlayerCommands, EditAndRemoveOnAnEmptyRosterSaySo) {
  openTeam("");
  editPlayer(desktop, team, *games, messages);
  removePlayer(desktop, team, *games, messages);
  const Msg none{"There are no players entered for this team.", MessageKind::information, mbOK};
  EXPECT_EQ(messages.messages(), (std::vector<Msg>{none, none}));
}

}  // namespace
