// The won-lost record: each decided game counts in its kind and in the
// season, a kind the program does not know in the season alone, and the
// counts wrap as every 16-bit sum of the season does.

#include "records/winLossRecord.h"

#include <gtest/gtest.h>

#include <sstream>

#include "records/scheduleItem.h"

namespace {

TEST(WinLossRecord, EachGameCountsInItsKindAndInTheSeason) {
  winLossRecord record;
  record.count(gameConference, true);
  record.count(gameConference, false);
  record.count(gameNonconference, true);
  record.count(gameTournament, false);
  record.count(7, true);  // a kind read from a file that no dialog writes
  EXPECT_EQ(record, (winLossRecord{.conference = {.won = 1, .lost = 1},
                                   .nonconference = {.won = 1},
                                   .tournament = {.lost = 1},
                                   .season = {.won = 3, .lost = 2}}));
  std::ostringstream shown;
  shown << record;
  EXPECT_EQ(shown.str(), "conference 1-1, nonconference 1-0, tournament 0-1, season 3-2");
}

TEST(WinLossRecord, ACountWrapsModulo65536) {
  winLossRecord record{.tournament = {.lost = 65535}, .season = {.lost = 65535}};
  record.count(gameTournament, false);
  EXPECT_EQ(record, winLossRecord{});
}

}  // namespace
