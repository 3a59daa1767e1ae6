#pragma once
// The warnings that follow a store of pitch counts: where the outing of one
// of our pitchers in the game just stored breaks the team's pitching rules
// (over the daily maximum, or pitched before his rest was over), one
// warning a rule, "Stored.  " before the rule's sentence. The figures stay
// stored: the warning only tells. Shared by Enter > Pitch Counts and the
// box-score grid.

#include <cstdint>
#include <string>

class MessageSink;
class gameFileMgr;
class pitchCountFile;
class teamFile;

// Shows the warnings for `pitcher` ("Last, First") in game number `game` of
// `games`, by the rules and figures `counts` holds (read after the store);
// nothing when the team has chosen no rules.
void warnOfPitchRules(const teamFile& team, gameFileMgr& games, const pitchCountFile& counts, std::uint16_t game,
                      const std::string& pitcher, MessageSink& messages);
