#include "reports/ui/columnDialogs.h"

#include <array>
#include <string>
#include <vector>

#include "controls/helpContexts.h"
#include "kit/commands.h"
#include "reports/optionData.h"

namespace {

// Where one column dialog differs from the others of its kind.
struct columnDialogPlace {
  const char* report = "";  // the title's first words
  TRect bounds{};
  std::vector<TRect> clusters{};
  // Hitting: the "Hitting Stats:" text, the labels "Running Stats:" and
  // "Miscellaneous Stats:". Fielding: the labels "Fielding Stats:" and
  // "Catching Stats:". Pitching: the "Pitching Stats:" text.
  std::vector<TRect> texts{};
  TRect ok{};
  TRect cancel{};
};

const columnDialogPlace& placeOf(statReport report, statSection section) {
  static const std::array<std::array<columnDialogPlace, 3>, 4> places = {{
      {{{.report = "Team Game",
         .bounds = {10, 0, 70, 22},
         .clusters = {{2, 3, 28, 12}, {30, 3, 58, 13}, {2, 14, 28, 20}, {30, 15, 58, 18}},
         .texts = {{23, 2, 38, 3}, {2, 13, 20, 14}, {32, 14, 53, 15}},
         .ok = {32, 19, 42, 21},
         .cancel = {47, 19, 57, 21}},
        {.report = "Team Game",
         .bounds = {9, 3, 70, 19},
         .clusters = {{2, 3, 30, 14}, {32, 3, 59, 8}},
         .texts = {{2, 2, 20, 3}, {32, 2, 49, 3}},
         .ok = {38, 9, 48, 11},
         .cancel = {38, 12, 48, 14}},
        {.report = "Team Game",
         .bounds = {14, 3, 65, 19},
         .clusters = {{2, 3, 26, 11}, {28, 3, 49, 11}},
         .texts = {{19, 2, 36, 3}},
         .ok = {14, 12, 24, 14},
         .cancel = {30, 12, 40, 14}}}},
      {{{.report = "Player Season",
         .bounds = {10, 0, 70, 22},
         .clusters = {{2, 3, 28, 12}, {30, 3, 58, 13}, {2, 14, 28, 20}, {30, 15, 58, 18}},
         .texts = {{23, 2, 38, 3}, {2, 13, 20, 14}, {32, 14, 53, 15}},
         .ok = {32, 19, 42, 21},
         .cancel = {47, 19, 57, 21}},
        {.report = "Player Season",
         .bounds = {9, 3, 70, 19},
         .clusters = {{2, 3, 30, 14}, {32, 3, 59, 8}},
         .texts = {{2, 2, 20, 3}, {32, 2, 49, 3}},
         .ok = {38, 9, 48, 11},
         .cancel = {38, 12, 48, 14}},
        {.report = "Player Season",
         .bounds = {14, 3, 65, 19},
         .clusters = {{2, 3, 26, 11}, {28, 3, 49, 11}},
         .texts = {{19, 2, 36, 3}},
         .ok = {14, 12, 24, 14},
         .cancel = {30, 12, 40, 14}}}},
      {{{.report = "Team Season Games",
         .bounds = {9, 0, 71, 22},
         .clusters = {{3, 3, 29, 12}, {31, 3, 59, 13}, {3, 14, 29, 20}, {31, 15, 59, 18}},
         .texts = {{23, 2, 38, 3}, {3, 13, 21, 14}, {31, 14, 54, 15}},
         .ok = {33, 19, 43, 21},
         .cancel = {48, 19, 58, 21}},
        {.report = "Team Season Games",
         .bounds = {8, 3, 72, 19},
         .clusters = {{3, 3, 31, 14}, {34, 3, 61, 8}},
         .texts = {{3, 2, 21, 3}, {34, 2, 51, 3}},
         .ok = {40, 9, 50, 11},
         .cancel = {40, 12, 50, 14}},
        {.report = "Team Season Games",
         .bounds = {12, 3, 67, 19},
         .clusters = {{3, 3, 27, 11}, {30, 3, 51, 11}},
         .texts = {{20, 2, 37, 3}},
         .ok = {14, 12, 24, 14},
         .cancel = {30, 12, 40, 14}}}},
      {{{.report = "Team Season Players",
         .bounds = {8, 0, 72, 22},
         .clusters = {{3, 3, 29, 12}, {32, 3, 60, 13}, {3, 14, 29, 20}, {32, 15, 60, 18}},
         .texts = {{24, 2, 39, 3}, {3, 13, 21, 14}, {32, 14, 53, 15}},
         .ok = {32, 19, 42, 21},
         .cancel = {47, 19, 57, 21}},
        {.report = "Team Season Players",
         .bounds = {7, 3, 73, 19},
         .clusters = {{4, 3, 32, 14}, {35, 3, 62, 8}},
         .texts = {{4, 2, 22, 3}, {35, 2, 52, 3}},
         .ok = {38, 9, 48, 11},
         .cancel = {38, 12, 48, 14}},
        {.report = "Team Season Players",
         .bounds = {11, 3, 68, 19},
         .clusters = {{4, 3, 28, 11}, {31, 3, 52, 11}},
         .texts = {{21, 2, 38, 3}},
         .ok = {14, 12, 24, 14},
         .cancel = {30, 12, 40, 14}}}},
  }};
  return places[static_cast<std::size_t>(report)][static_cast<std::size_t>(section)];
}

// The check-box items of a section, in column order.
std::vector<std::string> itemsOf(statReport report, statSection section) {
  switch (section) {
    case statSection::hitting:
      return {"~A~t Bats",
              "~R~uns",
              "~H~its",
              "~D~oubles",
              "~T~riples",
              "H~o~me Runs",
              "~W~alks",
              "Runs ~B~atted In",
              "~S~acrifices",
              "~S~trike Outs",
              "~C~all Third Strikes",
              "~H~it By Pitch",
              "~R~eached Base on Error",
              "~A~dvanced Runner to 3rd",
              "~G~ame Winning Hit",
              report == statReport::teamGame ? "~Q~uality at Bats" : "~Q~ality at Bat",
              "~B~atting Average",
              "S~l~ugging Average",
              "O~n~ Base Average",
              "Stolen Base ~A~ttempts",
              "~S~tolen Bases",
              "~D~ouble Play Breakups",
              "~H~eads Up Baserunning",
              "~P~icked Off Base",
              "~F~ailure to Slide",
              "~M~issed Signal",
              "~G~eneral Mental Mistake",
              "~R~ating..."};
    case statSection::fielding:
      return {"~I~nfield Assists",        "~O~utfield Assists",  "~D~ouble Play Assists", "~P~ut Outs",
              "O~u~tstanding Play",       "~F~ielding Errors",   "~T~hrowing Errors",     "Total ~E~rrors",
              "Failure to ~B~ackup Base", "~M~issed Cutoff Man", "Fielding ~A~verage",    "~P~ass Balls",
              "P~i~ckoff Assists",        "~S~teal Attempts",    "~R~unners Caught",      "Runner Caught ~A~verage"};
    case statSection::pitching:
      return {"~I~nnings",
              "~H~its",
              "~R~uns",
              "~E~arned Runs",
              "Earned Run ~A~verage",
              "~W~alks",
              "Walks ~1~st Batter",
              "Wild ~P~itches",
              "~H~it Batters",
              "Strike ~O~uts",
              "~B~alks",
              "~P~ickoff Assists",
              "~C~omplete Game",
              "~W~in",
              "~L~oss",
              "~S~ave"};
  }
  return {};
}

const char* kindTitle(statSection section) {
  switch (section) {
    case statSection::hitting: return "Hitting/Running";
    case statSection::fielding: return "Fielding/Catching";
    case statSection::pitching: return "Pitching";
  }
  return "";
}

std::uint16_t helpOf(statSection section) {
  switch (section) {
    case statSection::hitting: return hcHittingColumns;
    case statSection::fielding: return hcFieldingColumns;
    case statSection::pitching: return hcPitchingColumns;
  }
  return 0;
}

}  // namespace

clusterDialogSpec columnDialogSpec(statReport report, statSection section) {
  const columnDialogPlace& place = placeOf(report, section);
  clusterDialogSpec spec;
  spec.title = std::string(place.report) + " Report--" + kindTitle(section) + " Selections";
  spec.bounds = place.bounds;
  spec.helpCtx = helpOf(section);
  spec.ok = place.ok;
  spec.cancel = place.cancel;

  std::vector<std::string> items = itemsOf(report, section);
  std::span<const std::size_t> sizes = columnClusterSizes(section);
  std::size_t next = 0;
  for (std::size_t c = 0; c < sizes.size(); ++c) {
    clusterSpec cluster;
    cluster.bounds = place.clusters[c];
    cluster.items.assign(items.begin() + static_cast<std::ptrdiff_t>(next),
                         items.begin() + static_cast<std::ptrdiff_t>(next + sizes[c]));
    next += sizes[c];
    spec.clusters.push_back(std::move(cluster));
  }
  switch (section) {
    case statSection::hitting:
      spec.texts.push_back({place.texts[0], "Hitting Stats:"});
      spec.clusters[2].label = "Running Stats:";
      spec.clusters[2].labelBounds = place.texts[1];
      spec.clusters[3].label = "Miscellaneous Stats:";
      spec.clusters[3].labelBounds = place.texts[2];
      break;
    case statSection::fielding:
      spec.clusters[0].label = "Fielding Stats:";
      spec.clusters[0].labelBounds = place.texts[0];
      spec.clusters[1].label = "Catching Stats:";
      spec.clusters[1].labelBounds = place.texts[1];
      break;
    case statSection::pitching: spec.texts.push_back({place.texts[0], "Pitching Stats:"}); break;
  }
  return spec;
}

std::uint16_t getColumnSpec(TDeskTop& desktop, statReport report, statSection section,
                            std::span<std::uint16_t> options) {
  std::span<std::uint16_t> words = columnWordsOf(options, report, section);
  optionData record = getColumnData(words, section);
  clusterDialog built = buildClusterDialog(columnDialogSpec(report, section));
  std::uint16_t command = runClusterDialog(desktop, built, record);
  if (command == cmOK) getColumnWords(record, section, words);
  return command;
}

std::uint16_t getIncludedColumns(TDeskTop& desktop, statReport report, std::span<std::uint16_t> options) {
  for (statSection section : {statSection::hitting, statSection::fielding, statSection::pitching}) {
    if (!includesSection(options, report, section)) continue;
    if (getColumnSpec(desktop, report, section, options) != cmOK) return cmCancel;
  }
  return cmOK;
}
