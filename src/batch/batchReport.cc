#include "batch/batchReport.h"

#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "batch/batchFlags.h"
#include "batch/batchLeaders.h"
#include "batch/batchTeam.h"
#include "batch/formStart.h"
#include "batch/gameSplits.h"
#include "reports/gameSet.h"
#include "reports/optionWords.h"
#include "reports/psReport.h"
#include "reports/rosterReport.h"
#include "reports/schedReport.h"
#include "reports/teamGameReport.h"
#include "reports/tsgReport.h"
#include "reports/tspReport.h"
#include "storage/gameFile.h"

namespace {

const char* const kNoPlayers = "There are no players entered for this team.";
const char* const kNoGameStats = "There are no stats entered for this game.";
const char* const kNobodyPlayed = "No player data is entered for this game.";
const char* const kNoPlayerStats = "There are no stats entered for this player.";
const char* const kNoStatsInSet = "For the games selected, there are no stats entered for this player.";

enum class reportKind { roster, schedule, game, seasonGames, seasonPlayers, playerSeason };

struct batchArguments {
  reportKind kind = reportKind::roster;
  std::string team;
  std::optional<std::string> game;
  std::optional<std::string> player;
  gameSplits splits;
};

bool isSeasonReport(reportKind kind) {
  return kind == reportKind::seasonGames || kind == reportKind::seasonPlayers || kind == reportKind::playerSeason;
}

std::optional<reportKind> kindOf(const std::string& word) {
  if (word == "roster") return reportKind::roster;
  if (word == "schedule") return reportKind::schedule;
  if (word == "game") return reportKind::game;
  if (word == "season-games") return reportKind::seasonGames;
  if (word == "season-players") return reportKind::seasonPlayers;
  if (word == "player-season") return reportKind::playerSeason;
  return std::nullopt;
}

// The parsed arguments, or the sentence that says what is wrong.
std::optional<batchArguments> parseArguments(const std::vector<std::string>& args, std::string& problem) {
  batchArguments parsed;
  if (args.empty()) {
    problem = "Name the report to write.";
    return std::nullopt;
  }
  std::optional<reportKind> kind = kindOf(args[0]);
  if (!kind) {
    problem = "There is no report called \"" + args[0] + "\".";
    return std::nullopt;
  }
  parsed.kind = *kind;
  std::vector<std::string> allowed = {"--team"};
  if (parsed.kind == reportKind::game) allowed.push_back("--game");
  if (parsed.kind == reportKind::playerSeason) allowed.push_back("--player");
  batchFlags flags;
  if (!readBatchFlags(args, 1, allowed, isSeasonReport(parsed.kind), "The " + args[0] + " report", flags, problem))
    return std::nullopt;
  parsed.splits = flags.splits;
  if (flags.has("--game")) parsed.game = flags["--game"];
  if (flags.has("--player")) parsed.player = flags["--player"];
  std::optional<std::string> team;
  if (flags.has("--team")) team = flags["--team"];
  if (!team) {
    problem = "Name the team with --team.";
    return std::nullopt;
  }
  parsed.team = *team;
  if (parsed.kind == reportKind::game && !parsed.game) {
    problem = "Name the game with --game N (its place in the schedule).";
    return std::nullopt;
  }
  if (parsed.game && batchGameNumber(*parsed.game) == 0) {
    problem = "--game takes the game's place in the schedule, a number from 1, not \"" + *parsed.game + "\".";
    return std::nullopt;
  }
  if (parsed.kind == reportKind::playerSeason && !parsed.player) {
    problem = "Name the player with --player \"Last, First\".";
    return std::nullopt;
  }
  return parsed;
}

// What the game directory's scan reads of each game file for a report: the
// schedule lines for the schedule, those and the score line for the box
// score (its season record; its own game is read whole), all of it for the
// season reports.
gameScan scanFor(reportKind kind) {
  switch (kind) {
    case reportKind::schedule: return gameScan::scheduleLines;
    case reportKind::game: return gameScan::scheduleAndScore;
    default: return gameScan::whole;
  }
}

class batchRun {
 public:
  // `utf8`: the names in `arguments` are UTF-8 (converted for the lookup).
  batchRun(const batchArguments& arguments, bool namesInUtf8, std::ostream& reportText, std::ostream& errors)
      : args(arguments), utf8(namesInUtf8), text(reportText), err(errors) {}

  // 0 when the report was written to `text`; 2 when the arguments name
  // what the season does not have (a game beyond the schedule), else 1.
  int run() {
    opened.utf8 = utf8;
    // The roster reads no game file but for its title's years, and the
    // schedule only the schedule lines of each.
    if (args.kind == reportKind::roster) {
      if (!opened.openTeamOnly(args.team, err)) return 1;
      return roster();
    }
    if (!opened.open(args.team, err, scanFor(args.kind))) return 1;
    // The whole run is one report: each game file is read once.
    gameFileMgr::reportScope oneReport(*games);
    switch (args.kind) {
      case reportKind::roster: return roster();
      case reportKind::schedule: return schedule();
      case reportKind::game: return teamGame();
      case reportKind::seasonGames: return seasonGames();
      case reportKind::seasonPlayers: return seasonPlayers();
      case reportKind::playerSeason: return playerSeason();
    }
    return 1;
  }

 private:
  int refuse(const std::string& sentence) {
    err << sentence << '\n';
    return 1;
  }

  ratingWeights weights() const { return settings.getRteRec().values(); }

  int roster() {
    if (team.getPlayerList().size() == 0) return refuse(kNoPlayers);
    const rosterOptions& options = settings.getRosterRpt().values();
    // The schedule gives only the title's years.
    static const std::vector<scheduleItem> noSchedule;
    if (options[rosterWord::title] != 0) opened.openGames(gameScan::scheduleLines);
    writeRosterReport(text, options, team, games ? games->getScheduleList() : noSchedule);
    return 0;
  }

  int schedule() {
    if (games->getScheduleList().empty()) return refuse(games->noGamesText());
    writeSchedReport(text, settings.getSchedRpt().values(), team, games->getScheduleList());
    return 0;
  }

  int teamGame() {
    const std::vector<scheduleItem>& scheduled = games->getScheduleList();
    if (scheduled.empty()) return refuse(games->noGamesText());
    const std::size_t number = batchGameNumber(*args.game);
    if (number > scheduled.size()) {
      refuse("There is no game " + *args.game + " in the schedule; it has " + std::to_string(scheduled.size()) + ".");
      return 2;  // a malformed argument, as for the check
    }
    // The game's own file: two games may share a description (the same
    // month, day, opponent and location in different years).
    std::shared_ptr<gameFile> kept = games->seasonGameAt(number - 1);
    if (!kept) return 1;
    gameFile& game = *kept;
    if (!game.dataEntered()) return refuse(kNoGameStats);
    const tgOptions& options = settings.getGmRpt().values();
    playerRecordList players = teamGamePlayers(team, game, options[tgWord::players]);
    if (options[tgWord::players] == tgPlayedPlayers && players.empty()) return refuse(kNobodyPlayed);
    writeTGReport(text, options, team, game, *games, players, weights());
    return 0;
  }

  // The games a season report takes: the option word's set, or the games
  // the splits choose as if they had been picked in the Select dialog.
  // False (after the refusal) when the splits match no game.
  template <typename Options>
  bool seasonSet(Options& options, schedList& set) {
    // The games word is the same in the three season reports.
    static_assert(static_cast<int>(psWord::games) == static_cast<int>(tsgWord::games) &&
                  static_cast<int>(tspWord::games) == static_cast<int>(tsgWord::games));
    if (!args.splits.any()) {
      fillGameSet(*games, options[tsgWord::games], set);
      return true;
    }
    options[tsgWord::games] = selectedGames;
    fillSplitGames(*games, args.splits, set);
    if (set.empty()) refuse(kNoSplitGames);
    return !set.empty();
  }

  int seasonGames() {
    if (games->getScheduleList().empty()) return refuse(games->noGamesText());
    tsgOptions options = settings.getTSGRpt().values();
    schedList set;
    if (!seasonSet(options, set)) return 1;
    writeTSGReport(text, options, team, *games, set, weights());
    return 0;
  }

  int seasonPlayers() {
    if (games->getScheduleList().empty()) return refuse(games->noGamesText());
    tspOptions options = settings.getTSRpt().values();
    schedList set;
    if (!seasonSet(options, set)) return 1;
    playerNameList players;
    team.getPlayerNames(players);
    writeTSPReport(text, options, team, *games, set, players, weights());
    return 0;
  }

  int playerSeason() {
    if (team.getPlayerList().size() == 0) return refuse(kNoPlayers);
    std::optional<std::string> name = textFromOutside(*args.player, utf8);
    const playerNmGr* player = name ? team.getPlayer(*name) : nullptr;
    if (player == nullptr || player->getDisplayName() != *name)
      return refuse("There is no player named \"" + *args.player + "\" on the roster.");
    if (player->dataEntered == 0) return refuse(kNoPlayerStats);
    psOptions options = settings.getPSRpt().values();
    schedList set;
    if (!seasonSet(options, set)) return 1;
    playerGSList lines;
    games->getPlGSList(player->getDisplayName(), set, lines);
    if (lines.empty()) return refuse(kNoStatsInSet);
    writePSReport(text, options, team.getTeamName(), player->getDisplayName(), lines,
                  seasonFigures{team.getInnings(), weights()});
    return 0;
  }

  const batchArguments& args;
  bool utf8;
  std::ostream& text;
  std::ostream& err;
  batchTeam opened;
  reportMgr& settings = opened.settings;
  slTmFile& team = opened.team;
  std::unique_ptr<gameFileMgr>& games = opened.games;
};

}  // namespace

std::string batchReportUsage() {
  return std::string(
             "usage: scoreloft report roster|schedule|game|season-games|season-players|"
             "player-season|leaders --team NAME [--game N] [--player \"Last, First\"] "
             "[--pa-per-game X] [--ip-per-game X] ") +
         kSplitUsage;
}

int runBatchReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return runBatchReport(args, out, err, localeIsUtf8());
}

int runBatchReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool utf8) {
  if (!args.empty() && args[0] == "leaders") return runBatchLeaders(args, out, err, utf8);
  std::optional<batchArguments> parsed = readFormArguments(args, parseArguments, err);
  if (!parsed) return 2;
  streamMessageSink sink(err);
  ScopedMessageSink guard(sink);
  std::ostringstream text;
  const int status = batchRun(*parsed, utf8, text, err).run();
  if (status == 2) return 2;
  if (status != 0 || sink.failed) return 1;
  return writeBatchText(out, err, text.str(), utf8, "Unable to write the report.") ? 0 : 1;
}
