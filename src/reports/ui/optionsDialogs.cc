#include "reports/ui/optionsDialogs.h"

#include <span>

#include "controls/helpContexts.h"
#include "kit/commands.h"
#include "reports/listOptionData.h"
#include "reports/optionData.h"
#include "reports/ui/columnDialogs.h"
#include "storage/messageSink.h"
#include "storage/reportMgr.h"

namespace {

const char* const kNoDestination = "One or more report destinations must be selected.";
const char* const kNoGrade = "One or more grades must be selected.";

const std::vector<std::string> kDestinations = {"~S~creen", "~P~rinter", "~F~ile..."};

// A label's rectangle holds a marker column before its text, and a cluster
// item five columns of box before its own: each rectangle below is at least
// that much wider than what it shows.

// Runs the dialog until it is cancelled or confirmed with a destination
// (and, when `gradeCluster` is given, a grade) ticked.
std::uint16_t runOptions(TDeskTop& desktop, const clusterDialogSpec& spec, optionData& record, MessageSink& messages,
                         int gradeCluster = -1) {
  clusterDialog built = buildClusterDialog(spec);
  std::size_t focus = 0;
  for (;;) {
    optionData chosen = record;
    if (runClusterDialog(desktop, built, chosen, focus) != cmOK) return cmCancel;
    record = chosen;
    if (!anyDestination(record)) {
      messages.show(kNoDestination, MessageKind::information, mbOK);
      focus = 0;
      continue;
    }
    if (gradeCluster >= 0 && (record[static_cast<std::size_t>(gradeCluster)] & 0xF) == 0) {
      messages.show(kNoGrade, MessageKind::information, mbOK);
      focus = static_cast<std::size_t>(gradeCluster);
      continue;
    }
    return cmOK;
  }
}

// The options step of a statistic report over a copy of its saved words:
// the options dialog, then the column dialogs of the included tables.
// Returns the options dialog's command and, after OK, in `columns` that
// of the column dialogs.
template <typename Words>
std::uint16_t statOptions(TDeskTop& desktop, statReport report, const clusterDialogSpec& spec, Words& words,
                          MessageSink& messages, std::uint16_t& columns) {
  const optionFields& fields = statOptionFields(report);
  optionData record = getOptionData(words, fields);
  if (runOptions(desktop, spec, record, messages) != cmOK) return cmCancel;
  getReportWords(record, fields, words);
  columns = getIncludedColumns(desktop, report, words);
  return cmOK;
}

// The options step of a statistic report and the saving of its new words.
// Cancelling the options dialog saves nothing and returns cmCancel. With
// `columnsMustConfirm`, cancelling a column dialog does the same; without
// it, the words are saved all the same and the column dialogs' command is
// returned. A failed save has shown its own message and kept the new words
// in memory, so the report runs with them all the same.
template <typename Report, typename Save>
std::uint16_t statReportOptions(TDeskTop& desktop, statReport report, const clusterDialogSpec& spec, Report words,
                                Save save, MessageSink& messages, bool columnsMustConfirm) {
  typename Report::words values = words.values();
  std::uint16_t columns = cmCancel;
  if (statOptions(desktop, report, spec, values, messages, columns) != cmOK) return cmCancel;
  if (columnsMustConfirm && columns != cmOK) return cmCancel;
  words.set(values);
  (void)save(words);
  return columns;
}

}  // namespace

clusterDialogSpec rosterOptionsSpec() {
  return {.title = "Display Roster Options",
          .bounds = {12, 0, 67, 23},
          .helpCtx = hcRosterOptions,
          .clusters =
              {{.bounds = {3, 3, 28, 6}, .items = kDestinations, .label = "Destination:", .labelBounds = {3, 2, 17, 3}},
               {.radio = true,
                .bounds = {3, 8, 28, 12},
                .items = {"by ~N~ame", "by ~U~niform Number", "by Grade ~A~scending", "by Grade ~D~escending"},
                .label = "Sort:",
                .labelBounds = {3, 7, 24, 8}},
               {.bounds = {3, 14, 28, 18},
                .items = {"~F~reshmen", "~S~ophomores", "~J~uniors", "S~e~niors"},
                .label = "Select:",
                .labelBounds = {3, 13, 14, 14}},
               {.bounds = {31, 3, 52, 5},
                .items = {"~T~itle", "~C~olumn Headings"},
                .label = "Headings:",
                .labelBounds = {31, 2, 41, 3}},
               {.radio = true,
                .bounds = {31, 7, 52, 11},
                .items = {"~F~irst Last", "~L~ast, First", "F~.~ Last", "L~a~st, F."},
                .label = "Name Format:",
                .labelBounds = {31, 6, 44, 7}},
               {.bounds = {31, 13, 52, 19},
                .items = {"~U~niform Number", "~N~ame", "~H~eight", "~W~eight", "~G~rade", "~P~osition"},
                .label = "Columns:",
                .labelBounds = {31, 12, 48, 13}}},
          .ok = {14, 20, 24, 22},
          .cancel = {32, 20, 42, 22}};
}

clusterDialogSpec schedOptionsSpec() {
  return {.title = "Display Schedule Options",
          .bounds = {16, 3, 62, 21},
          .helpCtx = hcSchedOptions,
          .clusters =
              {{.bounds = {3, 3, 22, 6}, .items = kDestinations, .label = "Destination:", .labelBounds = {3, 2, 17, 3}},
               {.bounds = {3, 8, 22, 11},
                .items = {"~C~onference", "~N~onconference", "~T~ournament"},
                .label = "Game Type:",
                .labelBounds = {3, 7, 14, 8}},
               {.bounds = {3, 13, 22, 16},
                .items = {"~H~ome", "~A~way", "~N~eutral"},
                .label = "Location:",
                .labelBounds = {3, 12, 14, 13}},
               {.bounds = {24, 3, 44, 5},
                .items = {"~T~itle", "~C~olumn Heading"},
                .label = "Headings:",
                .labelBounds = {24, 2, 34, 3}},
               {.bounds = {24, 7, 44, 12},
                .items = {"~N~umbers", "~D~ate", "~O~pponent", "~T~ype", "~L~ocation"},
                .label = "Columns:",
                .labelBounds = {24, 6, 33, 7}}},
          .ok = {23, 14, 33, 16},
          .cancel = {33, 14, 43, 16}};
}

clusterDialogSpec statOptionsSpec(statReport report, const std::string& playerName) {
  const std::vector<std::string> stats = {"~H~itting/Running/Misc...", "~F~ielding/Catching...", "~P~itching..."};
  const std::vector<std::string> boxScore = {"Each ~I~nning", "Total ~R~uns", "Total ~H~its", "Total ~E~rrors"};
  const std::vector<std::string> seasonGames = {"~A~ll", "~C~onference", "~N~onconf", "~T~ournament", "~S~elect..."};
  const std::vector<std::string> seasonTotals = {"~T~eam Totals", "Team ~A~verages", "~O~pponent Totals",
                                                 "O~p~ponent Averages"};
  switch (report) {
    case statReport::teamGame:
      return {
          .title = "Team Game Report Options",
          .bounds = {13, 0, 66, 22},
          .helpCtx = hcTGOptions,
          .clusters =
              {{.bounds = {2, 3, 20, 6}, .items = kDestinations, .label = "Destination:", .labelBounds = {2, 2, 16, 3}},
               {.radio = true,
                .bounds = {2, 8, 20, 11},
                .items = {"~A~ll", "~P~layed", "~S~elect..."},
                .label = "Players:",
                .labelBounds = {2, 7, 11, 8}},
               {.bounds = {2, 13, 20, 18},
                .items = {"~T~eam Names", "~D~ate", "~C~/NC/Tournmt", "~L~ocation", "Team ~R~ecord"},
                .label = "Heading:",
                .labelBounds = {2, 12, 11, 13}},
               {.bounds = {22, 3, 51, 7}, .items = boxScore, .label = "Box Score:", .labelBounds = {22, 2, 40, 3}},
               {.bounds = {22, 9, 51, 12}, .items = stats, .label = "Stats to Include:", .labelBounds = {22, 8, 46, 9}},
               {.bounds = {22, 14, 51, 16},
                .items = {"~T~eam", "~O~pponent"},
                .label = "Team Totals:",
                .labelBounds = {22, 13, 40, 14}},
               {.bounds = {22, 17, 51, 18}, .items = {"~A~bbreviation Key"}}},
          .ok = {10, 19, 20, 21},
          .cancel = {26, 19, 36, 21}};
    case statReport::playerSeason: {
      int n = static_cast<int>(playerName.size() / 2);
      return {
          .title = "Player Season Report Options",
          .bounds = {12, 1, 67, 22},
          .helpCtx = hcPlayerSeason,
          .texts = {{.bounds = {26 - n, 2, n + 27, 3}, .text = playerName}},
          .clusters =
              {{.bounds = {2, 5, 24, 8}, .items = kDestinations, .label = "Destination:", .labelBounds = {2, 4, 16, 5}},
               {.radio = true,
                .bounds = {2, 10, 24, 15},
                .items = {"~A~ll", "~C~onference", "~N~onconference", "~T~ournament", "~S~elect..."},
                .label = "Games:",
                .labelBounds = {2, 9, 10, 10}},
               {.bounds = {26, 5, 52, 8},
                .items = {"Team ~N~ame", "~T~itle", "~P~layer Name"},
                .label = "Heading:",
                .labelBounds = {26, 4, 40, 5}},
               {.bounds = {26, 10, 54, 13},
                .items = {"~H~itting/Running/Misc...", "~F~ielding/Catching...", "~P~itching"},
                .label = "Stats to Include:",
                .labelBounds = {26, 9, 50, 10},
                .labelFirst = true},
               {.bounds = {26, 15, 52, 17},
                .items = {"~T~otals", "~A~verages"},
                .label = "Totals:",
                .labelBounds = {26, 14, 34, 15}},
               {.bounds = {2, 16, 24, 17}, .items = {"~A~bbreviation Key"}}},
          .ok = {13, 18, 23, 20},
          .cancel = {28, 18, 38, 20}};
    }
    case statReport::seasonGames:
      return {
          .title = "Team Season Games Report Options",
          .bounds = {3, 1, 76, 20},
          .helpCtx = hcTSGOptions,
          .clusters =
              {{.bounds = {2, 3, 18, 6}, .items = kDestinations, .label = "Destination:", .labelBounds = {2, 2, 16, 3}},
               {.radio = true,
                .bounds = {2, 8, 18, 13},
                .items = seasonGames,
                .label = "Games:",
                .labelBounds = {2, 7, 10, 8}},
               {.bounds = {20, 3, 40, 9},
                .items = {"~T~eam Name", "T~i~tle", "~C~onf Record", "~N~onconf Record", "T~o~urnmt Record",
                          "Total ~R~ecord"},
                .label = "Heading:",
                .labelBounds = {20, 2, 40, 3}},
               {.bounds = {20, 11, 40, 15},
                .items = boxScore,
                .label = "Box Score Totals:",
                .labelBounds = {20, 10, 40, 11}},
               {.bounds = {42, 3, 71, 6}, .items = stats, .label = "Stats to Include:", .labelBounds = {42, 2, 71, 3}},
               {.bounds = {42, 8, 71, 12}, .items = seasonTotals, .label = "Totals:", .labelBounds = {42, 7, 61, 8}},
               {.bounds = {42, 13, 71, 14}, .items = {"~A~bbreviation Key"}}},
          .ok = {23, 16, 33, 18},
          .cancel = {41, 16, 51, 18}};
    case statReport::seasonPlayers:
      return {
          .title = "Team Season Players Report Options",
          .bounds = {3, 1, 76, 20},
          .helpCtx = hcTSPOptions,
          .clusters =
              {{.bounds = {2, 3, 18, 6}, .items = kDestinations, .label = "Destination:", .labelBounds = {2, 2, 16, 3}},
               {.radio = true,
                .bounds = {2, 8, 18, 13},
                .items = seasonGames,
                .label = "Games:",
                .labelBounds = {2, 7, 10, 8}},
               {.radio = true,
                .bounds = {2, 15, 18, 17},
                .items = {"~A~ll", "~S~elect..."},
                .label = "Players:",
                .labelBounds = {2, 14, 11, 15}},
               {.bounds = {20, 3, 40, 9},
                .items = {"T~e~am Name", "~T~itle", "~C~onf Record", "~N~onconf Record", "T~o~urnmt Record",
                          "Total ~R~ecord"},
                .label = "Heading:",
                .labelBounds = {20, 2, 40, 3}},
               {.bounds = {20, 11, 40, 15},
                .items = boxScore,
                .label = "Box Score Totals:",
                .labelBounds = {20, 10, 40, 11}},
               {.bounds = {42, 3, 71, 6}, .items = stats, .label = "Stats to Include:", .labelBounds = {42, 2, 71, 3}},
               {.bounds = {42, 8, 71, 12}, .items = seasonTotals, .label = "Totals:", .labelBounds = {42, 7, 61, 8}},
               {.bounds = {42, 13, 71, 14}, .items = {"~A~bbreviation Key"}}},
          .ok = {28, 16, 38, 18},
          .cancel = {46, 16, 56, 18}};
  }
  return {};
}

std::uint16_t getRosRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages) {
  rosterOptionData data;
  getOptionData(settings.getRosterRpt().values(), data);
  optionData record = {data.destinations, data.sort, data.grades, data.headings, data.nameFormat, data.columns};
  if (runOptions(desktop, rosterOptionsSpec(), record, messages, 2) != cmOK) return cmCancel;
  data = {record[0], record[1], record[2], record[3], record[4], record[5]};
  rosterReport words;
  rosterOptions values{};
  getRosterReport(data, values);
  words.set(values);
  // A failed save has shown its own message and kept the new words in
  // memory, so the report runs with them all the same.
  (void)settings.setRosterRpt(words);
  return cmOK;
}

std::uint16_t getSchedRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages) {
  schedOptionData data;
  getOptionData(settings.getSchedRpt().values(), data);
  optionData record = {data.destinations, data.gameTypes, data.locations, data.headings, data.columns};
  if (runOptions(desktop, schedOptionsSpec(), record, messages) != cmOK) return cmCancel;
  data = {record[0], record[1], record[2], record[3], record[4]};
  schedReport words;
  schedOptions values{};
  getSchedReport(data, values);
  words.set(values);
  (void)settings.setSchedRpt(words);  // a failed save has said so itself
  return cmOK;
}

std::uint16_t getTGRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages) {
  return statReportOptions(
      desktop, statReport::teamGame, statOptionsSpec(statReport::teamGame), settings.getGmRpt(),
      [&settings](const gameReport& words) { return settings.setGmRpt(words); }, messages, true);
}

std::uint16_t getTSGRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages) {
  return statReportOptions(
      desktop, statReport::seasonGames, statOptionsSpec(statReport::seasonGames), settings.getTSGRpt(),
      [&settings](const TSGReport& words) { return settings.setTSGRpt(words); }, messages, true);
}

std::uint16_t getTSPRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages) {
  return statReportOptions(
      desktop, statReport::seasonPlayers, statOptionsSpec(statReport::seasonPlayers), settings.getTSRpt(),
      [&settings](const TSReport& words) { return settings.setTSRpt(words); }, messages, true);
}

std::uint16_t getPSRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages,
                           const std::string& playerName) {
  return statReportOptions(
      desktop, statReport::playerSeason, statOptionsSpec(statReport::playerSeason, playerName), settings.getPSRpt(),
      [&settings](const PSReport& words) { return settings.setPSRpt(words); }, messages, false);
}
