#include "entry/scorebook/scorebookEntry.h"

#include <optional>
#include <string>
#include <vector>

#include "entry/scorebook/lineupsDialog.h"
#include "entry/scorebook/scorebookSession.h"
#include "entry/scorebook/scorebookStore.h"
#include "entry/scorebook/scorebookWindow.h"
#include "entry/scorebook/scoredFigures.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "records/scheduleItem.h"
#include "records/yearWindow.h"
#include "storage/eventFile.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"

namespace {

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "2026/04/12", as the records date a game.
std::string recordDate(const scheduleItem& item) {
  return std::to_string(fullYear(item.getYear())) + "/" + twoDigits(item.getMonth()) + "/" + twoDigits(item.getDay());
}

// The side whose players the roster has most of; `otherwise` when neither.
side ourSideOf(const std::vector<eventRecord>& records, const playerList& roster, side otherwise) {
  std::array<int, 2> ours{};
  for (const eventRecord& record : records)
    if ((record.type == recordType::start || record.type == recordType::sub) &&
        rosterPlayerNamed(roster, record.field(1)) != nullptr)
      ++ours[record.number(2) == 1 ? 1 : 0];
  if (ours[0] == ours[1]) return otherwise;
  return ours[1] > ours[0] ? side::home : side::visitors;
}

// Our side in a game read: from the records; else from the score entered,
// else from where the game is played.
side ourSideIn(const std::vector<eventRecord>& records, const gameFile& game, const playerList& roster) {
  gameScores scores{};
  game.getScores(scores);
  const bool first = scores[scoreIndex::innings] != 0 ? scores[scoreIndex::battedFirst] == 1
                                                      : game.getSchedItem().getLocation() != locHome;
  return ourSideOf(records, roster, first ? side::visitors : side::home);
}

// The records of the nearest game of the schedule scored before this one
// (or else after it), read without a word about a file that cannot be.
std::vector<eventRecord> lastScoredGame(gameFileMgr& games, const std::string& path) {
  const std::size_t count = games.getScheduleList().size();
  std::size_t here = count;
  for (std::size_t i = 0; i < count; ++i)
    if (games.schedulePath(i) == path) here = i;
  std::vector<std::size_t> order;
  for (std::size_t i = here < count ? here : count; i-- > 0;) order.push_back(i);
  for (std::size_t i = here < count ? here + 1 : count; i < count; ++i) order.push_back(i);
  MessageSink* before = setMessageSink(nullptr);
  std::vector<eventRecord> records;
  for (std::size_t i : order) {
    eventFile plays(games.schedulePath(i));
    if (plays.read() != StoreResult::ok || !plays.exists()) continue;
    for (const std::string& line : plays.getLines()) {
      recordRead read = parseRecord(line, 0);
      if (read.ok()) records.push_back(std::move(read.record));
    }
    if (!records.empty()) break;
  }
  setMessageSink(before);
  return records;
}

// Who bats first: at home second, away first; at a neutral site the coach
// says (No, or closing the box, is second).
bool weBatFirst(const gameFile& game, const slTmFile& team, MessageSink& messages) {
  switch (game.getSchedItem().getLocation()) {
    case locHome: return false;
    case locAway: return true;
    default: break;
  }
  return messages.show("Did " + team.getTeamName() + " bat first?  ", MessageKind::information, mbYes | mbNo) ==
         answerYes;
}

// The line-ups of a new scorebook: its head records, or nothing on Cancel.
std::optional<std::vector<eventRecord>> newGame(TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games,
                                                MessageSink& messages, side& ours) {
  const bool first = weBatFirst(game, team, messages);
  ours = first ? side::visitors : side::home;
  const std::string& opponent = game.getSchedItem().getOpponent();
  lineupsChoice choice;
  const std::vector<eventRecord> last = lastScoredGame(games, game.getPath());
  const std::optional<rosterLineup> again =
      last.empty() ? std::nullopt
                   : lineupFromCard(startingLineup(last, ourSideOf(last, team.getPlayerList(), side::visitors)),
                                    team.getPlayerList());
  choice.ours = again ? *again : lineupFromRoster(team.getPlayerList());
  choice.theirs = unnamedLineup();
  if (getLineups(desktop, team, games, opponent, first, messages, choice) != cmOK) return std::nullopt;
  gameHead head;
  head.gameId = gameIdOf(game.getPath());
  head.visitors = first ? team.getTeamName() : opponent;
  head.home = first ? opponent : team.getTeamName();
  head.date = recordDate(game.getSchedItem());
  head.innings = team.getInnings() == 0 ? 9 : team.getInnings();
  return headRecords(head, first ? choice.ourCard : choice.theirCard, first ? choice.theirCard : choice.ourCard);
}

}  // namespace

void enterScorebook(TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games, MessageSink& messages) {
  scorebookStore store(game, team, &games);
  std::vector<eventRecord> records;
  if (store.read(records) != StoreResult::ok) return;
  side ours = side::visitors;
  const bool fresh = records.empty();
  if (fresh) {
    std::optional<std::vector<eventRecord>> head = newGame(desktop, game, team, games, messages, ours);
    if (!head) return;
    records = std::move(*head);
  } else {
    ours = ourSideIn(records, game, team.getPlayerList());
  }
  const std::string& opponent = game.getSchedItem().getOpponent();
  scorebookSession session(store, scorebookGame(std::move(records)), ours, team, opponent, messages);
  if (fresh && store.save(session.game(), ours) == scorebookStore::saved::noPlays) return;
  const std::string title = "Scorebook: " + session.teamName(side::visitors) + " at " + session.teamName(side::home) +
                            ", " + game.getSchedItem().getDateStr();
  TScorebookWindow window(desktop.getExtent(), title, session, team, messages);
  desktop.execView(&window);
}
