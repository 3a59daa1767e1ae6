#include "records/winLossRecord.h"

#include <ostream>

#include "records/scheduleItem.h"

namespace {

void add(wonLost& line, bool won) {
  std::uint16_t& n = won ? line.won : line.lost;
  n = static_cast<std::uint16_t>(n + 1);
}

std::ostream& operator<<(std::ostream& os, const wonLost& line) { return os << line.won << '-' << line.lost; }

}  // namespace

void winLossRecord::count(std::uint16_t gameType, bool won) {
  add(season, won);
  switch (gameType) {
    case gameConference: add(conference, won); break;
    case gameNonconference: add(nonconference, won); break;
    case gameTournament: add(tournament, won); break;
    default: break;
  }
}

std::ostream& operator<<(std::ostream& os, const winLossRecord& r) {
  return os << "conference " << r.conference << ", nonconference " << r.nonconference << ", tournament " << r.tournament
            << ", season " << r.season;
}
