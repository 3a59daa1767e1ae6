#pragma once
// The pitch counts of one team: beside its team file, of the same name with
// the extension SLP (SLTM001.SLT keeps its pitch counts in SLTM001.SLP). It
// holds the pitching rules the team keeps to (pitchRules.h), when the coach
// has chosen them, and the pitches and batters faced typed for each pitcher
// of a game: ours by their roster names, the opponent's by a name or a
// number. A game scored play by play takes its pitches from its plays
// instead; the figures typed for it stay kept. The game files keep their
// layout, so nothing that reads them changes.
//
// The text, CR LF line ends (LF alone is read too):
//
//   ScoreLoft pitch counts 1
//   RULES n         then n lines of the rules' text form (0: none chosen)
//   FIGURES n       then n figures of two lines each:
//   4 0 87 24         game number, 0 ours or 1 theirs, pitches, batters faced
//   Baker, Tom        the pitcher's name (any bytes but a line end; not empty)
//
// A file that is not so, or is larger than maxFileBytes, is refused whole
// and never written over, so that nothing a coach typed is lost. It is
// rewritten safely (safeRewrite.h), and not over a change another program
// made since this object read it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/pitchRules.h"
#include "storage/fileBaseline.h"
#include "storage/storeResult.h"

class teamChange;
class teamFile;

// The figures typed for one pitcher of one game.
struct enteredPitches {
  static constexpr std::size_t pitcherMax = 32;
  static constexpr std::uint16_t pitchesMax = 999;
  static constexpr std::uint16_t battersMax = 99;

  std::uint16_t game = 0;  // the game's number: 4 for T001G004.SLG
  bool ours = true;
  std::string pitcher;  // ours: the display name "Last, First"; theirs: as typed, "#12 Jones"
  std::uint16_t pitches = 0, battersFaced = 0;
  friend bool operator==(const enteredPitches&, const enteredPitches&) = default;
};

class pitchCountFile {
 public:
  static constexpr std::size_t maxFileBytes = 1 << 20;
  static constexpr std::size_t maxFigures = 4000;

  // The pitch counts of the team file `teamPath`; nothing is read yet.
  explicit pitchCountFile(const std::string& teamPath);
  pitchCountFile(const pitchCountFile&) = delete;
  pitchCountFile& operator=(const pitchCountFile&) = delete;

  // "SLTM001.SLP" for "SLTM001.SLT" (in the same directory).
  static std::string pathFor(const std::string& teamPath);
  const std::string& getPath() const { return path; }

  // Reads the file: ok when it was read and when there is none (no rules,
  // no figures). failed after "Unable to access pitch count information.
  // Check the disk." when it cannot be read or is too large, or after "The
  // pitch count information is damaged.  It cannot be used." when it is not
  // a file of pitch counts; it then holds nothing and nothing is written
  // over it.
  StoreResult read();
  bool exists() const { return present; }

  // What the last read or write left.
  const std::optional<pitchRules>& getRules() const { return rules; }
  const std::vector<enteredPitches>& getFigures() const { return figures; }
  // The figures of game `game`, ours first, each side in the order typed.
  std::vector<enteredPitches> figuresOfGame(std::uint16_t game) const;

  // Each change reads the file first when it has not been read, then writes
  // it (made when there is none): ok, or failed after the read's or the
  // write's message. A file another program changed since it was read is
  // not overwritten: it is read again, "The pitch count information was
  // changed by another program and has been read again.  Enter the change
  // again." is shown and the change fails.
  // setRules: the team's rules (a copy; the presets are never changed).
  StoreResult setRules(const pitchRules& chosen);
  // setGameFigures: game `game`'s figures replaced by `entered` (their game
  // numbers are set to `game`; each name, which must not be empty, cut to
  // pitcherMax with a line end in it made a blank). With `change` the new
  // file is a step of that change, as for renamePitcher.
  StoreResult setGameFigures(std::uint16_t game, std::vector<enteredPitches> entered, teamChange* change = nullptr);
  // removeGame: the figures of game `game` taken out; ok without writing
  // when it has none.
  StoreResult removeGame(std::uint16_t game);
  // renamePitcher: our pitcher `before` ("Last, First") named `after` in
  // every game; ok without writing when he has no figures. With `change`
  // the new file is a step of that change (teamChange.h), made when it is
  // committed, and this object holds nothing afterwards: read it again.
  StoreResult renamePitcher(std::string_view before, std::string_view after, teamChange* change = nullptr);

  // The bytes of a file holding `rules` and `figures`.
  static std::string fileText(const std::optional<pitchRules>& rules, const std::vector<enteredPitches>& figures);
  // Reads `bytes` as a file of pitch counts; false when it is none.
  static bool readText(std::string_view bytes, std::optional<pitchRules>& rules, std::vector<enteredPitches>& figures);

 private:
  // Writes `newRules` and `newFigures` over the file; on success they are
  // what the object holds.
  StoreResult save(std::optional<pitchRules> newRules, std::vector<enteredPitches> newFigures);
  // The same with the rules kept; given `change`, handed to it instead, and
  // the object holds nothing afterwards.
  StoreResult stepOrSave(std::vector<enteredPitches> newFigures, teamChange* change);
  bool ensureRead();

  std::string path;
  bool readDone = false;
  bool present = false;
  std::optional<pitchRules> rules;
  std::vector<enteredPitches> figures;
  fileBaseline onDisk;
};

// The path of the team's file ("<directory>/SLTM001.SLT"), beside which
// its pitch counts are kept.
std::string teamFilePath(const teamFile& team);

// 4 for ".../T001G004.SLG": the number the pitch counts keep a game's
// figures under; 0 when the name is no game file's.
std::uint16_t gameNumberOf(std::string_view gamePath);
