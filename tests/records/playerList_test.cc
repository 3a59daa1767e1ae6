#include "records/playerList.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string written(const playerList& list) {
  std::ostringstream out;
  list.write(out);
  return out.str();
}

TEST(PlayerNmGr, TextFormIsThreeCrLfLines) {
  playerNmGr smith("Smith", "John", 12, 5, 11, 170, 2, posInfield | posPitcher);
  std::ostringstream out;
  smith.write(out);
  EXPECT_EQ(out.str(), "Smith\r\nJohn\r\n1 0 12 5 11 170 2 5\r\n");

  playerNmGr all("Ames", "", 0, 0, 0, -3, 0, 31);
  all.active = 0;
  all.dataEntered = 1;
  std::ostringstream out2;
  all.write(out2);
  EXPECT_EQ(out2.str(), "Ames\r\n\r\n0 1 0 0 0 -3 0 31\r\n");
}

TEST(PlayerList, KeepsRosterOrderAndRefusesASecondEqualName) {
  playerList roster;
  EXPECT_NE(roster.insert(playerNmGr("Smithe", "Al", 1, 0, 0, 0, 0, 0)), nullptr);
  EXPECT_NE(roster.insert(playerNmGr("Smith", "Bo", 2, 0, 0, 0, 0, 0)), nullptr);
  EXPECT_NE(roster.insert(playerNmGr("Smith", "Al", 3, 0, 0, 0, 0, 0)), nullptr);
  EXPECT_NE(roster.insert(playerNmGr("adams", "Al", 4, 0, 0, 0, 0, 0)), nullptr);
  EXPECT_EQ(roster.insert(playerNmGr("Smith", "Bo", 9, 9, 9, 9, 9, 9)), nullptr);
  ASSERT_EQ(roster.size(), 4u) << roster;
  EXPECT_EQ(roster[0].getDisplayName(), "Smith, Al");
  EXPECT_EQ(roster[1].getDisplayName(), "Smith, Bo");
  EXPECT_EQ(roster[1].uniformNumber, 2);
  EXPECT_EQ(roster[2].getDisplayName(), "Smithe, Al");
  EXPECT_EQ(roster[3].getDisplayName(), "adams, Al");

  EXPECT_EQ(roster.find(playerName("Smith", "Bo")), &roster[1]);
  EXPECT_EQ(roster.findDisplayName("Smithe, Al"), &roster[2]);
  EXPECT_EQ(roster.findDisplayName("smithe, Al"), nullptr);
  auto taken = roster.remove(playerName("Smith", "Al"));
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->uniformNumber, 3);
  EXPECT_EQ(roster.size(), 3u);
  EXPECT_EQ(roster.remove(playerName("Smith", "Al")), nullptr);
}

TEST(PlayerList, ReadThenWriteGivesTheSameBytes) {
  const std::string file =
      "Baker\r\nAl\r\n1 1 7 6 0 200 0 0\r\n"
      "Cole\r\n\r\n0 1 99 9 11 -1 3 31\r\n"
      "Diaz\r\nEd\r\n1 0 0 0 0 0 5 16\r\n";
  playerList roster;
  std::istringstream in(file);
  roster.read(in);
  ASSERT_EQ(roster.size(), 3u);
  EXPECT_EQ(roster[1].active, 0);
  EXPECT_EQ(roster[1].weight, -1);
  EXPECT_EQ(roster[1].positions, 31);
  EXPECT_EQ(written(roster), file);

  playerList copy = roster;
  EXPECT_EQ(written(copy), file);
}

TEST(PlayerList, ReadsLfLinesAndFilesWithoutAFinalLineEnd) {
  playerList roster;
  std::istringstream in("Baker\nAl\n1 1 7 6 0 200 0 0\nCole\nBo\n1 0 1 2 3 4 1 2");
  roster.read(in);
  ASSERT_EQ(roster.size(), 2u) << roster;
  EXPECT_EQ(written(roster),
            "Baker\r\nAl\r\n1 1 7 6 0 200 0 0\r\n"
            "Cole\r\nBo\r\n1 0 1 2 3 4 1 2\r\n");
}

TEST(PlayerList, ReadSortsAndKeepsTheFirstOfEqualNames) {
  playerList roster;
  std::istringstream in(
      "Zorn\nA\n1 0 1 0 0 0 0 0\n"
      "Able\nB\n1 0 2 0 0 0 0 0\n"
      "Zorn\nA\n1 0 3 0 0 0 0 0\n"
      "Able\nA\n1 0 4 0 0 0 0 0\n");
  roster.read(in);
  ASSERT_EQ(roster.size(), 3u) << roster;
  EXPECT_EQ(roster[0].uniformNumber, 4);
  EXPECT_EQ(roster[1].uniformNumber, 2);
  EXPECT_EQ(roster[2].uniformNumber, 1) << "the first Zorn, A read is the one kept";
}

TEST(PlayerList, ReadingOverwritesWhatTheListHeld) {
  playerList roster;
  roster.insert(playerNmGr("Old", "One", 0, 0, 0, 0, 0, 0));
  std::istringstream in("New\r\nOne\r\n1 0 0 0 0 0 0 0\r\n");
  roster.read(in);
  ASSERT_EQ(roster.size(), 1u);
  EXPECT_EQ(roster[0].getLastName(), "New");
}

struct hostileCase {
  const char* what;
  std::string file;
  std::vector<std::string> names;  // the display names read
};
std::ostream& operator<<(std::ostream& os, const hostileCase& c) { return os << c.what; }

class HostileRoster : public ::testing::TestWithParam<hostileCase> {};

TEST_P(HostileRoster, ReadsWhatIsWholeAndStops) {
  playerList roster;
  std::istringstream in(GetParam().file);
  roster.read(in);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < roster.size(); ++i) names.push_back(roster[i].getDisplayName());
  EXPECT_EQ(names, GetParam().names) << roster;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileRoster,
    ::testing::Values(
        hostileCase{"empty", "", {}},
        hostileCase{"cut in the number line", "A\r\nB\r\n1 0 0 0 0 0 0 0\r\nC\r\nD\r\n1 0 3", {"A, B"}},
        hostileCase{"cut after the names", "A\r\nB\r\n1 0 0 0 0 0 0 0\r\nC\r\nD\r\n", {"A, B"}},
        hostileCase{"a word where a number belongs", "A\r\nB\r\n1 0 x 0 0 0 0 0\r\nC\r\nD\r\n1 0 0 0 0 0 0 0\r\n", {}},
        hostileCase{"a trailing blank line", "A\r\nB\r\n1 0 0 0 0 0 0 0\r\n\r\n", {"A, B"}},
        hostileCase{"a blank line where an entry starts",
                    "\r\nB\r\n1 0 0 0 0 0 0 0\r\nA\r\nB\r\n1 0 0 0 0 0 0 0\r\n",
                    {", B", "A, B"}},
        hostileCase{"overlong names are cut",
                    std::string(5000, 'L') + "\r\n" + std::string(300, 'f') + "\n1 0 0 0 0 0 0 0\n",
                    {std::string(20, 'L') + ", " + std::string(10, 'f')}},
        hostileCase{"binary bytes", std::string("\0\xff\r\n\x01\n9 9 9 9 9 9 9 9\n", 23),
                    {std::string("\0\xff", 2) + ", \x01"}}));

TEST(PlayerList, NumbersAreTakenModulo65536) {
  playerList roster;
  std::istringstream in("A\nB\n65537 -1 70000 99999999999999999999 0 32768 0 65535\n");
  roster.read(in);
  ASSERT_EQ(roster.size(), 1u);
  EXPECT_EQ(roster[0].active, 1);
  EXPECT_EQ(roster[0].dataEntered, -1);
  EXPECT_EQ(roster[0].uniformNumber, 70000 % 65536);
  EXPECT_EQ(roster[0].heightFeet, 65535);  // 10^20 - 1 is 65535 modulo 2^16
  EXPECT_EQ(roster[0].weight, -32768);
  EXPECT_EQ(roster[0].positions, 65535);
}

}  // namespace
