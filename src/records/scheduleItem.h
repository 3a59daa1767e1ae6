#pragma once
// When, where and against whom a game is played, with its text form (the
// first three lines of a game file), its four renderings and the schedule
// order. The one-line description identifies a game in every game list.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

enum gameLocation : std::uint16_t { locHome = 0, locAway = 1, locNeutral = 2 };
enum gameKind : std::uint16_t { gameConference = 0, gameNonconference = 1, gameTournament = 2 };

class textCursor;

class scheduleItem {
 public:
  static constexpr std::size_t opponentMax = 26;
  static constexpr std::size_t descriptionMax = 44;

  scheduleItem() = default;
  // `date` is MM/DD/YY; an invalid date gives month, day and year 1.
  scheduleItem(std::string_view date, std::string_view opponent, std::uint16_t location,
               std::uint16_t gameType);

  std::int16_t getMonth() const { return month; }
  std::int16_t getDay() const { return day; }
  std::int16_t getYear() const { return year; }
  const std::string& getOpponent() const { return opponent; }
  std::uint16_t getLocation() const { return location; }
  std::uint16_t getGameType() const { return gameType; }
  void setMonth(std::int16_t v) { month = v; }
  void setDay(std::int16_t v) { day = v; }
  void setYear(std::int16_t v) { year = v; }
  void setOpponent(std::string_view text);
  void setLocation(std::uint16_t v) { location = v; }
  void setGameType(std::uint16_t v) { gameType = v; }

  // "Apr  5  Central" padded to 36, then " HOME", " AWAY" or " NEUTRAL".
  std::string getDateOpntStr() const;
  // "4/5/96": the two-digit year as stored.
  std::string getDateStr() const;
  // "April 5, 1996": the full year through fullYear().
  std::string getLDateStr() const;
  // "Apr  5": the day right-aligned in two characters.
  std::string getSDateStr() const;

  // Three lines: month day year; opponent; location gameType.
  void write(std::ostream& out) const;
  // The mirror of write. Returns true when the three lines were read whole;
  // otherwise the item holds what was read.
  bool read(std::istream& in);
  bool read(textCursor& in);

 private:
  template <class In>
  bool readAny(In& in);
  std::int16_t month = 1;
  std::int16_t day = 1;
  std::int16_t year = 1;
  std::string opponent;
  std::uint16_t location = locHome;
  std::uint16_t gameType = gameNonconference;
};

// Schedule order: true when `a` is on an earlier date than `b` (full year,
// then month, then day). Items on the same date are not earlier than each
// other, so a newly placed item goes after those already placed.
bool isEarlier(const scheduleItem& a, const scheduleItem& b);

bool operator==(const scheduleItem& a, const scheduleItem& b);
std::ostream& operator<<(std::ostream& os, const scheduleItem& item);
