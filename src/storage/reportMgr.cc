#include "storage/reportMgr.h"

#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <vector>

#include "storage/fileOps.h"
#include "storage/messageSink.h"
#include "storage/rewriteOrReport.h"

namespace {

const char* const writeFailedText = "Unable to update report information.  Check the disk.";
const char* const replaceFailedText = "Error updating report information.  Check the disk.";

std::string currentDirectory() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE || buffer.size() > (1u << 20)) return ".";
    buffer.resize(buffer.size() * 2);
  }
  std::string dir = buffer.data();
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace

reportMgr::reportMgr() : reportMgr(currentDirectory()) {}

reportMgr::reportMgr(const std::string& directory) {
  path = directory;
  if (path.empty() || path.back() != '/') path += '/';
  path += fileName;
  read();
}

reportMgr::FileState reportMgr::load(std::string& bytes) const {
  // One byte over the limit tells a file too large to be one this program wrote.
  if (!readFileStart(path, maxFileBytes + 1, bytes)) return errno == ENOENT ? FileState::missing : FileState::unreadable;
  if (bytes.size() > maxFileBytes) {
    bytes.resize(maxFileBytes);
    return FileState::tooLarge;
  }
  return FileState::read;
}

void reportMgr::read() {
  // A file that cannot be read leaves the defaults, as a missing one does,
  // but is never replaced by a save (see takeOverOtherChanges).
  std::string bytes;
  switch (load(bytes)) {
    case FileState::missing:
      onDisk.rememberMissing();
      return;
    case FileState::unreadable:
      unreadable = true;
      return;
    case FileState::tooLarge: {
      // Only its start is read.
      unreadable = true;
      std::istringstream in(std::move(bytes));
      readFrom(in);
      return;
    }
    case FileState::read:
      break;
  }
  onDisk.remember(bytes);
  std::istringstream in(std::move(bytes));
  readFrom(in);
}

bool reportMgr::takeOverOtherChanges() {
  if (!unreadable && onDisk.matches(path)) return true;
  std::string bytes;
  switch (load(bytes)) {
    case FileState::missing:
      onDisk.rememberMissing();
      unreadable = false;
      return true;
    case FileState::unreadable:
    case FileState::tooLarge:
      onDisk.forget();
      unreadable = true;
      return false;
    case FileState::read:
      break;
  }
  onDisk.remember(bytes);
  unreadable = false;
  toldUnreadable = false;
  std::istringstream in(std::move(bytes));
  readFrom(in);
  return true;
}

void reportMgr::readFrom(std::istream& in) {
  // Lines in file order; each record reads its own line.
  gmRpt.read(in);
  tsgRpt.read(in);
  tsRpt.read(in);
  psRpt.read(in);
  rteRec.read(in);
  schedRpt.read(in);
  rosterRpt.read(in);
  // Files of earlier versions end here: the leaders keep their defaults.
  leadersRpt.read(in);
}

std::string reportMgr::fileText() const {
  std::ostringstream out;
  gmRpt.write(out);
  tsgRpt.write(out);
  tsRpt.write(out);
  psRpt.write(out);
  rteRec.write(out);
  schedRpt.write(out);
  rosterRpt.write(out);
  leadersRpt.write(out);
  return std::move(out).str();
}

StoreResult reportMgr::update(const std::function<void()>& change) {
  for (int round = 0; round < maxMerges; ++round) {
    if (!takeOverOtherChanges()) {
      // The file is there but cannot be read: replacing it would lose the
      // settings it holds. The new values serve this run only.
      change();
      if (!toldUnreadable) showMessage(writeFailedText, MessageKind::error, mbOK);
      toldUnreadable = true;
      return StoreResult::failed;
    }
    change();
    const std::string bytes = fileText();
    // The file already holds these bytes (takeOverOtherChanges has just
    // found it as last read or written): nothing to write.
    if (onDisk.remembers(bytes)) return StoreResult::ok;
    switch (rewriteOrReport(path, bytes, onDisk, writeFailedText, replaceFailedText)) {
      case RewriteResult::ok: onDisk.remember(bytes); return StoreResult::ok;
      case RewriteResult::changedElsewhere:
        continue;  // saved by another program in the meantime: take that over too
      case RewriteResult::writeFailed:
      case RewriteResult::replaceFailed:
      case RewriteResult::isLink: return StoreResult::failed;
    }
  }
  showMessage(writeFailedText, MessageKind::error, mbOK);
  return StoreResult::failed;
}

StoreResult reportMgr::write() {
  return update([] {});
}

StoreResult reportMgr::setGmRpt(const gameReport& record) {
  return update([&] { gmRpt = record; });
}
StoreResult reportMgr::setTSRpt(const TSReport& record) {
  return update([&] { tsRpt = record; });
}
StoreResult reportMgr::setTSGRpt(const TSGReport& record) {
  return update([&] { tsgRpt = record; });
}
StoreResult reportMgr::setPSRpt(const PSReport& record) {
  return update([&] { psRpt = record; });
}
StoreResult reportMgr::setRteRec(const ratingRecord& record) {
  return update([&] { rteRec = record; });
}
StoreResult reportMgr::setRosterRpt(const rosterReport& record) {
  return update([&] { rosterRpt = record; });
}
StoreResult reportMgr::setSchedRpt(const schedReport& record) {
  return update([&] { schedRpt = record; });
}
StoreResult reportMgr::setLeadersRpt(const leadersReport& record) {
  return update([&] { leadersRpt = record; });
}
