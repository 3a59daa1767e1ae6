#pragma once
// A count of the changes this program makes to its data files. Every save and
// every creation of a team, game or settings file counts one (safeRewrite and
// createExclusive), and so does every game file the game directory deletes.
// Whatever keeps figures read from those files compares the count with the
// one it saw and forgets them when it has moved on.

#include <cstdint>

std::uint64_t fileChangeCount();
// Counts a change; called before the change is made, so a save that fails
// half-way is counted too.
void noteFileChange();
