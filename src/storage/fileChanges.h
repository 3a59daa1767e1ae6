#pragma once
// The changes this program makes to its data files. Every save and every
// creation of a team, game or settings file is noted (safeRewrite and
// createExclusive), and so is every game file the game directory deletes.
// Whatever keeps figures read from those files asks which files changed since
// it last looked and forgets what it read from them.

#include <cstdint>
#include <string>
#include <vector>

// How many changes have been noted so far.
std::uint64_t fileChangeCount();
// Notes a change of the file |path|; called before the change is made, so a
// save that fails half-way is noted too.
void noteFileChange(const std::string& path);
// Notes a change of files that are not named: whatever is kept must go.
void noteFileChange();

// The files changed since the count was |seen|, into |paths|. False when
// that cannot be told (a change of unnamed files, or more changes than are
// remembered): then everything kept must be forgotten.
bool filesChangedSince(std::uint64_t seen, std::vector<std::string>& paths);
