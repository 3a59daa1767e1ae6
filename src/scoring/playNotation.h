#pragma once
// The EVENT field of a play record ("S8/L.2-H;1-3", "64(1)3/GDP",
// "K+SB2", "CS2(26)") parsed into a plain structure, with no allocation:
// the batter's play, the plays on runners, the modifiers that matter for
// the figures, and the runners' advances.
//
// The marks real files add for an uncertain or an exceptional play (#, ?,
// !) are skipped. The modifiers that only say where and how a ball was hit
// (/G /L7D /78XD /F+ ...) are read and left; those that change a figure are
// kept as flags. parseEvent refuses what it cannot read with one sentence
// (without a full stop's prefix: the replay names the inning before it).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace notation {

// Bases as the notation numbers them: 0 the batter, 1 to 3, 4 home.
inline constexpr std::uint8_t batter = 0, home = 4;

// What the batter did. The plays from `single` to `interference` end his
// time at bat; `foulError` (a dropped foul fly) and `none` leave him at bat.
enum class batterPlay : std::uint8_t {
  none,
  fieldedOut,       // 8, 63, 64(1)3, 54(B); 99, an out by fielders unknown
  strikeout,        // K, K23
  walk,             // W
  intentionalWalk,  // IW, I
  hitByPitch,       // HP
  single,           // S, S8
  doubled,          // D, D7, DGR
  tripled,          // T
  homeRun,          // HR, H
  reachedOnError,   // E6
  fieldersChoice,   // FC6
  interference,     // C/E2
  foulError,        // FLE5
};

// A play on runners: alone ("SB2;SB3", "WP") or after a strikeout or walk
// ("K+SB2", "W+WP").
enum class runnerPlay : std::uint8_t {
  stolenBase,             // SB2 SB3 SBH
  caughtStealing,         // CS2(26)
  pickoff,                // PO1(13)
  pickoffCaughtStealing,  // POCS2(1361)
  wildPitch,              // WP
  passedBall,             // PB
  balk,                   // BK
  defensiveIndifference,  // DI
  otherAdvance,           // OA
  error,                  // E2 after a strikeout or walk
  noPlay,                 // NP
};

// The fielders who handled the ball, in order: positions 1 to 9. A chain
// with an error ("5E3", "E5") holds the fielder who erred at errorAt; the
// out it would have made is not made. "99" stands for fielders the file
// does not know (the games pieced together from box scores): the chain
// holds none and is marked unknown.
struct fielderChain {
  static constexpr std::uint8_t noError = 0xff;
  std::array<std::uint8_t, 16> fielders{};
  std::uint8_t count = 0;
  std::uint8_t errorAt = noError;
  bool throwingError = false;  // "(E5/TH)"
  bool unknown = false;        // "99": the play was made, but the file does not know by whom

  bool hasError() const { return errorAt != noError; }
  // Whether the play names no fielders at all, known or unknown.
  bool empty() const { return count == 0 && !unknown; }
  // The fielder who makes the out: the last one, when there is no error.
  std::uint8_t putOut() const { return count == 0 || hasError() ? 0 : fielders[count - 1]; }
};

// One out of a fielded play: the runner put out (0 the batter) and the
// fielders of that part of the play. "64(1)3" has two: {6 4 -> 1}, {4 3 -> 0};
// the fielder who ended one part throws to start the next.
struct outPart {
  fielderChain chain;
  std::uint8_t runner = batter;
};

struct runnerEvent {
  runnerPlay kind = runnerPlay::noPlay;
  // The base stolen or tried for (SB, CS, POCS: 2, 3 or 4), or the base of
  // the runner picked off (PO: 1 to 3); 0 for the plays of every runner.
  std::uint8_t base = 0;
  fielderChain chain;         // CS, PO, POCS: who put him out, or who erred
  std::uint8_t fielder = 0;   // the error's fielder of "+E2"
  bool unearned = false;      // SBH(UR)
  bool teamUnearned = false;  // SBH(TUR)
};

// One runner's move after the '.': "2-H(E4)(NR)", "1X3(56)".
struct advance {
  std::uint8_t from = 0;      // 0 the batter, 1 to 3
  std::uint8_t to = 0;        // 1 to 3, 4 home
  bool out = false;           // X: put out on the way, unless an error in his chain saved him
  fielderChain chain;         // the fielders of the out, or the error
  bool unearned = false;      // (UR)
  bool teamUnearned = false;  // (TUR): earned for the pitcher, not for the team
  bool noRbi = false;         // (NR) (NORBI)
  bool rbi = false;           // (RBI)
  bool wildPitch = false;     // (WP)
  bool passedBall = false;    // (PB)
  bool errors() const { return chain.hasError(); }
  // Whether he ends up put out: an X whose chain has no error.
  bool isOut() const { return out && !chain.hasError(); }
};

// Modifiers that change a figure.
namespace modifier {
enum : std::uint32_t {
  sacrificeHit = 1u << 0,      // /SH
  sacrificeFly = 1u << 1,      // /SF
  doublePlay = 1u << 2,        // /DP /GDP /LDP /FDP /BGDP /BPDP
  groundDoublePlay = 1u << 3,  // /GDP /BGDP: no run batted in
  triplePlay = 1u << 4,        // /TP /GTP /LTP /BGTP
  noDoublePlay = 1u << 5,      // /NDP
  throwingError = 1u << 6,     // /TH /TH1 /TH2 /TH3 /THH: the play's error was a throw
  forceOut = 1u << 7,          // /FO
};
}

struct playEvent {
  batterPlay play = batterPlay::none;
  std::uint8_t fielder = 0;       // E6, FC6, FLE5, C/E2: the fielder named; S8: the first fielder of the hit
  std::array<outPart, 4> outs{};  // a fielded out's parts, or a strikeout's (K23)
  std::uint8_t outCount = 0;
  std::array<runnerEvent, 3> runnerEvents{};
  std::uint8_t runnerEventCount = 0;
  std::array<advance, 4> advances{};
  std::uint8_t advanceCount = 0;
  std::uint32_t modifiers = 0;
  bool groundRuleDouble = false;  // DGR

  bool has(std::uint32_t flag) const { return (modifiers & flag) != 0; }
  bool has(runnerPlay kind) const;
  // Whether the batter's time at bat ends with this play.
  bool endsAppearance() const;
  // The advance of the runner from `base` (0 the batter), or null.
  const advance* advanceFrom(std::uint8_t base) const;
};

// An event parsed, or the sentence that says why it cannot be read.
struct parsedEvent {
  playEvent event;
  std::string error;  // "\"ZZ\" is not an event code."
  bool ok() const { return error.empty(); }
};

[[nodiscard]] parsedEvent parseEvent(std::string_view text);

// "first", "second", "third", "home".
std::string_view baseName(std::uint8_t base);

}  // namespace notation
