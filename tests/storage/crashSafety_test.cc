// A process that is killed at any moment while saving never leaves a
// damaged file: each file holds the last save that completed or the one
// being made when the process died, byte for byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <random>
#include <sstream>

#include "records/playerList.h"
#include "records/scheduleItem.h"
#include "storage/gameFile.h"
#include "storage/reportMgr.h"
#include "storage/safeRewrite.h"
#include "storage/slTmFile.h"
#include "storage/teamHeader.h"
#include "support/scratchDir.h"

namespace {

gameScores scoresFor(unsigned version) {
  gameScores s{};
  s[scoreIndex::innings] = 9;
  s[scoreIndex::teamScore] = static_cast<std::uint16_t>(version);
  return s;
}

gameReport gameReportFor(unsigned version) {
  gameReport r;
  r[4] = static_cast<std::uint16_t>(version);
  return r;
}

// |text| with its line number |index| (0-based, CR LF ends) replaced.
std::string withLine(const std::string& text, std::size_t index, const std::string& line) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < index; ++i) start = text.find("\r\n", start) + 2;
  std::size_t end = text.find("\r\n", start);
  return text.substr(0, start) + line + text.substr(end);
}

std::string scoreLineFor(unsigned version) {
  std::string line;
  for (std::uint16_t n : scoresFor(version)) line += std::to_string(n) + " ";
  return line;
}

std::string teamNameFor(unsigned version) { return "Team " + std::to_string(version); }

std::string gameReportLineFor(unsigned version) {
  std::ostringstream out;
  gameReportFor(version).write(out);
  std::string line = out.str();
  return line.substr(0, line.size() - 2);
}

// Which version |bytes| is, among the versions near |around|; -1 if none.
long versionOf(const std::string& bytes, const std::string& base, std::size_t line,
               std::string (*lineFor)(unsigned), unsigned around) {
  for (unsigned v = around; v <= around + 1; ++v)
    if (bytes == withLine(base, line, lineFor(v))) return v;
  return -1;
}

}  // namespace

TEST(CrashSafetyTest, KilledWhileSavingLeavesTheLastOrThePreviousSave) {
  ScratchDir dir;
  const std::string gamePath = dir.file("T001G001.SLG");
  playerList roster;
  for (int i = 0; i < 40; ++i)
    roster.insert(playerNmGr("Player" + std::to_string(i), "First", i, 5, 10, 170, 2, 1));
  ASSERT_EQ(createExclusive(gamePath, gameFile::newGameText(scheduleItem("04/05/26", "Central", 0, 0), roster)),
            CreateResult::created);
  const std::string teamPath = dir.file("SLTM001.SLT");
  {
    teamHeader header;
    header.innings = 7;
    header.teamName = teamNameFor(0);
    std::ostringstream out;
    writeTeamHeader(out, header);
    roster.write(out);
    ASSERT_EQ(createExclusive(teamPath, out.str()), CreateResult::created);
  }
  {
    gameFile game(gamePath);
    ASSERT_EQ(game.setScores(scoresFor(0)), StoreResult::ok);
    reportMgr settings(dir.path());
    ASSERT_EQ(settings.setGmRpt(gameReportFor(0)), StoreResult::ok);
  }
  const std::string gameBase = readBytes(gamePath);
  const std::string settingsBase = readBytes(dir.file("SLRPTS.RPT"));
  const std::string teamBase = readBytes(teamPath);

  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> delayMicros(0, 4000);
  unsigned version = 0;  // the version both files hold now
  int killedMidway = 0;
  for (int round = 0; round < 300; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      if (::chdir(dir.path().c_str()) != 0) ::_exit(1);
      slTmFile team;
      if (team.openTeamFile("SLTM001.SLT") != StoreResult::ok) ::_exit(1);
      gameFile game(gamePath);
      reportMgr settings(dir.path());
      for (unsigned v = version + 1; v < version + 100000; ++v) {
        if (game.setScores(scoresFor(v)) != StoreResult::ok || settings.setGmRpt(gameReportFor(v)) != StoreResult::ok ||
            team.setTeamData(teamNameFor(v), 7, 0) != StoreResult::ok)
          ::_exit(1);
        if (::write(pipeEnds[1], &v, sizeof v) != sizeof v) ::_exit(1);
      }
      ::_exit(0);
    }
    ::close(pipeEnds[1]);
    // Mostly within the first saves; every tenth round later, so that saves
    // complete even on a loaded machine.
    ::usleep(static_cast<useconds_t>(round % 10 == 9 ? 20000 : delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself in round " << round;

    unsigned last = version, reported;
    while (::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) last = reported;
    ::close(pipeEnds[0]);

    long gameVersion = versionOf(readBytes(gamePath), gameBase, 3, scoreLineFor, last);
    long settingsVersion = versionOf(readBytes(dir.file("SLRPTS.RPT")), settingsBase, 0, gameReportLineFor, last);
    ASSERT_NE(gameVersion, -1) << "game file damaged in round " << round << ", last save " << last;
    ASSERT_NE(settingsVersion, -1) << "settings file damaged in round " << round << ", last save " << last;
    long teamVersion = versionOf(readBytes(teamPath), teamBase, 2, teamNameFor, last);
    ASSERT_NE(teamVersion, -1) << "team file damaged in round " << round << ", last save " << last;
    if (gameVersion != settingsVersion || gameVersion != teamVersion) ++killedMidway;
    // All files hold the same version again before the next round.
    version = static_cast<unsigned>(gameVersion);
    if (settingsVersion != gameVersion) {
      reportMgr settings(dir.path());
      ASSERT_EQ(settings.setGmRpt(gameReportFor(version)), StoreResult::ok);
    }
    if (teamVersion != gameVersion) {
      std::string bytes = withLine(teamBase, 2, teamNameFor(version));
      ASSERT_EQ(safeRewrite(teamPath, bytes), RewriteResult::ok);
    }
    ASSERT_LT(version, 60000u);
  }
  EXPECT_GT(version, 0u) << "no save ever completed: the kills came too early";
  // Whatever temporary files the kills left are gone after the next save.
  gameFile game(gamePath);
  ASSERT_EQ(game.setScores(scoresFor(version)), StoreResult::ok);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLRPTS.RPT", "SLTM001.SLT", "T001G001.SLG"}));
  std::cout << "saves completed: " << version << ", killed between the files: " << killedMidway << "\n";
}
