// A symbolic link planted in place of a team, game or settings file: the
// program may read through it, but a save never writes through it. The save
// is refused with a message that names the file, and both the link and the
// file it points to stay as they are.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/scheduleItem.h"
#include "storage/gameFile.h"
#include "storage/messageSink.h"
#include "storage/reportMgr.h"
#include "storage/safeRewrite.h"
#include "storage/slTmFile.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

const std::string cubs = "\xE0 0\r\n9 0\r\nCubs\r\nAdams\r\nAl\r\n1 0 4 6 1 190 3 1\r\n";

struct plantedCase {
  const char* name;    // the data file the link stands in for
  std::string target;  // what the file the link points to holds
  std::function<StoreResult(const ScratchDir& dir)> save;
};

}  // namespace

TEST(PlantedLinkTest, ASaveIsRefusedAndNeitherTheLinkNorItsTargetChanges) {
  playerList roster;
  roster.insert(playerNmGr("Adams", "Al", 4, 6, 1, 190, 3, 1));
  const std::string game = gameFile::newGameText(scheduleItem("04/05/26", "Central", 0, 0), roster);
  const std::vector<plantedCase> cases = {
      {"SLTM001.SLT", cubs,
       [](const ScratchDir&) {
         slTmFile team;
         if (team.openTeamFile("SLTM001.SLT") != StoreResult::ok) return StoreResult::namesTaken;
         return team.setTeamData("Cubs Again", 7, 0);
       }},
      {"T001G001.SLG", game,
       [](const ScratchDir& dir) {
         gameFile opened(dir.file("T001G001.SLG"));
         gameScores scores{};
         scores[scoreIndex::innings] = 7;
         return opened.setScores(scores);
       }},
      {"SLRPTS.RPT", "",
       [](const ScratchDir& dir) {
         reportMgr settings(dir.path());
         gameReport changed = settings.getGmRpt();
         changed[4] = 0;
         return settings.setGmRpt(changed);
       }},
  };
  for (const plantedCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir, elsewhere;
    ScopedWorkingDir here(dir.path());
    const std::string target = elsewhere.file("victim");
    // The settings case also covers a link that points at nothing yet.
    if (!c.target.empty()) writeBytes(target, c.target);
    ASSERT_EQ(::symlink(target.c_str(), dir.file(c.name).c_str()), 0);
    RecordingMessageSink messages;
    ScopedMessageSink guard(messages);

    EXPECT_EQ(c.save(dir), StoreResult::failed);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{std::string(c.name) + " is a symbolic link.  ScoreLoft does not save through "
                                                             "links, so nothing was saved."});
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file(c.name)));
    EXPECT_EQ(fileExists(target), !c.target.empty());
    EXPECT_EQ(readBytes(target), c.target);
    EXPECT_EQ(dir.names(), std::vector<std::string>{c.name});
  }
}

TEST(PlantedLinkTest, AReportCopyStillGoesWhereTheLinkPoints) {
  ScratchDir dir, elsewhere;
  const std::string target = elsewhere.file("victim");
  writeBytes(target, "theirs");
  ASSERT_EQ(::symlink(target.c_str(), dir.file("copy.txt").c_str()), 0);
  // A report copied to a name the user chose goes where the link points.
  EXPECT_EQ(safeRewrite(dir.file("copy.txt"), "report", nullptr, linkRule::writeTarget), RewriteResult::ok);
  EXPECT_EQ(readBytes(target), "report");
  EXPECT_EQ(safeRewrite(dir.file("copy.txt"), "again", nullptr, linkRule::refuse), RewriteResult::isLink);
  EXPECT_EQ(readBytes(target), "report");
}
