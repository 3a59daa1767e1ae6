#include "records/textEncoding.h"

#include <langinfo.h>

#include <cstdint>
#include <cstring>

std::string latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size() + latin1.size() / 8);
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::optional<std::string> utf8ToLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size(); ++i) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    // Only the two-byte forms of U+0080..U+00FF (lead bytes C2 and C3) are
    // Latin-1; overlong forms (C0, C1), longer sequences and stray
    // continuation bytes are not.
    if ((c != 0xC2 && c != 0xC3) || i + 1 >= utf8.size()) return std::nullopt;
    auto next = static_cast<unsigned char>(utf8[i + 1]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    out += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
    ++i;
  }
  return out;
}

bool localeIsUtf8() {
  const char* cs = nl_langinfo(CODESET);
  return cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
}

bool isControlChar(unsigned char c) { return (c < 0x20 && c != '\n') || (c >= 0x7F && c < 0xA0); }

std::string textForOutside(std::string_view latin1, bool utf8) {
  std::string shown(latin1);
  bool beyondAscii = false;
  std::size_t i = 0;
  // Printable ASCII and line feeds, eight bytes at a time, need nothing.
  // Each test is exact byte by byte: no sum carries into the next byte.
  constexpr std::uint64_t highs = 0x8080808080808080ull, lows = 0x7F7F7F7F7F7F7F7Full;
  const auto zeroBytes = [](std::uint64_t v) { return ~((v + lows) | v) & highs; };  // v's bytes below 0x80
  for (; i + 8 <= shown.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, shown.data() + i, sizeof word);
    const std::uint64_t low = word & lows;
    const std::uint64_t below32 = ~(low + 0x6060606060606060ull) & highs;
    const std::uint64_t lineFeed = zeroBytes(low ^ 0x0A0A0A0A0A0A0A0Aull);
    const std::uint64_t del = zeroBytes(low ^ lows);
    if (((word & highs) | (below32 & ~lineFeed) | del) != 0) break;
  }
  for (; i < shown.size(); ++i) {
    const auto byte = static_cast<unsigned char>(shown[i]);
    if (isControlChar(byte)) shown[i] = '?';
    else beyondAscii = beyondAscii || byte >= 0x80;
  }
  // Plain ASCII is the same in UTF-8.
  return utf8 && beyondAscii ? latin1ToUtf8(shown) : shown;
}

std::optional<std::string> textFromOutside(std::string_view text, bool utf8) {
  if (!utf8) return std::string(text);
  return utf8ToLatin1(text);
}
