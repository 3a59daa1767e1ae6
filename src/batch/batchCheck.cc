#include "batch/batchCheck.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "batch/batchFlags.h"
#include "batch/batchPitching.h"
#include "batch/formStart.h"
#include "batch/gameSplits.h"
#include "batch/rosterCheck.h"
#include "reports/gameCheck.h"

namespace {

struct checkArguments {
  std::optional<std::string> team;
  std::optional<std::string> game;
  gameSplits splits;
};

std::optional<checkArguments> parseCheckArguments(const std::vector<std::string>& args, std::string& problem) {
  batchFlags flags;
  if (!readBatchFlags(args, 0, {"--team", "--game"}, true, "The check", flags, problem)) return std::nullopt;
  checkArguments parsed{std::nullopt, std::nullopt, flags.splits};
  if (flags.has("--team")) parsed.team = flags["--team"];
  if (flags.has("--game")) parsed.game = flags["--game"];
  return parsed;
}

}  // namespace

std::string batchCheckUsage() {
  return std::string(
             "Usage: scoreloft check [--team NAME] [--game N] [SPLITS]\n"
             "\n"
             "Lists, one line each, the figures of every game with a score (or of the Nth\n"
             "game of the schedule) that cannot all be true, and the outings of our\n"
             "pitchers that broke the team's pitching rules. Status 0 when nothing was\n"
             "found, 1 when something was, 2 when the check could not run or a game file\n"
             "could not be read (the other games are still checked). --team may be left\n"
             "out when the directory holds one team.\n") +
         kSplitUsage;
}

int runBatchCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // A game file that cannot be read, or is damaged, ends no check: it has
  // been named on `err` by its message, and its figures are not checked.
  seasonForm<checkArguments> form(seasonFaults::passOver);
  if (form.start(args, parseCheckArguments, err) != formStart::ready) return 2;
  const checkArguments& parsed = *form.args;
  const std::size_t scheduled = form.scheduledGames();
  std::size_t first = 0, last = scheduled;
  if (parsed.game) {
    const std::size_t number = batchGameNumber(*parsed.game);
    if (number == 0 || number > scheduled) {
      diagnostic(err) << "There is no game " << *parsed.game << " in the schedule; it has " << scheduled << ".\n";
      return 2;
    }
    first = number - 1;
    last = number;
  }

  // The pitch counts are held to the team's rules over the whole season,
  // whichever games are looked at.
  teamPitching pitching;
  if (!readTeamPitching(*form.opened, err, pitching, unreadGames::passedOver)) return 2;
  const std::optional<pitchRules>& rules = pitching.counts->getRules();
  const std::vector<pitcherSeason> pitchers =
      rules ? ourPitchers(pitching.season, *rules) : std::vector<pitcherSeason>{};
  // The findings a game at a time: only the games chosen are read, and each
  // is let go once checked.
  std::ostringstream text;
  bool found = false, anyGame = false;
  const bool whole = form.forEachGame(
      [&](gameFigures&& game) {
        anyGame = true;
        std::vector<std::string> findings = gameFindings(game);
        for (std::string& finding : rosterFindings(form.opened->team.getPlayerList(), game))
          findings.push_back(std::move(finding));
        if (rules && game.number >= 1 && game.number <= pitching.season.size())
          for (std::string& finding : pitchFindings(pitching.season, pitchers, *rules, game.number - 1))
            findings.push_back(std::move(finding));
        for (const std::string& finding : findings) {
          text << "Game " << game.number << ", " << gameLabel(game.item) << ": " << finding << '\n';
          found = true;
        }
      },
      [&](std::size_t index, const scheduleItem& item) {
        return index >= first && index < last && parsed.splits.matches(item);
      });
  if (!anyGame && whole) {
    diagnostic(err) << (parsed.splits.any() ? std::string(kNoSplitGames) : form.opened->games->noGamesText()) << '\n';
    return 2;
  }
  if (!writeBatchText(out, err, text.str(), form.opened->utf8, "Unable to write the findings.")) return 2;
  if (!whole) return 2;
  return found ? 1 : 0;
}
