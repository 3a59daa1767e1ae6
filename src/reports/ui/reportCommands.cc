/*
 * Runs each report command as a chain of early returns that ends in one makeReport call, so a
 * refusal or a Cancel on the way leaves no output behind. Dialogs and commands meet in
 * `session.settings`: a dialog returns cmOK, then the command reads the chosen values back from
 * there into a local. The small helpers hold the questions that several commands share: file name,
 * games and rating weights. They return false to stop the command, and they stay silent about it
 * because the user has just cancelled.
 */
#include "reports/ui/reportCommands.h"

#include <span>
#include <string>
#include <vector>

#include "controls/helpContexts.h"
#include "controls/pickers.h"
#include "kit/commands.h"
#include "reports/columnLayout.h"
#include "reports/gameSet.h"
#include "reports/optionWords.h"
#include "reports/psReport.h"
#include "reports/rosterReport.h"
#include "reports/schedReport.h"
#include "reports/teamGameReport.h"
#include "reports/tsgReport.h"
#include "reports/tspReport.h"
#include "reports/ui/getFileName.h"
#include "reports/ui/optionsDialogs.h"
#include "reports/ui/ratingDialog.h"
#include "reports/ui/unreadableGames.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/reportMgr.h"
#include "storage/slTmFile.h"

namespace {

// The last two differ in scope: kNoPlayerStats is about the player's whole record and comes before
// any options are asked, kNoStatsInSet is about the chosen games and can come only after they are
// known.
const char* const kNoPlayers = "There are no players entered for this team.";
const char* const kNoGameStats = "There are no stats entered for this game.";
const char* const kNobodyPlayed = "No player data is entered for this game.";
const char* const kNoPlayerStats = "There are no stats entered for this player.";
const char* const kNoStatsInSet = "For the games selected, there are no stats entered for this player.";

// Returns void, so a command can refuse and end in a single `return refuse(...)`.
void refuse(reportSession& session, const char* sentence) {
  session.messages.show(sentence, MessageKind::information, mbOK);
}

// The target of the File destination: empty when File is off; false when
// the user cancelled the file-name dialog.
bool askFileName(reportSession& session, std::span<const std::uint16_t> options, std::string& fileName) {
  // Cleared first, so with File off the caller passes an empty name on, and makeReport copies
  // nothing for an empty name.
  fileName.clear();
  if (!destinationsOf(options).file) return true;
  return getFileName(session.desktop, session.messages, fileName) != cmCancel;
}

// The games a season report covers by its games word; false when the user
// cancelled the game picker.
bool chooseGames(reportSession& session, std::uint16_t which, schedList& set) {
  // The set is filled for every games word, selectedGames included, so the picker below starts
  // from what fillGameSet put there and not from an empty list.
  fillGameSet(session.games, which, set);
  if (which != selectedGames) return true;
  return getGames(session.desktop, set, session.messages) == cmOK;
}

// Asks for the rating weights when the report prints the Rtg column; false
// when the user cancelled.
bool ratingWeightsReady(reportSession& session, std::span<const std::uint16_t> options, statReport report) {
  // True without a dialog when no weights are needed; the callers then go on with the weights
  // already in the settings.
  if (!wantsRating(options, report)) return true;
  return getRating(session.desktop, session.settings) == cmOK;
}

}  // namespace

void displayRoster(reportSession& session) {
  if (refusedForUnreadableGames(session)) return;
  std::vector<std::string> names;
  // The names serve only to detect an empty roster; the report takes its players from the team
  // itself.
  session.team.getPlayerNames(names);
  if (names.empty()) return refuse(session, kNoPlayers);
  if (getRosRptSpec(session.desktop, session.settings, session.messages) != cmOK) return;
  // Read only after cmOK, because the dialog works on the settings and not on this local; read
  // earlier, it would hold the previous choices.
  rosterOptions options = session.settings.getRosterRpt().values();
  std::string fileName;
  if (!askFileName(session, options, fileName)) return;
  // Capturing by reference is sound because makeReport calls the writer before it returns, while
  // these locals still exist.
  makeReport(session.output, destinationsOf(options), fileName, "Roster Report", [&](std::ostream& out) {
    writeRosterReport(out, options, session.team, session.games.getScheduleList());
  });
}

void displaySched(reportSession& session) {
  if (refusedForUnreadableGames(session)) return;
  if (session.games.getScheduleList().empty()) return refuse(session, session.games.noGamesText().c_str());
  if (getSchedRptSpec(session.desktop, session.settings, session.messages) != cmOK) return;
  schedOptions options = session.settings.getSchedRpt().values();
  std::string fileName;
  if (!askFileName(session, options, fileName)) return;
  makeReport(session.output, destinationsOf(options), fileName, "Schedule Report",
             [&](std::ostream& out) { writeSchedReport(out, options, session.team, session.games.getScheduleList()); });
}

void teamGameReport(reportSession& session, gameFile& game) {
  if (refusedForUnreadableGames(session)) return;
  // Checked before any dialog, so the user does not answer questions about a game that has nothing
  // to report.
  if (!game.dataEntered()) return refuse(session, kNoGameStats);
  if (getTGRptSpec(session.desktop, session.settings, session.messages) != cmOK) return;
  tgOptions options = session.settings.getGmRpt().values();
  std::string fileName;
  if (!askFileName(session, options, fileName)) return;

  playerRecordList players;
  // Each case either fills `players` or ends the command; any word other than the two named ones
  // means the whole list.
  switch (options[tgWord::players]) {
    case tgPlayedPlayers:
      game.playersWhoPlayed(players);
      // Entered game data does not guarantee a player who took part, so this case needs its own
      // refusal, even though the file name has been asked by now.
      if (players.empty()) return refuse(session, kNobodyPlayed);
      break;
    case tgSelectPlayers:
      if (getPlayers(session.desktop, session.team, game, players) != cmOK) return;
      break;
    default: players = teamGamePlayers(session.team, game, tgAllPlayers); break;
  }
  if (!ratingWeightsReady(session, options, statReport::teamGame)) return;
  // Must follow ratingWeightsReady: its dialog saves edited weights into the settings, and a copy
  // taken before it would print ratings with the old ones.
  ratingWeights weights = session.settings.getRteRec().values();
  makeReport(session.output, destinationsOf(options), fileName, "Game Report", [&](std::ostream& out) {
    writeTGReport(out, options, session.team, game, session.games, players, weights);
  });
}

void teamSeasonGmRpt(reportSession& session) {
  if (refusedForUnreadableGames(session)) return;
  if (session.games.getScheduleList().empty()) return refuse(session, session.games.noGamesText().c_str());
  if (getTSGRptSpec(session.desktop, session.settings, session.messages) != cmOK) return;
  tsgOptions options = session.settings.getTSGRpt().values();
  std::string fileName;
  if (!askFileName(session, options, fileName)) return;
  schedList set;
  // `set` is declared empty and filled here; the report covers exactly the games it holds
  // afterwards.
  if (!chooseGames(session, options[tsgWord::games], set)) return;
  if (!ratingWeightsReady(session, options, statReport::seasonGames)) return;
  ratingWeights weights = session.settings.getRteRec().values();
  makeReport(session.output, destinationsOf(options), fileName, "Team Season Games Report",
             [&](std::ostream& out) { writeTSGReport(out, options, session.team, session.games, set, weights); });
}

void teamSeasonReport(reportSession& session) {
  if (refusedForUnreadableGames(session)) return;
  if (session.games.getScheduleList().empty()) return refuse(session, session.games.noGamesText().c_str());
  if (getTSPRptSpec(session.desktop, session.settings, session.messages) != cmOK) return;
  tspOptions options = session.settings.getTSRpt().values();
  std::string fileName;
  if (!askFileName(session, options, fileName)) return;
  schedList set;
  if (!chooseGames(session, options[tspWord::games], set)) return;
  std::vector<std::string> players;
  // Only cmCancel stops the picker branch, unlike the cmOK tests elsewhere, so any other result
  // continues with whatever names `players` holds.
  if (options[tspWord::players] == tspAllPlayers) {
    session.team.getPlayerNames(players);
  } else if (getPlNames(session.desktop, session.team, players, session.messages) == cmCancel) {
    return;  // an empty roster was told by the picker; the report goes on without players
  }
  if (!ratingWeightsReady(session, options, statReport::seasonPlayers)) return;
  ratingWeights weights = session.settings.getRteRec().values();
  makeReport(session.output, destinationsOf(options), fileName, "Team Season Players Report", [&](std::ostream& out) {
    writeTSPReport(out, options, session.team, session.games, set, players, weights);
  });
}

void playerSeasonReport(reportSession& session) {
  if (refusedForUnreadableGames(session)) return;
  std::vector<std::string> names;
  session.team.getPlayerNames(names);
  if (names.empty()) return refuse(session, kNoPlayers);
  std::string name;
  if (getPlayer(session.desktop, names, "Player Season Report", hcPlayerSeason, name) != cmOK) return;
  const playerNmGr* player = session.team.getPlayer(name);
  // A name that finds no player and a player with nothing entered get the same sentence; the null
  // test has to come first, since the second test reads through the pointer.
  if (player == nullptr || player->dataEntered == 0) return refuse(session, kNoPlayerStats);
  if (getPSRptSpec(session.desktop, session.settings, session.messages, name) != cmOK) return;
  psOptions options = session.settings.getPSRpt().values();
  std::string fileName;
  if (!askFileName(session, options, fileName)) return;
  schedList set;
  if (!chooseGames(session, options[psWord::games], set)) return;
  playerGSList lines;
  session.games.getPlGSList(name, set, lines);
  // Passing the earlier check is not enough: a player whose only stats are from game 1 has no
  // lines when the set holds just game 2.
  if (lines.empty()) return refuse(session, kNoStatsInSet);
  if (!ratingWeightsReady(session, options, statReport::playerSeason)) return;
  // Built after the weights dialog for the same reason as in the other commands: it copies the
  // weights as they stand now.
  seasonFigures figures{session.team.getInnings(), session.settings.getRteRec().values()};
  std::string teamName = session.team.getTeamName();
  makeReport(session.output, destinationsOf(options), fileName, "Player Season Report",
             [&](std::ostream& out) { writePSReport(out, options, teamName, name, lines, figures); });
}
