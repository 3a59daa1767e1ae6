#include "reports/statFormulas.h"

#include <cstdio>

#include "reports/reportText.h"

namespace {

using std::uint16_t;

uint16_t sum16(unsigned a, unsigned b) { return static_cast<uint16_t>(a + b); }

// Avg, FldA and RCAvg share this form.
std::string rateOfCounts(uint16_t num, uint16_t den) {
  if (den == 0 || num == 0) return "  .000";
  if (num == den) return " 1.000";
  return rateFormOf(static_cast<float>(static_cast<double>(num) / den));
}

// SLA and OBA: the rate form below 1, three decimals from 1 up.
std::string atLeastOneText(uint16_t num, uint16_t den, std::size_t width) {
  float value = static_cast<float>(static_cast<double>(num) / den);
  if (value < 1.0f) return rateFormOf(value);
  return fixedText(value, 3, width);
}

}  // namespace

std::string rateFormOf(float value) {
  long thousandths = static_cast<long>((static_cast<double>(value) + 0.0005) * 1000);
  if (thousandths >= 1000) return " 1.000";
  if (thousandths < 0) thousandths = 0;
  std::string text = "  .000";
  text[3] = static_cast<char>('0' + thousandths / 100);
  text[4] = static_cast<char>('0' + thousandths / 10 % 10);
  text[5] = static_cast<char>('0' + thousandths % 10);
  return text;
}

std::string rateText(uint16_t numerator, uint16_t denominator) {
  return rateOfCounts(numerator, denominator);
}

std::string battingText(const statRecord& s) {
  return rateOfCounts(s[statSlot::hits], s[statSlot::atBats]);
}

std::string sluggingText(const statRecord& s, std::size_t width) {
  uint16_t atBats = s[statSlot::atBats];
  uint16_t hits = s[statSlot::hits];
  if (atBats == 0 || hits == 0) return "  .000";
  uint16_t bases = static_cast<uint16_t>(hits + s[statSlot::doubles] + 2u * s[statSlot::triples] +
                                         3u * s[statSlot::homeRuns]);
  return atLeastOneText(bases, atBats, width);
}

std::string onBaseText(const statRecord& s, std::size_t width) {
  uint16_t extra = sum16(s[statSlot::walks], s[statSlot::hitByPitch]);
  uint16_t den = sum16(s[statSlot::atBats], extra);
  uint16_t num = sum16(s[statSlot::hits], extra);
  if (den == 0 || num == 0) return "  .000";
  return atLeastOneText(num, den, width);
}

std::string fieldingText(const statRecord& s) {
  uint16_t chances = static_cast<uint16_t>(s[statSlot::putOuts] + s[statSlot::infieldAssists] +
                                           s[statSlot::outfieldAssists] +
                                           s[statSlot::doublePlayAssists]);
  return rateOfCounts(chances, sum16(chances, totalErrors(s)));
}

std::string runnersCaughtText(const statRecord& s) {
  return rateOfCounts(s[statSlot::runnersCaught], s[statSlot::stealAttempts]);
}

uint16_t totalErrors(const statRecord& s) {
  return sum16(s[statSlot::fieldingErrors], s[statSlot::throwingErrors]);
}

float earnedRunAverage(uint16_t earnedRuns, uint16_t whole, uint16_t thirds,
                       uint16_t inningsPerGame) {
  if (whole == 0 && thirds == 0) return 0.0f;
  long double innings = whole + thirds / 3.0L;
  uint16_t product = static_cast<uint16_t>(static_cast<unsigned>(earnedRuns) * inningsPerGame);
  return static_cast<float>(product / innings);
}

float earnedRunAverage(const statRecord& s, uint16_t inningsPerGame) {
  return earnedRunAverage(s[statSlot::earnedRuns], s[statSlot::fullInnings],
                          s[statSlot::thirdInnings], inningsPerGame);
}

std::string eraText(float era, std::size_t width) { return fixedText(era, 2, width); }

std::string inningsText(uint16_t whole, uint16_t thirds, std::size_t width, inningsForm form) {
  if (thirds == 0) return countText(whole, width);
  std::string text;
  switch (form) {
    case inningsForm::teamGame: text = " "; break;
    case inningsForm::gameLine: text = "  "; break;
    case inningsForm::totalsLine:
      text = " ";
      if (whole < 100) text += ' ';
      break;
  }
  if (whole < 10) text += ' ';
  text += std::to_string(whole) + "-" + std::to_string(thirds) + "/3";
  return text;
}

void carryThirds(uint16_t& whole, uint16_t& thirds) {
  whole = static_cast<uint16_t>(whole + thirds / 3);
  thirds = static_cast<uint16_t>(thirds % 3);
}

statRecord withCarriedThirds(statRecord s) {
  carryThirds(s[statSlot::fullInnings], s[statSlot::thirdInnings]);
  return s;
}

void addSlots(statRecord& into, const statRecord& from) {
  for (std::size_t i = 0; i < into.size(); ++i) into[i] = sum16(into[i], from[i]);
}

void addSlots(opntStatRecord& into, const opntStatRecord& from) {
  for (std::size_t i = 0; i < into.size(); ++i) into[i] = sum16(into[i], from[i]);
}

float perGameAverage(double total, unsigned games) {
  if (games == 0) return 0.0f;
  return static_cast<float>(total / games);
}

std::string averageText(float average, std::size_t width) { return fixedText(average, 1, width); }

statRecord opponentAsPlayer(const opntStatRecord& op) {
  using namespace statSlot;
  namespace o = opntSlot;
  statRecord s{};
  s[atBats] = op[o::opAtBats];
  s[runs] = op[o::opRuns];
  s[hits] = op[o::opHits];
  s[doubles] = op[o::opDoubles];
  s[triples] = op[o::opTriples];
  s[homeRuns] = op[o::opHomeRuns];
  s[walks] = op[o::opWalks];
  s[runsBattedIn] = op[o::opRunsBattedIn];
  s[sacrifices] = op[o::opSacrifices];
  s[strikeOuts] = op[o::opStrikeOuts];
  s[hitByPitch] = op[o::opHitByPitch];
  s[stolenBaseAttempts] = op[o::opStolenBaseAttempts];
  s[stolenBases] = op[o::opStolenBases];
  s[infieldAssists] = op[o::opAssists];
  s[putOuts] = op[o::opPutOuts];
  s[fieldingErrors] = op[o::opFieldingErrors];
  s[throwingErrors] = op[o::opThrowingErrors];
  s[passedBalls] = op[o::opPassedBalls];
  s[stealAttempts] = op[o::opStealAttempts];
  s[runnersCaught] = op[o::opRunnersCaught];
  s[fullInnings] = op[o::opFullInnings];
  s[thirdInnings] = op[o::opThirdInnings];
  s[hitsAllowed] = op[o::opHitsAllowed];
  s[runsAllowed] = op[o::opRunsAllowed];
  s[earnedRuns] = op[o::opEarnedRuns];
  s[walksAllowed] = op[o::opWalksAllowed];
  s[wildPitches] = op[o::opWildPitches];
  s[hitBatters] = op[o::opHitBatters];
  s[pitchStrikeOuts] = op[o::opPitchStrikeOuts];
  s[balks] = op[o::opBalks];
  return s;
}
