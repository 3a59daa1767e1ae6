// A team in a scratch directory: the directory made the current one, the
// storage messages recorded, a team file object, the current game and the
// game directory of the opened team. Tests over real team and game files
// derive their fixtures from it (after ::testing::Test).
#pragma once

#include <memory>

#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

struct scratchTeam {
  // The game directory of the opened team, made at the first call (and
  // again after `games` is reset).
  gameFileMgr& gameDir() {
    if (!games) games = std::make_unique<gameFileMgr>(team.getDirectory(), team.getTeamFileName(), team, current);
    return *games;
  }

  ScratchDir dir;
  ScopedWorkingDir here{dir.path()};
  RecordingMessageSink messages;
  ScopedMessageSink sinkGuard{messages};
  slTmFile team;
  std::unique_ptr<gameFile> current;
  std::unique_ptr<gameFileMgr> games;
};
