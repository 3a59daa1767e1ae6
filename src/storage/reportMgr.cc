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

void reportMgr::read() {
  // A file that cannot be read leaves the defaults, as a missing one does.
  std::string bytes;
  if (!readFileStart(path, maxFileBytes, bytes)) {
    if (errno == ENOENT) onDisk.rememberMissing();
    return;
  }
  onDisk.remember(bytes);
  std::istringstream in(std::move(bytes));
  readFrom(in);
}

void reportMgr::takeOverOtherChanges() {
  if (onDisk.matches(path)) return;
  std::string bytes;
  if (!readFileStart(path, maxFileBytes, bytes)) {
    if (errno == ENOENT)
      onDisk.rememberMissing();
    else
      onDisk.forget();
    return;
  }
  onDisk.remember(bytes);
  std::istringstream in(std::move(bytes));
  readFrom(in);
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
  return std::move(out).str();
}

int reportMgr::update(const std::function<void()>& change) {
  for (int round = 0; round < maxMerges; ++round) {
    takeOverOtherChanges();
    change();
    const std::string bytes = fileText();
    switch (rewriteOrReport(path, bytes, onDisk, writeFailedText, replaceFailedText)) {
      case RewriteResult::ok:
        onDisk.remember(bytes);
        return 0;
      case RewriteResult::changedElsewhere:
        continue;  // saved by another program in the meantime: take that over too
      case RewriteResult::writeFailed:
      case RewriteResult::replaceFailed:
        return 2;
    }
  }
  showMessage(writeFailedText, MessageKind::error, mbOK);
  return 2;
}

int reportMgr::write() {
  return update([] {});
}

int reportMgr::setGmRpt(const gameReport& record) { return update([&] { gmRpt = record; }); }
int reportMgr::setTSRpt(const TSReport& record) { return update([&] { tsRpt = record; }); }
int reportMgr::setTSGRpt(const TSGReport& record) { return update([&] { tsgRpt = record; }); }
int reportMgr::setPSRpt(const PSReport& record) { return update([&] { psRpt = record; }); }
int reportMgr::setRteRec(const ratingRecord& record) { return update([&] { rteRec = record; }); }
int reportMgr::setRosterRpt(const rosterReport& record) { return update([&] { rosterRpt = record; }); }
int reportMgr::setSchedRpt(const schedReport& record) { return update([&] { schedRpt = record; }); }
