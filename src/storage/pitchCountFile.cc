#include "storage/pitchCountFile.h"

#include <algorithm>
#include <charconv>

#include "records/textIo.h"
#include "records/textLines.h"
#include "storage/fileChanges.h"
#include "storage/fileOps.h"
#include "storage/messageSink.h"
#include "storage/safeRewrite.h"
#include "storage/saveImage.h"
#include "storage/sideFileRead.h"
#include "storage/teamChange.h"
#include "storage/teamFile.h"

namespace {

const char* const kHeader = "ScoreLoft pitch counts 1";
const char* const kUnreadable = "Unable to access pitch count information.  Check the disk.";
const char* const kDamaged = "The pitch count information is damaged.  It cannot be used.";
const char* const kWriteFailed = "Unable to update pitch count information.  Check the disk.";
const char* const kReplaceFailed = "Error updating pitch count information.  Check the disk.";
const char* const kChangedElsewhere =
    "The pitch count information was changed by another program and has been read again.  Enter the change again.";

// The numbers of a line of numbers separated by single blanks, each at most `most`.
bool numbersOf(std::string_view line, std::vector<unsigned>& numbers, unsigned most) {
  numbers.clear();
  while (!line.empty()) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end == line.data() || value > most) return false;
    numbers.push_back(value);
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    if (!line.empty()) {
      if (line.front() != ' ' || line.size() == 1) return false;
      line.remove_prefix(1);
    }
  }
  return true;
}

// "WORD n": the count after the word, at most `most`.
bool countLine(std::string_view line, std::string_view word, std::size_t most, std::size_t& count) {
  if (line.substr(0, word.size()) != word || line.size() <= word.size() + 1 || line[word.size()] != ' ') return false;
  std::vector<unsigned> numbers;
  if (!numbersOf(line.substr(word.size() + 1), numbers, static_cast<unsigned>(most)) || numbers.size() != 1)
    return false;
  count = numbers[0];
  return true;
}

// A pitcher's name as it is kept: a line of at most pitcherMax characters.
// A name is kept as the roster holds it, whatever its bytes, so that it
// still names the roster's player; only a line end, which no name of a
// line-based file can hold, would break the file and becomes a blank.
std::string keptName(std::string_view name) {
  std::string kept = cutText(name, enteredPitches::pitcherMax);
  std::replace_if(
      kept.begin(), kept.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return kept;
}

}  // namespace

pitchCountFile::pitchCountFile(const std::string& teamPath) : path(pathFor(teamPath)) {}

std::string pitchCountFile::pathFor(const std::string& teamPath) { return withExtension(teamPath, ".SLP"); }

std::string pitchCountFile::fileText(const std::optional<pitchRules>& rules,
                                     const std::vector<enteredPitches>& figures) {
  std::string text = std::string(kHeader) + std::string(kLineEnd);
  const std::vector<std::string> ruleLines = rules ? pitchRulesLines(*rules) : std::vector<std::string>{};
  text += "RULES " + std::to_string(ruleLines.size()) + std::string(kLineEnd);
  for (const std::string& line : ruleLines) text += line + std::string(kLineEnd);
  text += "FIGURES " + std::to_string(figures.size()) + std::string(kLineEnd);
  for (const enteredPitches& f : figures) {
    text += std::to_string(f.game) + (f.ours ? " 0 " : " 1 ") + std::to_string(f.pitches) + " " +
            std::to_string(f.battersFaced) + std::string(kLineEnd);
    text += f.pitcher + std::string(kLineEnd);
  }
  return text;
}

bool pitchCountFile::readText(std::string_view bytes, std::optional<pitchRules>& keptRules,
                              std::vector<enteredPitches>& keptFigures) {
  keptRules.reset();
  keptFigures.clear();
  // Read into these, kept only when the whole file is sound.
  std::optional<pitchRules> rules;
  std::vector<enteredPitches> figures;
  textLines lines(bytes);
  std::string_view line;
  std::size_t count = 0;
  if (!lines.next(line) || line != kHeader) return false;
  if (!lines.next(line) || !countLine(line, "RULES", 64, count)) return false;
  std::string ruleText;
  for (std::size_t i = 0; i < count; ++i) {
    if (!lines.next(line)) return false;
    ruleText.append(line).push_back('\n');
  }
  if (count > 0) {
    rulesRead read = readPitchRules(ruleText);
    if (!read.ok()) return false;
    rules = std::move(read.rules);
  }
  if (!lines.next(line) || !countLine(line, "FIGURES", maxFigures, count)) return false;
  std::vector<unsigned> numbers;
  for (std::size_t i = 0; i < count; ++i) {
    if (!lines.next(line) || !numbersOf(line, numbers, 65535) || numbers.size() != 4) return false;
    if (numbers[1] > 1 || numbers[2] > enteredPitches::pitchesMax || numbers[3] > enteredPitches::battersMax)
      return false;
    enteredPitches f;
    f.game = static_cast<std::uint16_t>(numbers[0]);
    f.ours = numbers[1] == 0;
    f.pitches = static_cast<std::uint16_t>(numbers[2]);
    f.battersFaced = static_cast<std::uint16_t>(numbers[3]);
    if (!lines.next(line) || line.empty() || line.size() > enteredPitches::pitcherMax) return false;
    f.pitcher = std::string(line);
    figures.push_back(std::move(f));
  }
  if (!lines.onlyBlankLeft()) return false;
  keptRules = std::move(rules);
  keptFigures = std::move(figures);
  return true;
}

StoreResult pitchCountFile::read() {
  readDone = false;
  rules.reset();
  figures.clear();
  const StoreResult result = readSideFile(
      path, maxFileBytes, onDisk, {kUnreadable, kDamaged},
      [this](const std::string& bytes) { return readText(bytes, rules, figures); }, present);
  readDone = result == StoreResult::ok;
  return result;
}

bool pitchCountFile::ensureRead() { return readDone || read() == StoreResult::ok; }

std::vector<enteredPitches> pitchCountFile::figuresOfGame(std::uint16_t game) const {
  std::vector<enteredPitches> found;
  for (bool ours : {true, false})
    for (const enteredPitches& f : figures)
      if (f.game == game && f.ours == ours) found.push_back(f);
  return found;
}

StoreResult pitchCountFile::save(std::optional<pitchRules> newRules, std::vector<enteredPitches> newFigures) {
  const std::string bytes = fileText(newRules, newFigures);
  const saveOutcome outcome = saveImage(path, bytes, onDisk, kWriteFailed, kReplaceFailed, [this] {
    // A read that fails has shown its own message.
    if (read() == StoreResult::ok) showFileMessage(path, kChangedElsewhere, MessageKind::error, mbOK);
    return saveOutcome::reread;
  });
  if (outcome != saveOutcome::saved) return StoreResult::failed;
  rules = std::move(newRules);
  figures = std::move(newFigures);
  present = true;
  return StoreResult::ok;
}

StoreResult pitchCountFile::setRules(const pitchRules& chosen) {
  if (!ensureRead()) return StoreResult::failed;
  if (present && rules == chosen) return StoreResult::ok;
  return save(chosen, figures);
}

StoreResult pitchCountFile::setGameFigures(std::uint16_t game, std::vector<enteredPitches> entered,
                                           teamChange* change) {
  if (!ensureRead()) return StoreResult::failed;
  std::vector<enteredPitches> kept;
  for (const enteredPitches& f : figures)
    if (f.game != game) kept.push_back(f);
  for (enteredPitches& f : entered) {
    f.game = game;
    f.pitcher = keptName(f.pitcher);
    kept.push_back(std::move(f));
  }
  if (kept.size() > maxFigures) {
    showFileMessage(path, kWriteFailed, MessageKind::error, mbOK);
    return StoreResult::failed;
  }
  if (present && kept == figures) return StoreResult::ok;
  if (!present && kept.empty()) return StoreResult::ok;
  return stepOrSave(std::move(kept), change);
}

StoreResult pitchCountFile::removeGame(std::uint16_t game) {
  if (!ensureRead()) return StoreResult::failed;
  std::vector<enteredPitches> kept = figures;
  std::erase_if(kept, [game](const enteredPitches& f) { return f.game == game; });
  if (kept.size() == figures.size()) return StoreResult::ok;
  return save(rules, std::move(kept));
}

StoreResult pitchCountFile::renamePitcher(std::string_view before, std::string_view after, teamChange* change) {
  if (!ensureRead()) return StoreResult::failed;
  std::vector<enteredPitches> renamed = figures;
  bool any = false;
  for (enteredPitches& f : renamed)
    if (f.ours && f.pitcher == before) {
      f.pitcher = keptName(after);
      any = true;
    }
  if (!any) return StoreResult::ok;
  return stepOrSave(std::move(renamed), change);
}

StoreResult pitchCountFile::stepOrSave(std::vector<enteredPitches> newFigures, teamChange* change) {
  if (change == nullptr) return save(rules, std::move(newFigures));
  change->rewrite(path, onDisk, fileText(rules, newFigures), {kWriteFailed, kChangedElsewhere});
  readDone = false;
  return StoreResult::ok;
}

std::string teamFilePath(const teamFile& team) { return team.getDirectory() + "/" + team.getTeamFileName(); }

std::uint16_t gameNumberOf(std::string_view gamePath) {
  const std::size_t slash = gamePath.rfind('/');
  const std::string_view name = gamePath.substr(slash == std::string_view::npos ? 0 : slash + 1);
  // T001G004.SLG
  if (name.size() != 12 || name[0] != 'T' || name[4] != 'G' || name.substr(8) != ".SLG") return 0;
  unsigned number = 0;
  for (char c : name.substr(5, 3)) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + static_cast<unsigned>(c - '0');
  }
  return static_cast<std::uint16_t>(number);
}
