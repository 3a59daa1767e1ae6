#pragma once
// Which of a player's 53 figures the replay of a game's plays gives, and
// how they join the figures a coach typed for the same game: the figures
// the notation cannot know (quality at bats, advanced runner, heads-up
// running, failure to slide, missed signal, mental mistakes, double-play
// breakups, outstanding plays, failure to back up, missed cutoff) stay as
// typed; every other slot is the replay's.

#include <cstddef>

#include "records/statRecord.h"

// Whether the replay gives the slot.
bool replayGivesSlot(std::size_t slot);

// The typed record with every slot the replay gives taken from `replayed`.
statRecord mergeReplayed(const statRecord& typed, const statRecord& replayed);
