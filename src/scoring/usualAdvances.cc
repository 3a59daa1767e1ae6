#include "scoring/usualAdvances.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "scoring/playNotation.h"

namespace {

using notation::batterPlay;
using notation::playEvent;
using notation::runnerPlay;

constexpr std::uint8_t kHome = notation::home;

// The base a steal, a caught stealing or a pickoff starts from.
std::uint8_t runnerStart(const notation::runnerEvent& event) {
  return event.kind == runnerPlay::pickoff ? event.base : static_cast<std::uint8_t>(event.base - 1);
}

// Where the batter ends when the text does not say: 0 while he is out or
// still at bat, else the base the play gives him.
std::uint8_t batterReaches(const playEvent& event) {
  if (const notation::advance* move = event.advanceFrom(notation::batter)) return move->isOut() ? 0 : move->to;
  switch (event.play) {
    case batterPlay::single:
    case batterPlay::reachedOnError:
    case batterPlay::fieldersChoice:
    case batterPlay::walk:
    case batterPlay::intentionalWalk:
    case batterPlay::hitByPitch:
    case batterPlay::interference: return 1;
    case batterPlay::doubled: return 2;
    case batterPlay::tripled: return 3;
    case batterPlay::homeRun: return kHome;
    case batterPlay::fieldedOut:
      // A force out of a runner with no part for the batter leaves him safe at first.
      for (std::uint8_t i = 0; i < event.outCount; ++i)
        if (event.outs[i].runner == notation::batter && !event.outs[i].chain.hasError()) return 0;
      return 1;
    case batterPlay::strikeout:
    case batterPlay::foulError:
    case batterPlay::none: return 0;
  }
  return 0;
}

// The runners the text itself accounts for: moved, put out, or in a play of
// their own.
std::array<bool, 4> runnersInText(const playEvent& event) {
  std::array<bool, 4> named{};
  for (std::uint8_t i = 0; i < event.advanceCount; ++i)
    if (event.advances[i].from >= 1) named[event.advances[i].from] = true;
  for (std::uint8_t i = 0; i < event.runnerEventCount; ++i)
    if (event.runnerEvents[i].base != 0) named[runnerStart(event.runnerEvents[i])] = true;
  for (std::uint8_t i = 0; i < event.outCount; ++i)
    if (event.outs[i].runner != notation::batter) named[event.outs[i].runner] = true;
  return named;
}

// How many bases a runner the text leaves alone moves, before any force.
std::uint8_t usualBases(const playEvent& event, std::uint8_t base, bool textMovesRunners) {
  switch (event.play) {
    case batterPlay::doubled: return 2;
    case batterPlay::tripled:
    case batterPlay::homeRun: return kHome;
    default: break;
  }
  if (event.has(notation::modifier::sacrificeHit) || event.has(runnerPlay::balk)) return 1;
  if (event.has(notation::modifier::sacrificeFly) && base == 3) return 1;
  const bool loosePitch = event.has(runnerPlay::wildPitch) || event.has(runnerPlay::passedBall) ||
                          event.has(runnerPlay::defensiveIndifference) || event.has(runnerPlay::otherAdvance);
  return loosePitch && !textMovesRunners ? 1 : 0;
}

char baseLetter(std::uint8_t base) { return base >= kHome ? 'H' : static_cast<char>('0' + base); }

// The order of advances in a record: the lead runner first, the batter last.
int leadFirst(char from) { return from == 'B' ? 0 : from - '0'; }

// Splits the advance part of `text` ("1-3;B-2") into its moves; `head` is
// the text before the '.' that starts it.
std::vector<std::string> splitAdvances(std::string_view text, std::string& head) {
  int depth = 0;
  std::size_t dot = std::string_view::npos;
  for (std::size_t i = 0; i < text.size() && dot == std::string_view::npos; ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    if (text[i] == '.' && depth == 0) dot = i;
  }
  head = std::string(text.substr(0, dot));
  std::vector<std::string> moves;
  if (dot == std::string_view::npos) return moves;
  std::string move;
  depth = 0;
  for (char c : text.substr(dot + 1)) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ';' && depth == 0) {
      moves.push_back(move);
      move.clear();
    } else {
      move += c;
    }
  }
  moves.push_back(move);
  return moves;
}

}  // namespace

std::string withUsualAdvances(const gameState& state, std::string_view event) {
  const notation::parsedEvent parsed = notation::parseEvent(event);
  if (!parsed.ok()) return std::string(event);
  const playEvent& play = parsed.event;
  const std::array<bool, 4> named = runnersInText(play);
  bool textMovesRunners = false;
  for (std::uint8_t i = 0; i < play.advanceCount; ++i)
    textMovesRunners = textMovesRunners || play.advances[i].from >= 1;
  const bool batterRuns = play.endsAppearance() && batterReaches(play) >= 1;

  std::vector<std::string> added;
  bool occupiedBehind = true;  // every base behind this one holds a runner
  for (std::uint8_t base = 1; base <= 3; ++base) {
    const bool present = !state.bases[base].empty();
    const bool forced = batterRuns && occupiedBehind && present;
    occupiedBehind = occupiedBehind && present;
    if (!present || named[base]) continue;
    std::uint8_t to = static_cast<std::uint8_t>(std::min<int>(kHome, base + usualBases(play, base, textMovesRunners)));
    if (forced && to == base) to = static_cast<std::uint8_t>(base + 1);
    if (to != base) added.push_back(std::string(1, baseLetter(base)) + "-" + baseLetter(to));
  }
  if (added.empty()) return std::string(event);

  std::string head;
  std::vector<std::string> moves = splitAdvances(event, head);
  moves.insert(moves.end(), added.begin(), added.end());
  std::stable_sort(moves.begin(), moves.end(), [](const std::string& a, const std::string& b) {
    return leadFirst(a.empty() ? 'B' : a[0]) > leadFirst(b.empty() ? 'B' : b[0]);
  });
  std::string text = head + ".";
  for (std::size_t i = 0; i < moves.size(); ++i) text += (i == 0 ? "" : ";") + moves[i];
  return text;
}

std::string withoutUsualAdvances(const gameState& state, std::string_view event) {
  std::string head;
  const std::vector<std::string> moves = splitAdvances(event, head);
  if (moves.empty()) return std::string(event);
  // A runner's plain move ("1-2") may be a usual one; a batter's, an out or
  // a move with notes never is.
  const auto plainRunnerMove = [](const std::string& move) {
    return move.size() == 3 && move[0] >= '1' && move[0] <= '3' && move[1] == '-';
  };
  std::vector<std::string> kept;
  for (const std::string& move : moves)
    if (!plainRunnerMove(move)) kept.push_back(move);
  const auto textOf = [&head](const std::vector<std::string>& list) {
    std::string text = head;
    for (std::size_t i = 0; i < list.size(); ++i) text += (i == 0 ? "." : ";") + list[i];
    return text;
  };
  const std::string complete = withUsualAdvances(state, event);
  // Each plain move the rules would not fill in stays typed.
  std::string ignored;
  const std::vector<std::string> usual = splitAdvances(withUsualAdvances(state, textOf(kept)), ignored);
  for (const std::string& move : moves)
    if (plainRunnerMove(move) && std::find(usual.begin(), usual.end(), move) == usual.end()) kept.push_back(move);
  const std::string shortest = textOf(kept);
  return withUsualAdvances(state, shortest) == complete ? shortest : std::string(event);
}
