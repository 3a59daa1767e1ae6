#pragma once
// The play-by-play file of one game: beside its game file, of the same name
// with the extension SLE (T001G004.SLG keeps its plays in T001G004.SLE),
// holding the game's records in the public event-file format, one record a
// line, so that the public tools for that format read it as it is.
//
// Storage keeps the records as their text and reads no play: the scoring
// library reads and writes the records themselves. What storage holds a
// file to is that it is text of records at all: every line that is not
// blank starts with a record's type in lower-case letters and a comma,
// holds no control character but a tab and is at most maxLineBytes long,
// and the first record is the game's id record. A file that is not so, or
// is larger than maxFileBytes, is refused whole (never read in part and
// never rewritten), so that no play of it is lost.
//
// Lines are written with CR LF, as every data file; LF alone is read too.
// A file is rewritten safely (safeRewrite.h), and not over a change another
// program made since this object read it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "storage/fileBaseline.h"
#include "storage/saveImage.h"
#include "storage/storeResult.h"

class teamChange;

class eventFile {
 public:
  // A game's records take a few kilobytes; a file larger than this is none
  // this program wrote.
  static constexpr std::size_t maxFileBytes = 1 << 20;
  static constexpr std::size_t maxLineBytes = 1024;

  // The play-by-play file of the game file `gamePath`; nothing is read yet.
  explicit eventFile(const std::string& gamePath);
  eventFile(const eventFile&) = delete;
  eventFile& operator=(const eventFile&) = delete;

  // "T001G004.SLE" for "T001G004.SLG" (in the same directory): the game
  // file's name with its extension replaced, or SLE added when it has none.
  static std::string pathFor(const std::string& gamePath);

  const std::string& getPath() const { return path; }

  // Reads the file. ok when it was read, and also when there is none (the
  // game keeps no plays: exists() is false, no records). failed after
  // "Unable to access play-by-play information.  Check the disk." when it
  // cannot be read or is too large, or after "The play-by-play information
  // is damaged.  It cannot be used." when it is no text of records; the
  // records are then none and nothing may be written over the file.
  StoreResult read();
  // Whether the last read found a file.
  bool exists() const { return present; }
  // The records' lines as the last read or write left them, without line ends.
  const std::vector<std::string>& getLines() const { return lines; }

  // Replaces the records by `records` and writes the file (made when there
  // is none); reads it first when it has not been read. ok without writing
  // when the file already holds these records (whatever its line ends), or
  // when there is no file and no records; failed after the write's message
  // or the read's. A file another program changed since it was read is not
  // overwritten: it is read again, "The play-by-play information was
  // changed by another program and has been read again.  Enter the change
  // again." is shown (or the read's own message) and the write fails.
  StoreResult write(std::vector<std::string> records);
  // The same write handed to `change` (teamChange.h), which makes it with
  // the team's other files; nothing is written here. Reads the file first
  // when it has not been read (failed after the read's message).
  StoreResult write(std::vector<std::string> records, teamChange& change);

  // The bytes of a file of `records`: each line and CR LF.
  static std::string fileText(const std::vector<std::string>& records);
  // The lines of `bytes` (blank ones left out), or false when the bytes are
  // no text of records (see above).
  static bool readLines(std::string_view bytes, std::vector<std::string>& records);

 private:
  std::string path;
  bool readDone = false;  // the last read succeeded
  bool present = false;
  std::vector<std::string> lines;
  fileBaseline onDisk;
};

// Removes the play-by-play file of the game file `gamePath`: ok when it is
// gone, also when there was none; failed when it could not be removed
// (nothing shown: the caller says what was not removed).
StoreResult removeEventFile(const std::string& gamePath);
