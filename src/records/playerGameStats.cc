#include "records/playerGameStats.h"

#include <ostream>

#include "records/textIo.h"

playerGameStats::playerGameStats(std::string_view opponentName, const playerRecord& record)
    : name(cutText(opponentName, nameMax)), stats(record.getStats()) {}

void playerGameStats::setName(std::string_view text) { name = cutText(text, nameMax); }

std::ostream& operator<<(std::ostream& os, const playerGameStats& line) {
  os << '"' << line.getName() << "\" ";
  return printStatRecord(os, line.getStats());
}
