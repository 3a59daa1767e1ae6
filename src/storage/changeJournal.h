#pragma once
// The journal of a change that spans several files of one team (a player
// added, renamed or removed reaches the team file and every game file; a
// team removed takes all of them), as it is kept on disk while the change is
// made: what the change is, in the user's words, and each step of it.
//
// A step rewrites a file (with the bytes it held before, or none when it did
// not exist, and the bytes it is to hold) or removes one (the file is moved
// aside under asideName until the change is done, so it can be put back
// whatever it holds). With both images of every file, what the change did
// can be undone file by file, and a file that holds neither image is known to
// have been changed by someone else.
//
// The journal of team SLTM001.SLT is SLTM001.SLJ, in the team's directory. A
// step names its file without a directory, and only a data file of that team
// may be named: its team file, its pitch counts (SLTM001.SLP), or a file of
// one of its games (T001G004.SLG, or any other kind of per-game file,
// T001G004 and a three-letter kind), so
// that a journal can never lead a change outside its team. Any other kind of
// file of a team joins a change as a step like these.
//
// The text holds the images as they are, each after its length; a checksum
// on the last line tells a whole journal from one cut short or damaged.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct journalStep {
  enum class kind { rewrite, remove };
  kind what = kind::rewrite;
  std::string name;                   // the file, in the journal's directory
  std::optional<std::string> before;  // rewrite: what it held; none when it did not exist
  std::string after;                  // rewrite: what it is to hold
};

struct changeJournal {
  // Journals larger than this are no journal of this program (41 files of
  // at most 1 MiB, each with two images, and room to spare).
  static constexpr std::size_t maxBytes = std::size_t{100} << 20;
  // The description is kept to this many characters.
  static constexpr std::size_t descriptionMax = 120;

  std::string description;  // "Edit Player "Smith, John" of "Blue Sox"", one line
  std::vector<journalStep> steps;
};

// The journal's text.
std::string journalText(const changeJournal& journal);
// Reads the journal |bytes| of the team file |teamFileName| (SLTM001.SLT);
// false when it is cut short, damaged or names a file that is no data file
// of that team. Control characters of the description become '?'.
bool readJournal(std::string_view bytes, const std::string& teamFileName, changeJournal& journal);

// "SLTM001.SLJ" for "SLTM001.SLT".
std::string journalNameOf(const std::string& teamFileName);
// The scan pattern of journals: "SLTM???.SLJ".
inline constexpr std::string_view journalPattern = "SLTM???.SLJ";
// "SLTM001.SLT" for "SLTM001.SLJ".
std::string teamFileNameOfJournal(const std::string& journalName);
// Where a removed file waits while the change is made: ".SLTM001.SLJ.T001G003.SLG"
// (hidden, so no scan for data files sees it).
std::string asideName(const std::string& journalName, const std::string& name);
// Whether |name| is a data file of the team |teamFileName|.
bool isTeamDataFile(std::string_view name, const std::string& teamFileName);
