#include "batch/gameSplits.h"

#include "batch/nameMatch.h"
#include "records/yearWindow.h"

namespace {

long dayNumber(int year, int month, int day) { return year * 10000L + month * 100L + day; }

// YYYY-MM-DD of a real calendar day.
std::optional<long> isoDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int parts[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
  for (int p = 0; p < 3; ++p)
    for (std::size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      parts[p] = parts[p] * 10 + (text[i] - '0');
    }
  const int year = parts[0], month = parts[1], day = parts[2];
  if (month < 1 || month > 12 || day < 1) return std::nullopt;
  static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (day > monthDays[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
  return dayNumber(year, month, day);
}

struct word {
  const char* text;
  unsigned bit;
};
const word kLocations[] = {{"home", 1u << locHome}, {"away", 1u << locAway}, {"neutral", 1u << locNeutral}};
const word kTypes[] = {{"conference", 1u << gameConference},
                       {"nonconference", 1u << gameNonconference},
                       {"tournament", 1u << gameTournament}};

template <std::size_t n>
bool takeWord(const word (&words)[n], const std::string& flag, const std::string& value, unsigned& bits,
              std::string& problem) {
  for (const word& w : words)
    if (sameLetters(value, w.text)) {
      bits |= w.bit;
      return true;
    }
  problem = flag + " takes ";
  for (std::size_t i = 0; i < n; ++i) problem += std::string(i == 0 ? "" : i + 1 == n ? " or " : ", ") + words[i].text;
  problem += ", not \"" + value + "\".";
  return false;
}

}  // namespace

bool gameSplits::matches(const scheduleItem& item) const {
  const long day = dayNumber(fullYear(item.getYear()), item.getMonth(), item.getDay());
  if (from && day < *from) return false;
  if (to && day > *to) return false;
  if (locations && !(item.getLocation() < 16 && (locations & (1u << item.getLocation())))) return false;
  if (types && !(item.getGameType() < 16 && (types & (1u << item.getGameType())))) return false;
  return true;
}

bool isSplitOption(const std::string& flag) {
  return flag == "--from" || flag == "--to" || flag == "--at" || flag == "--type";
}

bool takeSplitOption(const std::string& flag, const std::string& value, gameSplits& splits, std::string& problem) {
  if (flag == "--at") return takeWord(kLocations, flag, value, splits.locations, problem);
  if (flag == "--type") return takeWord(kTypes, flag, value, splits.types, problem);
  std::optional<long>& date = flag == "--from" ? splits.from : splits.to;
  if (date) {
    problem = flag + " is given twice.";
    return false;
  }
  date = isoDate(value);
  if (!date) {
    problem = flag + " takes a date as YYYY-MM-DD, not \"" + value + "\".";
    return false;
  }
  return true;
}

void fillSplitGames(gameFileMgr& games, const gameSplits& splits, schedList& set) {
  for (const scheduleItem& item : games.getScheduleList())
    if (splits.matches(item)) set.insert(item.getDateOpntStr());
}
