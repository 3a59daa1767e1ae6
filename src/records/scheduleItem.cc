#include "records/scheduleItem.h"

#include <cstdio>
#include <istream>
#include <ostream>

#include "records/textIo.h"
#include "records/validDate.h"
#include "records/yearWindow.h"

namespace {

const char* const kShortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// A damaged file may hold any month; it is shown as "???" rather than read
// past the end of the tables.
const char* shortMonth(int month) { return month >= 1 && month <= 12 ? kShortMonths[month - 1] : "???"; }
const char* longMonth(int month) { return month >= 1 && month <= 12 ? kLongMonths[month - 1] : "???"; }

std::string format(const char* pattern, int a) {
  char buf[16];
  std::snprintf(buf, sizeof buf, pattern, a);
  return buf;
}

}  // namespace

scheduleItem::scheduleItem(std::string_view date, std::string_view opponentName, std::uint16_t where,
                           std::uint16_t type)
    : opponent(cutText(opponentName, opponentMax)), location(where), gameType(type) {
  int m = 1, d = 1, y = 1;
  validDate(date, m, d, y);
  month = static_cast<std::int16_t>(m);
  day = static_cast<std::int16_t>(d);
  year = static_cast<std::int16_t>(y);
}

void scheduleItem::setOpponent(std::string_view text) { opponent = cutText(text, opponentMax); }

std::string scheduleItem::getDateOpntStr() const {
  std::string text = shortMonth(month);
  text += format("%3d", day);
  text += "  ";
  text += opponent;
  if (text.size() < 36) text.append(36 - text.size(), ' ');
  text += location == locHome ? " HOME" : location == locAway ? " AWAY" : " NEUTRAL";
  return cutText(text, descriptionMax);
}

std::string scheduleItem::getDateStr() const {
  return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string scheduleItem::getLDateStr() const {
  return std::string(longMonth(month)) + " " + std::to_string(day) + ", " + std::to_string(fullYear(year));
}

std::string scheduleItem::getSDateStr() const { return std::string(shortMonth(month)) + " " + format("%2d", day); }

void scheduleItem::write(std::ostream& out) const {
  out << month << ' ' << day << ' ' << year << kLineEnd << opponent << kLineEnd << location << ' '
      << gameType << kLineEnd;
}

bool scheduleItem::read(std::istream& in) {
  if (!(readSigned(in, month) && readSigned(in, day) && readSigned(in, year))) return false;
  skipLine(in);
  if (!readLine(in, opponent, opponentMax)) return false;
  if (!(readUnsigned(in, location) && readUnsigned(in, gameType))) return false;
  skipLine(in);
  return true;
}

bool isEarlier(const scheduleItem& a, const scheduleItem& b) {
  const int ya = fullYear(a.getYear()), yb = fullYear(b.getYear());
  if (ya != yb) return ya < yb;
  if (a.getMonth() != b.getMonth()) return a.getMonth() < b.getMonth();
  return a.getDay() < b.getDay();
}

bool operator==(const scheduleItem& a, const scheduleItem& b) {
  return a.getMonth() == b.getMonth() && a.getDay() == b.getDay() && a.getYear() == b.getYear() &&
         a.getOpponent() == b.getOpponent() && a.getLocation() == b.getLocation() &&
         a.getGameType() == b.getGameType();
}

std::ostream& operator<<(std::ostream& os, const scheduleItem& item) {
  return os << item.getDateStr() << " \"" << item.getOpponent() << "\" location " << item.getLocation()
            << " type " << item.getGameType();
}
