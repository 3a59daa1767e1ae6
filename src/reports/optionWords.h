#pragma once
// The names of the words of each report's option array (kept by the report
// settings, storage/reportRecords.h). Words 0, 1 and 2 of every report are
// its destinations. A flag word is on when it is not 0; the radio words
// hold an index whose values are named below. The generators, the batch
// form, the options dialogs and the tests all use these names.

#include <cstddef>
#include <cstdint>

#include "storage/reportRecords.h"

// The destination words, the same three at the start of every report's
// array (for code that serves all six reports).
namespace destinationWord {
enum : std::size_t { screen, printer, file };
}  // namespace destinationWord

namespace rosterWord {
enum : std::size_t {
  screen, printer, file,
  sort,  // rosterSort
  freshmen, sophomores, juniors, seniors,
  title, columnHeadings,
  nameFormat,  // rosterNameFormat
  uniformColumn, nameColumn, heightColumn, weightColumn, gradeColumn, positionColumn,
  count
};
}  // namespace rosterWord

enum rosterSort : std::uint16_t { sortByName, sortByUniform, sortByGradeUp, sortByGradeDown };
enum rosterNameFormat : std::uint16_t { firstLast, lastCommaFirst, initialLast, lastInitial };

namespace schedWord {
enum : std::size_t {
  screen, printer, file,
  conference, nonconference, tournament,
  home, away, neutral,
  title, columnHeading,
  numberColumn, dateColumn, opponentColumn, typeColumn, locationColumn,
  count
};
}  // namespace schedWord

// Which players the team game report lists.
enum tgPlayers : std::uint16_t { tgAllPlayers, tgPlayedPlayers, tgSelectPlayers };

namespace tgWord {
enum : std::size_t {
  screen, printer, file,
  players,  // tgPlayers
  teamNames, date, gameType, location, teamRecord,
  eachInning, totalRuns, totalHits, totalErrors,
  hitting, hittingColumns,
  fielding = hittingColumns + 28, fieldingColumns,
  pitching = fieldingColumns + 16, pitchingColumns,
  teamTotals = pitchingColumns + 16, opponentLine, abbreviationKey,
  count
};
}  // namespace tgWord

// Which games a season report covers (the player season and both team
// season reports).
enum gameChoice : std::uint16_t {
  allGames, conferenceGames, nonconferenceGames, tournamentGames, selectedGames
};

namespace psWord {
enum : std::size_t {
  screen, printer, file,
  games,  // gameChoice
  title, teamName, playerName,
  hitting, hittingColumns,
  fielding = hittingColumns + 28, fieldingColumns,
  pitching = fieldingColumns + 16, pitchingColumns,
  totals = pitchingColumns + 16, averages, abbreviationKey,
  count
};
}  // namespace psWord

namespace tsgWord {
enum : std::size_t {
  screen, printer, file,
  games,  // gameChoice
  teamName, title, confRecord, nonconfRecord, tournamentRecord, totalRecord,
  eachInning, totalRuns, totalHits, totalErrors,
  hitting, hittingColumns,
  fielding = hittingColumns + 28, fieldingColumns,
  pitching = fieldingColumns + 16, pitchingColumns,
  teamTotals = pitchingColumns + 16, teamAverages, opponentTotals, opponentAverages,
  abbreviationKey,
  count
};
}  // namespace tsgWord

// Which players the team season players report lists.
enum tspPlayers : std::uint16_t { tspAllPlayers, tspSelectPlayers };

namespace tspWord {
enum : std::size_t {
  screen, printer, file,
  games,    // gameChoice
  players,  // tspPlayers
  teamName, title, confRecord, nonconfRecord, tournamentRecord, totalRecord,
  eachInning, totalRuns, totalHits, totalErrors,
  hitting, hittingColumns,
  fielding = hittingColumns + 28, fieldingColumns,
  pitching = fieldingColumns + 16, pitchingColumns,
  teamTotals = pitchingColumns + 16, teamAverages, opponentTotals, opponentAverages,
  abbreviationKey,
  count
};
}  // namespace tspWord

// The season leaders; the qualifiers are tenths per team game.
namespace leadersWord {
enum : std::size_t {
  screen,
  printer,
  file,
  games,  // gameChoice
  plateAppearances,
  innings,
  count
};
}  // namespace leadersWord

static_assert(rosterWord::count == rosterReport::count);
static_assert(schedWord::count == schedReport::count);
static_assert(tgWord::count == gameReport::count);
static_assert(psWord::count == PSReport::count);
static_assert(tsgWord::count == TSGReport::count);
static_assert(tspWord::count == TSReport::count);
static_assert(leadersWord::count == leadersReport::count);
