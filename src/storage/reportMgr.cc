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
  if (!readFileStart(path, maxFileBytes, bytes)) return;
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

int reportMgr::write() {
  return rewriteOrReport(path, fileText(), writeFailedText, replaceFailedText);
}

int reportMgr::setGmRpt(const gameReport& record) { gmRpt = record; return write(); }
int reportMgr::setTSRpt(const TSReport& record) { tsRpt = record; return write(); }
int reportMgr::setTSGRpt(const TSGReport& record) { tsgRpt = record; return write(); }
int reportMgr::setPSRpt(const PSReport& record) { psRpt = record; return write(); }
int reportMgr::setRteRec(const ratingRecord& record) { rteRec = record; return write(); }
int reportMgr::setRosterRpt(const rosterReport& record) { rosterRpt = record; return write(); }
int reportMgr::setSchedRpt(const schedReport& record) { schedRpt = record; return write(); }
