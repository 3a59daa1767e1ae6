// Every form of the command line puts right what a program stopped in the
// middle of a change across the team's files left, before it reads the
// team: its output is that of the season as it was before the change, and
// the error stream tells of the undo once, ahead of anything else.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batchCheck.h"
#include "batch/batchExport.h"
#include "batch/batchReport.h"
#include "batch/batchWeb.h"
#include "reportFixture.h"
#include "storage/changeJournal.h"

namespace {

using batchForm = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

struct formCase {
  const char* name;
  batchForm form;
  std::vector<std::string> args;
};

struct formRun {
  int status;
  std::string out, err;
};

formRun runForm(const formCase& c) {
  std::ostringstream out, err;
  const int status = c.form(c.args, out, err);
  return {status, out.str(), err.str()};
}

const char* const kNotice =
    "scoreloft: ScoreLoft was stopped in the middle of a change (Remove Player \"Diaz, Al\" of \"Hawks\").  Every "
    "file it had "
    "changed has been put back as it was.\n";

TEST(SettledChange, EveryFormUndoesAStoppedChangeBeforeReadingAndSaysSoOnce) {
  reportFixture f;
  f.makeTeam("Hawks", 7, 0);
  f.addPlayer("Baker", "Bo", 7, 5, 9, 160, 1, posPitcher);
  f.addPlayer("Diaz", "Al", 9, 5, 10, 160, 1, posPitcher);
  f.addGame("04/02/26", "Westside", locAway, gameNonconference);
  f.setScore(true, {1, 0, 2}, {0, 1, 0});
  f.setStats("Diaz", "Al", {{statSlot::atBats, 3}, {statSlot::hits, 2}});
  f.current.reset();
  const std::string teamPath = f.directory() + "/SLTM001.SLT";
  const std::string gamePath = f.directory() + "/T001G001.SLG";
  const std::string teamBefore = readBytes(teamPath);
  const std::string gameBefore = readBytes(gamePath);

  // Remove Player "Diaz, Al" stopped once the game file had lost his
  // record and the team file his entry; his figures are gone from both.
  changeJournal journal;
  journal.description = "Remove Player \"Diaz, Al\" of \"Hawks\"";
  journalStep game, team;
  game.name = "T001G001.SLG";
  game.before = gameBefore;
  game.after = gameBefore.substr(0, gameBefore.find("Diaz\r\n"));
  team.name = "SLTM001.SLT";
  team.before = teamBefore;
  team.after = teamBefore.substr(0, teamBefore.find("Diaz\r\n"));
  ASSERT_NE(game.after, gameBefore);
  ASSERT_NE(team.after, teamBefore);
  journal.steps = {game, team};
  const std::string leftJournal = journalText(journal);
  const std::string journalPath = f.directory() + "/SLTM001.SLJ";

  const std::vector<formCase> cases = {
      {"report roster", runBatchReport, {"roster", "--team", "Hawks"}},
      {"report game", runBatchReport, {"game", "--team", "Hawks", "--game", "1"}},
      {"report season-players", runBatchReport, {"season-players", "--team", "Hawks"}},
      {"report player-season", runBatchReport, {"player-season", "--team", "Hawks", "--player", "Diaz, Al"}},
      {"report leaders", runBatchReport, {"leaders", "--team", "Hawks"}},
      {"check", runBatchCheck, {"--team", "Hawks"}},
      {"export players", runBatchExport, {"players", "--team", "Hawks"}},
      {"export player-games", runBatchExport, {"player-games", "--team", "Hawks"}},
      {"web", runBatchWeb, {"--team", "Hawks", "--out", "site"}},
  };
  for (const formCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(f.directory() + "/site");
    const formRun whole = runForm(c);
    std::filesystem::remove_all(f.directory() + "/site");
    writeBytes(gamePath, game.after);
    writeBytes(teamPath, team.after);
    writeBytes(journalPath, leftJournal);

    const formRun settled = runForm(c);
    EXPECT_EQ(settled.status, whole.status);
    EXPECT_EQ(settled.out, whole.out) << "the season as it was before the change";
    EXPECT_EQ(settled.err, kNotice + whole.err);
    EXPECT_EQ(readBytes(teamPath), teamBefore);
    EXPECT_EQ(readBytes(gamePath), gameBefore);
    EXPECT_FALSE(fileExists(journalPath));

    const formRun again = runForm(c);
    EXPECT_EQ(again.err.find("stopped in the middle"), std::string::npos) << "told once";
  }
}

}  // namespace
