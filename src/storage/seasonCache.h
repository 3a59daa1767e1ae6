#pragma once
// The game files of one team held in memory between the season computations
// of the game directory, so that a report does not read and parse every game
// file again for each figure it needs.
//
// A figure from a file that has changed since it was read would be a wrong
// result, so a kept game is used only while all of these hold, and is read
// again otherwise:
//  - the program has changed no data file since the game was read
//    (fileChanges.h: every save and creation counts, whichever object made it);
//  - the file's identity (fileIdentity.h) is the one it had when read;
//  - the file had already stood unchanged for settleTime when it was read.
//    File times come from a coarse clock, so a change made just after the read,
//    within the tick of the change before it, could leave every field of the
//    identity as it was. A file changed less than settleTime ago is therefore
//    read afresh at each use until it has settled, and only then kept.
// A file that cannot be read is never kept: its failure is shown at each use.
//
// At most maxGames games and maxBytes bytes of game files are kept; others
// are read at each use.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "storage/fileIdentity.h"
#include "storage/gameFile.h"

class seasonCache {
 public:
  static constexpr std::size_t maxGames = 40;
  static constexpr std::uint64_t maxBytes = 2u << 20;
  // Longer than the two seconds of FAT's file times, the coarsest a data
  // directory is likely to sit on.
  static constexpr std::chrono::nanoseconds defaultSettleTime = std::chrono::seconds(3);

  seasonCache();
  seasonCache(const seasonCache&) = delete;
  seasonCache& operator=(const seasonCache&) = delete;

  // The game of |path|, kept or read now; null when its file cannot be read
  // (gameFile has shown its message). The image must not be changed; it
  // stays valid for as long as the caller holds it, whatever the cache does.
  std::shared_ptr<gameFile> game(const std::string& path);
  // Forgets every kept game.
  void clear();
  // How many games are kept (none once the program has changed a data file).
  std::size_t size() const;

  static std::chrono::nanoseconds settleTime();

 private:
  struct keptGame {
    fileIdentity identity;
    std::shared_ptr<gameFile> game;
  };

  std::unordered_map<std::string, keptGame> games;
  std::uint64_t bytes = 0;
  std::uint64_t changesSeen;
};

// Sets how long a file must have stood unchanged before its game is kept, for
// the lifetime of the guard (tests use zero to keep every game at once).
class ScopedSettleTime {
 public:
  explicit ScopedSettleTime(std::chrono::nanoseconds time);
  ~ScopedSettleTime();
  ScopedSettleTime(const ScopedSettleTime&) = delete;
  ScopedSettleTime& operator=(const ScopedSettleTime&) = delete;

 private:
  std::chrono::nanoseconds previous;
};
