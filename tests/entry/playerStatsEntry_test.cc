// One player's figures through the in-memory screen: each of the four
// dialogs stores its group and leaves the others as they were, refuses
// figures that do not fit, warns about the team's runs, marks the player in
// the team file, and keeps every file as it was on Cancel or a failed write.

#include "entry/playerStatsEntry.h"

#include <gtest/gtest.h>

#include <set>

#include "entryFixture.h"
#include "entry/statDialogLayout.h"
#include "kit/commands.h"
#include "records/playerRecord.h"
#include "storage/fileOps.h"

namespace {

const playerName kAdams("Adams", "Al");
const playerName kBaker("Baker", "Bo");

// Every slot 1: what Adams has before each dialog.
statRecord allOnes() {
  statRecord s;
  s.fill(1);
  return s;
}

std::string line(const std::string& numbers) { return numbers + "\r\n"; }
std::string ones(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += " 1";
  return out;
}

struct storeCase {
  statGroup group;
  const char* title;
  int nameColumn;                    // where "Player: Adams, Al" starts in the dialog
  std::vector<std::string> typed;    // one per field, in Tab order
  std::vector<TKey> radioKeys;       // after the fields: keys for the radio groups (Tab between)
  std::string adamsSlots;            // the 53 numbers stored
};

class playerStatsEntry : public entryFixture {
 public:
  void SetUp() override {
    entryFixture::SetUp();
    makeGame();
  }
  std::uint16_t run(statGroup group, const playerName& who = kAdams) {
    return getPlayerStats(group, desk(), *game, team, games(), who);
  }
};

TEST_F(playerStatsEntry, eachDialogStoresItsGroupAndLeavesTheOthersAsTheyWere) {
  const storeCase cases[] = {
      {statGroup::hitting, "Enter Hitting/Running Stats", 25,
       {"4", "1", "2", "1", "0", "1", "1", "2", "1", "1", "1", "0", "1", "1", "1", "3", "2", "1", "0", "1", "0", "1",
        "1", "1"},
       {},
       "4 1 2 1 0 1 1 2 1 1 1 0 1 1 1 3 2 1 0 1 0 1 1 1" + ones(29)},
      {statGroup::fielding, "Enter Fielding Stats", 15, {"12", "3", "2", "10", "0", "2", "1", "0", "4"}, {},
       "1" + ones(23) + " 12 3 2 10 0 2 1 0 4" + ones(20)},
      {statGroup::catching, "Enter Catching Stats", 12, {"2", "1", "5", "3"}, {},
       "1" + ones(32) + " 2 1 5 3" + ones(16)},
      // The stored ones show complete game Yes and record Won; Down gives No and Lost.
      {statGroup::pitching, "Enter Pitching Stats", 19,
       {"6", "2", "5", "3", "2", "4", "1", "1", "0", "9", "0", "1"},
       {kbDown, kbTab, kbDown},
       "1" + ones(36) + " 6 2 5 3 2 4 1 1 0 9 0 1 0 0 1 0"},
  };
  for (const storeCase& c : cases) {
    SCOPED_TRACE(c.title);
    writeBytes(dir.file("SLTM001.SLT"), kTeamBytes);
    ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
    makeGame();
    ASSERT_EQ(game->setPlayerRec(kAdams, allOnes()), StoreResult::ok);

    const TRect bounds = layoutOf(c.group).bounds;
    screen.pushCheck([&] {
      EXPECT_EQ(frontTitle(), c.title);
      EXPECT_EQ(textAt(bounds, c.nameColumn - 1, 2, 19), " Player: Adams, Al ");
      EXPECT_EQ(focusedAt(), layoutOf(c.group).fields.front().field.a);
    });
    type(c.typed);
    for (TKey k : c.radioKeys) screen.pushKey(k);
    screen.pushKey(kbAltO);
    EXPECT_EQ(run(c.group), entryStored);
    EXPECT_EQ(boxes, std::vector<shownBox>{});
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
    EXPECT_EQ(gameBytes(), gameText(locHome, sevenInningScore(), numberLine(30), line(c.adamsSlots), numberLine(53),
                                    1, 0));
    EXPECT_EQ(teamBytes(),
              "\xE0 0\r\n7 0\r\nCubs\r\n"
              "Adams\r\nAl\r\n1 1 4 6 1 190 3 1\r\n"
              "Baker\r\nBo\r\n1 0 7 5 9 160 1 4\r\n");
  }
}

TEST_F(playerStatsEntry, figuresThatDoNotFitAreRefusedWithTheFieldFocusedAndNothingWritten) {
  struct {
    statGroup group;
    std::vector<std::string> typed;
    const char* message;
    std::size_t focusedSlot;
  } cases[] = {
      {statGroup::hitting,
       {"5", "", "3", "2", "", "2"},
       "The number of doubles, triples, and home runs cannot be larger than the number of hits.",
       statSlot::doubles},
      {statGroup::hitting,
       {"4", "", "2", "", "", "", "", "", "", "3"},
       "The number of strike outs and hits cannot be larger than the number of at bats.",
       statSlot::strikeOuts},
      {statGroup::catching,
       {"", "", "2", "3"},
       "The number of runners caught cannot be larger than the number of steal attempts.",
       statSlot::runnersCaught},
      {statGroup::pitching,
       {"2", "1", "", "", "", "", "", "", "", "8"},
       "The number of strike outs cannot be larger than the number of outs pitched.",
       statSlot::pitchStrikeOuts},
  };
  const std::string gameBefore = gameBytes(), teamBefore = teamBytes();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    boxes.clear();
    const statDialogLayout& layout = layoutOf(c.group);
    TPoint expectedFocus{-1, -1};
    for (const fieldLayout& f : layout.fields)
      if (f.slot == c.focusedSlot) expectedFocus = f.field.a;
    type(c.typed);
    screen.pushKey(kbAltO);
    answerBox();
    screen.pushCheck([&] {
      EXPECT_EQ(focusedAt(), expectedFocus);
      // What was typed is still there.
      const TRect& first = layout.fields.front().field;
      std::string shown = c.typed[0].empty() ? "0" : c.typed[0];
      EXPECT_EQ(textAt(layout.bounds, first.a.x + 1, first.a.y, static_cast<int>(shown.size())), shown);
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(c.group), cmCancel);
    EXPECT_EQ(boxes, (std::vector<shownBox>{{"Error", c.message}}));
    EXPECT_EQ(gameBytes(), gameBefore);
    EXPECT_EQ(teamBytes(), teamBefore);
  }
}

// The box of a cross-field message leaves the figures it talks about in
// view, labels and all, even over the hitting dialog that fills the desktop.
TEST_F(playerStatsEntry, aMessageAboutFiguresLeavesTheFiguresItNamesInView) {
  struct {
    statGroup group;
    std::vector<std::string> typed;
    std::vector<std::size_t> named;
  } cases[] = {
      {statGroup::hitting, {"2", "", "3"}, {statSlot::hits, statSlot::atBats}},
      {statGroup::hitting,
       {"5", "", "3", "2", "", "2"},
       {statSlot::doubles, statSlot::triples, statSlot::homeRuns, statSlot::hits}},
      {statGroup::hitting,
       {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "1", "2"},
       {statSlot::stolenBases, statSlot::stolenBaseAttempts}},
      {statGroup::catching, {"", "", "2", "3"}, {statSlot::runnersCaught, statSlot::stealAttempts}},
      {statGroup::pitching,
       {"2", "1", "", "", "", "", "", "", "", "8"},
       {statSlot::pitchStrikeOuts, statSlot::fullInnings, statSlot::thirdInnings}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(statSlotInfoOf(c.named.front()).label);
    const statDialogLayout& layout = layoutOf(c.group);
    type(c.typed);
    screen.pushKey(kbAltO);
    screen.pushCheck([&] {
      ASSERT_EQ(frontBox().title, "Error");
      const TRect box = desk().children().back()->getBounds();
      for (std::size_t slot : c.named)
        for (const fieldLayout& f : layout.fields)
          if (f.slot == slot) {
            TRect shown = f.field;
            shown.unite(f.label).move(layout.bounds.a.x, layout.bounds.a.y).intersect(box);
            EXPECT_TRUE(shown.isEmpty()) << statSlotInfoOf(slot).label << " is hidden by the message";
            // The dialog stays behind the box, its figures in view.
            const std::string label = statSlotInfoOf(slot).label;
            EXPECT_EQ(textAt(layout.bounds, f.field.a.x - static_cast<int>(label.size()) - 1, f.field.a.y,
                             static_cast<int>(label.size())),
                      label);
          }
    });
    screen.pushKey(kbEnter);
    screen.pushCheck([&] { EXPECT_EQ(frontTitle(), layout.title); });
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(c.group), cmCancel);
  }
}

TEST_F(playerStatsEntry, eachFieldTakesItsSlotsRange) {
  struct {
    statGroup group;
    int tabs;            // to the field
    const char* typed;
    const char* message;
  } cases[] = {
      {statGroup::hitting, 0, "10", "Number must be from 0 to 9."},          // At Bats
      {statGroup::hitting, 14, "2", "Number must be from 0 to 1."},          // Game Winning Hit
      {statGroup::fielding, 2, "10", "Number must be from 0 to 9."},         // Double Play Assists
      {statGroup::pitching, 1, "3", "Number must be from 0 to 2."},          // Third Innings
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    boxes.clear();
    for (int i = 0; i < c.tabs; ++i) screen.pushKey(kbTab);
    screen.pushText(c.typed);
    screen.pushKey(kbAltO);
    answerBox();
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(c.group), cmCancel);
    EXPECT_EQ(boxes, (std::vector<shownBox>{{"Error", c.message}}));
  }
  // The thirds field takes one digit, the others two.
  screen.pushKey(kbTab);
  screen.pushText("12");
  screen.pushKey(kbTab);
  screen.pushText("123");
  screen.pushKey(kbAltO);
  EXPECT_EQ(run(statGroup::pitching), entryStored);
  EXPECT_EQ(game->getPlayerRec(kAdams)->getStats()[statSlot::thirdInnings], 1);
  EXPECT_EQ(game->getPlayerRec(kAdams)->getStats()[statSlot::hitsAllowed], 12);
}

TEST_F(playerStatsEntry, enterInAFieldNeverStoresAndCancelKeepsEveryFile) {
  const std::string gameBefore = gameBytes(), teamBefore = teamBytes();
  screen.pushText("7");
  screen.pushKey(kbEnter);
  screen.pushCheck([&] { EXPECT_EQ(frontTitle(), "Enter Catching Stats"); });
  screen.pushKey(kbEsc);
  EXPECT_EQ(run(statGroup::catching), cmCancel);
  EXPECT_EQ(boxes, std::vector<shownBox>{});
  EXPECT_EQ(gameBytes(), gameBefore);
  EXPECT_EQ(teamBytes(), teamBefore);
}

// OK on a player opened by mistake stores no figures and leaves no mark: he
// can still be removed from the roster. The mark follows the games: it goes
// when his last figures go, and stays while another game holds some.
TEST_F(playerStatsEntry, anAllZeroStoreLeavesNoRecordOfPlayingAndTheMarkFollowsTheGames) {
  const std::string teamBefore = teamBytes();
  screen.pushKey(kbAltO);
  EXPECT_EQ(run(statGroup::fielding, kBaker), entryStored);
  EXPECT_EQ(teamBytes(), teamBefore) << "no mark for a player without figures";
  EXPECT_EQ(gameBytes(), gameText(locHome, sevenInningScore(), numberLine(30), numberLine(53), numberLine(53)));

  // Figures mark him; taking them away again clears the game's flag and the mark.
  const auto bakerMark = [&] { return teamBytes().substr(teamBytes().find("Baker\r\nBo\r\n") + 11, 3); };
  type({"", "", "", "3"});  // put outs
  screen.pushKey(kbAltO);
  EXPECT_EQ(run(statGroup::fielding, kBaker), entryStored);
  EXPECT_EQ(bakerMark(), "1 1");
  type({"", "", "", "0"});
  screen.pushKey(kbAltO);
  EXPECT_EQ(run(statGroup::fielding, kBaker), entryStored);
  EXPECT_EQ(bakerMark(), "1 0");
  EXPECT_EQ(gameBytes(), gameText(locHome, sevenInningScore(), numberLine(30), numberLine(53), numberLine(53), 0, 0));

  // A second game with figures of his keeps the mark when this one loses them.
  statRecord one{};
  one[statSlot::putOuts] = 1;
  writeBytes(dir.file("T001G002.SLG"),
             gameFile::newGameText(scheduleItem("4/19/96", "Hawks", locAway, 0), team.getPlayerList()));
  {
    gameFile other(dir.file("T001G002.SLG"));
    ASSERT_EQ(other.setPlayerRec(kBaker, one), StoreResult::ok);
  }
  games().markListsStale();
  type({"", "", "", "2"});
  screen.pushKey(kbAltO);
  EXPECT_EQ(run(statGroup::fielding, kBaker), entryStored);
  type({"", "", "", "0"});
  screen.pushKey(kbAltO);
  EXPECT_EQ(run(statGroup::fielding, kBaker), entryStored);
  EXPECT_EQ(bakerMark(), "1 1") << "the Hawks game still holds his put out";
}

TEST_F(playerStatsEntry, playersRunsAboveTheTeamsScoreAreWarnedAboutAfterTheStore) {
  // The team scored 5; Adams 3 runs is fine, Baker's 3 more is not.
  for (const playerName* who : {&kAdams, &kBaker}) {
    boxes.clear();
    type({"", "3"});
    screen.pushKey(kbAltO);
    if (who == &kBaker) answerBox();
    EXPECT_EQ(run(statGroup::hitting, *who), entryStored);
  }
  EXPECT_EQ(boxes, (std::vector<shownBox>{{"Warning", "The number of runs entered for players exceeds the team runs."}}));
  EXPECT_EQ(game->getTotalRuns(), 6);
  EXPECT_EQ(gameBytes(), gameText(locHome, sevenInningScore(), numberLine(30), numberLine(53, {{1, 3}}),
                                  numberLine(53, {{1, 3}}), 1, 1));
}

TEST_F(playerStatsEntry, aGameFileThatCannotBeWrittenLeavesBothFilesAsTheyWere) {
  const std::string gameBefore = gameBytes(), teamBefore = teamBytes();
  FailingFileOps ops;
  ops.failNth(FileCall::rename, 1);
  ScopedFileOps guard(ops);
  type({"", "9"});  // 9 runs against the team's 5: no warning about figures that were not stored
  screen.pushKey(kbAltO);
  EXPECT_EQ(run(statGroup::hitting), entryNotStored);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Error updating game information.  Check the disk."});
  EXPECT_EQ(boxes, std::vector<shownBox>{});
  EXPECT_EQ(gameBytes(), gameBefore);
  EXPECT_EQ(teamBytes(), teamBefore);
  EXPECT_EQ(ops.count(FileCall::rename), 1);  // the team file was not rewritten
  // The image is what the disk holds again.
  EXPECT_EQ(game->getPlayerRec(kAdams)->getStats(), statRecord{});
  EXPECT_EQ(game->getTotalRuns(), 0);
}

// Another program has added a player to the team file since it was read:
// the figures are in the game, so the mark goes into the team file as read
// again, beside the other program's player.
TEST_F(playerStatsEntry, aTeamFileChangedElsewhereStillGetsTheMarkOfTheStoredFigures) {
  slTmFile other;
  ASSERT_EQ(other.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  ASSERT_EQ(other.addPlayer(std::make_unique<playerNmGr>("Cole", "Cy", 9, 5, 10, 170, 0, 8)), StoreResult::ok);
  type({"", "3"});
  screen.pushKey(kbAltO);
  EXPECT_EQ(run(statGroup::hitting), entryStored);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"The team information was changed by another program and has "
                                                       "been read again.  Enter the change again."});
  EXPECT_EQ(gameBytes(),
            gameText(locHome, sevenInningScore(), numberLine(30), numberLine(53, {{1, 3}}), numberLine(53), 1, 0));
  EXPECT_EQ(teamBytes(),
            "\xE0 0\r\n7 0\r\nCubs\r\n"
            "Adams\r\nAl\r\n1 1 4 6 1 190 3 1\r\n"
            "Baker\r\nBo\r\n1 0 7 5 9 160 1 4\r\n"
            "Cole\r\nCy\r\n1 0 9 5 10 170 0 8\r\n");
  EXPECT_EQ(team.getDataEntered(kAdams), 1);
}

TEST_F(playerStatsEntry, theMouseFocusesFieldsAndPressesOk) {
  const TRect bounds = catchingLayout().bounds;
  auto click = [&](int x, int y) {
    TPoint at = desk().makeGlobal({bounds.a.x + x, bounds.a.y + y});
    screen.pushClick(at.x, at.y);
  };
  // A click puts the cursor after the 0 shown; Backspace takes it away.
  click(22, 6);  // Steal Attempts
  screen.pushKey(kbBack);
  screen.pushText("3");
  click(22, 7);  // Runners Caught
  screen.pushKey(kbBack);
  screen.pushText("2");
  click(29, 4);  // OK
  EXPECT_EQ(run(statGroup::catching), entryStored);
  EXPECT_EQ(gameBytes(), gameText(locHome, sevenInningScore(), numberLine(30), numberLine(53, {{35, 3}, {36, 2}}),
                                  numberLine(53), 1, 0));
}

TEST_F(playerStatsEntry, aNameTooLongForTheDialogIsCutAtItsFrame) {
  const playerName longName("Abercrombie-Fitzgera", "Maximilian");  // 20 and 10 characters
  auto entry = std::make_unique<playerNmGr>();
  entry->setLastName(longName.getLastName());
  entry->setFirstName(longName.getFirstName());
  entry->makeName();
  ASSERT_EQ(team.addPlayer(std::move(entry)), StoreResult::ok);
  ASSERT_EQ(game->addPlayer(longName), StoreResult::ok);
  const TRect bounds = catchingLayout().bounds;  // 38 columns: room for 36 characters
  screen.pushCheck([&] {
    EXPECT_EQ(textAt(bounds, 0, 2, 1), "\u2551");
    EXPECT_EQ(textAt(bounds, 1, 2, 36), "Player: Abercrombie-Fitzgera, Maximi");
    EXPECT_EQ(textAt(bounds, 37, 2, 1), "\u2551");
  });
  screen.pushKey(kbEsc);
  EXPECT_EQ(run(statGroup::catching, longName), cmCancel);
}

// A roster player the game's file holds no record of is never a silent
// nothing: the coach is told and asked whether to add the record; No ends
// the command with the file as it was, Yes adds it and opens the dialog.
TEST_F(playerStatsEntry, aPlayerWithoutARecordInTheGameIsToldAndOfferedOne) {
  // Baker is on the roster, but the game's file has lost his record.
  writeBytes(dir.file(kGameName), gameBytes().substr(0, gameBytes().find("Baker\r\n")));
  game->setNeedsRead();
  const std::string before = gameBytes();
  const shownBox offer{"Confirm",
                       "The game file T001G001.SLG has no record of \"Baker, Bo\".  Add a record for this player?"};
  answerBox(kbEsc);  // not Yes
  EXPECT_EQ(run(statGroup::hitting, kBaker), entryNotStored);
  EXPECT_EQ(boxes, std::vector<shownBox>{offer});
  EXPECT_EQ(gameBytes(), before);

  boxes.clear();
  answerBox();  // Yes
  type({"3", "1", "2"});
  screen.pushKey(kbAltO);
  EXPECT_EQ(run(statGroup::hitting, kBaker), entryStored);
  EXPECT_EQ(boxes, std::vector<shownBox>{offer});
  gameFile reread(dir.file(kGameName));
  ASSERT_NE(reread.getPlayerRec(kBaker), nullptr);
  EXPECT_EQ(reread.getPlayerRec(kBaker)->getStats()[statSlot::atBats], 3);
  EXPECT_EQ(reread.getPlayerRec(kBaker)->getStats()[statSlot::hits], 2);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// The command's loop: the list comes back after every store, and ends with
// its own Cancel or a dialog's.
class statsCommand : public playerStatsEntry {
 public:
  struct offered {
    std::vector<std::string> names;
    std::set<std::string> entered;
    std::string title;
    std::uint16_t helpCtx;
  };
  // Picks the given names in turn, then cancels.
  playerChooser chooser(std::vector<std::string> picks) {
    return [this, picks](const std::vector<std::string>& names, const std::set<std::string>& entered, const char* title,
                         std::uint16_t helpCtx, std::string& chosen) -> std::uint16_t {
      calls.push_back({names, entered, title, helpCtx});
      if (calls.size() > picks.size()) return cmCancel;
      chosen = picks[calls.size() - 1];
      return cmOK;
    };
  }
  std::vector<offered> calls;
};

TEST_F(statsCommand, theListComesBackAfterEachStoreUntilItIsCancelled) {
  type({"1"});
  screen.pushKey(kbAltO);
  type({"2"});
  screen.pushKey(kbAltO);
  enterPlayerStats(statGroup::pitching, desk(), *game, team, games(), chooser({"Adams, Al", "Baker, Bo"}));
  ASSERT_EQ(calls.size(), 3u);
  for (const offered& o : calls) {
    EXPECT_EQ(o.names, (std::vector<std::string>{"Adams, Al", "Baker, Bo"}));
    EXPECT_EQ(o.title, "Enter Pitching Stats");
    EXPECT_EQ(o.helpCtx, 50);
  }
  // Each list marks the players whose pitching is in already.
  EXPECT_EQ(calls[0].entered, std::set<std::string>{});
  EXPECT_EQ(calls[1].entered, std::set<std::string>{"Adams, Al"});
  EXPECT_EQ(calls[2].entered, (std::set<std::string>{"Adams, Al", "Baker, Bo"}));
  EXPECT_EQ(game->getPlayerRec(kAdams)->getStats()[statSlot::fullInnings], 1);
  EXPECT_EQ(game->getPlayerRec(kBaker)->getStats()[statSlot::fullInnings], 2);
}

TEST_F(statsCommand, cancelInTheDialogEndsTheCommand) {
  screen.pushKey(kbEsc);
  enterPlayerStats(statGroup::hitting, desk(), *game, team, games(), chooser({"Adams, Al", "Baker, Bo"}));
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].title, "Enter Hitting Stats");
  EXPECT_EQ(calls[0].helpCtx, 46);
}

TEST_F(statsCommand, aTeamWithoutPlayersIsToldSo) {
  writeBytes(dir.file("SLTM001.SLT"), "\xE0 0\r\n7 0\r\nCubs\r\n");
  ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  answerBox();
  enterPlayerStats(statGroup::fielding, desk(), *game, team, games(), chooser({}));
  EXPECT_EQ(calls.size(), 0u);
  EXPECT_EQ(boxes, (std::vector<shownBox>{{"Information", "There are no players entered for this team."}}));
}

}  // namespace
