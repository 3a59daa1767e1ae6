#pragma once
// A team with its roster and game files in a fresh directory that is the
// current directory while the fixture lives, written through the storage
// classes, for the report tests. Storage messages are recorded; a test
// can check that none was shown.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "records/statRecord.h"
#include "slotValues.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"
#include "storage/teamFileMgr.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

class reportFixture {
 public:
  reportFixture();
  ~reportFixture();
  reportFixture(const reportFixture&) = delete;
  reportFixture& operator=(const reportFixture&) = delete;

  const std::string& directory() const { return scratch.path(); }

  // Creates the team in the directory and opens it.
  void makeTeam(const std::string& name, std::uint16_t innings, std::uint16_t type);
  void addPlayer(const std::string& last, const std::string& first, std::uint16_t uniform,
                 std::uint16_t feet, std::uint16_t inches, std::int16_t weight,
                 std::uint16_t grade, std::uint16_t positions);
  // Adds a game (MM/DD/YY) and makes it the current one.
  gameFile& addGame(const std::string& date, const std::string& opponent, std::uint16_t location,
                    std::uint16_t gameType);
  // The score of the current game: runs per inning of both sides; the
  // finals are their sums.
  void setScore(bool teamBattedFirst, const std::vector<std::uint16_t>& teamRuns,
                const std::vector<std::uint16_t>& opponentRuns);
  void setStats(const std::string& last, const std::string& first, slotValues values);
  void setOpponent(slotValues values);

  slTmFile team;
  std::unique_ptr<gameFile> current;
  std::unique_ptr<gameFileMgr> games;
  RecordingMessageSink messages;

 private:
  ScratchDir scratch{"sl-reports"};
  ScopedWorkingDir here{scratch.path()};
  ScopedMessageSink sinkGuard{messages};
};
