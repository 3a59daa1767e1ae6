// The start of the forms over a whole season, the check and the exports:
// a malformed command line, a team that is not named among several or not
// there, and a game file that cannot be read each end the form before it
// writes anything, with the reason on the error stream and the form's own
// status (the check, which goes on past an unreadable game, has no other
// game to check here).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batchCheck.h"
#include "batch/batchExport.h"
#include "reportFixture.h"

namespace {

using batchForm = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;

struct startCase {
  const char* name;
  batchForm form;
  std::vector<std::string> args;
  int status;
  std::string err;  // the whole error stream
};

void expectRefused(const startCase& c) {
  SCOPED_TRACE(c.name);
  std::ostringstream out, err;
  EXPECT_EQ(c.form(c.args, out, err), c.status);
  EXPECT_EQ(err.str(), c.err);
  EXPECT_EQ(out.str(), "");
}

TEST(SeasonForms, AFormThatCannotStartSaysWhyAndWritesNothing) {
  reportFixture f;
  f.makeTeam("Hawks", 9, 0);
  f.addPlayer("Diaz", "Al", 9, 5, 10, 160, 1, posPitcher);
  f.addGame("05/02/26", "Westside", locAway, gameNonconference);
  const std::string gamePath = f.games->getDFList().front().path;
  f.current.reset();

  f.makeTeam("Owls", 7, 0);  // a second team: the team must be named
  const std::string tryHelp = "Try 'scoreloft --help'.\n";
  const std::string nameIt = "scoreloft: Name the team with --team.  Teams: Hawks, Owls.\n" + tryHelp;
  const std::string noLions = "scoreloft: There is no team named \"Lions\" here.  Teams: Hawks, Owls.\n";
  const std::vector<startCase> cases = {
      {"check without a team", runBatchCheck, {}, 2, nameIt},
      {"export without a team", runBatchExport, {"games"}, 2, nameIt},
      {"export of nothing named",
       runBatchExport,
       {},
       2,
       "scoreloft: Name what to export: players, games, player-games or pitch-counts.\n" + tryHelp},
      {"check of another team", runBatchCheck, {"--team", "Lions"}, 2, noLions},
      {"export of another team", runBatchExport, {"players", "--team", "Lions"}, 1, noLions},
  };
  for (const startCase& c : cases) expectRefused(c);

  // A game file larger than any game file cannot be read, though its
  // schedule item still can.
  {
    std::ofstream grow(gamePath, std::ios::binary | std::ios::app);
    grow << std::string(gameFile::maxFileBytes, 'x');
  }
  const std::string unreadableGame = "scoreloft: T001G001.SLG: Unable to access game information.  Check the disk.\n";
  expectRefused({"check of an unreadable game", runBatchCheck, {"--team", "Hawks"}, 2, unreadableGame});
  expectRefused({"export of an unreadable game", runBatchExport, {"games", "--team", "Hawks"}, 1, unreadableGame});
}

}  // namespace
