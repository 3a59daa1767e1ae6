#include "records/textEncoding.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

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

namespace {

// The length of the UTF-8 character at the start of `text` and its code
// point in `code`; 0 when no well-formed character starts there.
std::size_t utf8Character(std::string_view text, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length;
  char32_t least;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead < 0xE0) {
    length = 2, least = 0x80, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3, least = 0x800, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4, least = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// The UTF-8 bytes of one code point (nothing for one that is no character).
std::string utf8Of(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    if (ch >= 0xD800 && ch < 0xE000) return {};
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x110000) {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

// Runs `convert` with the character tables of a UTF-8 locale for this
// thread, when one is installed: iconv transliterates by the tables of the
// thread's locale, and the plain C locale has almost none.
template <class Convert>
auto withUtf8Tables(Convert convert) {
  locale_t tables = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (!tables) return convert();
  locale_t before = uselocale(tables);
  auto result = convert();
  uselocale(before);
  freelocale(tables);
  return result;
}

std::optional<std::string> transliterated(const std::string& utf8) {
  iconv_t cd = iconv_open("ISO-8859-1//TRANSLIT", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in = utf8;
  char out[16];
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char* outPtr = out;
  std::size_t outLeft = sizeof out;
  const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  std::string form(out, static_cast<std::size_t>(outPtr - out));
  // iconv writes '?' for what it has no form of.
  if (form.empty() || form.find('?') != std::string::npos) return std::nullopt;
  for (char c : form)
    if (isControlChar(static_cast<unsigned char>(c))) return std::nullopt;
  return form;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  while (!text.empty()) {
    char32_t code;
    const std::size_t length = utf8Character(text, code);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::optional<std::string> argumentFromOutside(std::string_view text) {
  if (isValidUtf8(text)) return utf8ToLatin1(text);
  return std::string(text);
}

std::string textShownFromOutside(std::string_view text, bool utf8) {
  std::string shown;
  while (!text.empty()) {
    char32_t code = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (utf8 && code >= 0x80) {
      length = utf8Character(text, code);
      if (length == 0) code = '?', length = 1;
    }
    const bool latin1 = code <= 0xFF && !isControlChar(static_cast<unsigned char>(code));
    shown += latin1 ? static_cast<char>(code) : '?';
    text.remove_prefix(length);
  }
  return shown;
}

std::optional<std::string> latin1Form(char32_t ch) {
  if (ch < 0x100) return std::string(1, static_cast<char>(ch));
  switch (ch) {
    case U'\u0150': return std::string("\xD6");  // Ő
    case U'\u0151': return std::string("\xF6");  // ő
    case U'\u0170': return std::string("\xDC");  // Ű
    case U'\u0171': return std::string("\xFC");  // ű
    default: break;
  }
  const std::string utf8 = utf8Of(ch);
  if (utf8.empty()) return std::nullopt;
  return withUtf8Tables([&] { return transliterated(utf8); });
}
