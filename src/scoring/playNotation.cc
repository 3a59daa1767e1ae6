#include "scoring/playNotation.h"

#include <cstddef>

namespace notation {

namespace {

// The event as the parser reads it: upper case, without the marks of an
// uncertain or exceptional play, in a buffer of its own.
class cleanText {
 public:
  static constexpr std::size_t capacity = 240;

  explicit cleanText(std::string_view text) {
    for (char c : text) {
      if (c == '#' || c == '!' || c == '?' || c == ' ') continue;
      if (length_ == capacity) {
        tooLong_ = true;
        return;
      }
      buffer_[length_++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  std::string_view view() const { return {buffer_.data(), length_}; }
  bool tooLong() const { return tooLong_; }

 private:
  std::array<char, capacity> buffer_{};
  std::size_t length_ = 0;
  bool tooLong_ = false;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isFielder(char c) { return c >= '1' && c <= '9'; }

// The base a letter names: B 0, 1 to 3, H 4; 0xff for none.
std::uint8_t baseOf(char c) {
  switch (c) {
    case 'B': return batter;
    case '1': return 1;
    case '2': return 2;
    case '3': return 3;
    case 'H': return home;
    default: return 0xff;
  }
}

// A reader over the cleaned text that keeps the first error.
class reader {
 public:
  explicit reader(std::string_view text) : text_(text) {}

  bool atEnd() const { return at_ >= text_.size(); }
  char peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
  bool startsWith(std::string_view word) const { return text_.substr(at_, word.size()) == word; }
  bool take(char c) {
    if (peek() != c) return false;
    ++at_;
    return true;
  }
  bool take(std::string_view word) {
    if (!startsWith(word)) return false;
    at_ += word.size();
    return true;
  }
  void skip(std::size_t n) { at_ += n; }
  std::size_t position() const { return at_; }
  std::string_view rest() const { return text_.substr(at_ < text_.size() ? at_ : text_.size()); }
  // The text from `from` up to here.
  std::string_view since(std::size_t from) const { return text_.substr(from, at_ - from); }
  std::string_view whole() const { return text_; }

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  bool fail(std::string sentence) {
    if (error_.empty()) error_ = std::move(sentence);
    return false;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
};

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool addFielder(reader& in, fielderChain& chain, char c) {
  if (chain.count == chain.fielders.size()) return in.fail("a play has more fielders than it can hold.");
  chain.fielders[chain.count++] = static_cast<std::uint8_t>(c - '0');
  return true;
}

// Fielders and at most one error: "64", "5E3", "E5", or "99" for fielders
// unknown. Stops at anything else. A 0 is no fielder.
bool readChain(reader& in, fielderChain& chain) {
  if (chain.count == 0 && in.startsWith("99") && !isDigit(in.peek(2)) && in.peek(2) != 'E') {
    in.skip(2);
    chain.unknown = true;
    return true;
  }
  while (true) {
    const char c = in.peek();
    if (isFielder(c)) {
      in.skip(1);
      if (!addFielder(in, chain, c)) return false;
    } else if (c == '0') {
      return in.fail("0 is not a fielder's position.");
    } else if (c == 'E' && isFielder(in.peek(1)) && !chain.hasError()) {
      in.skip(1);
      chain.errorAt = chain.count;
      if (!addFielder(in, chain, in.peek())) return false;
      in.skip(1);
    } else {
      return true;
    }
  }
}

// "/TH", "/TH1", "/THH" after an error inside parentheses.
void readThrowSuffix(reader& in, fielderChain& chain) {
  while (in.peek() == '/') {
    in.skip(1);
    if (in.take("TH")) {
      if (baseOf(in.peek()) != 0xff && in.peek() != 'B') in.skip(1);
      chain.throwingError = true;
    } else {
      while (!in.atEnd() && in.peek() != ')' && in.peek() != '/') in.skip(1);
    }
  }
}

bool readAdvanceNote(reader& in, advance& move);

// The parentheses after a runner play: its chain ("(26)", "(2E4)",
// "(E1/TH)") and marks such as (UR).
bool readRunnerNotes(reader& in, runnerEvent& event) {
  while (in.take('(')) {
    if (in.peek() == ')') return in.fail(quoted(in.whole()) + " has empty parentheses.");
    advance note;
    note.chain = event.chain;
    if (!readAdvanceNote(in, note)) return false;
    event.chain = note.chain;
    event.unearned = event.unearned || note.unearned;
    event.teamUnearned = event.teamUnearned || note.teamUnearned;
  }
  return true;
}

// One play on runners: SB2, CS2(26), PO1(13), POCS2(1361), WP, PB, BK, DI,
// OA, NP and, after a strikeout or walk, E2.
bool readRunnerEvent(reader& in, runnerEvent& event, bool afterBatter) {
  struct word {
    std::string_view text;
    runnerPlay kind;
    bool base;  // a base follows
  };
  static constexpr word words[] = {
      {"POCS", runnerPlay::pickoffCaughtStealing, true},
      {"PO", runnerPlay::pickoff, true},
      {"SB", runnerPlay::stolenBase, true},
      {"CS", runnerPlay::caughtStealing, true},
      {"WP", runnerPlay::wildPitch, false},
      {"PB", runnerPlay::passedBall, false},
      {"BK", runnerPlay::balk, false},
      {"DI", runnerPlay::defensiveIndifference, false},
      {"OA", runnerPlay::otherAdvance, false},
      {"NP", runnerPlay::noPlay, false},
  };
  const std::size_t from = in.position();
  if (afterBatter && in.peek() == 'E' && isFielder(in.peek(1))) {
    event.kind = runnerPlay::error;
    event.fielder = static_cast<std::uint8_t>(in.peek(1) - '0');
    in.skip(2);
    return true;
  }
  for (const word& w : words) {
    if (!in.take(w.text)) continue;
    event.kind = w.kind;
    if (w.base) {
      const std::uint8_t base = baseOf(in.peek());
      const bool pickoff = w.kind == runnerPlay::pickoff;
      if (base == 0xff || base == batter || (pickoff ? base == home : base == 1))
        return in.fail(quoted(std::string(in.since(from)) + (in.atEnd() ? "" : std::string(1, in.peek()))) +
                       " needs the base " + (pickoff ? "of the runner (1, 2 or 3)." : "tried for (2, 3 or H)."));
      event.base = base;
      in.skip(1);
    }
    return readRunnerNotes(in, event);
  }
  return in.fail(quoted(in.rest().substr(0, in.rest().find_first_of("/.;+"))) + " is not an event code.");
}

bool readRunnerEvents(reader& in, playEvent& event, bool afterBatter) {
  do {
    if (event.runnerEventCount == event.runnerEvents.size()) return in.fail("a play has more than three runner plays.");
    if (!readRunnerEvent(in, event.runnerEvents[event.runnerEventCount++], afterBatter)) return false;
  } while (in.take(';'));
  return true;
}

// The fielders of a hit, an error or a fielder's choice: "S8", "S56", "E6".
void readLocationFielders(reader& in, playEvent& event) {
  if (isFielder(in.peek())) event.fielder = static_cast<std::uint8_t>(in.peek() - '0');
  while (isDigit(in.peek())) in.skip(1);
}

// A fielded out: parts of fielders, each but the last followed by the runner
// put out: "63", "64(1)3", "3(B)3(1)", "54(B)". The fielder who ends a part
// throws to start the next one.
bool readFieldedOut(reader& in, playEvent& event) {
  std::uint8_t lastFielder = 0;
  while (isDigit(in.peek())) {
    if (event.outCount == event.outs.size()) return in.fail("a play has more than four outs.");
    outPart& part = event.outs[event.outCount++];
    if (lastFielder != 0 && in.peek() - '0' != lastFielder) part.chain.fielders[part.chain.count++] = lastFielder;
    if (!readChain(in, part.chain)) return false;
    lastFielder = part.chain.count == 0 ? 0 : part.chain.fielders[part.chain.count - 1];
    part.runner = batter;
    if (in.take('(')) {
      const std::uint8_t runner = baseOf(in.peek());
      if (runner == 0xff || runner == home || in.peek(1) != ')')
        return in.fail(quoted(in.whole()) + " names a runner that is not B, 1, 2 or 3.");
      part.runner = runner;
      in.skip(2);
    } else {
      break;  // the batter's part is the last
    }
  }
  // "5E3": a throw the fielder dropped, and the batter safe.
  if (event.outCount > 0 && event.outs[event.outCount - 1].chain.hasError()) {
    const fielderChain& chain = event.outs[event.outCount - 1].chain;
    event.play = batterPlay::reachedOnError;
    event.fielder = chain.fielders[chain.errorAt];
  }
  return true;
}

// After a strikeout or a walk: the plays on runners its "+" adds ("K+SB2",
// "W+WP"), if any.
bool readPlusRunners(reader& in, playEvent& event) { return !in.take('+') || readRunnerEvents(in, event, true); }

// The fielder a code needs after it: "E6", "FLE5".
bool readFielderAfter(reader& in, playEvent& event, std::string_view code) {
  if (!isFielder(in.peek())) return in.fail(quoted(code) + " needs the fielder's position.");
  event.fielder = static_cast<std::uint8_t>(in.peek() - '0');
  in.skip(1);
  return true;
}

// A strikeout, after its "K": the fielders of the out ("K23", "K2E3") and
// the plays on runners after it.
bool readStrikeout(reader& in, playEvent& event) {
  event.play = batterPlay::strikeout;
  if (isFielder(in.peek())) {
    outPart& part = event.outs[event.outCount++];
    if (!readChain(in, part.chain)) return false;
  }
  return readPlusRunners(in, event);
}

// Whether a play on runners alone starts here, with no play of the batter.
bool startsRunnerPlays(const reader& in) {
  return in.startsWith("WP") || in.startsWith("PB") || in.startsWith("PO") || in.startsWith("SB") ||
         in.startsWith("CS") || in.startsWith("BK") || in.startsWith("DI") || in.startsWith("OA") ||
         in.startsWith("NP");
}

// An intentional walk: "IW", or the older "I" when the code ends with it.
bool takeIntentionalWalk(reader& in) {
  const auto endOfCode = [](char c) { return c == '\0' || c == '+' || c == '.' || c == '/'; };
  return in.take("IW") || (in.peek() == 'I' && endOfCode(in.peek(1)) && in.take('I'));
}

// A hit or a fielder's choice, with the fielders of where the ball went:
// "S8", "D7", "DGR", "HR9", "FC6". False, with nothing read, for any other
// code.
bool takeHitOrChoice(reader& in, playEvent& event) {
  const std::size_t from = in.position();
  if (in.take("HR") || in.take('H')) {
    event.play = batterPlay::homeRun;
  } else if (in.take("DGR")) {
    event.play = batterPlay::doubled;
    event.groundRuleDouble = true;
  } else if (in.take("FC")) {
    event.play = batterPlay::fieldersChoice;
  } else if (in.take('S') || in.take('D') || in.take('T')) {
    const char c = in.whole()[from];
    event.play = c == 'S' ? batterPlay::single : c == 'D' ? batterPlay::doubled : batterPlay::tripled;
  } else {
    return false;
  }
  readLocationFielders(in, event);
  return true;
}

// The batter's play and what follows it up to the modifiers.
bool readBasic(reader& in, playEvent& event) {
  if (isDigit(in.peek())) {
    event.play = batterPlay::fieldedOut;
    return readFieldedOut(in, event);
  }
  if (in.take('K')) return readStrikeout(in, event);
  if (startsRunnerPlays(in)) return readRunnerEvents(in, event, false);
  if (takeIntentionalWalk(in)) {
    event.play = batterPlay::intentionalWalk;
    return readPlusRunners(in, event);
  }
  if (in.take('W')) {
    event.play = batterPlay::walk;
    return readPlusRunners(in, event);
  }
  if (in.take("HP")) {
    event.play = batterPlay::hitByPitch;
    return true;
  }
  if (takeHitOrChoice(in, event)) return true;
  if (in.take("FLE")) {
    event.play = batterPlay::foulError;
    return readFielderAfter(in, event, "FLE");
  }
  if (in.take('E')) {
    event.play = batterPlay::reachedOnError;
    return readFielderAfter(in, event, "E");
  }
  if (in.take('C')) {
    event.play = batterPlay::interference;  // the fielder comes with the modifier: C/E2
    return true;
  }
  const std::string_view code = in.rest().substr(0, in.rest().find_first_of("/.+"));
  return in.fail(code.empty() ? std::string("the event is empty.") : quoted(code) + " is not an event code.");
}

// One modifier after a '/': the flags it sets, and the error's fielder of C/E2.
void readModifier(std::string_view word, playEvent& event) {
  struct flagWord {
    std::string_view text;
    std::uint32_t flags;
  };
  static constexpr flagWord words[] = {
      {"SH", modifier::sacrificeHit},
      {"SF", modifier::sacrificeFly},
      {"DP", modifier::doublePlay},
      {"LDP", modifier::doublePlay},
      {"FDP", modifier::doublePlay},
      {"BPDP", modifier::doublePlay},
      {"GDP", modifier::doublePlay | modifier::groundDoublePlay},
      {"BGDP", modifier::doublePlay | modifier::groundDoublePlay},
      {"TP", modifier::triplePlay},
      {"LTP", modifier::triplePlay},
      {"GTP", modifier::triplePlay},
      {"BGTP", modifier::triplePlay},
      {"BPTP", modifier::triplePlay},
      {"NDP", modifier::noDoublePlay},
      {"TH", modifier::throwingError},
      {"TH1", modifier::throwingError},
      {"TH2", modifier::throwingError},
      {"TH3", modifier::throwingError},
      {"THH", modifier::throwingError},
      {"FO", modifier::forceOut},
  };
  for (const flagWord& w : words) {
    if (w.text == word) {
      event.modifiers |= w.flags;
      return;
    }
  }
  if (word.size() == 2 && word[0] == 'E' && isFielder(word[1]) && event.play == batterPlay::interference)
    event.fielder = static_cast<std::uint8_t>(word[1] - '0');
}

bool readModifiers(reader& in, playEvent& event) {
  while (in.take('/')) {
    const std::size_t from = in.position();
    int depth = 0;
    while (!in.atEnd()) {
      const char c = in.peek();
      if (c == '(') ++depth;
      if (c == ')') --depth;
      if (depth == 0 && (c == '/' || c == '.')) break;
      in.skip(1);
    }
    readModifier(in.since(from), event);
  }
  return true;
}

// A mark inside an advance's parentheses, up to the next parenthesis, and
// what it sets on the advance: UR, TUR, NR or NORBI, RBI, WP, PB, and a TH
// mark after the error it makes a throwing one. Any other mark sets nothing.
void readAdvanceMark(reader& in, advance& move) {
  const std::size_t from = in.position();
  while (!in.atEnd() && in.peek() != ')' && in.peek() != '(') in.skip(1);
  const std::string_view mark = in.since(from);
  if (mark == "UR") move.unearned = true;
  if (mark == "TUR") move.teamUnearned = true;
  if (mark == "NR" || mark == "NORBI") move.noRbi = true;
  if (mark == "RBI") move.rbi = true;
  if (mark == "WP") move.wildPitch = true;
  if (mark == "PB") move.passedBall = true;
  if (mark.starts_with("TH") && move.chain.hasError()) move.chain.throwingError = true;
}

// One parenthesized note of an advance, after its "(": a chain of fielders
// (the out, or the error, with its "/TH"), or a mark; then the ")".
bool readAdvanceNote(reader& in, advance& move) {
  if (isDigit(in.peek()) || (in.peek() == 'E' && isFielder(in.peek(1)))) {
    if (!readChain(in, move.chain)) return false;
    readThrowSuffix(in, move.chain);
  } else {
    readAdvanceMark(in, move);
  }
  if (!in.take(')')) return in.fail(quoted(in.whole()) + " has a parenthesis that is not closed.");
  return true;
}

bool readAdvances(reader& in, playEvent& event) {
  do {
    const std::size_t from = in.position();
    const std::uint8_t start = baseOf(in.peek());
    const char how = in.peek(1);
    const std::uint8_t end = baseOf(in.peek(2));
    if (start == 0xff || start == home || (how != '-' && how != 'X') || end == 0xff || end == batter) {
      const std::string_view text = in.rest().substr(0, in.rest().find(';'));
      return in.fail(quoted(text) + " is not an advance (such as 1-3 or 2XH).");
    }
    in.skip(3);
    if (event.advanceCount == event.advances.size()) return in.fail("a play moves more than four runners.");
    for (std::uint8_t i = 0; i < event.advanceCount; ++i)
      if (event.advances[i].from == start)
        return in.fail(quoted(in.whole()) + " moves the runner from " + std::string(baseName(start)) + " twice.");
    advance& move = event.advances[event.advanceCount++];
    move.from = start;
    move.to = end;
    move.out = how == 'X';
    while (in.take('('))
      if (!readAdvanceNote(in, move)) return false;
    if (!in.atEnd() && in.peek() != ';')
      return in.fail(quoted(in.since(from)) + " is followed by " + quoted(in.rest().substr(0, 1)) +
                     ", which is not part of an advance.");
  } while (in.take(';'));
  return true;
}

}  // namespace

std::string_view baseName(std::uint8_t base) {
  static constexpr std::string_view names[] = {"home", "first", "second", "third", "home"};
  return base < 5 ? names[base] : "?";
}

bool playEvent::has(runnerPlay kind) const {
  for (std::uint8_t i = 0; i < runnerEventCount; ++i)
    if (runnerEvents[i].kind == kind) return true;
  return false;
}

bool playEvent::endsAppearance() const { return play != batterPlay::none && play != batterPlay::foulError; }

const advance* playEvent::advanceFrom(std::uint8_t base) const {
  for (std::uint8_t i = 0; i < advanceCount; ++i)
    if (advances[i].from == base) return &advances[i];
  return nullptr;
}

parsedEvent parseEvent(std::string_view text) {
  parsedEvent parsed;
  const cleanText clean(text);
  if (clean.tooLong()) {
    parsed.error = "the event is longer than " + std::to_string(cleanText::capacity) + " characters.";
    return parsed;
  }
  reader in(clean.view());
  playEvent& event = parsed.event;
  if (readBasic(in, event) && readModifiers(in, event) && (!in.take('.') || readAdvances(in, event)) && !in.atEnd())
    in.fail(quoted(in.whole()) + " has " + quoted(in.rest()) + " left over.");
  if (in.failed()) {
    parsed.error = in.error();
    parsed.event = {};
  }
  return parsed;
}

}  // namespace notation
