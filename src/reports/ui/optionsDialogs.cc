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
clusterSpec checks(TRect bounds, std::vector<std::string> items, std::string label = {}, TRect labelBounds = {}) {
  return {false, bounds, std::move(items), std::move(label), labelBounds, false};
}

clusterSpec radios(TRect bounds, std::vector<std::string> items, std::string label, TRect labelBounds) {
  return {true, bounds, std::move(items), std::move(label), labelBounds, false};
}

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
  return {
      "Display Roster Options",
      {12, 0, 67, 23},
      hcRosterOptions,
      {},
      {checks({3, 3, 28, 6}, kDestinations, "Destination:", {3, 2, 17, 3}),
       radios({3, 8, 28, 12}, {"by ~N~ame", "by ~U~niform Number", "by Grade ~A~scending", "by Grade ~D~escending"},
              "Sort:", {3, 7, 24, 8}),
       checks({3, 14, 28, 18}, {"~F~reshmen", "~S~ophomores", "~J~uniors", "S~e~niors"}, "Select:", {3, 13, 14, 14}),
       checks({31, 3, 52, 5}, {"~T~itle", "~C~olumn Headings"}, "Headings:", {31, 2, 41, 3}),
       radios({31, 7, 52, 11}, {"~F~irst Last", "~L~ast, First", "F~.~ Last", "L~a~st, F."},
              "Name Format:", {31, 6, 44, 7}),
       checks({31, 13, 52, 19}, {"~U~niform Number", "~N~ame", "~H~eight", "~W~eight", "~G~rade", "~P~osition"},
              "Columns:", {31, 12, 48, 13})},
      {14, 20, 24, 22},
      {32, 20, 42, 22}};
}

clusterDialogSpec schedOptionsSpec() {
  return {"Display Schedule Options",
          {16, 3, 62, 21},
          hcSchedOptions,
          {},
          {checks({3, 3, 22, 6}, kDestinations, "Destination:", {3, 2, 17, 3}),
           checks({3, 8, 22, 11}, {"~C~onference", "~N~onconference", "~T~ournament"}, "Game Type:", {3, 7, 14, 8}),
           checks({3, 13, 22, 16}, {"~H~ome", "~A~way", "~N~eutral"}, "Location:", {3, 12, 14, 13}),
           checks({24, 3, 44, 5}, {"~T~itle", "~C~olumn Heading"}, "Headings:", {24, 2, 34, 3}),
           checks({24, 7, 44, 12}, {"~N~umbers", "~D~ate", "~O~pponent", "~T~ype", "~L~ocation"},
                  "Columns:", {24, 6, 33, 7})},
          {23, 14, 33, 16},
          {33, 14, 43, 16}};
}

clusterDialogSpec statOptionsSpec(statReport report, const std::string& playerName) {
  const std::vector<std::string> stats = {"~H~itting/Running/Misc...", "~F~ielding/Catching...", "~P~itching..."};
  const std::vector<std::string> boxScore = {"Each ~I~nning", "Total ~R~uns", "Total ~H~its", "Total ~E~rrors"};
  const std::vector<std::string> seasonGames = {"~A~ll", "~C~onference", "~N~onconf", "~T~ournament", "~S~elect..."};
  const std::vector<std::string> seasonTotals = {"~T~eam Totals", "Team ~A~verages", "~O~pponent Totals",
                                                 "O~p~ponent Averages"};
  switch (report) {
    case statReport::teamGame:
      return {"Team Game Report Options",
              {13, 0, 66, 22},
              hcTGOptions,
              {},
              {checks({2, 3, 20, 6}, kDestinations, "Destination:", {2, 2, 16, 3}),
               radios({2, 8, 20, 11}, {"~A~ll", "~P~layed", "~S~elect..."}, "Players:", {2, 7, 11, 8}),
               checks({2, 13, 20, 18}, {"~T~eam Names", "~D~ate", "~C~/NC/Tournmt", "~L~ocation", "Team ~R~ecord"},
                      "Heading:", {2, 12, 11, 13}),
               checks({22, 3, 51, 7}, boxScore, "Box Score:", {22, 2, 40, 3}),
               checks({22, 9, 51, 12}, stats, "Stats to Include:", {22, 8, 46, 9}),
               checks({22, 14, 51, 16}, {"~T~eam", "~O~pponent"}, "Team Totals:", {22, 13, 40, 14}),
               checks({22, 17, 51, 18}, {"~A~bbreviation Key"})},
              {10, 19, 20, 21},
              {26, 19, 36, 21}};
    case statReport::playerSeason: {
      int n = static_cast<int>(playerName.size() / 2);
      clusterDialogSpec spec{
          "Player Season Report Options",
          {12, 1, 67, 22},
          hcPlayerSeason,
          {{{26 - n, 2, n + 27, 3}, playerName}},
          {checks({2, 5, 24, 8}, kDestinations, "Destination:", {2, 4, 16, 5}),
           radios({2, 10, 24, 15}, {"~A~ll", "~C~onference", "~N~onconference", "~T~ournament", "~S~elect..."},
                  "Games:", {2, 9, 10, 10}),
           checks({26, 5, 52, 8}, {"Team ~N~ame", "~T~itle", "~P~layer Name"}, "Heading:", {26, 4, 40, 5}),
           checks({26, 10, 54, 13}, {"~H~itting/Running/Misc...", "~F~ielding/Catching...", "~P~itching"},
                  "Stats to Include:", {26, 9, 50, 10}),
           checks({26, 15, 52, 17}, {"~T~otals", "~A~verages"}, "Totals:", {26, 14, 34, 15}),
           checks({2, 16, 24, 17}, {"~A~bbreviation Key"})},
          {13, 18, 23, 20},
          {28, 18, 38, 20}};
      spec.clusters[3].labelFirst = true;
      return spec;
    }
    case statReport::seasonGames:
      return {
          "Team Season Games Report Options",
          {3, 1, 76, 20},
          hcTSGOptions,
          {},
          {checks({2, 3, 18, 6}, kDestinations, "Destination:", {2, 2, 16, 3}),
           radios({2, 8, 18, 13}, seasonGames, "Games:", {2, 7, 10, 8}),
           checks({20, 3, 40, 9},
                  {"~T~eam Name", "T~i~tle", "~C~onf Record", "~N~onconf Record", "T~o~urnmt Record", "Total ~R~ecord"},
                  "Heading:", {20, 2, 40, 3}),
           checks({20, 11, 40, 15}, boxScore, "Box Score Totals:", {20, 10, 40, 11}),
           checks({42, 3, 71, 6}, stats, "Stats to Include:", {42, 2, 71, 3}),
           checks({42, 8, 71, 12}, seasonTotals, "Totals:", {42, 7, 61, 8}),
           checks({42, 13, 71, 14}, {"~A~bbreviation Key"})},
          {23, 16, 33, 18},
          {41, 16, 51, 18}};
    case statReport::seasonPlayers:
      return {
          "Team Season Players Report Options",
          {3, 1, 76, 20},
          hcTSPOptions,
          {},
          {checks({2, 3, 18, 6}, kDestinations, "Destination:", {2, 2, 16, 3}),
           radios({2, 8, 18, 13}, seasonGames, "Games:", {2, 7, 10, 8}),
           radios({2, 15, 18, 17}, {"~A~ll", "~S~elect..."}, "Players:", {2, 14, 11, 15}),
           checks({20, 3, 40, 9},
                  {"T~e~am Name", "~T~itle", "~C~onf Record", "~N~onconf Record", "T~o~urnmt Record", "Total ~R~ecord"},
                  "Heading:", {20, 2, 40, 3}),
           checks({20, 11, 40, 15}, boxScore, "Box Score Totals:", {20, 10, 40, 11}),
           checks({42, 3, 71, 6}, stats, "Stats to Include:", {42, 2, 71, 3}),
           checks({42, 8, 71, 12}, seasonTotals, "Totals:", {42, 7, 61, 8}),
           checks({42, 13, 71, 14}, {"~A~bbreviation Key"})},
          {28, 16, 38, 18},
          {46, 16, 56, 18}};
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
