#include "reports/abbreviationKey.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

#include "reports/reportText.h"

namespace {

constexpr std::array<std::string_view, 14> kHittingLines = {
    "   2B:    Doubles                        MM:    General Mental Mistake",
    "   3B:    Triples                        MS:    Missed Signal",
    "   AB:    At Bats                        OBA:   On Base Average",
    "   AR:    Advanced Runner to 3rd         POB:   Picked Off Base",
    "   Avg:   Batting Average                QAB:   Quality At Bat",
    "   BB:    Base on Balls (Walks)          R:     Runs",
    "   CSO:   Call 3rd Strikes               RBI:   Runs Batted In",
    "   DPB:   Double Play Breakups           ROE:   Reached Base on Error",
    "   FS:    Failure to Slide               Rtg:   Performance Rating",
    "   GWH:   Game Winning Hit               Sac:   Sacrifices",
    "   H:     Hits                           SB:    Stolen Bases",
    "   HP:    Hit by Pitch                   SBA:   Stolen Base Attempts",
    "   HR:    Home Runs                      SLA:   Slugging Average",
    "   HUR:   Heads Up Running               SO:    Strike Outs",
};

constexpr std::array<std::string_view, 8> kFieldingLines = {
    "   DPA:   Double Play Assists            PB:    Pass Balls",
    "   FB:    Failure to Backup Base         PO:    Put Outs",
    "   FE:    Fielding Errors                POA:   Pick Off Assists",
    "   FldA:  Fielding Average               RC:    Runners Caught Stealing",
    "   IA:    Infield Assists                RCAvg: Runners Caught Average",
    "   MC:    Missed Cutoff Man              SA:    Steal Attempts",
    "   OA:    Outfield Assists               TE:    Throwing Errors",
    "   OP:    Outstanding Plays              ToE:   Total Errors",
};

// The team game and player season wording ("Loss", "Save", "Win").
constexpr std::array<std::string_view, 8> kPitchingLines = {
    "   BB:    Base on Balls (Walks)          L:     Loss",
    "   BK:    Balks                          PA:    Pick Off Assists",
    "   CG:    Complete Game                  R:     Runs",
    "   ER:    Earned Runs                    S:     Save",
    "   ERA:   Earned Run Average             SO:    Strike Outs",
    "   H:     Hits                           W:     Win",
    "   HB:    Hit Batters                    W1:    Walked 1st Batter of Inning",
    "   IP:    Innings Pitched                WP:    Wild Pitches",
};

// The two team season reports say "Losses", "Saves" and "Wins".
constexpr std::array<std::string_view, 8> kSeasonPitchingLines = {
    "   BB:    Base on Balls (Walks)          L:     Losses",
    "   BK:    Balks                          PA:    Pick Off Assists",
    "   CG:    Complete Game                  R:     Runs",
    "   ER:    Earned Runs                    S:     Saves",
    "   ERA:   Earned Run Average             SO:    Strike Outs",
    "   H:     Hits                           W:     Wins",
    "   HB:    Hit Batters                    W1:    Walked 1st Batter of Inning",
    "   IP:    Innings Pitched                WP:    Wild Pitches",
};

template <std::size_t N>
void writeSection(std::ostream& out, std::string_view title,
                  const std::array<std::string_view, N>& lines) {
  putText(out, title);
  lineEnd(out);
  for (std::string_view line : lines) {
    putText(out, line);
    lineEnd(out);
  }
  lineEnd(out);
}

}  // namespace

void writeAbbrKey(std::ostream& out, keySections sections, keyWording wording) {
  if (!sections.hitting && !sections.fielding && !sections.pitching) return;
  lineEnd(out);
  lineEnd(out);
  writeChar(out, 26, ' ');
  putText(out, "Abbreviation Key:");
  lineEnd(out);
  lineEnd(out);
  if (sections.hitting) writeSection(out, "Hitting and Running Stats:", kHittingLines);
  if (sections.fielding) writeSection(out, "Fielding and Catching Stats:", kFieldingLines);
  if (sections.pitching)
    writeSection(out, "Pitching Stats:",
                 wording == keyWording::teamSeason ? kSeasonPitchingLines : kPitchingLines);
}

namespace {

// The meaning of `abbreviation` in one of a key line's two entries: the
// abbreviation and its colon from column 3 or 41, the meaning after the blanks.
std::string meaningIn(std::string_view entry, std::string_view abbreviation) {
  const std::size_t colon = entry.find(':');
  if (colon == std::string_view::npos) return {};
  std::string_view name = entry.substr(0, colon);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  if (name != abbreviation) return {};
  std::string_view meaning = entry.substr(colon + 1);
  while (!meaning.empty() && meaning.front() == ' ') meaning.remove_prefix(1);
  while (!meaning.empty() && meaning.back() == ' ') meaning.remove_suffix(1);
  return std::string(meaning);
}

template <std::size_t N>
std::string meaningAmong(const std::array<std::string_view, N>& lines, std::string_view abbreviation) {
  for (std::string_view line : lines) {
    const std::size_t second = std::min<std::size_t>(41, line.size());
    for (std::string_view entry : {line.substr(0, second), line.substr(second)}) {
      std::string meaning = meaningIn(entry, abbreviation);
      if (!meaning.empty()) return meaning;
    }
  }
  return {};
}

}  // namespace

std::string abbreviationMeaning(statSection section, std::string_view abbreviation, keyWording wording) {
  switch (section) {
    case statSection::hitting: return meaningAmong(kHittingLines, abbreviation);
    case statSection::fielding: return meaningAmong(kFieldingLines, abbreviation);
    case statSection::pitching:
      return meaningAmong(wording == keyWording::teamSeason ? kSeasonPitchingLines : kPitchingLines, abbreviation);
  }
  return {};
}
