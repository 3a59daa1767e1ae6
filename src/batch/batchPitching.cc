#include "batch/batchPitching.h"

#include "pitching/seasonPitching.h"

const char* const kNoPitchingRules = "The team has no pitching rules yet: choose them with Team > Pitching Rules.";

bool readTeamPitching(batchTeam& opened, std::ostream& err, teamPitching& pitching, unreadGames games) {
  streamMessageSink sink(err);
  ScopedMessageSink guard(sink);
  pitching.counts = std::make_unique<pitchCountFile>(teamFilePath(opened.team));
  if (pitching.counts->read() != StoreResult::ok) return false;
  if (games == unreadGames::passedOver) {
    // The game directory names each game that cannot be read once, here or
    // when the caller comes to it.
    if (pitching.counts->getRules())
      static_cast<void>(
          readSeasonPitching(opened.team, *opened.games, *pitching.counts, pitching.season, seasonGames::letGo));
    return true;
  }
  return readSeasonPitching(opened.team, *opened.games, *pitching.counts, pitching.season) && !sink.failed;
}
