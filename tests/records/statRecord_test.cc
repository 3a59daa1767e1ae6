#include "records/statRecord.h"

#include <gtest/gtest.h>

#include <sstream>

#include "records/opntRecord.h"
#include "records/playerGameStats.h"
#include "records/playerRecordList.h"
#include "records/seasonRecord.h"

namespace {

TEST(StatSlots, NamesAndGroupsSitAtTheirIndexes) {
  EXPECT_EQ(statSlot::mentalMistakes, 23u);
  EXPECT_EQ(statSlot::infieldAssists, 24u);
  EXPECT_EQ(statSlot::missedCutoff, 32u);
  EXPECT_EQ(statSlot::passedBalls, 33u);
  EXPECT_EQ(statSlot::runnersCaught, 36u);
  EXPECT_EQ(statSlot::fullInnings, 37u);
  EXPECT_EQ(statSlot::save, 52u);
  EXPECT_EQ(opntSlot::opStolenBases, 12u);
  EXPECT_EQ(opntSlot::opThrowingErrors, 16u);
  EXPECT_EQ(opntSlot::opRunnersCaught, 19u);
  EXPECT_EQ(opntSlot::opBalks, 29u);
  EXPECT_STREQ(statSlotInfoOf(statSlot::calledThirdStrikes).label, "Call Third Strikes:");
  EXPECT_STREQ(statSlotInfoOf(statSlot::firstBatterWalks).abbreviation, "W1");
  EXPECT_EQ(statSlotInfoOf(statSlot::thirdInnings).maxValue, 2);
  EXPECT_STREQ(opntSlotInfoOf(opntSlot::opThirdInnings).label, "1/3 Innings:");
  EXPECT_STREQ(opntSlotInfoOf(opntSlot::opPassedBalls).group, "Catching:");
}

TEST(PlayerRecord, PlayedIsAnyNonZeroSlot) {
  playerNmGr entry("Smith", "John", 12, 5, 11, 170, 2, 5);
  entry.dataEntered = 1;
  playerRecord r(entry);
  EXPECT_EQ(r.getName().dataEntered, 0);
  EXPECT_EQ(r.getName().uniformNumber, 0);
  EXPECT_FALSE(r.played());
  statRecord s{};
  s[statSlot::thirdInnings] = 1;
  r.setStatRecord(s);
  EXPECT_TRUE(r.played());
  EXPECT_EQ(r.getName().dataEntered, 1);
  r.setStatRecord(statRecord{});
  EXPECT_FALSE(r.played());
  EXPECT_EQ(r.getName().dataEntered, 1) << "the flag is never cleared";
}

TEST(PlayerRecord, TextFormIsTheEntryThenOneLineOf53) {
  playerRecord r(playerName("Smith", "John"));
  statRecord s{};
  s[statSlot::atBats] = 4;
  s[statSlot::hits] = 2;
  s[statSlot::save] = 1;
  r.setStatRecord(s);
  std::ostringstream out;
  r.write(out);
  std::string numbers = "4 0 2";
  for (int i = 3; i < 52; ++i) numbers += " 0";
  numbers += " 1";
  EXPECT_EQ(out.str(), "Smith\r\nJohn\r\n1 1 0 0 0 0 0 0\r\n" + numbers + "\r\n");
}

TEST(OpntRecord, TextFormIsOneLineOf30) {
  opntRecord r;
  EXPECT_FALSE(r.dataEntered());
  opntStatRecord s{};
  s[opntSlot::opAtBats] = 31;
  s[opntSlot::opRuns] = 4;
  s[opntSlot::opHits] = 7;
  r.setOpntRecord(s);
  EXPECT_TRUE(r.dataEntered());
  std::ostringstream out;
  r.write(out);
  std::string expected = "31 4 7";
  for (int i = 0; i < 27; ++i) expected += " 0";
  EXPECT_EQ(out.str(), expected + "\r\n");

  opntRecord back;
  std::istringstream in(expected + "\n");
  EXPECT_TRUE(back.read(in));
  EXPECT_EQ(back, r) << back;

  std::istringstream cut("1 2 3\n");
  EXPECT_FALSE(back.read(cut));
}

playerRecord recordFor(const char* last, const char* first, std::uint16_t atBats) {
  playerRecord r(playerName(last, first));
  statRecord s{};
  s[statSlot::atBats] = atBats;
  r.setStatRecord(s);
  return r;
}

TEST(PlayerRecordList, OrderLookupAndDuplicates) {
  playerRecordList list;
  list.insert(recordFor("Smithe", "Al", 1));
  list.insert(recordFor("Smith", "Bo", 2));
  list.insert(recordFor("Smith", "Al", 3));
  EXPECT_EQ(list.insert(recordFor("Smith", "Al", 9)), nullptr);
  ASSERT_EQ(list.size(), 3u) << list;
  EXPECT_EQ(list[0].getName().getDisplayName(), "Smith, Al");
  EXPECT_EQ(list[0].getStats()[statSlot::atBats], 3);
  EXPECT_EQ(list[1].getName().getDisplayName(), "Smith, Bo");
  EXPECT_EQ(list[2].getName().getDisplayName(), "Smithe, Al");

  EXPECT_EQ(list.findPlayerRec("Smith, Bo"), &list[1]);
  EXPECT_EQ(list.findPlayerRec("smith, Bo"), nullptr);
  EXPECT_EQ(list.find(playerName("Smithe", "Al")), &list[2]);
  EXPECT_NE(list.remove(playerName("Smith", "Bo")), nullptr);
  EXPECT_EQ(list.findPlayerRec("Smith, Bo"), nullptr);
}

TEST(PlayerRecordList, ReadThenWriteGivesTheSameBytes) {
  playerRecordList list;
  list.insert(recordFor("Baker", "Al", 3));
  list.insert(recordFor("Cole", "", 0));
  std::ostringstream first;
  list.write(first);

  playerRecordList back;
  std::istringstream in(first.str());
  back.read(in);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0], list[0]) << back[0];
  EXPECT_EQ(back[1], list[1]) << back[1];
  std::ostringstream second;
  back.write(second);
  EXPECT_EQ(second.str(), first.str());
}

TEST(PlayerRecordList, ReadDropsEmptyNamesAndStopsAtARecordCutShort) {
  std::string zeros = "0";
  for (int i = 1; i < 53; ++i) zeros += " 0";
  const std::string entry = "\n\n1 0 0 0 0 0 0 0\n";  // end of last name, empty first name, numbers
  const std::string file = "\n\n1 0 0 0 0 0 0 0\n" + zeros + "\n"  // empty last name: dropped
                           + "Able" + entry + zeros + "\n"           // whole
                           + "Able" + entry + "1" + zeros.substr(1) + "\n"  // same key: not added
                           + "Zed" + entry + "1 2 3\n";              // cut short: dropped, ends
  playerRecordList list;
  std::istringstream in(file);
  list.read(in);
  ASSERT_EQ(list.size(), 1u) << list;
  EXPECT_EQ(list[0].getName().getLastName(), "Able");
  EXPECT_FALSE(list[0].played()) << "the first record of a name is the one kept";
}

TEST(SeasonRecord, IncStatRecCountsGamesAndWrapsEachSlot) {
  seasonRecord season("Smith, John");
  statRecord a{}, zero{};
  a[statSlot::hits] = 2;
  a[statSlot::thirdInnings] = 2;
  a[statSlot::walks] = 65535;
  season.incStatRec(a);
  season.incStatRec(zero);
  season.incStatRec(a);
  EXPECT_EQ(season.games, 3);
  EXPECT_EQ(season.getStats()[statSlot::hits], 4);
  EXPECT_EQ(season.getStats()[statSlot::thirdInnings], 4) << "thirds are not carried";
  EXPECT_EQ(season.getStats()[statSlot::fullInnings], 0);
  EXPECT_EQ(season.getStats()[statSlot::walks], 65534);
  EXPECT_EQ(season.getStats()[statSlot::doubles], 0) << "no carry into the next slot";
}

TEST(SeasonRecord, NamesKeepAWholeDisplayName) {
  const std::string longest(32, 'x');
  EXPECT_EQ(seasonRecord(longest + "y").getName(), longest);
  seasonRecord r;
  r.setName(longest + "y");
  EXPECT_EQ(r.getName(), longest);
}

TEST(PlayerGameStats, TakesTheOpponentNameAndTheSlots) {
  playerGameStats line(std::string(40, 'o'), recordFor("A", "B", 4));
  EXPECT_EQ(line.getName(), std::string(31, 'o'));
  statRecord s;
  line.getPlStats(s);
  EXPECT_EQ(s[statSlot::atBats], 4);
}

}  // namespace
