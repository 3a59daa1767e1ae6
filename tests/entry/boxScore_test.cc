// The box-score grid: its columns put figures into the right slots and no
// others, the sheet compares its totals as the consistency check does, and
// the command stores what was typed in one write, refuses what the
// statistics dialogs refuse, names disagreements on the status line and
// takes rows away with Remove Player's question.

#include <gtest/gtest.h>

#include <filesystem>

#include "entry/boxScoreColumns.h"
#include "entry/boxScoreEntry.h"
#include "entry/boxScorePitches.h"
#include "entry/boxScoreSheet.h"
#include "entryFixture.h"
#include "kit/commands.h"
#include "records/playerRecord.h"
#include "storage/eventFile.h"
#include "storage/fileOps.h"
#include "storage/pitchCountFile.h"

namespace {

namespace ss = statSlot;
namespace os = opntSlot;

const playerName kAdams("Adams", "Al");
const playerName kBaker("Baker", "Bo");

std::size_t columnNamed(boxSide side, boxSection section, const char* title) {
  const auto columns = boxColumns(side, section);
  for (std::size_t c = 0; c < columns.size(); ++c)
    if (std::string(columns[c].title) == title) return c;
  ADD_FAILURE() << "no column " << title;
  return 0;
}

// A figure typed into a column: what the cell reads back, and the slots it
// changed (every other slot keeps its 7).
TEST(BoxScoreColumns, EachColumnPutsItsFigureIntoItsSlotsAndLeavesTheRest) {
  struct {
    boxSide side;
    boxSection section;
    const char* title;
    const char* typed;
    std::vector<std::pair<std::size_t, std::uint16_t>> slots;
  } cases[] = {
      {boxSide::ours, boxSection::batting, "AB", "4", {{ss::atBats, 4}}},
      {boxSide::ours, boxSection::batting, "SB", "2", {{ss::stolenBases, 2}, {ss::stolenBaseAttempts, 2}}},
      {boxSide::ours, boxSection::batting, "CS", "1", {{ss::stolenBaseAttempts, 8}}},  // 7 stolen, 1 caught
      // Assists are infield, outfield and double-play ones, as the fielding
      // average counts them: the later shares are kept as far as they go.
      {boxSide::ours, boxSection::batting, "A", "30", {{ss::infieldAssists, 16}}},
      {boxSide::ours, boxSection::batting, "A", "9", {{ss::infieldAssists, 0}, {ss::doublePlayAssists, 2}}},
      {boxSide::ours,
       boxSection::batting,
       "A",
       "3",
       {{ss::infieldAssists, 0}, {ss::outfieldAssists, 3}, {ss::doublePlayAssists, 0}}},
      {boxSide::ours, boxSection::batting, "E", "10", {{ss::fieldingErrors, 3}}},
      {boxSide::ours, boxSection::pitching, "IP", "5.2", {{ss::fullInnings, 5}, {ss::thirdInnings, 2}}},
      {boxSide::ours, boxSection::pitching, "IP", "6.0", {{ss::fullInnings, 6}, {ss::thirdInnings, 0}}},
      {boxSide::ours, boxSection::pitching, "W/L/S", "s", {{ss::win, 0}, {ss::loss, 0}, {ss::save, 1}}},
      {boxSide::theirs, boxSection::batting, "E", "8", {{os::opFieldingErrors, 1}}},
      {boxSide::theirs, boxSection::pitching, "IP", "0.1", {{os::opFullInnings, 0}, {os::opThirdInnings, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " " + c.typed);
    const boxColumn& column = boxColumns(c.side, c.section)[columnNamed(c.side, c.section, c.title)];
    statRecord slots;
    slots.fill(7);
    const std::optional<std::uint16_t> value = parseCell(column, c.typed);
    ASSERT_TRUE(value);
    column.put(slots.data(), *value);
    statRecord expected;
    expected.fill(7);
    for (auto [slot, v] : c.slots) expected[slot] = v;
    EXPECT_EQ(slots, expected);
    EXPECT_EQ(cellText(column, column.get(slots.data())), c.typed[0] == 's' ? "S" : c.typed);
  }
}

TEST(BoxScoreColumns, AFigureTheColumnDoesNotTakeIsRefused) {
  const auto batting = boxColumns(boxSide::ours, boxSection::batting);
  const auto pitching = boxColumns(boxSide::ours, boxSection::pitching);
  const boxColumn& ab = batting[0];
  const boxColumn& ip = pitching[0];
  const boxColumn& decision = pitching.back();
  EXPECT_EQ(parseCell(ab, "10"), std::nullopt);  // 0 to 9, as the hitting dialog takes it
  EXPECT_EQ(parseCell(ab, "x"), std::nullopt);
  EXPECT_EQ(parseCell(ab, ""), 0);
  EXPECT_EQ(parseCell(ip, "5.3"), std::nullopt);
  EXPECT_EQ(parseCell(ip, "100"), std::nullopt);
  EXPECT_EQ(parseCell(ip, "99.2"), 299);
  EXPECT_EQ(parseCell(decision, "X"), std::nullopt);
  EXPECT_EQ(parseCell(decision, ""), decision::none);
}

// The Cubs won 5 to 3 in seven innings at home: Adams batted and fielded,
// Baker (the roster's pitcher) pitched.
boxScoreSheet cubsSheet(const opntStatRecord& opponent = {}) {
  gameScores scores{};
  scores[scoreIndex::innings] = 7;
  scores[scoreIndex::teamInning1] = 5;
  scores[scoreIndex::teamScore] = 5;
  scores[scoreIndex::opntInning1 + 1] = 3;
  scores[scoreIndex::opntScore] = 3;
  return boxScoreSheet(scheduleItem("4/12/96", "Eagles", locHome, 0), scores, opponent,
                       {{kAdams, {}, true, false, std::nullopt}, {kBaker, {}, true, true, std::nullopt}});
}

TEST(BoxScoreSheet, TotalsStandBesideWhatTheCheckComparesThemWith) {
  opntStatRecord theirs{};
  theirs[os::opHitsAllowed] = 4;  // the opponent's pitching is entered
  theirs[os::opFullInnings] = 6;
  boxScoreSheet sheet = cubsSheet(theirs);
  EXPECT_EQ(sheet.rows(boxSide::ours, boxSection::batting), 2u);
  EXPECT_EQ(sheet.rows(boxSide::ours, boxSection::pitching), 1u) << "Baker, the roster's pitcher";
  const std::size_t runs = columnNamed(boxSide::ours, boxSection::batting, "R");
  const std::size_t hits = columnNamed(boxSide::ours, boxSection::batting, "H");
  sheet.setCell(boxSide::ours, boxSection::batting, 0, 0, 4);
  sheet.setCell(boxSide::ours, boxSection::batting, 0, runs, 3);
  sheet.setCell(boxSide::ours, boxSection::batting, 1, runs, 2);
  sheet.setCell(boxSide::ours, boxSection::batting, 0, hits, 4);
  EXPECT_EQ(sheet.total(boxSide::ours, boxSection::batting, runs), 5u);
  const std::optional<boxAgreement> r = sheet.agreement(boxSide::ours, boxSection::batting, runs);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->least, 5u);
  EXPECT_TRUE(r->agrees);
  EXPECT_EQ(sheet.findings(), std::vector<std::string>{});

  sheet.setCell(boxSide::ours, boxSection::batting, 1, runs, 3);
  EXPECT_FALSE(sheet.agreement(boxSide::ours, boxSection::batting, runs)->agrees);
  EXPECT_EQ(sheet.findings(), std::vector<std::string>{"players' runs add up to 6, the team scored 5."});
  // The opponent's figures agree with ours where both were entered.
  const std::optional<boxAgreement> h = sheet.agreement(boxSide::theirs, boxSection::pitching, 1);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->least, 4u);
  EXPECT_TRUE(h->agrees);
}

TEST(BoxScoreSheet, EveryRowGetsTheChecksOfItsStatisticsDialogs) {
  boxScoreSheet sheet = cubsSheet();
  sheet.setCell(boxSide::ours, boxSection::batting, 1, 0, 2);
  sheet.setCell(boxSide::ours, boxSection::batting, 1, columnNamed(boxSide::ours, boxSection::batting, "H"), 3);
  std::optional<boxRefusal> refusal = sheet.firstRefusal();
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message, "The number of hits cannot be larger than the number of at bats.");
  EXPECT_EQ(refusal->row, 1u);
  EXPECT_EQ(refusal->column, columnNamed(boxSide::ours, boxSection::batting, "H"));

  sheet.setCell(boxSide::ours, boxSection::batting, 1, 0, 3);
  sheet.setCell(boxSide::ours, boxSection::pitching, 0, columnNamed(boxSide::ours, boxSection::pitching, "SO"), 4);
  refusal = sheet.firstRefusal();
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message, "The number of strike outs cannot be larger than the number of outs pitched.");
  EXPECT_EQ(refusal->section, boxSection::pitching);

  sheet.setCell(boxSide::ours, boxSection::pitching, 0, 0, 6);  // 2 innings
  EXPECT_EQ(sheet.firstRefusal(), std::nullopt);
  sheet.setCell(boxSide::theirs, boxSection::batting, 0, columnNamed(boxSide::theirs, boxSection::batting, "H"), 5);
  refusal = sheet.firstRefusal();
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message, "The number of at bats cannot be less than the number of hits.");
  EXPECT_EQ(refusal->side, boxSide::theirs);
}

class boxScore : public entryFixture {
 public:
  void SetUp() override {
    entryFixture::SetUp();
    makeGame();
  }
  std::uint16_t run() { return getBoxScore(desk(), *game, team, games(), messages); }
  // The screen row of a line of the grid (the dialog fills the desktop).
  static int rowOf(int gridLine) { return 2 + gridLine; }
};

// The grid stands over the whole desktop: the sides' line, then Batting's
// titles, Adams, Baker, the totals and what they should be; Pitching below.
TEST_F(boxScore, typedFiguresAreStoredInOneWriteAndFiguresWithoutAColumnKept) {
  statRecord before{};
  before[ss::calledThirdStrikes] = 1;  // no column for it
  before[ss::strikeOuts] = 1;
  ASSERT_EQ(game->setPlayerRec(kAdams, before), StoreResult::ok);
  screen.pushCheck([&] {
    EXPECT_EQ(screen.text(0, rowOf(0), 20), "║  Cubs     Eagles  ");
    EXPECT_EQ(screen.text(0, rowOf(2), 32), "║ Adams, A.       0   0   0   0 ");
  });
  // Adams: 4 at bats, 2 runs, 2 hits (a complete one-digit figure moves on).
  screen.pushText("4");
  screen.pushText("2");
  screen.pushKey(kbTab);
  screen.pushText("2");
  screen.pushKey(kbEnter);  // Baker: 3 at bats, 4 runs: one more than the team scored
  screen.pushText("3");
  screen.pushText("4");
  screen.pushKey(kbTab);
  screen.pushCheck([&] {
    EXPECT_NE(screen.rowText(24).find("players' runs add up to 6, the team scored 5."), std::string::npos)
        << screen.rowText(24);
  });
  FailingFileOps ops;
  ScopedFileOps counted(ops);
  screen.pushCommand(cmPressOK);  // F2
  EXPECT_EQ(run(), entryStored);
  EXPECT_EQ(ops.count(FileCall::rename), 3) << "the game once, then each player's mark in the team file";
  statRecord adams = before;
  adams[ss::atBats] = 4;
  adams[ss::runs] = 2;
  adams[ss::hits] = 2;
  EXPECT_EQ(gameFile(dir.file(kGameName)).getPlayerRec(kAdams)->getStats(), adams);
  EXPECT_EQ(gameFile(dir.file(kGameName)).getPlayerRec(kBaker)->getStats()[ss::runs], 4);
  EXPECT_EQ(team.getDataEntered(kAdams), 1);
  EXPECT_EQ(team.getDataEntered(kBaker), 1);
}

TEST_F(boxScore, aRowTheDialogsWouldRefuseIsShownWithTheCursorOnItsFigureAndNothingIsWritten) {
  const std::string gameBefore = gameBytes();
  screen.pushText("2");  // Adams: 2 at bats...
  screen.pushText("0");
  screen.pushText("3");  // ...and 3 hits
  screen.pushCommand(cmPressOK);
  std::string told;
  screen.pushCheck([&] { told = frontBox().text; });
  screen.pushKey(kbEnter);
  screen.pushKey(kbEsc);  // leave: the question about what was typed
  screen.pushCheck([&] { EXPECT_EQ(frontBox().title, "Warning"); });
  screen.pushKey(kbEnter);
  EXPECT_EQ(run(), cmCancel);
  EXPECT_EQ(told, "The number of hits cannot be larger than the number of at bats.");
  EXPECT_EQ(gameBytes(), gameBefore);
}

TEST_F(boxScore, delAsksBeforeARowWithFiguresGoesAndTheirRecordGoesWithIt) {
  statRecord pitched{};
  pitched[ss::fullInnings] = 7;
  ASSERT_EQ(game->setPlayerRec(kBaker, pitched), StoreResult::ok);
  ASSERT_EQ(team.setDataEntered(kBaker), StoreResult::ok);
  screen.pushKey(kbPgDn);  // Baker's pitching row
  screen.pushKey(kbDel);   // the recorded question is answered OK
  screen.pushCommand(cmPressOK);
  EXPECT_EQ(run(), entryStored);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Confirm removal of \"Baker, Bo\" from the box score."});
  EXPECT_EQ(gameFile(dir.file(kGameName)).getPlayerRec(kBaker)->getStats(), statRecord{});
  EXPECT_EQ(team.getDataEntered(kBaker), 0) << "no game holds figures of his now";
}

// Ins in the pitching part offers the roster's players it does not show
// (after a new player): Adams comes in and his innings are stored.
TEST_F(boxScore, insAddsARosterPlayerToThePart) {
  screen.pushKey(kbPgDn);
  screen.pushKey(kbIns);
  std::vector<std::string> offered;
  screen.pushCheck([&] { offered = {textAt(TRect(15, 3, 65, 18), 5, 3, 15), textAt(TRect(15, 3, 65, 18), 5, 4, 15)}; });
  screen.pushKeys({kbDown, kbEnter});
  screen.pushText("2");
  screen.pushKey(kbTab);
  screen.pushCommand(cmPressOK);
  EXPECT_EQ(run(), entryStored);
  EXPECT_EQ(offered, (std::vector<std::string>{"<New player...>", "Adams, Al      "}));
  EXPECT_EQ(gameFile(dir.file(kGameName)).getPlayerRec(kAdams)->getStats()[ss::fullInnings], 2);
}

}  // namespace

namespace {

// A roster player the game's file has lost is not left out of the box score
// in silence: the coach is asked, and Yes brings his row in.
TEST_F(boxScore, aRosterPlayerTheGameFileHasNoRecordOfIsOfferedFirst) {
  writeBytes(dir.file(kGameName), gameBytes().substr(0, gameBytes().find("Baker\r\n")));
  game->setNeedsRead();
  const std::string before = gameBytes();
  const std::string offer = "The game file T001G001.SLG has no record of \"Baker, Bo\".  Add a record for this player?";
  messages.answerWith(answerNo);
  screen.pushKey(kbEsc);
  EXPECT_EQ(run(), cmCancel);
  EXPECT_EQ(messages.messages(),
            (std::vector<RecordingMessageSink::Message>{{offer, MessageKind::confirmation, mbYes | mbNo}}));
  EXPECT_EQ(gameBytes(), before);

  messages.clear();
  messages.answerWith(answerYes);
  screen.pushCheck([&] { EXPECT_EQ(screen.text(0, rowOf(3), 12), "║ Baker, B. "); });
  screen.pushKey(kbEsc);
  EXPECT_EQ(run(), cmCancel);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{offer});
  EXPECT_NE(gameFile(dir.file(kGameName)).getPlayerRec(kBaker), nullptr);
}

}  // namespace

namespace {

// What a change of the grid's pitches does to a game's stored figures:
// only the pitcher changed is touched, his batters faced kept.
TEST(BoxScorePitches, AChangedCountTouchesOnlyItsPitchersLines) {
  const enteredPitches baker{1, true, "Baker, Bo", 80, 20}, bakerAgain{1, true, "Baker, Bo", 5, 2},
      adams{1, true, "Adams, Al", 30, 9}, jones{1, false, "#12 Jones", 44, 12};
  struct {
    const char* what;
    std::vector<enteredPitches> stored;
    std::vector<pitchChange> changes;
    std::vector<enteredPitches> expected;
  } cases[] = {
      {"a new count of ours goes after ours, before theirs",
       {adams, jones},
       {{true, "Baker, Bo", 87}},
       {adams, {0, true, "Baker, Bo", 87, 0}, jones}},
      {"a changed count keeps his batters faced",
       {baker, adams},
       {{true, "Baker, Bo", 91}},
       {{1, true, "Baker, Bo", 91, 20}, adams}},
      {"two lines of his become one, their batters faced added",
       {baker, adams, bakerAgain},
       {{true, "Baker, Bo", 90}},
       {{1, true, "Baker, Bo", 90, 22}, adams}},
      {"a count taken away takes his lines", {baker, adams, bakerAgain}, {{true, "Baker, Bo", std::nullopt}}, {adams}},
      {"the opponent's one line takes their count",
       {adams, jones},
       {{false, "", 101}},
       {adams, {1, false, "#12 Jones", 101, 12}}},
      {"the opponent without a line gets one named after them",
       {adams},
       {{false, "", 77}},
       {adams, {0, false, "Eagles", 77, 0}}},
      {"the opponent's count taken away", {adams, jones}, {{false, "", std::nullopt}}, {adams}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(withPitchChanges(c.stored, c.changes, "Eagles"), c.expected);
  }
  EXPECT_EQ(opponentPitcherName("   "), "Opponent");
}

// The column takes typing only where the pitch counts keep the figures; the
// plays' counts, and an opponent's total over several of their pitchers,
// are shown and never changed.
TEST(BoxScorePitches, CountsFromThePlaysOrOfSeveralOfTheirPitchersAreShownReadOnly) {
  struct {
    const char* what;
    bool fromPlays;
    bool countsRead;
    std::vector<pitcherLine> lines;
    bool oursTyped, theirsTyped;
    std::optional<std::uint16_t> theirs;
  } cases[] = {
      {"typed counts",
       false,
       true,
       {{true, "Baker, Bo", 87, 20, -1}, {false, "#12 Jones", 90, 25, -1}},
       true,
       true,
       90},
      {"two of theirs", false, true, {{false, "#12 Jones", 90, 25, -1}, {false, "Smith", 15, 4, -1}}, true, false, 105},
      {"the plays' counts",
       true,
       true,
       {{true, "Baker, Bo", 87, 20, 80}, {false, "opnt0010", 60, 18, 55}},
       false,
       false,
       60},
      {"no pitch counts read", false, false, {}, false, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gamePitching pitching;
    pitching.fromPlays = c.fromPlays;
    pitching.pitchers = c.lines;
    std::vector<sheetPlayer> players{{kAdams, {}, true, false, std::nullopt}, {kBaker, {}, true, true, std::nullopt}};
    const sheetPitches pitches = pitchesForSheet(pitching, c.countsRead, players);
    EXPECT_EQ(players[1].pitches,
              c.lines.empty() || !c.lines[0].ours ? std::nullopt : std::optional<std::uint16_t>(87));
    EXPECT_EQ(players[0].pitches, std::nullopt);
    EXPECT_EQ(pitches.theirs, c.theirs);
    boxScoreSheet sheet(scheduleItem("4/12/96", "Eagles", locHome, 0), {}, {}, players, pitches);
    EXPECT_EQ(sheet.pitchesTyped(boxSide::ours), c.oursTyped);
    EXPECT_EQ(sheet.pitchesTyped(boxSide::theirs), c.theirsTyped);
    sheet.setPitches(boxSide::ours, 0, 99);
    sheet.setPitches(boxSide::theirs, 0, 99);
    EXPECT_EQ(sheet.changed(), c.oursTyped);
    EXPECT_EQ(sheet.pitchChanges().size(), static_cast<std::size_t>(c.oursTyped + c.theirsTyped));
  }
}

class boxScorePitches : public boxScore {
 public:
  void SetUp() override {
    boxScore::SetUp();
    const rulesRead rules = readPitchRules("name Youth\nrest 1-20 0\nrest 21-35 1\nrest 36-50 2\ndaily-maximum 50\n");
    ASSERT_TRUE(rules.ok()) << rules.problem;
    pitchCountFile counts(dir.file("SLTM001.SLT"));
    ASSERT_EQ(counts.setRules(rules.rules), StoreResult::ok);
    // Adams (no pitcher on the roster, no pitching figures) has a count of
    // this game, and Baker one of another game.
    ASSERT_EQ(counts.setGameFigures(1, {{0, true, "Adams, Al", 30, 9}}), StoreResult::ok);
    ASSERT_EQ(counts.setGameFigures(2, {{0, true, "Baker, Bo", 40, 11}}), StoreResult::ok);
  }
  std::vector<enteredPitches> stored() {
    pitchCountFile counts(dir.file("SLTM001.SLT"));
    EXPECT_EQ(counts.read(), StoreResult::ok);
    return counts.getFigures();
  }
  std::string countBytes() const { return readBytes(dir.file("SLTM001.SLP")); }
  // A line of the grid's first 63 columns (up to W/L/S), right-trimmed.
  std::string gridLine(int line) {
    std::string text = screen.text(0, rowOf(line), 63);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
};

// Adams's count is shown (his row comes in for it) and, left as it is, kept;
// Baker's and the opponent's are typed and stored with the game's figures,
// and Baker's 62 is warned of as the Pitch Counts dialog warns.
TEST_F(boxScorePitches, typedCountsAreStoredBesideTheFiguresAndCountsNotTypedAreKept) {
  screen.pushCheck([&] {
    EXPECT_EQ(gridLine(7), "║ Pitching         IP   H   R  ER  BB  SO  WP  HB  BK  NP W/L/S");
    EXPECT_EQ(gridLine(8), "║ Adams, A.       0.0   0   0   0   0   0   0   0   0  30");
    EXPECT_EQ(gridLine(9), "║ Baker, B.");
    EXPECT_EQ(gridLine(10), "║ Totals          0.0   0   0   0   0   0   0   0   0  30");
  });
  screen.pushKeys({kbPgDn, kbDown, kbEnd, kbLeft});
  screen.pushText("62");
  screen.pushKey(kbHome);
  screen.pushText("3.0");
  screen.pushCheck([&] { EXPECT_EQ(gridLine(10), "║ Totals          3.0   0   0   0   0   0   0   0   0  92"); });
  screen.pushKey(kbF6);
  screen.pushKeys({kbPgDn, kbEnd});
  screen.pushText("104");
  screen.pushCommand(cmPressOK);
  EXPECT_EQ(run(), entryStored);
  EXPECT_EQ(stored(), (std::vector<enteredPitches>{{2, true, "Baker, Bo", 40, 11},
                                                   {1, true, "Adams, Al", 30, 9},
                                                   {1, true, "Baker, Bo", 62, 0},
                                                   {1, false, "Eagles", 104, 0}}));
  EXPECT_EQ(gameFile(dir.file(kGameName)).getPlayerRec(kBaker)->getStats()[ss::fullInnings], 3);
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>{"Stored.  Baker, Bo threw 62 pitches that day; the most is 50."});
  EXPECT_FALSE(std::filesystem::exists(dir.file("SLTM001.SLJ"))) << "the change's journal is gone";
}

// A count rubbed out with Backspace is taken away, not stored as 0.
TEST_F(boxScorePitches, aCountRubbedOutIsTakenAway) {
  screen.pushKeys({kbPgDn, kbEnd, kbLeft, kbBack, kbBack, kbTab});
  screen.pushCheck([&] { EXPECT_EQ(gridLine(10), "║ Totals          0.0   0   0   0   0   0   0   0   0"); });
  screen.pushCommand(cmPressOK);
  EXPECT_EQ(run(), entryStored);
  EXPECT_EQ(stored(), (std::vector<enteredPitches>{{2, true, "Baker, Bo", 40, 11}}));
}

// A game scored play by play shows the pitches of its plays: typing in the
// column changes nothing and nothing of the pitch counts is written.
TEST_F(boxScorePitches, thePlaysCountsAreShownAndCannotBeTyped) {
  writeBytes(eventFile::pathFor(dir.file(kGameName)),
             "id,T001G001\r\nversion,2\r\ninfo,visteam,Eagles\r\ninfo,hometeam,Cubs\r\n"
             "start,opnt0001,\"\",0,1,8\r\nstart,adama001,\"Al Adams\",1,1,1\r\n"
             "play,1,0,opnt0001,12,BCFX,S8\r\n");
  const std::string before = countBytes();
  screen.pushKeys({kbPgDn, kbEnd, kbLeft});
  screen.pushCheck([&] { EXPECT_EQ(gridLine(8), "║ Adams, A.       0.0   0   0   0   0   0   0   0   0   4"); });
  screen.pushText("9");
  screen.pushKey(kbBack);
  screen.pushCheck([&] { EXPECT_EQ(gridLine(8), "║ Adams, A.       0.0   0   0   0   0   0   0   0   0   4"); });
  screen.pushCommand(cmPressOK);
  EXPECT_EQ(run(), entryStored);
  EXPECT_EQ(countBytes(), before);
}

// The pitch counts are the second file of the store: when they cannot be
// written, the game file is put back too and one message says so.
TEST_F(boxScorePitches, aFailedWriteOfThePitchCountsStoresNeither) {
  const std::string gameBefore = gameBytes(), countsBefore = countBytes();
  screen.pushKeys({kbPgDn, kbDown, kbHome});
  screen.pushText("3.0");
  screen.pushKeys({kbEnd, kbLeft});
  screen.pushText("62");
  screen.pushCommand(cmPressOK);
  FailingFileOps ops;
  ScopedFileOps failing(ops);
  ops.failNth(FileCall::rename, 2);  // the game file's, then the pitch counts' step
  EXPECT_EQ(run(), entryNotStored);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to update pitch count information.  Check the disk."});
  EXPECT_EQ(gameBytes(), gameBefore);
  EXPECT_EQ(countBytes(), countsBefore);
  EXPECT_FALSE(std::filesystem::exists(dir.file("SLTM001.SLJ")));
}

}  // namespace
