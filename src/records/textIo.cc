#include "records/textIo.h"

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
