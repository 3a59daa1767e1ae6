#include "scoring/typedPlay.h"

#include <charconv>
#include <cstddef>
#include <vector>

#include "scoring/pitchSequence.h"
#include "scoring/playNotation.h"
#include "scoring/scorebookMarks.h"
#include "scoring/typedWords.h"
#include "scoring/usualAdvances.h"

namespace {

constexpr unsigned kMostPitchesCounted = 30;

// A word of pitch letters and the marks between them (1 2 3 pickoff throws,
// > the runner going, * blocked, + a catcher's throw, . a play, N no pitch).
bool isPitchWord(std::string_view word) {
  for (const char u : upperCase(word)) {
    const bool mark = u == '1' || u == '2' || u == '3' || u == '>' || u == '*' || u == '+' || u == '.' || u == 'N';
    if (!mark && !isPitch(u) && u != 'V' && u != 'A') return false;
  }
  return true;
}

// "3-2": a count of balls and strikes.
bool isCount(std::string_view word) {
  return word.size() == 3 && word[0] >= '0' && word[0] <= '3' && word[1] == '-' && word[2] >= '0' && word[2] <= '2';
}

// "6": a number of pitches.
bool pitchNumber(std::string_view word, unsigned& pitches) {
  const auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), pitches);
  return status == std::errc() && end == word.data() + word.size() && pitches >= 1 && pitches <= kMostPitchesCounted;
}

// The pitches of the first `count` words, when they are an account of the
// pitches: one count or number, or pitch words.
bool pitchesOf(const std::vector<std::string_view>& words, std::size_t count, typedPlay& play) {
  unsigned number = 0;
  if (count == 1 && isCount(words[0])) {
    play.count = {words[0][0], words[0][2]};
    return true;
  }
  if (count == 1 && pitchNumber(words[0], number)) {
    play.pitches.assign(number, 'U');
    return true;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!isPitchWord(words[i])) return false;
    play.pitches += upperCase(words[i]);
  }
  return true;
}

// The count when the play came: before its last pitch when the play ends
// the time at bat on it, else after every pitch; "??" when not known.
std::string countField(const typedPlay& typed, std::string_view pitches, bool endsAppearance) {
  if (!typed.count.empty()) return typed.count;
  if (pitches.empty() || pitches.find('U') != std::string_view::npos) return "??";
  std::string_view before = pitches;
  if (endsAppearance && isPitch(before.back())) before.remove_suffix(1);
  const ballStrikeCount count = countOf(before);
  return {static_cast<char>('0' + count.balls), static_cast<char>('0' + count.strikes)};
}

// The pitches a typed count tells: its balls and strikes, and the pitch the
// play came on when it ends the time at bat, less those the records before
// it in the time at bat (`prior`) hold already; their kinds are not known.
std::string pitchesOfCount(std::string_view count, std::string_view prior, bool endsAppearance) {
  const unsigned told =
      static_cast<unsigned>(count[0] - '0') + static_cast<unsigned>(count[1] - '0') + (endsAppearance ? 1U : 0U);
  const unsigned before = countPitches(prior).pitches;
  return std::string(told > before ? told - before : 0, 'U');
}

// The record's own pitches: what follows the earlier record's, and the '.'
// that marks the play between.
std::string_view ownPitches(std::string_view field, std::string_view prior) {
  if (prior.empty() || !field.starts_with(prior)) return field;
  field.remove_prefix(prior.size());
  if (field.starts_with('.')) field.remove_prefix(1);
  return field;
}

}  // namespace

typedPlay readTypedPlay(std::string_view typed) {
  const std::vector<std::string_view> words = typedWords(typed);
  // As many words in front as can be pitches, so long as a play follows.
  for (std::size_t count = words.size() > 0 ? words.size() - 1 : 0; count > 0; --count) {
    typedPlay play;
    if (!pitchesOf(words, count, play)) continue;
    play.event = standardForm(joinedWords(words, count));
    if (notation::parseEvent(play.event).ok()) return play;
  }
  typedPlay play;
  play.event = standardForm(joinedWords(words, 0));
  return play;
}

std::optional<ballStrikeCount> countBeingTyped(ballStrikeCount before, std::string_view typed) {
  const std::vector<std::string_view> words = typedWords(typed);
  if (words.empty()) return std::nullopt;
  const auto countAfterLetters = [&](std::string_view letters) -> std::optional<ballStrikeCount> {
    if (letters.empty() || letters.find('U') != std::string_view::npos) return std::nullopt;
    for (const char c : upperCase(letters)) before = countAfter(before, c);
    return before;
  };
  const auto countOfDigits = [](char balls, char strikes) {
    return ballStrikeCount{static_cast<std::uint8_t>(balls - '0'), static_cast<std::uint8_t>(strikes - '0')};
  };
  // A play typed whole: the pitches in front of it.
  const bool wordEnded = typed.back() == ' ' || typed.back() == '\t';
  if (!wordEnded) {
    const typedPlay play = readTypedPlay(typed);
    if (notation::parseEvent(play.event).ok()) {
      if (!play.count.empty()) return countOfDigits(play.count[0], play.count[1]);
      return countAfterLetters(play.pitches);
    }
  }
  // No play yet: the words a blank has ended ("BC F " or "1-1 "), while they
  // are pitches; the word still being typed may be a play ("SB2").
  const std::size_t ended = wordEnded ? words.size() : words.size() - 1;
  if (ended > 0 && isCount(words[0])) return countOfDigits(words[0][0], words[0][2]);
  std::string letters;
  for (std::size_t i = 0; i < ended && isPitchWord(words[i]); ++i) letters += words[i];
  return countAfterLetters(letters);
}

eventRecord playRecordFor(const gameState& state, std::string_view typed, std::string_view priorPitches) {
  const typedPlay play = readTypedPlay(typed);
  const std::string event = withUsualAdvances(state, play.event);
  const notation::parsedEvent parsed = notation::parseEvent(event);
  const bool ends = parsed.ok() && parsed.event.endsAppearance();
  const std::string own = play.count.empty() ? play.pitches : pitchesOfCount(play.count, priorPitches, ends);
  std::string pitches(priorPitches);
  if (!own.empty()) pitches += (pitches.empty() ? "" : ".") + own;
  const playerIndex due = state.batterDue();
  const std::string batter = due == nobody ? std::string() : state.at(state.batting()).players[due].id;
  return makeRecord(recordType::play, {std::to_string(state.inning), state.batting() == side::home ? "1" : "0", batter,
                                       countField(play, pitches, ends), pitches, event});
}

std::string typedFormOf(const gameState& state, const eventRecord& record, std::string_view priorPitches) {
  const std::string_view pitches = ownPitches(record.field(4), priorPitches);
  const std::string& count = record.field(3);
  const bool countKnown = count.size() == 2 && count != "??";
  // Pitches of no kind given were typed as a count, or as their number.
  const bool kindsUnknown = pitches.find_first_not_of('U') == std::string_view::npos;
  std::string text;
  if (kindsUnknown && countKnown) text = std::string{count[0], '-', count[1], ' '};
  else if (kindsUnknown && !pitches.empty()) text = std::to_string(pitches.size()) + " ";
  else if (!pitches.empty()) text = std::string(pitches) + " ";
  return text + withoutUsualAdvances(state, record.field(5));
}
