#include "reports/tgHeading.h"

#include <ostream>
#include <string>

#include "reports/optionWords.h"
#include "reports/reportText.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/slTmFile.h"

namespace {

const char* gameTypeWord(std::uint16_t type) {
  switch (type) {
    case gameConference: return "Conference";
    case gameNonconference: return "Nonconference";
    default: return "Tournament";
  }
}

void emptyLine(std::ostream& out) { lineEnd(out); }

void writeLineThenEmpty(std::ostream& out, unsigned blanks, const std::string& text) {
  writeChar(out, blanks, ' ');
  putText(out, text);
  lineEnd(out);
  emptyLine(out);
}

void writeGameKind(std::ostream& out, const tgOptions& options, const scheduleItem& item) {
  bool type = options[tgWord::gameType] != 0;
  bool location = options[tgWord::location] != 0;
  std::uint16_t where = item.getLocation();
  if (type && location) {
    int blanks = 25;
    if (item.getGameType() == gameNonconference) blanks -= 2;
    std::string text = std::string(gameTypeWord(item.getGameType())) + " Game played";
    if (where == locHome) {
      text += " at Home";
    } else if (where == locAway) {
      text += " Away";
      blanks += 1;
    } else {
      text += " at a Neutral Site";
      blanks -= 5;
    }
    writeLineThenEmpty(out, static_cast<unsigned>(blanks), text);
  } else if (type) {
    writeLineThenEmpty(out, 32, std::string(gameTypeWord(item.getGameType())) + " Game");
  } else if (location) {
    if (where == locHome)
      writeLineThenEmpty(out, 30, "Game Played at Home");
    else if (where == locAway)
      writeLineThenEmpty(out, 31, "Game Played Away");
    else
      writeLineThenEmpty(out, 25, "Game Played at a Neutral Site");
  }
}

}  // namespace

teamGameHeading gatherTGHeading(const slTmFile& team, gameFile& game, gameFileMgr& games) {
  teamGameHeading heading;
  heading.item = game.getSchedItem();
  gameLineScore& score = heading.lineScore;
  score.teamName = team.getTeamName();
  score.opponentName = heading.item.getOpponent();
  game.getScores(score.scores);
  score.teamHits = game.getTotalHits();
  score.teamErrors = game.getTotalErrors();
  const opntStatRecord& op = game.getOpntRec().getStats();
  score.opntHits = op[opntSlot::opHits];
  score.opntErrors = static_cast<std::uint16_t>(op[opntSlot::opFieldingErrors] +
                                                op[opntSlot::opThrowingErrors] +
                                                op[opntSlot::opPassedBalls] +
                                                op[opntSlot::opWildPitches]);
  // The record needs only each game's two final scores, which the schedule
  // scan has read already.
  winLossRecord record{};
  games.getWinLossRecord(record);
  heading.seasonWins = record.season.won;
  heading.seasonLosses = record.season.lost;
  return heading;
}

void writeTGHd(std::ostream& out, const tgOptions& options, const teamGameHeading& heading) {
  const std::string& team = heading.lineScore.teamName;
  const std::string& opponent = heading.lineScore.opponentName;
  emptyLine(out);
  if (options[tgWord::teamNames] != 0) {
    std::size_t names = team.size() + opponent.size();
    unsigned blanks = names >= 76 ? 0u : static_cast<unsigned>((76 - names) / 2);
    writeLineThenEmpty(out, blanks, team + " -- " + opponent);
  }
  if (options[tgWord::date] != 0) {
    std::string date = heading.item.getLDateStr();
    writeLineThenEmpty(out, centreMargin(date.size()), date);
  }
  writeGameKind(out, options, heading.item);
  if (options[tgWord::teamRecord] != 0) {
    writeChar(out, 34, ' ');
    putText(out, "Team Record:");
    lineEnd(out);
    writeChar(out, 38, ' ');
    putText(out, "W  L");
    lineEnd(out);
    writeChar(out, 36, ' ');
    putText(out, countText(heading.seasonWins, 3) + countText(heading.seasonLosses, 3));
    lineEnd(out);
    emptyLine(out);
  }
  lineScoreItems items{options[tgWord::eachInning] != 0, options[tgWord::totalRuns] != 0,
                       options[tgWord::totalHits] != 0, options[tgWord::totalErrors] != 0};
  if (items.any()) {
    writeTGLineScore(out, heading.lineScore, items);
    emptyLine(out);
  }
}
