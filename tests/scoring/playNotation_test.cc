// The EVENT field parsed: one table of real files' events and what each
// one says, one of events that cannot be read with their sentences.
#include "scoring/playNotation.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace notation;

std::string chainText(const fielderChain& chain) {
  std::string text;
  for (std::uint8_t i = 0; i < chain.count; ++i) {
    if (i == chain.errorAt) text += 'E';
    text += static_cast<char>('0' + chain.fielders[i]);
  }
  if (chain.throwingError) text += "/TH";
  return text;
}

char baseChar(std::uint8_t base) { return base == 0 ? 'B' : base == 4 ? 'H' : static_cast<char>('0' + base); }

// A compact account of a parsed event, to compare with a literal:
// "fieldedOut 64>1 43>B | GDP" or "single f8 | 2-H 1-3".
std::string describe(const playEvent& e) {
  static const char* plays[] = {"none",           "fieldedOut",     "strikeout",    "walk",     "intentionalWalk",
                                "hitByPitch",     "single",         "doubled",      "tripled",  "homeRun",
                                "reachedOnError", "fieldersChoice", "interference", "foulError"};
  static const char* runnerPlays[] = {"SB", "CS", "PO", "POCS", "WP", "PB", "BK", "DI", "OA", "E", "NP"};
  std::ostringstream out;
  out << plays[static_cast<int>(e.play)];
  if (e.groundRuleDouble) out << " GR";
  if (e.fielder != 0) out << " f" << int(e.fielder);
  for (std::uint8_t i = 0; i < e.outCount; ++i)
    out << ' ' << chainText(e.outs[i].chain) << '>' << baseChar(e.outs[i].runner);
  for (std::uint8_t i = 0; i < e.runnerEventCount; ++i) {
    const runnerEvent& r = e.runnerEvents[i];
    out << ' ' << runnerPlays[static_cast<int>(r.kind)];
    if (r.base != 0) out << baseChar(r.base);
    if (r.fielder != 0) out << r.fielder + 0;
    if (r.chain.count != 0) out << '(' << chainText(r.chain) << ')';
    if (r.unearned) out << "(UR)";
  }
  static const std::pair<std::uint32_t, const char*> flags[] = {
      {modifier::sacrificeHit, "SH"},      {modifier::sacrificeFly, "SF"}, {modifier::doublePlay, "DP"},
      {modifier::groundDoublePlay, "GDP"}, {modifier::triplePlay, "TP"},   {modifier::noDoublePlay, "NDP"},
      {modifier::throwingError, "TH"},     {modifier::forceOut, "FO"}};
  bool bar = false;
  for (const auto& [flag, name] : flags)
    if (e.has(flag)) out << (bar ? " " : " | ") << name, bar = true;
  for (std::uint8_t i = 0; i < e.advanceCount; ++i) {
    const advance& a = e.advances[i];
    out << (i == 0 ? " . " : " ") << baseChar(a.from) << (a.out ? 'X' : '-') << baseChar(a.to);
    if (a.chain.count != 0) out << '(' << chainText(a.chain) << ')';
    if (a.unearned) out << "(UR)";
    if (a.teamUnearned) out << "(TUR)";
    if (a.noRbi) out << "(NR)";
    if (a.rbi) out << "(RBI)";
    if (a.wildPitch) out << "(WP)";
    if (a.passedBall) out << "(PB)";
  }
  return out.str();
}

TEST(PlayNotation, ReadsTheEventsRealFilesUse) {
  const struct {
    const char* event;
    const char* reads;
  } cases[] = {
      // hits, with fielders and hit locations
      {"S8", "single f8"},
      {"S", "single"},
      {"S56/G+", "single f5"},
      {"D7/L7D", "doubled f7"},
      {"DGR/L9LS.2-H", "doubled GR . 2-H"},
      {"T9/F9LD.1-H", "tripled f9 . 1-H"},
      {"HR/F78XD.2-H;1-H", "homeRun . 2-H 1-H"},
      {"H/L7", "homeRun"},
      {"HR9/IPHR", "homeRun f9"},
      // outs with fielders and putouts
      {"63", "fieldedOut 63>B"},
      {"8/F", "fieldedOut 8>B"},
      {"13/G-", "fieldedOut 13>B"},
      {"64(1)3/GDP", "fieldedOut 64>1 43>B | DP GDP"},
      {"3(B)3(1)/LDP", "fieldedOut 3>B 3>1 | DP"},
      {"3(B)6(1)/GDP/G", "fieldedOut 3>B 36>1 | DP GDP"},
      {"8(B)84(2)/LDP", "fieldedOut 8>B 84>2 | DP"},
      {"54(B)/BG25/SH.1-2", "fieldedOut 54>B | SH . 1-2"},
      {"5(2)4(1)3/GTP", "fieldedOut 5>2 54>1 43>B | TP"},
      {"14(1)/FO/G/DP.3XH(45);B-1", "fieldedOut 14>1 | DP FO . 3XH(45) B-1"},
      {"8/SF/L.3-H(UR)", "fieldedOut 8>B | SF . 3-H(UR)"},
      {"7/F/FL", "fieldedOut 7>B"},
      {"5E3/G", "reachedOnError f3 5E3>B"},
      // strikeouts and walks, alone and with a play on a runner
      {"K", "strikeout"},
      {"K23", "strikeout 23>B"},
      {"K+SB2", "strikeout SB2"},
      {"K+WP.1-2", "strikeout WP . 1-2"},
      {"K+WP.B-1", "strikeout WP . B-1"},
      {"K+CS2(26)/DP", "strikeout CS2(26) | DP"},
      {"K+PO1(13)", "strikeout PO1(13)"},
      {"K+E2.B-1", "strikeout E2 . B-1"},
      {"W", "walk"},
      {"W+WP", "walk WP"},
      {"W+SB2;SB3", "walk SB2 SB3"},
      {"IW", "intentionalWalk"},
      {"I", "intentionalWalk"},
      {"IW+PB.2-3", "intentionalWalk PB . 2-3"},
      {"HP", "hitByPitch"},
      {"HP.2-3;1-2", "hitByPitch . 2-3 1-2"},
      // errors, fielder's choices, interference
      {"E6", "reachedOnError f6"},
      {"E3/TH", "reachedOnError f3 | TH"},
      {"E5/TH1/G.B-2", "reachedOnError f5 | TH . B-2"},
      {"FC6", "fieldersChoice f6"},
      {"FC/G.3XH(1251);1-3;B-2", "fieldersChoice . 3XH(1251) 1-3 B-2"},
      {"FC5/SH.1-2", "fieldersChoice f5 | SH . 1-2"},
      {"C/E2", "interference f2"},
      {"C/E1.B-1", "interference f1 . B-1"},
      {"C/E3", "interference f3"},
      {"FLE5", "foulError f5"},
      // plays on runners
      {"SB2", "none SB2"},
      {"SB3;SB2", "none SB3 SB2"},
      {"SBH", "none SBH"},
      {"CS2(26)", "none CS2(26)"},
      {"CSH(E2).3-H(UR)", "none CSH(E2) . 3-H(UR)"},
      {"CS2(2E4).1-3", "none CS2(2E4) . 1-3"},
      {"PO1(13)", "none PO1(13)"},
      {"PO2(E1/TH).2-3", "none PO2(E1/TH) . 2-3"},
      {"POCS2(1361)", "none POCS2(1361)"},
      {"POCSH(13E2)", "none POCSH(13E2)"},
      {"WP.3-H(NR);2-3;1-2", "none WP . 3-H(NR) 2-3 1-2"},
      {"PB.2-3", "none PB . 2-3"},
      {"BK.3-H;1-2", "none BK . 3-H 1-2"},
      {"DI.1-2", "none DI . 1-2"},
      {"OA.2-3", "none OA . 2-3"},
      {"NP", "none NP"},
      {"SBH(UR)", "none SBH(UR)"},
      // advances and their marks
      {"SB2.3-H(E4)(NR);1-3", "none SB2 . 3-H(E4)(NR) 1-3"},
      {"S9.2XH(92)", "single f9 . 2XH(92)"},
      {"S5/G-.1-3(E5/TH)", "single f5 . 1-3(E5/TH)"},
      {"D8.1X3(5E6)", "doubled f8 . 1X3(5E6)"},
      {"S7.3-H(TUR);2-H(RBI)(UR)", "single f7 . 3-H(TUR) 2-H(UR)(RBI)"},
      {"S8.2-H(NORBI);1-3(THH)", "single f8 . 2-H(NR) 1-3"},
      {"W.1-2(WP);B-1", "walk . 1-2(WP) B-1"},
      {"K.B-1(PB)", "strikeout . B-1(PB)"},
      {"FC6/G-.1-2(E6);B-1", "fieldersChoice f6 . 1-2(E6) B-1"},
      {"E6/G.B-1(E6/TH)", "reachedOnError f6 . B-1(E6/TH)"},
      // the marks of uncertain and exceptional plays, and lower case
      {"8!/F", "fieldedOut 8>B"},
      {"S8#.2-H?", "single f8 . 2-H"},
      {"s8.2xh(92)", "single f8 . 2XH(92)"},
  };
  for (const auto& c : cases) {
    const parsedEvent parsed = parseEvent(c.event);
    ASSERT_TRUE(parsed.ok()) << c.event << ": " << parsed.error;
    EXPECT_EQ(describe(parsed.event), c.reads) << c.event;
  }
}

TEST(PlayNotation, SaysWhyAnEventCannotBeRead) {
  const struct {
    const char* event;
    const char* error;
  } cases[] = {
      {"ZZ", "\"ZZ\" is not an event code."},
      {"Q8/F", "\"Q8\" is not an event code."},
      {"", "the event is empty."},
      {"K+XY", "\"XY\" is not an event code."},
      {"E", "\"E\" needs the fielder's position."},
      {"FLE", "\"FLE\" needs the fielder's position."},
      {"SB1", "\"SB1\" needs the base tried for (2, 3 or H)."},
      {"PO4(13)", "\"PO4\" needs the base of the runner (1, 2 or 3)."},
      {"CS2(26", "\"CS2(26\" has a parenthesis that is not closed."},
      {"CS2()", "\"CS2()\" has empty parentheses."},
      {"60", "0 is not a fielder's position."},
      {"64(4)3", "\"64(4)3\" names a runner that is not B, 1, 2 or 3."},
      {"S8.2-", "\"2-\" is not an advance (such as 1-3 or 2XH)."},
      {"S8.4-H", "\"4-H\" is not an advance (such as 1-3 or 2XH)."},
      {"S8.1*3", "\"1*3\" is not an advance (such as 1-3 or 2XH)."},
      {"S8.1-2;1-3", "\"S8.1-2;1-3\" moves the runner from first twice."},
      {"S8.1-2Q", "\"1-2\" is followed by \"Q\", which is not part of an advance."},
      {"S8)", "\"S8)\" has \")\" left over."},
  };
  for (const auto& c : cases) {
    const parsedEvent parsed = parseEvent(c.event);
    EXPECT_FALSE(parsed.ok()) << c.event;
    EXPECT_EQ(parsed.error, c.error) << c.event;
  }
  EXPECT_EQ(parseEvent(std::string(300, '1')).error, "the event is longer than 240 characters.");
}

}  // namespace
