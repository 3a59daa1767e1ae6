#include "seasonFiles.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "records/textIo.h"
#include "storage/messageSink.h"
#include "storage/safeRewrite.h"
#include "storage/teamHeader.h"

std::string teamFileText(const std::string& teamName, int innings, int teamType, const playerList& roster) {
  teamHeader header;
  header.innings = static_cast<std::uint16_t>(innings);
  header.teamType = static_cast<std::uint16_t>(teamType);
  header.teamName = cutText(teamName, 26);
  std::ostringstream out;
  writeTeamHeader(out, header);
  roster.write(out);
  return out.str();
}

std::string gameFileText(const scheduleItem& item, const gameScores& scores, const opntRecord& opponent,
                         const playerRecordList& records) {
  std::ostringstream out;
  item.write(out);
  for (std::uint16_t n : scores) out << n << ' ';
  out << kLineEnd;
  opponent.write(out);
  records.write(out);
  return out.str();
}

int saveSeasonFile(const std::string& path, const std::string& bytes) {
  switch (safeRewrite(path, bytes)) {
    case RewriteResult::ok:
      return 0;
    case RewriteResult::changedElsewhere:  // only a save given a baseline is refused so
    case RewriteResult::isLink:            // only a save that refuses links is refused so
    case RewriteResult::writeFailed:
      showMessage("Unable to write " + path + ".", MessageKind::error, mbOK);
      return 2;
    case RewriteResult::replaceFailed:
      showMessage("Unable to put " + path + " in place.", MessageKind::error, mbOK);
      return 2;
  }
  return 2;
}

std::string seasonGameFileName(int number) {
  std::string digits = std::to_string(number);
  return "T001G" + std::string(3 - std::min<std::size_t>(3, digits.size()), '0') + digits + ".SLG";
}
