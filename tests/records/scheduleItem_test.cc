#include "records/scheduleItem.h"

#include <gtest/gtest.h>

#include <sstream>

#include "records/validDate.h"
#include "records/yearWindow.h"

namespace {

struct dateCase {
  const char* text;
  int valid, month, day, year;
};
std::ostream& operator<<(std::ostream& os, const dateCase& c) { return os << '"' << c.text << '"'; }

dateCase bad(const char* text) { return dateCase{text, 0, 0, 0, 0}; }

class ValidDate : public ::testing::TestWithParam<dateCase> {};

TEST_P(ValidDate, AcceptsOnlyRealTwoDigitDates) {
  const auto& c = GetParam();
  int m = -7, d = -7, y = -7;
  EXPECT_EQ(validDate(c.text, m, d, y), c.valid);
  if (c.valid) {
    EXPECT_EQ(m, c.month);
    EXPECT_EQ(d, c.day);
    EXPECT_EQ(y, c.year);
  } else {
    EXPECT_EQ(m, -7) << "left unchanged";
    EXPECT_EQ(d, -7);
    EXPECT_EQ(y, -7);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidDate,
                         ::testing::Values(dateCase{"04/05/96", 1, 4, 5, 96}, dateCase{"2/29/96", 1, 2, 29, 96},
                                           dateCase{"2/29/00", 1, 2, 29, 0}, bad("2/29/95"), bad("02/29/97"),
                                           bad("2/30/96"), bad("13/1/95"), bad("0/5/95"), bad("1/0/95"), bad("1/5/100"),
                                           dateCase{"1/5/0", 1, 1, 5, 0}, bad("1-5-95"), bad("1/5/95 "),
                                           dateCase{"1//5/95", 1, 1, 5, 95}, dateCase{"/1/5/95", 1, 1, 5, 95},
                                           dateCase{"1/5/95/7", 1, 1, 5, 95}, bad("4/31/96"),
                                           dateCase{"12/31/99", 1, 12, 31, 99}, bad(""), bad("1/5"), bad("1/5/"),
                                           bad("///"),
                                           // only the first 11 characters count
                                           dateCase{"01/05/0000095", 1, 1, 5, 0}, bad("1/5/9x"), bad("99999999999/1/1"),
                                           // a full year is kept as its two digits, within the window they stand for
                                           dateCase{"12/31/1996", 1, 12, 31, 96}, dateCase{"2/29/2000", 1, 2, 29, 0},
                                           dateCase{"1/5/1969", 1, 1, 5, 69}, dateCase{"1/5/2068", 1, 1, 5, 68},
                                           bad("2/29/1997"), bad("1/5/1968"), bad("1/5/2069"), bad("1/5/1900")));

TEST(IsNum, DigitsAndMinus) {
  for (char c : std::string("0123456789-")) EXPECT_TRUE(isnum(c)) << c;
  for (char c : std::string(" +/a.\0", 6)) EXPECT_FALSE(isnum(c)) << int(c);
}

TEST(YearWindow, TwoDigitYearsFollowThePosixWindow) {
  const std::pair<int, int> table[] = {{0, 2000},  {5, 2005},  {19, 2019}, {20, 2020}, {26, 2026},
                                       {68, 2068}, {69, 1969}, {96, 1996}, {99, 1999}};
  for (auto [two, full] : table) EXPECT_EQ(fullYear(two), full) << two;
}

scheduleItem item(const char* date, const char* opponent = "Central", std::uint16_t location = locHome,
                  std::uint16_t type = gameNonconference) {
  return scheduleItem(date, opponent, location, type);
}

TEST(ScheduleItem, DefaultsAndAnInvalidDate) {
  scheduleItem d;
  EXPECT_EQ(d.getDateStr(), "1/1/1");
  EXPECT_EQ(d.getLocation(), locHome);
  EXPECT_EQ(d.getGameType(), gameNonconference);
  EXPECT_EQ(item("02/29/97").getDateStr(), "1/1/1");
  EXPECT_EQ(item("02/29/96").getDateStr(), "2/29/96");
  EXPECT_EQ(item("1/1/1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234").getOpponent(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(ScheduleItem, Renderings) {
  EXPECT_EQ(item("4/5/96").getDateOpntStr(), "Apr  5  Central                      HOME");
  const scheduleItem away = item("10/12/03", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", locAway);
  EXPECT_EQ(away.getDateOpntStr(), "Oct 12  ABCDEFGHIJKLMNOPQRSTUVWXYZ   AWAY");
  EXPECT_EQ(away.getDateOpntStr().size(), 41u);
  EXPECT_EQ(item("10/12/03", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", locNeutral).getDateOpntStr().size(), 44u);
  EXPECT_EQ(item("4/5/3").getDateStr(), "4/5/3");
  EXPECT_EQ(item("4/5/96").getSDateStr(), "Apr  5");
  EXPECT_EQ(item("4/12/96").getSDateStr(), "Apr 12");

  const std::pair<const char*, const char*> longDates[] = {
      {"4/5/96", "April 5, 1996"},     {"4/5/3", "April 5, 2003"},    {"4/5/15", "April 5, 2015"},
      {"4/5/5", "April 5, 2005"},      {"4/5/0", "April 5, 2000"},    {"4/5/10", "April 5, 2010"},
      {"4/5/20", "April 5, 2020"},     {"4/5/26", "April 5, 2026"},   {"9/30/69", "September 30, 1969"},
      {"12/31/68", "December 31, 2068"}};
  for (auto [date, text] : longDates) EXPECT_EQ(item(date).getLDateStr(), text) << date;
}

TEST(ScheduleItem, DescriptionsIgnoreYearAndTypeAndNameEveryOtherLocation) {
  EXPECT_EQ(item("4/5/96", "Central", locAway, gameConference).getDateOpntStr(),
            item("4/5/97", "Central", locAway, gameTournament).getDateOpntStr());
  scheduleItem odd = item("4/5/96");
  odd.setLocation(7);
  EXPECT_EQ(odd.getDateOpntStr(), "Apr  5  Central                      NEUTRAL");
}

TEST(ScheduleItem, ScheduleOrderUsesTheYearWindow) {
  // earlier, later
  const std::pair<const char*, const char*> table[] = {
      {"1/1/99", "1/1/00"}, {"1/1/99", "1/1/19"}, {"1/1/20", "1/1/99"} /* 2020 after 1999 */,
      {"1/1/99", "1/1/26"}, {"12/31/68", "1/1/69"} /* 2068 after 1969: reversed below */,
      {"3/9/96", "3/10/96"}, {"3/31/96", "4/1/96"}};
  for (auto [a, b] : table) {
    const bool reversed = std::string(a) == "1/1/20" || std::string(a) == "12/31/68";
    EXPECT_EQ(isEarlier(item(a), item(b)), !reversed) << a << " vs " << b;
    EXPECT_EQ(isEarlier(item(b), item(a)), reversed) << b << " vs " << a;
  }
  EXPECT_FALSE(isEarlier(item("4/5/96", "A"), item("4/5/96", "B")));
  EXPECT_FALSE(isEarlier(item("4/5/96", "B"), item("4/5/96", "A")));
}

TEST(ScheduleItem, ReadThenWriteGivesTheSameBytes) {
  const std::string file = "4 5 96\r\nCentral High\r\n1 2\r\n";
  scheduleItem s;
  std::istringstream in(file);
  ASSERT_TRUE(s.read(in));
  EXPECT_EQ(s, item("4/5/96", "Central High", locAway, gameTournament)) << s;
  std::ostringstream out;
  s.write(out);
  EXPECT_EQ(out.str(), file);

  std::istringstream lf("10 12 3\nX\n0 0\n");
  ASSERT_TRUE(s.read(lf));
  EXPECT_EQ(s.getDateStr(), "10/12/3");
  EXPECT_EQ(s.getOpponent(), "X");
}

TEST(ScheduleItem, HostileInputIsCutAndNeverReadsPastItsTables) {
  scheduleItem s;
  std::istringstream in("13 -32768 70000\n" + std::string(200, 'o') + "\n9 65536\n");
  ASSERT_TRUE(s.read(in));
  EXPECT_EQ(s.getOpponent(), std::string(26, 'o'));
  EXPECT_EQ(s.getMonth(), 13);
  EXPECT_EQ(s.getDay(), -32768);
  EXPECT_EQ(s.getYear(), 70000 - 65536);
  EXPECT_EQ(s.getGameType(), 0);
  EXPECT_LE(s.getDateOpntStr().size(), 44u);
  EXPECT_EQ(s.getSDateStr().substr(0, 3), "???");
  EXPECT_EQ(s.getLDateStr().substr(0, 3), "???");

  std::istringstream cut("4 5\n");
  EXPECT_FALSE(scheduleItem().read(cut));
  std::istringstream empty("");
  EXPECT_FALSE(scheduleItem().read(empty));
}

}  // namespace
