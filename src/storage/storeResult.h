#pragma once
// What a storage call that reads, writes, creates or removes data files did:
// the one result of the team file, the game files, the two directories and
// the report settings. The user has heard of every failure from storage
// itself (the message seam), so a caller only decides what to do next. A
// result left unread does not compile cleanly: the type is [[nodiscard]].

#include <iosfwd>

enum class [[nodiscard]] StoreResult{
    ok,          // done: every file the call had to change holds the change, or there was nothing to do
    failed,      // not done, or not in every file; the user has been shown why unless the call says otherwise
    namesTaken,  // not done: another player of the roster already has these names; nothing was shown
};

// "ok", "failed" or "namesTaken", for test failures and logs.
std::ostream& operator<<(std::ostream& os, StoreResult result);
