#pragma once
// The game files of one team held in memory: the schedule scan reads each
// file once, keeps its bytes with its schedule item and score, and the season
// figures that follow parse those bytes (once) instead of opening the file
// again. So a report reads and examines each game file once.
//
// A figure from a file that has changed since it was read would be a wrong
// result, so a kept game is used only while all of these hold, and is read
// again otherwise:
//  - the program has not changed that file since it was read
//    (fileChanges.h: every save, creation and removal is noted, whichever
//    object made it; a change of one file forgets only that file);
//  - the file's identity (fileIdentity.h) is the one it had when read: it is
//    examined at the first use in each report, and at every use outside one;
//  - the file had already stood unchanged for settleTime when it was read.
//    File times come from a coarse clock, so a change made just after the read,
//    within the tick of the change before it, could leave every field of the
//    identity as it was. A file changed less than settleTime ago is therefore
//    read afresh by each report (and at each use outside one), and never kept
//    beyond it. What is read between two reports counts for the next one
//    when it begins at once (the batch form scans when it opens the team);
//    otherwise it is examined again, or read again when young.
// A file that cannot be read is never kept: its failure is shown at each use.
//
// At most maxBytes bytes of game files are kept, however many games there are;
// others are read at each use.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "records/scheduleItem.h"
#include "storage/fileIdentity.h"
#include "storage/gameFile.h"

class seasonCache {
 public:
  static constexpr std::uint64_t maxBytes = 2u << 20;
  // Longer than the two seconds of FAT's file times, the coarsest a data
  // directory is likely to sit on.
  static constexpr std::chrono::nanoseconds defaultSettleTime = std::chrono::seconds(3);
  // How soon after a read between reports the next report must begin for
  // the read to count for it unexamined.
  static constexpr std::chrono::nanoseconds betweenReportsWindow = std::chrono::seconds(1);

  // What the schedule scan needs of a game file.
  struct gameHead {
    scheduleItem item;
    gameScores scores{};
    bool impossibleValues = false;  // gameFile::impossibleValues
  };

  seasonCache();
  seasonCache(const seasonCache&) = delete;
  seasonCache& operator=(const seasonCache&) = delete;

  // The schedule item and score of the game file |path|, kept or read now
  // (silently); nullopt when the file cannot be read or holds no schedule
  // item.
  std::optional<gameHead> scan(const std::string& path);
  // The whole game of |path|, kept or read now; null when its file cannot be
  // read (after "Unable to access game information.  Check the disk."). The
  // image must not be changed; it stays valid for as long as the caller holds
  // it, whatever the cache does.
  std::shared_ptr<gameFile> game(const std::string& path);
  // The same, and the game is no longer kept (its bytes and records go with
  // the caller's last reference): for a run that uses each game once.
  std::shared_ptr<gameFile> take(const std::string& path);

  // A report runs between these (they nest): each kept file is examined once
  // in it, and a file too young to keep is read once in it.
  void beginReport();
  void endReport();

  // Forgets every kept game.
  void clear();
  // Forgets the game of |path|.
  void forget(const std::string& path);
  // How many games are kept beyond the report that read them (whole or as
  // bytes): those whose files had settled.
  std::size_t size();

  static std::chrono::nanoseconds settleTime();

 private:
  struct keptGame {
    fileIdentity identity;
    bool settled = false;
    std::uint64_t readInReport = 0;     // the report that read it (0: none)
    std::uint64_t checkedInReport = 0;  // the report that last examined it
    bool readBetweenReports = false;
    std::int64_t readAt = 0;            // the clock when the read began
    std::string bytes;                  // until parsed
    gameHead head;
    std::shared_ptr<gameFile> game;     // parsed at the first whole use
  };

  // Forgets the files the program changed since the last look.
  void forgetChanged();
  // The kept game of |path| if it may be used now (examining the file when
  // the rules above say so); null otherwise, and a game that may not be used
  // is forgotten.
  keptGame* usable(const std::string& path);
  // Reads |path| now and keeps it when the rules allow, else puts it in
  // |scratch|; null when it cannot be read or holds no schedule item.
  keptGame* readNow(const std::string& path, keptGame& scratch);
  bool inReport() const { return reportDepth > 0; }

  std::unordered_map<std::string, keptGame> games;
  std::uint64_t bytes = 0;
  std::uint64_t changesSeen;
  int reportDepth = 0;
  std::uint64_t report = 0;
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
