#include "storage/seasonCache.h"

#include <sys/stat.h>

#include <vector>

#include "storage/fileChanges.h"
#include "storage/fileOps.h"
#include "storage/messageSink.h"

namespace {

std::chrono::nanoseconds settleTimeInUse = seasonCache::defaultSettleTime;

const char* const readFailedText = "Unable to access game information.  Check the disk.";

}  // namespace

seasonCache::seasonCache() : changesSeen(fileChangeCount()) {}

std::chrono::nanoseconds seasonCache::settleTime() { return settleTimeInUse; }

std::size_t seasonCache::size() {
  forgetChanged();
  std::size_t settled = 0;
  for (const auto& [path, kept] : games) settled += kept.settled ? 1 : 0;
  return settled;
}

void seasonCache::clear() {
  games.clear();
  bytes = 0;
}

void seasonCache::forget(const std::string& path) {
  auto kept = games.find(path);
  if (kept == games.end()) return;
  bytes -= kept->second.identity.size;
  games.erase(kept);
}

void seasonCache::beginReport() {
  if (reportDepth++ == 0) ++report;
}

void seasonCache::endReport() {
  if (reportDepth > 0) --reportDepth;
}

void seasonCache::forgetChanged() {
  if (fileChangeCount() == changesSeen) return;
  std::vector<std::string> changed;
  if (filesChangedSince(changesSeen, changed)) {
    for (const std::string& path : changed) forget(path);
  } else {
    clear();
  }
  changesSeen = fileChangeCount();
}

seasonCache::keptGame* seasonCache::usable(const std::string& path) {
  auto found = games.find(path);
  if (found == games.end()) return nullptr;
  keptGame& kept = found->second;
  if (inReport() && kept.checkedInReport == report) {
    if (!kept.readBetweenReports) return &kept;
    // Read before this report began: good for it only if it began at once.
    kept.readBetweenReports = false;
    if (currentFileOps().clockNow() - kept.readAt <= betweenReportsWindow.count()) return &kept;
    kept.checkedInReport = 0;
  }
  // A young file is read again by every report; an older one only when it
  // is no longer the file that was read.
  fileIdentity now;
  if (!kept.settled || !identifyFile(path, now) || !(now == kept.identity)) {
    forget(path);
    return nullptr;
  }
  if (inReport()) kept.checkedInReport = report;
  return &kept;
}

seasonCache::keptGame* seasonCache::readNow(const std::string& path, keptGame& scratch) {
  // Taken before the file is examined or read: any change made after this
  // moment gets a later status-change time than the file has now, unless the
  // file had changed within one clock tick of it (the settle rule).
  const std::int64_t readStart = currentFileOps().clockNow();
  keptGame read;
  struct ::stat info {};
  if (!readWholeFile(path, gameFile::maxFileBytes, read.bytes, &info)) return nullptr;
  if (!gameFile::readHead(read.bytes, read.head.item, read.head.scores)) return nullptr;
  read.head.impossibleValues = gameFile::impossibleValues(read.head.item, read.head.scores);
  identityFromStat(info, read.identity);
  read.settled = readStart - read.identity.changedAt() >= settleTimeInUse.count();
  // What is read between two reports counts for the report that follows (the
  // game directory is scanned when the team is opened, before its first
  // report begins).
  read.readInReport = read.checkedInReport = inReport() ? report : report + 1;
  read.readBetweenReports = !inReport();
  read.readAt = readStart;
  forget(path);
  if (bytes + read.identity.size <= maxBytes) {
    bytes += read.identity.size;
    return &(games[path] = std::move(read));
  }
  scratch = std::move(read);
  return &scratch;
}

std::optional<seasonCache::gameHead> seasonCache::scan(const std::string& path) {
  forgetChanged();
  keptGame scratch;
  keptGame* kept = usable(path);
  if (kept == nullptr) kept = readNow(path, scratch);
  if (kept == nullptr) return std::nullopt;
  return kept->head;
}

std::shared_ptr<gameFile> seasonCache::game(const std::string& path) {
  forgetChanged();
  keptGame scratch;
  keptGame* kept = usable(path);
  if (kept == nullptr) kept = readNow(path, scratch);
  if (kept == nullptr) {
    showFileMessage(path, readFailedText, MessageKind::error, mbOK);
    return nullptr;
  }
  if (!kept->game) {
    kept->game = std::make_shared<gameFile>(path, kept->bytes);
    std::string().swap(kept->bytes);
  }
  return kept->game;
}

std::shared_ptr<gameFile> seasonCache::take(const std::string& path) {
  std::shared_ptr<gameFile> taken = game(path);
  forget(path);
  return taken;
}

ScopedSettleTime::ScopedSettleTime(std::chrono::nanoseconds time) : previous(settleTimeInUse) {
  settleTimeInUse = time;
}

ScopedSettleTime::~ScopedSettleTime() { settleTimeInUse = previous; }
