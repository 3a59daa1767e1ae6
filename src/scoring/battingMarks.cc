#include "scoring/battingMarks.h"

#include <cstddef>

namespace {

using notation::batterPlay;
using notation::playEvent;

constexpr std::size_t kMarkWidth = 7;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The flight a modifier names ("G", "F7", "L7D", "BG" a bunt on the
// ground), or 0 for another modifier ("FO", "GDP", "TH").
char flightOfModifier(std::string_view word) {
  if (word.size() >= 2 && word[0] == 'B' && (word[1] == 'G' || word[1] == 'P' || word[1] == 'L')) word.remove_prefix(1);
  if (word.empty() || (word[0] != 'G' && word[0] != 'F' && word[0] != 'L' && word[0] != 'P')) return 0;
  return word.size() == 1 || isDigit(word[1]) ? word[0] : 0;
}

// How the ball was hit, from the modifiers of `text` (between the play and
// its advances): 'G', 'F', 'L' or 'P', or 0 when the text does not say.
char flightOf(std::string_view text) {
  int depth = 0;
  std::size_t start = std::string_view::npos;  // the modifier being read
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : '.';
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (depth != 0 || (c != '/' && c != '.')) continue;
    if (start != std::string_view::npos)
      if (const char flight = flightOfModifier(text.substr(start, i - start)); flight != 0) return flight;
    if (c == '.') return 0;
    start = i + 1;
  }
  return 0;
}

// "6-4-3": fielders joined by dashes, or without them when that is too long
// for a box with `room` characters.
std::string chainText(const std::string& fielders, std::size_t room) {
  std::string dashed;
  for (char f : fielders) dashed += (dashed.empty() ? "" : "-") + std::string(1, f);
  return dashed.size() <= room ? dashed : fielders;
}

// The fielders of the batter's part of an out, or of every part of a double
// or triple play, each once where one throws to himself.
std::string outFielders(const playEvent& event, bool everyPart) {
  std::string fielders;
  for (std::uint8_t i = 0; i < event.outCount; ++i) {
    const notation::outPart& part = event.outs[i];
    if (!everyPart && part.runner != notation::batter) continue;
    for (std::uint8_t j = 0; j < part.chain.count; ++j) {
      const char f = static_cast<char>('0' + part.chain.fielders[j]);
      if (fielders.empty() || fielders.back() != f) fielders += f;
    }
  }
  return fielders;
}

std::string fieldedOutMark(const playEvent& event, std::string_view text) {
  namespace m = notation::modifier;
  bool batterPart = false;
  for (std::uint8_t i = 0; i < event.outCount; ++i) batterPart = batterPart || event.outs[i].runner == notation::batter;
  if (!batterPart) {
    // A force out of a runner: the batter reached on the fielder's choice.
    const std::string fielders = outFielders(event, true);
    return "FC" + fielders.substr(0, 1);
  }
  const std::string fielders = outFielders(event, false);
  if (event.has(m::sacrificeHit)) return "SAC" + chainText(fielders, kMarkWidth - 3);
  if (event.has(m::sacrificeFly)) return "SF" + fielders.substr(fielders.empty() ? 0 : fielders.size() - 1);
  if (event.has(m::doublePlay) || event.has(m::triplePlay)) {
    const std::string all = outFielders(event, true);
    return chainText(all, kMarkWidth - 2) + (event.has(m::triplePlay) ? "TP" : "DP");
  }
  if (fielders.size() > 1) return chainText(fielders, kMarkWidth);
  const char flight = flightOf(text);
  return std::string(1, flight == 0 ? 'F' : flight) + fielders;
}

// "S8", or "1B" when the text names no fielder.
std::string hitMark(char letter, const char* withoutFielder, std::uint8_t fielder) {
  return fielder == 0 ? std::string(withoutFielder) : std::string(1, letter) + static_cast<char>('0' + fielder);
}

}  // namespace

std::string battingMark(const playEvent& event, std::string_view text) {
  const std::string fielder = event.fielder == 0 ? "" : std::string(1, static_cast<char>('0' + event.fielder));
  switch (event.play) {
    case batterPlay::strikeout: return "K";
    case batterPlay::walk: return "BB";
    case batterPlay::intentionalWalk: return "IBB";
    case batterPlay::hitByPitch: return "HBP";
    case batterPlay::interference: return "CI";
    case batterPlay::single: return hitMark('S', "1B", event.fielder);
    case batterPlay::doubled: return hitMark('D', "2B", event.fielder);
    case batterPlay::tripled: return hitMark('T', "3B", event.fielder);
    case batterPlay::homeRun: return "HR";
    case batterPlay::reachedOnError: return "E" + fielder;
    case batterPlay::fieldersChoice: return "FC" + fielder;
    case batterPlay::fieldedOut: return fieldedOutMark(event, text);
    case batterPlay::foulError:
    case batterPlay::none: return "";
  }
  return "";
}

std::string playSummary(const playEvent& event, std::string_view text) {
  std::string mark = battingMark(event, text);
  if (mark.empty() || event.runnerEventCount != 0) return std::string(text);
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    if (text[i] == '.' && depth == 0) return mark + ", " + std::string(text.substr(i + 1));
  }
  return mark;
}
