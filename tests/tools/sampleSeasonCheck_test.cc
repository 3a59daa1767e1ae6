// The consistency check from the command line, on the sample season: it
// finds nothing there, and finds a fault planted through storage.
#include <gtest/gtest.h>

#include <algorithm>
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

checkRun check(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int status = runBatchCheck(args, out, err);
  return {status, out.str(), err.str()};
}

class SampleSeasonCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(makeSampleSeason(dir.path()), 0); }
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
  {
    gameFile game(dir.file(seasonGameFileName(3)));
    opntStatRecord o = game.getOpntRec().getStats();
    o[opntSlot::opWalks] = static_cast<std::uint16_t>(o[opntSlot::opWalks] + 1);
    opntRecord changed;
    changed.setOpntRecord(o);
    ASSERT_EQ(game.setOpntRec(changed), StoreResult::ok);
  }
  ScopedWorkingDir here(dir.path());
  checkRun all = check({"--team", sampleTeamName});
  EXPECT_EQ(all.status, 1);
  ASSERT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 1) << all.out;
  EXPECT_EQ(all.out.rfind("Mar 3 Lincoln (Home): the opponent's batting has ", 0), 0u) << all.out;
  EXPECT_NE(all.out.find(" walks, our pitchers allowed "), std::string::npos) << all.out;
  // Game 3 of the schedule is that game; game 4 is sound.
  EXPECT_EQ(check({"--team", sampleTeamName, "--game", "3"}).out, all.out);
  EXPECT_EQ(check({"--team", sampleTeamName, "--game", "4"}).status, 0);
  // The splits narrow the games checked.
  EXPECT_EQ(check({"--team", sampleTeamName, "--at", "home", "--type", "nonconference"}).out, all.out);
  EXPECT_EQ(check({"--team", sampleTeamName, "--at", "away"}).status, 0);
  checkRun none = check({"--team", sampleTeamName, "--from", "2027-01-01"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "No game of the schedule matches the splits given.\n");
}

TEST_F(SampleSeasonCheckTest, CannotRunSaysWhyWithStatusTwo) {
  ScopedWorkingDir here(dir.path());
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--team", "Nobody"}, "There is no team named \"Nobody\" here.  Teams: Lakeside Loons.\n"},
      {{"--team", sampleTeamName, "--game", "30"}, "There is no game 30 in the schedule; it has 24.\n"},
      {{"--team"}, "--team needs a value.\n"},
      {{"--team", sampleTeamName, "--colour", "red"},
       "The check does not take \"--colour\".\n"},
      {{}, "Name the team with --team.\n"},
  };
  for (const auto& c : cases) {
    checkRun run = check(c.args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
