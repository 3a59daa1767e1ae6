#pragma once
// The small pieces every report layout is made of: repeated characters,
// the report stream's line end, and numbers turned into text of a given
// width. Everything here writes plain characters with ostream::write, so
// the stream's width, precision, fill and flags are neither used nor
// changed: no setting can leak from one column, line or block into the
// next.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// Writes `ch` `count` times (0 writes nothing). The layouts use it for
// margins, column filling and the rules of "=" and "-".
void writeChar(std::ostream& out, unsigned count, char ch);

// The report stream's line end: a line feed alone, as in any text file here.
// (The data files keep CR LF; the printer gets LF CR, see printFile.)
inline constexpr std::string_view kReportLineEnd = "\n";
void lineEnd(std::ostream& out);

// Writes the characters of `text` as they are.
void putText(std::ostream& out, std::string_view text);

// The blanks that centre a text of `width` on the 80-column page:
// (80 - width) / 2, and 0 when the text is 80 or wider.
unsigned centreMargin(std::size_t width);
// Writes `text` centred on the page (centreMargin) and the line end.
void writeCentredLine(std::ostream& out, std::string_view text);

// `text` with blanks in front up to `width` characters; a longer text is
// returned whole (nothing is ever cut to fit).
std::string alignRight(std::string_view text, std::size_t width);
// `text` with blanks after it up to `width` characters; never cut.
std::string padRight(std::string_view text, std::size_t width);
// The first `width` characters of `text`, padded with blanks to `width`.
std::string cutAndPad(std::string_view text, std::size_t width);

// An unsigned or signed decimal right-aligned in `width`.
std::string countText(unsigned long value, std::size_t width);
std::string signedText(long value, std::size_t width);
// `value` in fixed-point notation with `decimals` decimals right-aligned in
// `width` (the value is rounded as printf rounds it).
std::string fixedText(double value, int decimals, std::size_t width);
