#include "entry/boxScoreColumns.h"

#include <algorithm>
#include <cctype>

#include "records/statRecord.h"

namespace {

using u16 = std::uint16_t;
namespace ss = statSlot;
namespace os = opntSlot;

template <std::size_t slot>
u16 one(const u16* s) {
  return s[slot];
}
template <std::size_t slot>
void setOne(u16* s, u16 v) {
  s[slot] = v;
}

// Slots shown as their sum (assists: infield, outfield and double-play, as
// the fielding average counts them; errors: fielding and throwing): a typed
// sum keeps the later slots' shares, which the grid does not show apart, as
// far as it goes, and the first slot takes the rest.
template <std::size_t first, std::size_t... rest>
u16 sumOf(const u16* s) {
  return static_cast<u16>(s[first] + (0 + ... + s[rest]));
}
template <std::size_t first, std::size_t... rest>
void setSum(u16* s, u16 v) {
  u16 left = v;
  ((s[rest] = std::min(s[rest], left), left = static_cast<u16>(left - s[rest])), ...);
  s[first] = left;
}

// Stolen bases and caught stealing over the slots stolen bases and
// attempts: each keeps the other as it is.
template <std::size_t stolen, std::size_t attempts>
u16 caught(const u16* s) {
  return s[attempts] > s[stolen] ? static_cast<u16>(s[attempts] - s[stolen]) : u16{0};
}
template <std::size_t stolen, std::size_t attempts>
void setCaught(u16* s, u16 v) {
  s[attempts] = static_cast<u16>(s[stolen] + v);
}
template <std::size_t stolen, std::size_t attempts>
void setStolen(u16* s, u16 v) {
  const u16 wasCaught = caught<stolen, attempts>(s);
  s[stolen] = v;
  s[attempts] = static_cast<u16>(v + wasCaught);
}

// Innings pitched as outs over the slots of whole innings and thirds.
template <std::size_t whole, std::size_t thirds>
u16 outs(const u16* s) {
  return static_cast<u16>(s[whole] * 3 + s[thirds]);
}
template <std::size_t whole, std::size_t thirds>
void setOuts(u16* s, u16 v) {
  s[whole] = static_cast<u16>(v / 3);
  s[thirds] = static_cast<u16>(v % 3);
}

u16 decisionOf(const u16* s) {
  if (s[ss::win]) return decision::won;
  if (s[ss::loss]) return decision::lost;
  if (s[ss::save]) return decision::save;
  return decision::none;
}
void setDecision(u16* s, u16 v) {
  s[ss::win] = v == decision::won;
  s[ss::loss] = v == decision::lost;
  s[ss::save] = v == decision::save;
}

// The pitches, which the slots do not hold.
u16 noFigure(const u16*) { return 0; }
void putNowhere(u16*, u16) {}

constexpr u16 kMostOuts = 99 * 3 + 2;
constexpr u16 kMostPitches = 999;  // as the pitch counts keep them

const boxColumn kOurBatting[] = {
    {"AB", cellForm::count, ss::atBats, 9, one<ss::atBats>, setOne<ss::atBats>},
    {"R", cellForm::count, ss::runs, 99, one<ss::runs>, setOne<ss::runs>},
    {"H", cellForm::count, ss::hits, 9, one<ss::hits>, setOne<ss::hits>},
    {"2B", cellForm::count, ss::doubles, 9, one<ss::doubles>, setOne<ss::doubles>},
    {"3B", cellForm::count, ss::triples, 9, one<ss::triples>, setOne<ss::triples>},
    {"HR", cellForm::count, ss::homeRuns, 9, one<ss::homeRuns>, setOne<ss::homeRuns>},
    {"RBI", cellForm::count, ss::runsBattedIn, 9, one<ss::runsBattedIn>, setOne<ss::runsBattedIn>},
    {"BB", cellForm::count, ss::walks, 9, one<ss::walks>, setOne<ss::walks>},
    {"SO", cellForm::count, ss::strikeOuts, 9, one<ss::strikeOuts>, setOne<ss::strikeOuts>},
    {"SB", cellForm::count, ss::stolenBases, 9, one<ss::stolenBases>,
     setStolen<ss::stolenBases, ss::stolenBaseAttempts>},
    {"CS", cellForm::count, ss::stolenBaseAttempts, 9, caught<ss::stolenBases, ss::stolenBaseAttempts>,
     setCaught<ss::stolenBases, ss::stolenBaseAttempts>},
    {"Sac", cellForm::count, ss::sacrifices, 9, one<ss::sacrifices>, setOne<ss::sacrifices>},
    {"HP", cellForm::count, ss::hitByPitch, 9, one<ss::hitByPitch>, setOne<ss::hitByPitch>},
    {"PO", cellForm::count, ss::putOuts, 99, one<ss::putOuts>, setOne<ss::putOuts>},
    {"A", cellForm::count, ss::infieldAssists, 99,
     sumOf<ss::infieldAssists, ss::outfieldAssists, ss::doublePlayAssists>,
     setSum<ss::infieldAssists, ss::outfieldAssists, ss::doublePlayAssists>},
    {"E", cellForm::count, ss::fieldingErrors, 99, sumOf<ss::fieldingErrors, ss::throwingErrors>,
     setSum<ss::fieldingErrors, ss::throwingErrors>},
};

const boxColumn kOurPitching[] = {
    {"IP", cellForm::innings, ss::fullInnings, kMostOuts, outs<ss::fullInnings, ss::thirdInnings>,
     setOuts<ss::fullInnings, ss::thirdInnings>},
    {"H", cellForm::count, ss::hitsAllowed, 99, one<ss::hitsAllowed>, setOne<ss::hitsAllowed>},
    {"R", cellForm::count, ss::runsAllowed, 99, one<ss::runsAllowed>, setOne<ss::runsAllowed>},
    {"ER", cellForm::count, ss::earnedRuns, 99, one<ss::earnedRuns>, setOne<ss::earnedRuns>},
    {"BB", cellForm::count, ss::walksAllowed, 99, one<ss::walksAllowed>, setOne<ss::walksAllowed>},
    {"SO", cellForm::count, ss::pitchStrikeOuts, 99, one<ss::pitchStrikeOuts>, setOne<ss::pitchStrikeOuts>},
    {"WP", cellForm::count, ss::wildPitches, 99, one<ss::wildPitches>, setOne<ss::wildPitches>},
    {"HB", cellForm::count, ss::hitBatters, 99, one<ss::hitBatters>, setOne<ss::hitBatters>},
    {"BK", cellForm::count, ss::balks, 99, one<ss::balks>, setOne<ss::balks>},
    {"NP", cellForm::pitches, kNoSlot, kMostPitches, noFigure, putNowhere},
    {"W/L/S", cellForm::decision, ss::win, decision::save, decisionOf, setDecision},
};

const boxColumn kTheirBatting[] = {
    {"AB", cellForm::count, os::opAtBats, 99, one<os::opAtBats>, setOne<os::opAtBats>},
    {"R", cellForm::count, os::opRuns, 99, one<os::opRuns>, setOne<os::opRuns>},
    {"H", cellForm::count, os::opHits, 99, one<os::opHits>, setOne<os::opHits>},
    {"2B", cellForm::count, os::opDoubles, 99, one<os::opDoubles>, setOne<os::opDoubles>},
    {"3B", cellForm::count, os::opTriples, 99, one<os::opTriples>, setOne<os::opTriples>},
    {"HR", cellForm::count, os::opHomeRuns, 99, one<os::opHomeRuns>, setOne<os::opHomeRuns>},
    {"RBI", cellForm::count, os::opRunsBattedIn, 99, one<os::opRunsBattedIn>, setOne<os::opRunsBattedIn>},
    {"BB", cellForm::count, os::opWalks, 99, one<os::opWalks>, setOne<os::opWalks>},
    {"SO", cellForm::count, os::opStrikeOuts, 99, one<os::opStrikeOuts>, setOne<os::opStrikeOuts>},
    {"SB", cellForm::count, os::opStolenBases, 99, one<os::opStolenBases>,
     setStolen<os::opStolenBases, os::opStolenBaseAttempts>},
    {"CS", cellForm::count, os::opStolenBaseAttempts, 99, caught<os::opStolenBases, os::opStolenBaseAttempts>,
     setCaught<os::opStolenBases, os::opStolenBaseAttempts>},
    {"Sac", cellForm::count, os::opSacrifices, 99, one<os::opSacrifices>, setOne<os::opSacrifices>},
    {"HP", cellForm::count, os::opHitByPitch, 99, one<os::opHitByPitch>, setOne<os::opHitByPitch>},
    {"PO", cellForm::count, os::opPutOuts, 99, one<os::opPutOuts>, setOne<os::opPutOuts>},
    {"A", cellForm::count, os::opAssists, 99, one<os::opAssists>, setOne<os::opAssists>},
    {"E", cellForm::count, os::opFieldingErrors, 99, sumOf<os::opFieldingErrors, os::opThrowingErrors>,
     setSum<os::opFieldingErrors, os::opThrowingErrors>},
};

const boxColumn kTheirPitching[] = {
    {"IP", cellForm::innings, os::opFullInnings, kMostOuts, outs<os::opFullInnings, os::opThirdInnings>,
     setOuts<os::opFullInnings, os::opThirdInnings>},
    {"H", cellForm::count, os::opHitsAllowed, 99, one<os::opHitsAllowed>, setOne<os::opHitsAllowed>},
    {"R", cellForm::count, os::opRunsAllowed, 99, one<os::opRunsAllowed>, setOne<os::opRunsAllowed>},
    {"ER", cellForm::count, os::opEarnedRuns, 99, one<os::opEarnedRuns>, setOne<os::opEarnedRuns>},
    {"BB", cellForm::count, os::opWalksAllowed, 99, one<os::opWalksAllowed>, setOne<os::opWalksAllowed>},
    {"SO", cellForm::count, os::opPitchStrikeOuts, 99, one<os::opPitchStrikeOuts>, setOne<os::opPitchStrikeOuts>},
    {"WP", cellForm::count, os::opWildPitches, 99, one<os::opWildPitches>, setOne<os::opWildPitches>},
    {"HB", cellForm::count, os::opHitBatters, 99, one<os::opHitBatters>, setOne<os::opHitBatters>},
    {"BK", cellForm::count, os::opBalks, 99, one<os::opBalks>, setOne<os::opBalks>},
    {"NP", cellForm::pitches, kNoSlot, kMostPitches, noFigure, putNowhere},
};

}  // namespace

std::span<const boxColumn> boxColumns(boxSide side, boxSection section) {
  using columns = std::span<const boxColumn>;
  if (side == boxSide::ours) return section == boxSection::batting ? columns(kOurBatting) : columns(kOurPitching);
  return section == boxSection::batting ? columns(kTheirBatting) : columns(kTheirPitching);
}

int columnWidth(const boxColumn& column) {
  switch (column.form) {
    case cellForm::innings: return 6;   // " 99.2"
    case cellForm::decision: return 6;  // " W/L/S"
    case cellForm::count:
    case cellForm::pitches: break;
  }
  return 1 + std::max(3, static_cast<int>(std::char_traits<char>::length(column.title)));
}

std::string cellText(const boxColumn& column, std::uint16_t value) {
  switch (column.form) {
    case cellForm::innings: return std::to_string(value / 3) + "." + std::to_string(value % 3);
    case cellForm::decision:
      return value == decision::won ? "W" : value == decision::lost ? "L" : value == decision::save ? "S" : "";
    case cellForm::count:
    case cellForm::pitches: break;
  }
  return std::to_string(value);
}

std::optional<std::uint16_t> parseCell(const boxColumn& column, std::string_view text) {
  if (column.form == cellForm::decision) {
    if (text.empty()) return decision::none;
    if (text.size() != 1) return std::nullopt;
    switch (std::toupper(static_cast<unsigned char>(text[0]))) {
      case 'W': return decision::won;
      case 'L': return decision::lost;
      case 'S': return decision::save;
      case ' ':
      case '0': return decision::none;
      default: return std::nullopt;
    }
  }
  // A count, or the whole innings of an innings figure with its outs after a full stop.
  unsigned whole = 0, outs = 0;
  std::size_t i = 0, digits = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
    whole = whole * 10 + static_cast<unsigned>(text[i] - '0');
    if (digits >= 4) return std::nullopt;
  }
  if (column.form == cellForm::innings && i < text.size() && text[i] == '.') {
    if (i + 2 != text.size() || text[i + 1] < '0' || text[i + 1] > '2') return std::nullopt;
    outs = static_cast<unsigned>(text[i + 1] - '0');
    i = text.size();
  }
  if (i != text.size()) return std::nullopt;
  if (column.form == cellForm::innings) {
    if (whole > 99) return std::nullopt;
    return static_cast<std::uint16_t>(whole * 3 + outs);
  }
  if (whole > column.maxValue) return std::nullopt;
  return static_cast<std::uint16_t>(whole);
}
