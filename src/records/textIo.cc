#include "records/textIo.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <istream>

bool readLine(std::istream& in, std::string& text, std::size_t maxChars) {
  text.clear();
  std::istream::sentry ok(in, true);
  if (!ok) return false;
  std::streambuf* buf = in.rdbuf();
  int c = buf->sgetc();
  if (c == std::char_traits<char>::eof()) {
    in.setstate(std::ios::eofbit | std::ios::failbit);
    return false;
  }
  while (c != std::char_traits<char>::eof() && c != '\n') {
    if (text.size() <= maxChars) text.push_back(static_cast<char>(c));
    c = buf->snextc();
  }
  if (c == '\n') {
    buf->sbumpc();
  } else {
    in.setstate(std::ios::eofbit);
  }
  // The kept characters include one beyond the limit, so a CR that ends a
  // line of exactly maxChars characters is still recognised and dropped.
  if (!text.empty() && text.back() == '\r') text.pop_back();
  if (text.size() > maxChars) text.resize(maxChars);
  return true;
}

namespace {

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool readNumber(std::istream& in, std::uint16_t& value) {
  if (!in.good()) {
    in.setstate(std::ios::failbit);
    return false;
  }
  std::streambuf* buf = in.rdbuf();
  const int eof = std::char_traits<char>::eof();
  int c = buf->sgetc();
  while (isBlank(c)) c = buf->snextc();
  bool negative = false;
  if (c == '-' || c == '+') {
    negative = c == '-';
    c = buf->snextc();
  }
  std::uint32_t v = 0;
  bool digits = false;
  while (c != eof && c >= '0' && c <= '9') {
    v = (v * 10 + static_cast<std::uint32_t>(c - '0')) & 0xFFFFu;
    digits = true;
    c = buf->snextc();
  }
  if (c == eof) in.setstate(std::ios::eofbit);
  if (!digits) {
    in.setstate(std::ios::failbit);
    return false;
  }
  if (negative) v = (0x10000u - v) & 0xFFFFu;
  value = static_cast<std::uint16_t>(v);
  return true;
}

}  // namespace

bool readUnsigned(std::istream& in, std::uint16_t& value) { return readNumber(in, value); }

bool readSigned(std::istream& in, std::int16_t& value) {
  std::uint16_t v = 0;
  if (!readNumber(in, v)) return false;
  value = static_cast<std::int16_t>(v);
  return true;
}

void skipLine(std::istream& in) {
  if (atEnd(in)) {
    if (in.good()) in.setstate(std::ios::eofbit);
    return;
  }
  std::string ignored;
  readLine(in, ignored, 0);
}

bool atEnd(std::istream& in) {
  if (!in.good()) return true;
  return in.rdbuf()->sgetc() == std::char_traits<char>::eof();
}

std::string cutText(std::string_view text, std::size_t maxChars) {
  return std::string(text.substr(0, maxChars));
}

bool readNonBlank(std::istream& in, char& c) { return static_cast<bool>(in >> c); }

// The readers over bytes in memory. A stream that reaches its end is no
// longer good, and neither is a cursor: the two agree byte for byte.

bool readLine(textCursor& in, std::string& text, std::size_t maxChars) {
  text.clear();
  if (!in.good()) return false;
  const char* p = in.at();
  const char* end = in.end();
  if (p == end) {
    in.fail();
    return false;
  }
  const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
  const char* lineEnd = found ? static_cast<const char*>(found) : end;
  // One character beyond the limit is looked at, so that a CR ending a line
  // of exactly maxChars characters is still dropped.
  std::size_t length = static_cast<std::size_t>(lineEnd - p);
  std::size_t kept = length <= maxChars ? length : maxChars + 1;
  if (kept > 0 && p[kept - 1] == '\r') --kept;
  if (kept > maxChars) kept = maxChars;
  text.assign(p, kept);
  if (found) {
    in.moveTo(lineEnd + 1);
  } else {
    in.moveTo(end);
    in.fail();
  }
  return true;
}

namespace {

// Blanks, tabs and line ends: ' ' and '\t' to '\r'.
inline bool isBlankByte(unsigned char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t'; }

// Reads one number from |p| as readNumber(std::istream&) does; returns where
// it stopped. |ok| is false when there was no digit; |sign| tells a sign
// before the digits.
inline const char* scanNumber(const char* p, const char* end, std::uint16_t& value, bool& ok, bool& sign) {
  sign = false;
  // Most numbers of a data file are one digit after one blank: read at once.
  if (end - p >= 3 && p[0] == ' ' && static_cast<unsigned char>(p[1]) - unsigned{'0'} <= 9 &&
      static_cast<unsigned char>(p[2]) - unsigned{'0'} > 9) {
    value = static_cast<std::uint16_t>(p[1] - '0');
    ok = true;
    return p + 2;
  }
  while (p != end && isBlankByte(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  sign = p != end && (*p == '-' || *p == '+');
  if (sign) {
    negative = *p == '-';
    ++p;
  }
  const char* digitsStart = p;
  // Unsigned arithmetic wraps modulo 2^32, a multiple of 65536, so the value
  // modulo 65536 comes out right however many digits there are.
  std::uint32_t v = 0;
  for (; p != end; ++p) {
    const std::uint32_t digit = static_cast<unsigned char>(*p) - static_cast<std::uint32_t>('0');
    if (digit > 9) break;
    v = v * 10 + digit;
  }
  ok = p != digitsStart;
  if (ok) value = static_cast<std::uint16_t>(negative ? 0u - v : v);
  return p;
}

// Whether the eight bytes at |p| are " d d d d" (the byte after them is for
// the caller to look at); if so the four digits' values are put in |values|.
// The bytes are looked at as one word whose four 16-bit lanes each hold a
// blank and a digit: the digits less '0' are the four values as they lie in
// memory.
inline bool fourSingleDigits(const char* p, std::uint16_t* values) {
  if constexpr (std::endian::native != std::endian::little) {
    return false;
  } else {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    // The most common word of all: " 0 0 0 0".
    if (word == 0x3020302030203020ull) {
      std::memset(values, 0, 4 * sizeof *values);
      return true;
    }
    constexpr std::uint64_t low = 0x00FF00FF00FF00FFull;
    // Bytes 0, 2, 4 and 6 are blanks.
    if ((word & low) != 0x0020002000200020ull) return false;
    // Bytes 1, 3, 5 and 7 are digits: each, moved to the low byte of its
    // 16-bit lane and less '0', is at most 9 (no lane borrows: 0x100 added).
    const std::uint64_t lanes = ((word >> 8) & low) + 0x00D000D000D000D0ull;  // + 0x100 - '0'
    if ((lanes & 0xFF00FF00FF00FF00ull) != 0x0100010001000100ull) return false;
    const std::uint64_t digits = lanes & low;
    if ((digits + 0x0076007600760076ull) & 0x0180018001800180ull) return false;  // a lane above 9
    std::memcpy(values, &digits, sizeof digits);
    return true;
  }
}

// Reads one number; a sign before an unsigned number is noted on |in|.
bool readNumber(textCursor& in, std::uint16_t& value, bool isSigned) {
  if (!in.good()) return false;
  bool ok = false, sign = false;
  const char* p = scanNumber(in.at(), in.end(), value, ok, sign);
  if (ok && sign && !isSigned) in.noteSign();
  in.moveTo(p);
  if (p == in.end() || !ok) in.fail();
  return ok;
}

}  // namespace

bool readUnsigned(textCursor& in, std::uint16_t& value) { return readNumber(in, value, false); }

namespace {

// Takes at |p| what the quick ways take, into |values| from |read| on (at
// most |count| in all), and returns where they stopped: |p| itself when
// none applies.
//  - Four numbers of one digit each after one blank, with no digit after
//    them (most of a player's line, and all of it for a game he did not
//    play), as often as they follow one another.
//  - Most other numbers of a data file are one or two digits after one
//    blank, with a byte after them that is no digit.
inline const char* quickNumbers(const char* p, const char* end, std::uint16_t* values, std::size_t& read,
                                std::size_t count) {
  // As many groups of four as both the bytes (with the one after each) and
  // the numbers still wanted allow.
  const std::size_t groups = std::min((count - read) / 4, end - p > 8 ? static_cast<std::size_t>(end - p - 1) / 8 : 0);
  const char* const start = p;
  for (std::size_t k = 0; k < groups; ++k) {
    // A digit after the group makes its last number longer than one digit.
    if (static_cast<unsigned char>(p[8]) - unsigned{'0'} <= 9 || !fourSingleDigits(p, values + read)) break;
    read += 4;
    p += 8;
  }
  if (p != start) return p;
  if (end - p < 4 || p[0] != ' ') return p;
  const unsigned first = static_cast<unsigned char>(p[1]) - unsigned{'0'};
  const unsigned second = static_cast<unsigned char>(p[2]) - unsigned{'0'};
  if (first > 9) return p;
  if (second > 9) {
    values[read++] = static_cast<std::uint16_t>(first);
    return p + 2;
  }
  if (static_cast<unsigned char>(p[3]) - unsigned{'0'} > 9) {
    values[read++] = static_cast<std::uint16_t>(first * 10 + second);
    return p + 3;
  }
  return p;
}

}  // namespace

std::size_t readUnsignedRun(textCursor& in, std::uint16_t* values, std::size_t count, std::uint64_t signedOnes) {
  if (!in.good()) return 0;
  const char* p = in.at();
  const char* end = in.end();
  std::size_t read = 0;
  bool ok = true, sign = false;
  while (read < count) {
    const char* quick = quickNumbers(p, end, values, read, count);
    if (quick != p) {
      p = quick;
      continue;
    }
    p = scanNumber(p, end, values[read], ok, sign);
    if (!ok) break;
    if (sign && (read >= 64 || ((signedOnes >> read) & 1) == 0)) in.noteSign();
    ++read;
    if (p == end) break;
  }
  in.moveTo(p);
  if (p == end || !ok) in.fail();
  return read;
}

bool readSigned(textCursor& in, std::int16_t& value) {
  std::uint16_t v = 0;
  if (!readNumber(in, v, true)) return false;
  value = static_cast<std::int16_t>(v);
  return true;
}

void skipLine(textCursor& in) {
  if (atEnd(in)) {
    in.fail();
    return;
  }
  const char* p = in.at();
  const void* found = std::memchr(p, '\n', static_cast<std::size_t>(in.end() - p));
  if (found) {
    in.moveTo(static_cast<const char*>(found) + 1);
  } else {
    in.moveTo(in.end());
    in.fail();
  }
}

bool atEnd(const textCursor& in) { return !in.good() || in.at() == in.end(); }

bool readNonBlank(textCursor& in, char& c) {
  if (!in.good()) return false;
  const char* p = in.at();
  const char* end = in.end();
  while (p != end && isBlank(static_cast<unsigned char>(*p))) ++p;
  if (p == end) {
    in.moveTo(p);
    in.fail();
    return false;
  }
  c = *p;
  in.moveTo(p + 1);
  return true;
}
