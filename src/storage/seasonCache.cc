#include "storage/seasonCache.h"

#include "storage/fileChanges.h"
#include "storage/fileOps.h"

namespace {

std::chrono::nanoseconds settleTimeInUse = seasonCache::defaultSettleTime;

}  // namespace

seasonCache::seasonCache() : changesSeen(fileChangeCount()) {}

std::chrono::nanoseconds seasonCache::settleTime() { return settleTimeInUse; }

std::size_t seasonCache::size() const { return fileChangeCount() == changesSeen ? games.size() : 0; }

void seasonCache::clear() {
  games.clear();
  bytes = 0;
}

std::shared_ptr<gameFile> seasonCache::game(const std::string& path) {
  if (fileChangeCount() != changesSeen) {
    clear();
    changesSeen = fileChangeCount();
  }

  // Taken before the file is examined or read: any change made after this
  // moment gets a later status-change time than the file has now, unless the
  // file had changed within one clock tick of it (the settle rule below).
  const std::int64_t readStart = currentFileOps().clockNow();
  fileIdentity before;
  const bool identified = identifyFile(path, before);

  auto kept = games.find(path);
  if (kept != games.end()) {
    if (identified && kept->second.identity == before) return kept->second.game;
    bytes -= kept->second.identity.size;
    games.erase(kept);
  }

  auto game = std::make_shared<gameFile>(path);
  if (game->needsRead()) return nullptr;

  fileIdentity after;
  const bool settled = readStart - before.changedAt() >= settleTimeInUse.count();
  if (identified && settled && identifyFile(path, after) && after == before && games.size() < maxGames &&
      bytes + before.size <= maxBytes) {
    games.emplace(path, keptGame{before, game});
    bytes += before.size;
  }
  return game;
}

ScopedSettleTime::ScopedSettleTime(std::chrono::nanoseconds time) : previous(settleTimeInUse) {
  settleTimeInUse = time;
}

ScopedSettleTime::~ScopedSettleTime() { settleTimeInUse = previous; }
