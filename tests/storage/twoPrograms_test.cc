// Two programs saving in one directory at the same time, as two processes:
// every save either succeeds or says that the other program changed the
// file; no change that was reported saved is lost; every file is whole at
// every moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "records/playerList.h"
#include "records/scheduleItem.h"
#include "storage/gameFile.h"
#include "storage/messageSink.h"
#include "storage/reportMgr.h"
#include "storage/slTmFile.h"
#include "storage/teamHeader.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

const char* const teamChanged =
    "The team information was changed by another program and has been read again.  Enter the change again.";
const char* const gameChanged =
    "The game information was changed by another program and has been read again.  Enter the change again.";

// How long the two programs save side by side, and at most how many rounds.
constexpr std::chrono::milliseconds saveTime{1500};
constexpr int maxRounds = 5000;
// How often a refused change of a shared file is entered again.
constexpr int maxAttempts = 5;

// What one program reports back when it is done.
struct report {
  bool ok = true;
  char problem[200] = {};
  int rounds = 0;
  int teamSaves = 0, teamRefusals = 0;
  int gameSaves = 0, gameRefusals = 0;
  std::uint16_t lastOwnScore = 0;
  std::uint16_t lastSetting = 0;
};

void fail(report& r, const std::string& what) {
  if (!r.ok) return;
  r.ok = false;
  std::strncpy(r.problem, what.c_str(), sizeof r.problem - 1);
}

std::string playerOf(int program) { return "Program" + std::to_string(program) + ", Kid"; }
std::string ownGame(int program) { return "T001G00" + std::to_string(program + 2) + ".SLG"; }

// Takes what |save| showed: nothing when it went through; when it failed,
// the other program's change and nothing else.
bool checkSave(report& r, RecordingMessageSink& messages, StoreResult result, const char* refusal, const char* what) {
  const std::vector<std::string> texts = messages.texts();
  messages.clear();
  if (result == StoreResult::ok && texts.empty()) return true;
  if (result != StoreResult::ok && refusal && texts == std::vector<std::string>{refusal}) return false;
  std::ostringstream gave;
  gave << what << " gave " << result << (texts.empty() ? "" : ": " + texts[0]);
  fail(r, gave.str());
  return false;
}

// One program's work, in the directory made current: each round it counts
// its own player's uniform number up in the shared team file, its own slot
// of the opponent figures up in the shared game, the score of a game of its
// own, and a report setting of its own.
report runProgram(int program, const std::string& directory, int startSignal) {
  report r;
  RecordingMessageSink messages;
  ScopedMessageSink sink(messages);
  if (::chdir(directory.c_str()) != 0) {
    fail(r, "cannot enter the directory");
    return r;
  }
  slTmFile team;
  if (team.openTeamFile("SLTM001.SLT") != StoreResult::ok) fail(r, "cannot open the team");
  gameFile shared("T001G001.SLG"), own(ownGame(program));
  reportMgr settings(directory);
  if (!r.ok || shared.needsRead() || own.needsRead()) {
    fail(r, "cannot read the files");
    return r;
  }
  char go;
  if (::read(startSignal, &go, 1) != 1) fail(r, "no start signal");

  const auto end = std::chrono::steady_clock::now() + saveTime;
  for (; r.ok && r.rounds < maxRounds && std::chrono::steady_clock::now() < end; ++r.rounds) {
    // A refused change is entered again at once, as the message asks, a few
    // times at most.
    for (int attempt = 0; r.ok && attempt < maxAttempts; ++attempt) {
      const playerNmGr* me = team.getPlayer(playerOf(program));
      if (me == nullptr) {
        fail(r, "own player lost");
        break;
      }
      auto counted = std::make_unique<playerNmGr>(*me);
      ++counted->uniformNumber;
      const playerName names = *me;
      if (checkSave(r, messages, team.editPlayerName(names, std::move(counted)), teamChanged, "team save")) {
        ++r.teamSaves;
        break;
      }
      ++r.teamRefusals;
    }

    for (int attempt = 0; r.ok && attempt < maxAttempts; ++attempt) {
      opntStatRecord slots = shared.getOpntRec().getStats();
      ++slots[program];
      opntRecord figures;
      figures.setOpntRecord(slots);
      if (checkSave(r, messages, shared.setOpntRec(figures), gameChanged, "shared game save")) {
        ++r.gameSaves;
        break;
      }
      ++r.gameRefusals;
    }

    gameScores score{};
    score[scoreIndex::innings] = 7;
    score[scoreIndex::teamScore] = static_cast<std::uint16_t>(r.rounds + 1);
    if (checkSave(r, messages, own.setScores(score), nullptr, "own game save")) r.lastOwnScore = score[scoreIndex::teamScore];

    const std::uint16_t value = static_cast<std::uint16_t>(r.rounds + 1);
    StoreResult saved;
    if (program == 0) {
      rosterReport words = settings.getRosterRpt();
      words[3] = value;
      saved = settings.setRosterRpt(words);
    } else {
      schedReport words = settings.getSchedRpt();
      words[3] = value;
      saved = settings.setSchedRpt(words);
    }
    if (checkSave(r, messages, saved, nullptr, "settings save")) r.lastSetting = value;
  }
  return r;
}

// Whether |bytes| are a whole file of its kind: read and written again they
// give the same bytes.
bool wholeTeam(const std::string& bytes) {
  std::istringstream in(bytes);
  teamHeader header;
  playerList roster;
  if (!readTeamHeader(in, header)) return false;
  roster.read(in);
  std::ostringstream out;
  writeTeamHeader(out, header);
  roster.write(out);
  return out.str() == bytes && roster.size() == 2;
}

bool wholeGame(gameFile& reader, const std::string& bytes) {
  reader.readFromText(bytes);
  return reader.fileText() == bytes;
}

bool wholeSettings(const std::string& bytes) {
  reportMgr settings("/nonexistent-settings-directory");
  std::istringstream in(bytes);
  settings.readFrom(in);
  return settings.fileText() == bytes;
}

}  // namespace

TEST(TwoPrograms, SavingSideBySideInOneDirectory) {
  ScratchDir dir;
  playerList roster;
  for (int program = 0; program < 2; ++program)
    roster.insert(playerNmGr("Program" + std::to_string(program), "Kid", 0, 5, 10, 150, 2, 1));
  {
    teamHeader header;
    header.innings = 7;
    header.teamName = "Cubs";
    std::ostringstream out;
    writeTeamHeader(out, header);
    roster.write(out);
    writeBytes(dir.file("SLTM001.SLT"), out.str());
  }
  for (const char* name : {"T001G001.SLG", "T001G002.SLG", "T001G003.SLG"}) {
    // Saved once, so that each file has the form every later save gives it.
    writeBytes(dir.file(name), gameFile::newGameText(scheduleItem("04/05/26", "Central", 0, 0), roster));
    ASSERT_EQ(gameFile(dir.file(name)).writeGame(), StoreResult::ok);
  }
  {
    reportMgr settings(dir.path());
    ASSERT_EQ(settings.write(), StoreResult::ok);
  }
  gameFile reader(dir.file("T001G001.SLG"));

  int start[2], results[2][2];
  ASSERT_EQ(::pipe(start), 0);
  pid_t children[2];
  for (int program = 0; program < 2; ++program) {
    ASSERT_EQ(::pipe(results[program]), 0);
    children[program] = ::fork();
    ASSERT_GE(children[program], 0);
    if (children[program] == 0) {
      ::alarm(60);  // a program that hangs ends the test instead of stalling it
      ::close(start[1]);
      report r = runProgram(program, dir.path(), start[0]);
      ssize_t written = ::write(results[program][1], &r, sizeof r);
      ::_exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    ::close(results[program][1]);
  }
  ::close(start[0]);
  ASSERT_EQ(::write(start[1], "gg", 2), 2);
  ::close(start[1]);

  // A third reader meanwhile: every file it reads is whole.
  int reads = 0, damaged = 0;
  std::string firstDamaged;
  int running = 2;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  int status[2] = {};
  while (running > 0 && std::chrono::steady_clock::now() < giveUp) {
    for (int program = 0; program < 2; ++program)
      if (children[program] > 0 && ::waitpid(children[program], &status[program], WNOHANG) == children[program]) {
        children[program] = 0;
        --running;
      }
    const struct {
      std::string name;
      bool whole;
    } seen[] = {{"SLTM001.SLT", wholeTeam(readBytes(dir.file("SLTM001.SLT")))},
                {"T001G001.SLG", wholeGame(reader, readBytes(dir.file("T001G001.SLG")))},
                {"T001G002.SLG", wholeGame(reader, readBytes(dir.file("T001G002.SLG")))},
                {"SLRPTS.RPT", wholeSettings(readBytes(dir.file("SLRPTS.RPT")))}};
    for (const auto& file : seen) {
      ++reads;
      if (file.whole) continue;
      if (damaged++ == 0) firstDamaged = file.name;
    }
  }
  for (pid_t& child : children)
    if (child > 0) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      ADD_FAILURE() << "a program did not finish";
    }
  EXPECT_EQ(damaged, 0) << "of " << reads << " reads; first in " << firstDamaged;

  report reports[2];
  for (int program = 0; program < 2; ++program) {
    SCOPED_TRACE("program " + std::to_string(program));
    EXPECT_TRUE(WIFEXITED(status[program]) && WEXITSTATUS(status[program]) == 0);
    ASSERT_EQ(::read(results[program][0], &reports[program], sizeof(report)),
              static_cast<ssize_t>(sizeof(report)));
    ::close(results[program][0]);
    const report& r = reports[program];
    EXPECT_TRUE(r.ok) << r.problem;
    EXPECT_GT(r.teamSaves, 0);
    EXPECT_GT(r.gameSaves, 0);
    std::cout << "program " << program << ": " << r.rounds << " rounds; team " << r.teamSaves << " saved, "
              << r.teamRefusals << " refused; shared game " << r.gameSaves << " saved, " << r.gameRefusals
              << " refused\n";
  }
  EXPECT_GT(reports[0].teamRefusals + reports[1].teamRefusals + reports[0].gameRefusals + reports[1].gameRefusals, 0)
      << "the two programs never met";

  // Every change reported saved is in the files, and nothing else is.
  RecordingMessageSink messages;
  ScopedMessageSink sink(messages);
  ScopedWorkingDir here(dir.path());
  slTmFile team;
  ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  gameFile shared(dir.file("T001G001.SLG"));
  reportMgr settings(dir.path());
  for (int program = 0; program < 2; ++program) {
    SCOPED_TRACE("program " + std::to_string(program));
    const playerNmGr* player = team.getPlayer(playerOf(program));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->uniformNumber, reports[program].teamSaves);
    EXPECT_EQ(shared.getOpntRec().getStats()[program], reports[program].gameSaves);
    gameFile own(dir.file(ownGame(program)));
    EXPECT_EQ(own.getTeamScore(), reports[program].lastOwnScore);
    EXPECT_EQ(own.getTeamScore(), reports[program].rounds) << "every save of a file of its own succeeded";
  }
  EXPECT_EQ(settings.getRosterRpt()[3], reports[0].lastSetting);
  EXPECT_EQ(settings.getSchedRpt()[3], reports[1].lastSetting);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLRPTS.RPT", "SLTM001.SLT", "T001G001.SLG", "T001G002.SLG",
                                                   "T001G003.SLG"}))
      << "no temporary file is left";
}
