#pragma once
// Reading and writing the text forms of the data files. Lines are written
// with CR LF; a line read may end in LF or CR LF. Nothing read is trusted:
// a line keeps at most the characters its field can hold (the rest of the
// line is skipped without being stored) and a number is taken modulo 65536.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "records/textCursor.h"

// The line end every data file is written with.
inline constexpr std::string_view kLineEnd = "\r\n";

// Reads the rest of the current line and consumes its end (LF, or CR LF).
// Keeps at most `maxChars` characters of it in `text`. Returns false only
// when the stream was already at its end, so no line could be read at all.
bool readLine(std::istream& in, std::string& text, std::size_t maxChars);

// Skips blanks, tabs and line ends, then reads a decimal number: an optional
// sign and at least one digit. The value is kept modulo 65536 however many
// digits follow. Returns false (and sets the stream's failbit) when there is
// no number; `value` is then left unchanged.
bool readUnsigned(std::istream& in, std::uint16_t& value);
bool readSigned(std::istream& in, std::int16_t& value);

// Skips the rest of the current line, including its end.
void skipLine(std::istream& in);

// True when no further character can be read.
bool atEnd(std::istream& in);

// The same readers over bytes in memory; they read exactly as the stream
// readers above read the same bytes.
bool readLine(textCursor& in, std::string& text, std::size_t maxChars);
bool readUnsigned(textCursor& in, std::uint16_t& value);
bool readSigned(textCursor& in, std::int16_t& value);
// Reads up to |count| numbers into |values| as that many readUnsigned calls
// would, stopping at the first that fails; returns how many were read. The
// numbers whose bit is set in |signedOnes| (bit i for values[i]) are signed
// ones read as their 16 bits: a sign before them is no damage
// (textCursor::sawSign).
std::size_t readUnsignedRun(textCursor& in, std::uint16_t* values, std::size_t count, std::uint64_t signedOnes = 0);
void skipLine(textCursor& in);
bool atEnd(const textCursor& in);

// Skips white space and reads the next character, as `in >> c` does; false
// when there is none.
bool readNonBlank(std::istream& in, char& c);
bool readNonBlank(textCursor& in, char& c);

// Marks the end of a whole record (textCursor::markTaken); a stream keeps no
// such mark.
inline void markTaken(std::istream&) {}
inline void markTaken(textCursor& in) { in.markTaken(); }

// `text` cut to at most `maxChars` characters.
std::string cutText(std::string_view text, std::size_t maxChars);
