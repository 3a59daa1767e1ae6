#pragma once
// The read of one of a team's small side files (a game's plays, the team's
// pitch counts): a file that may be missing, read whole, parsed by its
// owner, and remembered as the baseline its next save must still find.

#include <cstddef>
#include <functional>
#include <string>

#include "storage/storeResult.h"

class fileBaseline;

struct sideFileTexts {
  const char* unreadable;  // shown when the file cannot be read
  const char* damaged;     // shown when `parse` refuses its bytes
};

// Reads `path` (at most `maxBytes`) and hands its bytes to `parse`. Ok with
// `present` false when there is no such file (its absence remembered in
// `onDisk`), ok with `present` true once parsed (the bytes remembered);
// failed after the message of `texts` when it cannot be read or `parse`
// refuses it (`onDisk` then forgets the file). `parse` leaves its image
// empty when it refuses.
[[nodiscard]] StoreResult readSideFile(const std::string& path, std::size_t maxBytes, fileBaseline& onDisk,
                                       sideFileTexts texts, const std::function<bool(const std::string&)>& parse,
                                       bool& present);
