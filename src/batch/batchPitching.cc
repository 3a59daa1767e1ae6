#include "batch/batchPitching.h"

#include "pitching/seasonPitching.h"

const char* const kNoPitchingRules = "The team has no pitching rules yet: choose them with Team > Pitching Rules.";

bool readTeamPitching(batchTeam& opened, std::ostream& err, teamPitching& pitching) {
  streamMessageSink sink(err);
  ScopedMessageSink guard(sink);
  pitching.counts = std::make_unique<pitchCountFile>(teamFilePath(opened.team));
  if (pitching.counts->read() != StoreResult::ok) return false;
  return readSeasonPitching(opened.team, *opened.games, *pitching.counts, pitching.season) && !sink.failed;
}
