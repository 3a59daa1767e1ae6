#include "reportFixture.h"

#include <gtest/gtest.h>

#include "storage/rosterChange.h"

reportFixture::reportFixture() {}

reportFixture::~reportFixture() {
  current.reset();
  games.reset();
}

void reportFixture::makeTeam(const std::string& name, std::uint16_t innings, std::uint16_t type) {
  teamFileMgr teams(team);
  ASSERT_EQ(teams.addTeam(name, innings, type), StoreResult::ok);
  games = std::make_unique<gameFileMgr>(team.getDirectory(), team.getTeamFileName(), team, current);
}

void reportFixture::addPlayer(const std::string& last, const std::string& first,
                              std::uint16_t uniform, std::uint16_t feet, std::uint16_t inches,
                              std::int16_t weight, std::uint16_t grade, std::uint16_t positions) {
  ASSERT_EQ(addPlayerToTeam(team, *games, playerNmGr(last, first, uniform, feet, inches, weight, grade, positions)),
            StoreResult::ok);
}

gameFile& reportFixture::addGame(const std::string& date, const std::string& opponent,
                                 std::uint16_t location, std::uint16_t gameType) {
  EXPECT_EQ(games->addGame(scheduleItem(date, opponent, location, gameType)), StoreResult::ok);
  return *current;
}

void reportFixture::setScore(bool teamBattedFirst, const std::vector<std::uint16_t>& teamRuns,
                             const std::vector<std::uint16_t>& opponentRuns) {
  gameScores scores{};
  scores[scoreIndex::innings] = static_cast<std::uint16_t>(teamRuns.size());
  scores[scoreIndex::battedFirst] = teamBattedFirst ? 1 : 0;
  for (std::size_t i = 0; i < teamRuns.size(); ++i) {
    scores[scoreIndex::teamInning1 + i] = teamRuns[i];
    scores[scoreIndex::teamScore] = static_cast<std::uint16_t>(scores[scoreIndex::teamScore] + teamRuns[i]);
  }
  for (std::size_t i = 0; i < opponentRuns.size(); ++i) {
    scores[scoreIndex::opntInning1 + i] = opponentRuns[i];
    scores[scoreIndex::opntScore] = static_cast<std::uint16_t>(scores[scoreIndex::opntScore] + opponentRuns[i]);
  }
  ASSERT_EQ(current->setScores(scores), StoreResult::ok);
}

void reportFixture::setStats(const std::string& last, const std::string& first,
                             slotValues values) {
  playerName name(last, first);
  ASSERT_EQ(current->setPlayerRec(name, playerSlots(values)), StoreResult::ok);
  ASSERT_EQ(team.setDataEntered(name), StoreResult::ok);
}

void reportFixture::setOpponent(slotValues values) {
  opntRecord record;
  record.setOpntRecord(opponentSlots(values));
  ASSERT_EQ(current->setOpntRec(record), StoreResult::ok);
}
