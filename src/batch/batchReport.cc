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
#include "batch/nameMatch.h"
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
  std::optional<std::string> team;  // none: the directory's only team
  std::optional<std::string> game;
  std::optional<std::string> player;
  gameSplits splits;
};

bool isSeasonReport(reportKind kind) {
  return kind == reportKind::seasonGames || kind == reportKind::seasonPlayers || kind == reportKind::playerSeason;
}

struct reportWord {
  const char* word;
  reportKind kind;
};
const reportWord kReportWords[] = {
    {"roster", reportKind::roster},
    {"schedule", reportKind::schedule},
    {"game", reportKind::game},
    {"season-games", reportKind::seasonGames},
    {"season-players", reportKind::seasonPlayers},
    {"player-season", reportKind::playerSeason},
};

std::optional<reportKind> kindOf(const std::string& word) {
  for (const reportWord& w : kReportWords)
    if (sameLetters(word, w.word)) return w.kind;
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
    problem = "There is no report called \"" + args[0] +
              "\"; there are roster, schedule, game, season-games, season-players, player-season and "
              "leaders.";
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
  if (flags.has("--team")) parsed.team = flags["--team"];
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
  // `utf8`: the team names a refusal lists are written in UTF-8.
  batchRun(const batchArguments& arguments, bool utf8Names, std::ostream& reportText, std::ostream& errors)
      : args(arguments), utf8(utf8Names), text(reportText), err(errors) {}

  // 0 when the report was written to `text`; 1 after a refusal; 2 when the
  // team must be named, or when the arguments name what the season does not
  // have (a game beyond the schedule).
  int run() {
    opened.utf8 = utf8;
    // The roster reads no game file but for its title's years, and the
    // schedule only the schedule lines of each.
    const teamOpening opening = args.kind == reportKind::roster ? opened.openTeamOnly(args.team, err)
                                                                : opened.openNamed(args.team, err, scanFor(args.kind));
    switch (opening) {
      case teamOpening::opened: break;
      case teamOpening::refused: return 1;
      case teamOpening::unnamed: return usageProblem(err, opened.nameTheTeam());
    }
    if (args.kind == reportKind::roster) return roster();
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
    diagnostic(err) << sentence << '\n';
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

  // The games a season report takes: the set its games word says, or the
  // games the splits choose as if they had been picked in the Select dialog
  // (the word then says so). False (after the refusal) when the splits match
  // no game.
  bool seasonSet(std::uint16_t& gamesWord, schedList& set) {
    if (!args.splits.any()) {
      fillGameSet(*games, gamesWord, set);
      return true;
    }
    gamesWord = selectedGames;
    fillSplitGames(*games, args.splits, set);
    if (set.empty()) refuse(kNoSplitGames);
    return !set.empty();
  }

  int seasonGames() {
    if (games->getScheduleList().empty()) return refuse(games->noGamesText());
    tsgOptions options = settings.getTSGRpt().values();
    schedList set;
    if (!seasonSet(options[tsgWord::games], set)) return 1;
    writeTSGReport(text, options, team, *games, set, weights());
    return 0;
  }

  int seasonPlayers() {
    if (games->getScheduleList().empty()) return refuse(games->noGamesText());
    tspOptions options = settings.getTSRpt().values();
    schedList set;
    if (!seasonSet(options[tspWord::games], set)) return 1;
    playerNameList players;
    team.getPlayerNames(players);
    writeTSPReport(text, options, team, *games, set, players, weights());
    return 0;
  }

  int playerSeason() {
    if (team.getPlayerList().size() == 0) return refuse(kNoPlayers);
    playerNameList names;
    team.getPlayerNames(names);
    std::optional<std::string> wanted = argumentFromOutside(*args.player);
    std::optional<std::size_t> found = wanted ? matchName(names, *wanted) : std::nullopt;
    const playerNmGr* player = found ? team.getPlayer(names[*found]) : nullptr;
    if (player == nullptr) return refuse("There is no player named \"" + *args.player + "\" on the roster.");
    if (player->dataEntered == 0) return refuse(kNoPlayerStats);
    psOptions options = settings.getPSRpt().values();
    schedList set;
    if (!seasonSet(options[psWord::games], set)) return 1;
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
             "Usage: scoreloft report roster|schedule [--team NAME]\n"
             "       scoreloft report game [--team NAME] --game N\n"
             "       scoreloft report season-games|season-players [--team NAME] [SPLITS]\n"
             "       scoreloft report player-season [--team NAME] --player \"Last, First\"\n"
             "                        [SPLITS]\n"
             "       scoreloft report leaders [--team NAME] [QUALIFIERS] [SPLITS]\n"
             "\n"
             "Writes one report's text to standard output, laid out with the options last\n"
             "saved in SLRPTS.RPT of the current directory (or the standard ones); where\n"
             "they say to pick games or players, every one is taken. --game N is the Nth\n"
             "game of the schedule in date order; --player a name as the roster shows it.\n"
             "--team may be left out when the directory holds one team.\n"
             "QUALIFIERS of the leaders' rates: --pa-per-game X (plate appearances) and\n"
             "  --ip-per-game X (innings) per team game, with one decimal.\n") +
         kSplitUsage;
}

int runBatchReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return runBatchReport(args, out, err, localeIsUtf8());
}

int runBatchReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool utf8) {
  if (!args.empty() && sameLetters(args[0], "leaders")) return runBatchLeaders(args, out, err, utf8);
  std::optional<batchArguments> parsed = readFormArguments(args, parseArguments, err);
  if (!parsed) return 2;
  streamMessageSink sink(err);
  ScopedMessageSink guard(sink);
  std::ostringstream text;
  const int status = batchRun(*parsed, utf8, text, err).run();
  if (status != 0) return status;
  if (sink.failed) return 1;
  return writeBatchText(out, err, text.str(), utf8, "Unable to write the report.") ? 0 : 1;
}
