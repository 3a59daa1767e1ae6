// The consistency check from the command line, on the sample season: it
// finds nothing there, and finds a fault planted through storage.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "batch/batchCheck.h"
#include "sampleSeason.h"
#include "seasonGen.h"
#include "storage/gameFile.h"
#include "support/scratchDir.h"

namespace {

struct checkRun {
  int status;
  std::string out, err;
};

// Runs in the current working directory, so a test enters the season's directory first.
checkRun check(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int status = runBatchCheck(args, out, err);
  return {status, out.str(), err.str()};
}

class SampleSeasonCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(makeSampleSeason(dir.path()), 0); }
  // One walk more in the opponent's batting of game 3 than our pitchers
  // allowed: the fault the check must find.
  void plantAWalk() {
    gameFile game(dir.file(seasonGameFileName(3)));
    opntStatRecord o = game.getOpntRec().getStats();
    o[opntSlot::opWalks] = static_cast<std::uint16_t>(o[opntSlot::opWalks] + 1);
    opntRecord changed;
    changed.setOpntRecord(o);
    ASSERT_EQ(game.setOpntRec(changed), StoreResult::ok);
  }
  ScratchDir dir;
};

TEST_F(SampleSeasonCheckTest, FindsNothingInTheSampleSeason) {
  ScopedWorkingDir here(dir.path());
  checkRun run = check({"--team", sampleTeamName});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST_F(SampleSeasonCheckTest, NamesThePlantedFaultAndItsGame) {
  plantAWalk();
  ScopedWorkingDir here(dir.path());
  checkRun all = check({"--team", sampleTeamName});
  EXPECT_EQ(all.status, 1);
  ASSERT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 1) << all.out;
  EXPECT_EQ(all.out.rfind("Game 3, Mar 3 Lincoln (Home): the opponent's batting has ", 0), 0u) << all.out;
  EXPECT_NE(all.out.find(" walks, our pitchers allowed "), std::string::npos) << all.out;
  // Game 3 of the schedule is that game; game 4 is sound.
  EXPECT_EQ(check({"--team", sampleTeamName, "--game", "3"}).out, all.out);
  EXPECT_EQ(check({"--team", sampleTeamName, "--game", "4"}).status, 0);
  // The splits narrow the games checked.
  EXPECT_EQ(check({"--team", sampleTeamName, "--at", "home", "--type", "nonconference"}).out, all.out);
  EXPECT_EQ(check({"--team", sampleTeamName, "--at", "away"}).status, 0);
  checkRun none = check({"--team", sampleTeamName, "--from", "2027-01-01"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "scoreloft: No game of the schedule matches the splits given.\n");
  // The only team of the directory need not be named.
  EXPECT_EQ(check({}).out, all.out);
}

// A game file that cannot be read is named, and every other game is still
// checked: the fault planted in game 3 is found, and the status says that
// not everything could be checked.
TEST_F(SampleSeasonCheckTest, AnUnreadableGameFileIsNamedAndTheOthersAreChecked) {
  plantAWalk();
  const std::string unreadable = seasonGameFileName(5), damaged = seasonGameFileName(9);
  std::filesystem::remove(dir.file(unreadable));
  std::filesystem::create_directory(dir.file(unreadable));
  writeBytes(dir.file(damaged), readBytes(dir.file(damaged)) + "Junk\r\n");
  ScopedWorkingDir here(dir.path());
  checkRun run = check({"--team", sampleTeamName});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "scoreloft: " + unreadable + ": Unable to access game information.  Check the disk.\n" +
                         "scoreloft: " + damaged +
                         ": The game information is damaged.  Part of it could not be read.\n");
  ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
  EXPECT_EQ(run.out.rfind("Game 3, Mar 3 Lincoln (Home): the opponent's batting has ", 0), 0u) << run.out;
}

TEST_F(SampleSeasonCheckTest, CannotRunSaysWhyWithStatusTwo) {
  ScopedWorkingDir here(dir.path());
  const std::string tryHelp = "Try 'scoreloft --help'.\n";
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--team", "Nobody"}, "scoreloft: There is no team named \"Nobody\" here.  Teams: Lakeside Loons.\n"},
      {{"--team", sampleTeamName, "--game", "30"}, "scoreloft: There is no game 30 in the schedule; it has 24.\n"},
      {{"--team"}, "scoreloft: --team needs a value.\n" + tryHelp},
      {{"--team", sampleTeamName, "--colour", "red"}, "scoreloft: The check does not take \"--colour\".\n" + tryHelp},
  };
  for (const auto& c : cases) {
    checkRun run = check(c.args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
