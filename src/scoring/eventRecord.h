#pragma once
// One record of a play-by-play file in the public event-file format: its
// type (the word before the first comma), the fields after it with their
// quotes taken off, and the number of the line it came from.
//
// parseRecord reads one line into a record, or says why the line is not
// one; formatRecord writes a record back the way the format lays it out
// (names and comments quoted), so that a record read and written again
// gives the same line. Neither touches a file: the caller hands in the text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class recordType : std::uint8_t {
  id,
  version,
  info,
  start,
  sub,
  play,
  com,
  data,
  badj,
  padj,
  ladj,
  radj,
  presadj,
  // The records of a box score, for games known only from one: a player's
  // batting, fielding or pitching line and a side's totals (stat), a side's
  // line score (line), and the plays a box score lists by name (event).
  stat,
  line,
  event
};

struct eventRecord {
  recordType type = recordType::com;
  std::uint32_t line = 0;           // its line in the text it came from (from 1); 0 for a record made here
  std::vector<std::string> fields;  // the fields after the type, quotes taken off

  // The field at `index`, or "" past the last one.
  const std::string& field(std::size_t index) const;
  // The field at `index` as a number; 0 when it is none.
  unsigned number(std::size_t index) const;
};

// Why a line is not a record: its number and one sentence.
struct recordError {
  std::uint32_t line = 0;
  std::string reason;  // "a play record has 6 fields after its type, this one has 5."
};

// A line read: the record, or the reason it is not one.
struct recordRead {
  eventRecord record;
  recordError error;
  bool ok() const { return error.reason.empty(); }
};

// "play" for recordType::play.
std::string_view recordTypeName(recordType type);

// Reads one line (without or with its line end). Fields are split at commas
// outside double quotes; quotes are taken off, and "" inside a quoted field
// is one quote. Refused: an unknown type, an unclosed quote, the wrong
// number of fields for the type (for a stat record, for its kind), and
// numbers where the type wants them (the inning, side, slot and position)
// that are not.
[[nodiscard]] recordRead parseRecord(std::string_view line, std::uint32_t lineNumber);

// Why a record is not one of its type, as parseRecord says it: the wrong
// number of fields, or a number out of its range; "" for a sound record.
// The replay holds records made in the program to the same rules.
std::string recordFault(const eventRecord& record);

// The line of a record, without a line end: the type and its fields joined
// by commas; a start or sub record's name and a comment's text quoted.
std::string formatRecord(const eventRecord& record);

// Records made in the program (line 0), fields as given.
eventRecord makeRecord(recordType type, std::vector<std::string> fields);
