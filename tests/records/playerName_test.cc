#include "records/playerName.h"

#include <gtest/gtest.h>

#include "records/playerNmGr.h"
#include "records/stringToName.h"

namespace {

TEST(PlayerName, DisplayNameAndTheThreeNameForms) {
  playerName smith("Smith", "John");
  EXPECT_EQ(smith.getDisplayName(), "Smith, John");
  EXPECT_EQ(smith.getFullName(), "John Smith");
  EXPECT_EQ(smith.getFILastName(), "J. Smith");
  EXPECT_EQ(smith.getLastFIName(), "Smith, J.");

  playerName noFirst("Jones", "");
  EXPECT_EQ(noFirst.getDisplayName(), "Jones, ");
  EXPECT_EQ(noFirst.getFullName(), " Jones");
  EXPECT_EQ(noFirst.getFILastName(), ". Jones");
  EXPECT_EQ(noFirst.getLastFIName(), "Jones, .");
}

TEST(PlayerName, NamesAreCutToTheirSizesAndTheDisplayNameFollows) {
  playerName p(std::string(25, 'L'), std::string(14, 'f'));
  EXPECT_EQ(p.getLastName(), std::string(20, 'L'));
  EXPECT_EQ(p.getFirstName(), std::string(10, 'f'));
  EXPECT_EQ(p.getDisplayName().size(), 32u);
  p.setFirstName("Al");
  EXPECT_EQ(p.getDisplayName(), std::string(20, 'L') + ", Al");
  p.setLastName("Ng");
  EXPECT_EQ(p.getDisplayName(), "Ng, Al");
}

TEST(PlayerName, DefaultsOfARosterEntry) {
  playerNmGr e;
  EXPECT_EQ(e.getDisplayName(), ", ");
  EXPECT_EQ(e.active, 1);
  EXPECT_EQ(e.dataEntered, 0);
  EXPECT_EQ(e.grade, 3);
  EXPECT_EQ(e.uniformNumber + e.heightFeet + e.heightInches + e.weight + e.positions, 0);
}

struct orderCase {
  const char* last1;
  const char* first1;
  const char* last2;
  const char* first2;
};
std::ostream& operator<<(std::ostream& os, const orderCase& c) {
  return os << c.last1 << ", " << c.first1 << " before " << c.last2 << ", " << c.first2;
}

class NameOrder : public ::testing::TestWithParam<orderCase> {};

TEST_P(NameOrder, FirstSortsBeforeSecond) {
  const auto& c = GetParam();
  playerName a(c.last1, c.first1), b(c.last2, c.first2);
  // compare() is negative when the other one sorts first.
  EXPECT_GT(a.compare(b), 0);
  EXPECT_LT(b.compare(a), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, NameOrder,
                         ::testing::Values(orderCase{"Smith", "Al", "Smith", "Bo"},
                                           orderCase{"Smith", "Bo", "Smithe", "Al"},
                                           orderCase{"Zeller", "Al", "smith", "Al"},
                                           orderCase{"Smith", "", "Smith", "A"},
                                           orderCase{"Smith", "Zed", "Smith", "\xe9"}));

TEST(PlayerName, EqualNamesCompareZeroAndCompareSIsExact) {
  playerName a("Smith", "John"), b("Smith", "John");
  b.active = 0;
  EXPECT_EQ(a.compare(b), 0);
  EXPECT_EQ(a.compareS("Smith, John"), 0);
  EXPECT_NE(a.compareS("smith, John"), 0);
  EXPECT_NE(a.compareS("Smith, John "), 0);
}

struct splitCase {
  const char* text;
  const char* last;
  const char* first;
};
std::ostream& operator<<(std::ostream& os, const splitCase& c) { return os << '"' << c.text << '"'; }

class StringToName : public ::testing::TestWithParam<splitCase> {};

TEST_P(StringToName, SplitsADisplayName) {
  std::string last = "junk", first = "junk";
  stringToName(GetParam().text, last, first);
  EXPECT_EQ(last, GetParam().last);
  EXPECT_EQ(first, GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringToName,
    ::testing::Values(splitCase{"Smith, John", "Smith", "John"}, splitCase{"Jones, ", "Jones", ""},
                      splitCase{"Jones", "Jones", ""}, splitCase{"", "", ""},
                      splitCase{"Smith,  ,, Al", "Smith", "Al"},
                      // a first name that began with blanks loses them
                      splitCase{"Smith,   Al", "Smith", "Al"},
                      // at most 21 and 11 characters are taken
                      splitCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ, abcdefghijklmn", "ABCDEFGHIJKLMNOPQRSTU",
                                "VWXYZ, abcd"},
                      splitCase{"Lastname, abcdefghijklmn", "Lastname", "abcdefghijk"}));

TEST(StringToName, GivesBackTheNamesOfAFullLengthDisplayName) {
  playerName p(std::string(20, 'L'), std::string(10, 'f'));
  std::string last, first;
  stringToName(p.getDisplayName(), last, first);
  EXPECT_EQ(last, p.getLastName());
  EXPECT_EQ(first, p.getFirstName());
}

}  // namespace
