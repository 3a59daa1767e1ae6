// The command-line forms over pitch counts, on a real season imported from
// its event files: the pitch-counts export, who may pitch on a date, the
// check's findings under the team's rules, the figures typed for a game
// kept without plays, and the refusals of each form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "batch/batchCheck.h"
#include "batch/batchExport.h"
#include "batch/batchImport.h"
#include "batch/batchPitchers.h"
#include "storage/messageSink.h"
#include "storage/pitchCountFile.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

namespace fs = std::filesystem;

struct formRun {
  int status;
  std::string out, err;
};

formRun runForm(int (*form)(const std::vector<std::string>&, std::ostream&, std::ostream&),
                const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = form(args, out, err);
  return {status, out.str(), err.str()};
}

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
// one; a bad text is reported and the test goes on with whatever rules were read.
pitchRules rulesOf(const std::string& text) {
  rulesRead read = readPitchRules(text);
  EXPECT_TRUE(read.ok()) << read.problem;
  return read.rules;
}

// The rest bands follow one another without a gap from 1 to the daily maximum of 105, so each
// permitted count has its rest: 92 pitches fall in 76-105 and need 3 days.
const char* const varsityText =
    "name High school varsity\nrest 1-30 0\nrest 31-50 1\nrest 51-75 2\nrest 76-105 3\n"
    "daily-maximum 105\nfinish-batter yes\nconsecutive-days 2 1\n";

// The Dodgers' games of July 2020, imported from the event files.
class PitchFormsTest : public ::testing::Test {
 protected:
  // The members are built before this runs, so the import already writes into the scratch
  // directory. The files are passed in whatever order the directory gives them, while the tests
  // name games by number and so rely on the import to order them by date.
  void SetUp() override {
    const char* source = std::getenv("SCORELOFT_SOURCE_DIR");
    const fs::path events = fs::path(source != nullptr ? source : SCORELOFT_SOURCE_DIR) / "tests/scoring/data";
    std::vector<std::string> args = {"events", "--team", "Dodgers", "--code", "LAN", "--to", "2020-07-31"};
    for (const fs::directory_entry& entry : fs::directory_iterator(events))
      if (entry.path().extension() == ".EVN" || entry.path().extension() == ".EVA")
        args.push_back(entry.path().string());
    const formRun imported = runForm(runBatchImport, args);
    // A fatal failure here keeps the test's body from running, so no test goes on with a season
    // that was not imported.
    ASSERT_EQ(imported.status, 0) << imported.err;
  }

  // Writes the rules to disk beside the team file, where the forms run afterwards find them. A
  // second call replaces the rules of the first.
  void chooseRules(const std::string& text) {
    pitchCountFile counts(dir.file("SLTM001.SLT"));
    ASSERT_EQ(counts.setRules(rulesOf(text)), StoreResult::ok);
  }

  ScratchDir dir{"sl-pitches"};
  // The order of these members matters: each guard comes after the object it is given, so it is
  // built later and destroyed earlier.
  ScopedWorkingDir here{dir.path()};
  RecordingMessageSink messages;
  ScopedMessageSink sinkGuard{messages};
};

TEST_F(PitchFormsTest, TheExportHasAnOutingARowWithTheRestWhereRulesAreChosen) {
  const formRun plain = runForm(runBatchExport, {"pitch-counts", "--team", "Dodgers", "--to", "2020-07-24"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  // No rules are chosen yet, so the last two columns are empty but still present.
  EXPECT_EQ(plain.out,
            "Date,Game,Opponent,Pitcher,Pitches,BF,RestDays,EligibleOn\n"
            "2020-07-23,1,SFN,\"May, Dustin\",60,20,,\n"
            "2020-07-23,1,SFN,\"Ferguson, Caleb\",5,1,,\n"
            "2020-07-23,1,SFN,\"Baez, Pedro\",20,4,,\n"
            "2020-07-23,1,SFN,\"Kolarek, Adam\",14,5,,\n"
            "2020-07-23,1,SFN,\"Graterol, Brusdar\",9,3,,\n"
            "2020-07-24,2,SFN,\"Stripling, Ross\",92,25,,\n"
            "2020-07-24,2,SFN,\"McGee, Jake\",19,4,,\n"
            "2020-07-24,2,SFN,\"Floro, Dylan\",11,3,,\n");
  chooseRules(varsityText);
  const formRun both = runForm(runBatchExport, {"pitch-counts", "--team", "Dodgers", "--opponent", "--from",
                                                "2020-07-24", "--to", "2020-07-24"});
  ASSERT_EQ(both.status, 0) << both.err;
  // The pitcher may return on the day after the rest ends: 92 pitches on July 24 need 3 days, 25
  // to 27, so July 28; 19 pitches need none, so July 25. With --opponent a Team column appears and
  // the other side's pitchers are held to the same table. Their names have no comma and so no
  // quotes.
  EXPECT_EQ(both.out,
            "Date,Game,Opponent,Team,Pitcher,Pitches,BF,RestDays,EligibleOn\n"
            "2020-07-24,2,SFN,Dodgers,\"Stripling, Ross\",92,25,3,2020-07-28\n"
            "2020-07-24,2,SFN,Dodgers,\"McGee, Jake\",19,4,0,2020-07-25\n"
            "2020-07-24,2,SFN,Dodgers,\"Floro, Dylan\",11,3,0,2020-07-25\n"
            "2020-07-24,2,SFN,SFN,Tyler Anderson,38,11,1,2020-07-26\n"
            "2020-07-24,2,SFN,SFN,Rico Garcia,4,2,0,2020-07-25\n"
            "2020-07-24,2,SFN,SFN,Kevin Gausman,58,18,2,2020-07-27\n"
            "2020-07-24,2,SFN,SFN,Sam Coonrod,18,6,0,2020-07-25\n"
            "2020-07-24,2,SFN,SFN,Wandy Peralta,33,9,1,2020-07-26\n");
}

TEST_F(PitchFormsTest, WhoMayPitchOnADate) {
  chooseRules(varsityText);
  const formRun run = runForm(runBatchPitchers, {"--team", "Dodgers", "--on", "2020-07-27"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Looking back 3 days from July 27 reaches July 24, so outings of July 23 are not listed.
  // Floro's 9 pitches on July 25 would need no rest by the table, but he also pitched the day
  // before, and the consecutive-days rule gives him 1 day. Being eligible on July 27 itself counts
  // as available; Stripling, eligible on July 28, has to wait.
  EXPECT_EQ(run.out, R"(                              Pitcher Availability
                                    Dodgers
                                on Jul 27, 2020
                Rules: High school varsity, looking back 3 days

  Date          Opponent                    Pitches  Rest  Eligible on
  ------------  --------------------------  -------  ----  ------------
Alexander, Scott: available
  Jul 26, 2020  SFN                              18     0  Jul 27, 2020
Baez, Pedro: available
  Jul 26, 2020  SFN                              25     0  Jul 27, 2020
Floro, Dylan: available
  Jul 24, 2020  SFN                              11     0  Jul 25, 2020
  Jul 25, 2020  SFN                               9     1  Jul 27, 2020
Graterol, Brusdar: available
  Jul 26, 2020  SFN                               8     0  Jul 27, 2020
Jansen, Kenley: available
  Jul 26, 2020  SFN                              10     0  Jul 27, 2020
Kelly, Joe: available
  Jul 25, 2020  SFN                              17     0  Jul 26, 2020
Kolarek, Adam: available
  Jul 26, 2020  SFN                               9     0  Jul 27, 2020
McGee, Jake: available
  Jul 24, 2020  SFN                              19     0  Jul 25, 2020
  Jul 25, 2020  SFN                              21     1  Jul 27, 2020
Santana, Dennis: available
  Jul 25, 2020  SFN                              34     1  Jul 27, 2020
Stripling, Ross: available from Jul 28, 2020
  Jul 24, 2020  SFN                              92     3  Jul 28, 2020
Treinen, Blake: available
  Jul 25, 2020  SFN                               8     0  Jul 26, 2020
Urias, Julio: available from Jul 30, 2020
  Jul 26, 2020  SFN                              78     3  Jul 30, 2020
Wood, Alex: available from Jul 28, 2020
  Jul 25, 2020  SFN                              69     2  Jul 28, 2020
)");
  // Before the season nobody has pitched.
  const formRun early = runForm(runBatchPitchers, {"--team", "Dodgers", "--on", "2020-07-01"});
  // The window is worked out in the same way across the end of a month: 3 days before July 1 is
  // June 28.
  EXPECT_NE(early.out.find("No pitcher of the roster pitched from Jun 28, 2020 to Jul 1, 2020.\n"), std::string::npos)
      << early.out;
}

TEST_F(PitchFormsTest, TheCheckHoldsTheOutingsToTheTeamsRules) {
  // Big-league pitchers keep to a high-school table, not to one for
  // seven-year-olds.
  chooseRules(varsityText);
  EXPECT_EQ(runForm(runBatchCheck, {"--team", "Dodgers"}).out, "");
  chooseRules("name Youth ages 7-8\nrest 1-20 0\nrest 21-35 1\nrest 36-50 2\ndaily-maximum 50\n");
  const formRun run = runForm(runBatchCheck, {"--team", "Dodgers", "--to", "2020-07-25"});
  EXPECT_EQ(run.status, 1);
  // Only the counts above 50 are named. On July 25, for example, Wood's 69 is a finding while
  // Santana's 34 is not.
  EXPECT_EQ(run.out,
            "Game 1, Jul 23 SFN (Home): May, Dustin threw 60 pitches that day; the most is 50.\n"
            "Game 2, Jul 24 SFN (Home): Stripling, Ross threw 92 pitches that day; the most is 50.\n"
            "Game 3, Jul 25 SFN (Home): Wood, Alex threw 69 pitches that day; the most is 50.\n");
  // A game file that cannot be read, and one that is damaged, are named
  // once each and not checked (the one that cannot be read leaves the
  // schedule); the outings of the others are still held to the rules.
  writeBytes(dir.file("T001G001.SLG"), readBytes(dir.file("T001G001.SLG")) + "Junk\r\n");
  std::filesystem::remove(dir.file("T001G002.SLG"));
  // A directory under the game file's name cannot be read as a file by any user, whereas taking
  // away permissions would not stop a test run as root.
  std::filesystem::create_directory(dir.file("T001G002.SLG"));
  const formRun passed = runForm(runBatchCheck, {"--team", "Dodgers", "--to", "2020-07-25"});
  // Status 2 for the files that could not be checked wins over the 1 that the finding alone would
  // give.
  EXPECT_EQ(passed.status, 2);
  // Wood's game was game 3 above. It is game 2 now because the unreadable game has left the
  // schedule and the later ones move up. The damaged game keeps its number 1, but May's 60 pitches
  // in it are no longer reported.
  EXPECT_EQ(passed.out, "Game 2, Jul 25 SFN (Home): Wood, Alex threw 69 pitches that day; the most is 50.\n");
  EXPECT_EQ(passed.err,
            "scoreloft: T001G002.SLG: Unable to access game information.  Check the disk.\n"
            "scoreloft: T001G001.SLG: The game information is damaged.  Part of it could not be read.\n");
}

// A game without plays takes the figures the coach typed for it.
TEST_F(PitchFormsTest, AGameWithoutPlaysTakesTheTypedFigures) {
  // The plays must really be gone, or the export could take its counts from them and the typed
  // figures would go untested.
  ASSERT_EQ(std::remove(dir.file("T001G001.SLE").c_str()), 0);
  pitchCountFile counts(dir.file("SLTM001.SLT"));
  // The flag tells the sides apart: true is our pitcher, listed under Dodgers, and false the
  // opponent's, listed under SFN. An opponent's pitcher can be entered by a number alone.
  ASSERT_EQ(counts.setGameFigures(1, {{0, true, "Kershaw, Clayton", 88, 23}, {0, false, "#47", 71, 20}}),
            StoreResult::ok);
  const formRun run =
      runForm(runBatchExport, {"pitch-counts", "--team", "Dodgers", "--opponent", "--to", "2020-07-23"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Date,Game,Opponent,Team,Pitcher,Pitches,BF,RestDays,EligibleOn\n"
            "2020-07-23,1,SFN,Dodgers,\"Kershaw, Clayton\",88,23,,\n"
            "2020-07-23,1,SFN,SFN,#47,71,20,,\n");
}

TEST_F(PitchFormsTest, RefusalsOfTheForms) {
  const std::string tryHelp = "Try 'scoreloft --help'.\n";
  const std::string noRules = "The team has no pitching rules yet: choose them with Team > Pitching Rules.\n";
  // Status 2 is for a command line the form cannot take, and its message ends with the hint to the
  // help. Status 1 is for a proper request that the team's data cannot meet, without the hint.
  // February 30 has the right shape but is no day, and it is refused as a date although the team
  // has no rules either.
  const struct {
    int (*form)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      // The directory's only team needs no --team.
      {runBatchPitchers, {}, 1, "scoreloft: " + noRules},
      {runBatchPitchers,
       {"--team", "Dodgers", "--on", "2020-02-30"},
       2,
       "scoreloft: --on takes a date as YYYY-MM-DD, not \"2020-02-30\".\n" + tryHelp},
      {runBatchPitchers,
       {"--team", "Dodgers", "--game", "1"},
       2,
       "scoreloft: scoreloft pitchers does not take \"--game\".\n" + tryHelp},
      {runBatchPitchers, {"--team", "Dodgers"}, 1, "scoreloft: " + noRules},
      {runBatchPitchers, {"--team", "Cubs"}, 1, "scoreloft: There is no team named \"Cubs\" here.  Teams: Dodgers.\n"},
      {runBatchExport,
       {"games", "--team", "Dodgers", "--opponent"},
       2,
       "scoreloft: Only the pitch-counts export takes \"--opponent\".\n" + tryHelp},
  };
  // The expected message labels a wrong status, so a failure shows which row of the table it came
  // from.
  for (const auto& c : cases) {
    const formRun run = runForm(c.form, c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
  // A damaged pitch-count file is named and nothing is written.
  writeBytes(dir.file("SLTM001.SLP"), "not pitch counts\r\n");
  const formRun damaged = runForm(runBatchExport, {"pitch-counts", "--team", "Dodgers"});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.err, "scoreloft: SLTM001.SLP: The pitch count information is damaged.  It cannot be used.\n");
  // Not even the header row may be written, so a caller who saves the output does not take a
  // refused export for an empty one.
  EXPECT_EQ(damaged.out, "");
}

}  // namespace
