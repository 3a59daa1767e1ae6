// Latin-1 inside, UTF-8 at the edges: the conversions both ways, and
// control characters shown as '?' wherever text leaves.

#include "records/textEncoding.h"

#include "records/controlFilter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(TextEncoding, Latin1GoesOutAsUtf8AndComesBack) {
  struct pair {
    std::string latin1, utf8;
    std::string outsideUtf8, outsideLatin1;  // what leaves: control characters as '?'
  };
  const std::vector<pair> cases{
      {"", "", "", ""},
      {"Baker, Tom", "Baker, Tom", "Baker, Tom", "Baker, Tom"},
      {"Mu\xF1oz", "Mu\xC3\xB1oz", "Mu\xC3\xB1oz", "Mu\xF1oz"},
      {"Hern\xE1ndez, Jos\xE9", "Hern\xC3\xA1ndez, Jos\xC3\xA9", "Hern\xC3\xA1ndez, Jos\xC3\xA9",
       "Hern\xE1ndez, Jos\xE9"},
      {"Su\xE1rez \xDF\xFF\xA0\x80", "Su\xC3\xA1rez \xC3\x9F\xC3\xBF\xC2\xA0\xC2\x80",
       "Su\xC3\xA1rez \xC3\x9F\xC3\xBF\xC2\xA0?", "Su\xE1rez \xDF\xFF\xA0?"},
      {std::string("a\0b", 3), std::string("a\0b", 3), "a?b", "a?b"},
  };
  for (const pair& c : cases) {
    EXPECT_EQ(latin1ToUtf8(c.latin1), c.utf8) << c.latin1;
    EXPECT_EQ(utf8ToLatin1(c.utf8), c.latin1) << c.latin1;
    EXPECT_EQ(textForOutside(c.latin1, true), c.outsideUtf8);
    EXPECT_EQ(textForOutside(c.latin1, false), c.outsideLatin1);
    EXPECT_EQ(textFromOutside(c.utf8, true), c.latin1);
  }
}

// A name read from a file may hold ESC [ ... or other control characters;
// what leaves shows each as '?', lines still end where they did.
TEST(TextEncoding, ControlCharactersLeaveAsQuestionMarks) {
  struct leaving {
    std::string latin1, utf8, latin1Out;
  };
  const std::vector<leaving> cases{
      {"\x1b[2J\x1b]0;owned\x07Tigers", "?[2J?]0;owned?Tigers", "?[2J?]0;owned?Tigers"},
      {"two\nlines\r\n", "two\nlines?\n", "two\nlines?\n"},
      {"tab\there\x7F", "tab?here?", "tab?here?"},
      {"C1 \x9B"
       "31m and \x85",
       "C1 ?31m and ?", "C1 ?31m and ?"},
      {"kept \xA0\xE9\xFF", "kept \xC2\xA0\xC3\xA9\xC3\xBF", "kept \xA0\xE9\xFF"},
  };
  for (const leaving& c : cases) {
    EXPECT_EQ(textForOutside(c.latin1, true), c.utf8) << c.latin1;
    EXPECT_EQ(textForOutside(c.latin1, false), c.latin1Out) << c.latin1;
  }
}

// Standard error goes through a filter: the same rule for bytes written in
// pieces, and in UTF-8 only the C1 forms among the bytes from 0x80 on.
TEST(TextEncoding, TheErrorFilterShowsControlCharactersAsQuestionMarks) {
  struct filtered {
    bool utf8;
    std::vector<std::string> pieces;
    std::string shown;
  };
  const std::vector<filtered> cases{
      {true, {"no team named \"\x1b[31mX\"\n"}, "no team named \"?[31mX\"\n"},
      {true, {"Jos\xC3\xA9 \xC5\x9B \xE2\x82\xAC"}, "Jos\xC3\xA9 \xC5\x9B \xE2\x82\xAC"},
      {true, {"csi \xC2", "\x9B", "1m \xC2\xA0"}, "csi ?1m \xC2\xA0"},
      {true, {"ends on a lead \xC2"}, "ends on a lead \xC2"},
      {false, {"Mu\xF1oz \x9B\x07\x7F", "\x1b"}, "Mu\xF1oz ????"},
  };
  for (const filtered& c : cases) {
    std::ostringstream target;
    {
      controlFilter filter(target.rdbuf(), c.utf8);
      std::ostream err(&filter);
      for (const std::string& piece : c.pieces) err << piece;
      err << std::flush;
    }
    EXPECT_EQ(target.str(), c.shown);
  }
}

TEST(TextEncoding, TextThatLatin1CannotHoldIsRefused) {
  for (const std::string& utf8 : {
           std::string("\xC5\x82"),          // U+0142, l with stroke
           std::string("\xE2\x82\xAC"),      // the euro sign
           std::string("\xF0\x9F\x98\x80"),  // an emoji
           std::string("Mu\xF1oz"),          // a Latin-1 byte where UTF-8 was promised
           std::string("\xC3"),              // cut short
           std::string("\xC3 "),             // no continuation byte
           std::string("\xC1\xB1"),          // overlong 'q'
           std::string("\xC0\x80"),          // overlong NUL
           std::string("\x80"),              // a stray continuation byte
       }) {
    EXPECT_EQ(utf8ToLatin1(utf8), std::nullopt) << utf8;
    EXPECT_EQ(textFromOutside(utf8, true), std::nullopt) << utf8;
  }
  // Without a UTF-8 locale the bytes are taken as they are.
  EXPECT_EQ(textFromOutside("Mu\xF1oz", false), std::string("Mu\xF1oz"));
}

// A name on the command line finds the same player in either form, in any
// locale: well-formed UTF-8 is read as UTF-8, anything else as Latin-1.
TEST(TextEncoding, AnArgumentIsUtf8WhenItCanBeAndLatin1Otherwise) {
  struct argumentCase {
    std::string given;
    std::optional<std::string> stored;
  };
  const argumentCase cases[] = {
      {"Garcia", "Garcia"},
      {"Garc\xC3\xAD"
       "a",
       "Garc\xED"
       "a"},  // UTF-8
      {"Garc\xED"
       "a",
       "Garc\xED"
       "a"},                             // Latin-1: no UTF-8
      {"\xC3\xA9\xE9", "\xC3\xA9\xE9"},  // a Latin-1 byte after UTF-8: all Latin-1
      {"\xE2\x82\xAC", std::nullopt},    // well-formed, but no Latin-1 character
      {"\xED\xA0\x80", "\xED\xA0\x80"},  // a surrogate is no UTF-8
      {"\xC0\x80", "\xC0\x80"},          // nor an overlong form
  };
  for (const argumentCase& c : cases) EXPECT_EQ(argumentFromOutside(c.given), c.stored) << c.given;
  EXPECT_TRUE(isValidUtf8("\xF0\x9F\x98\x80 \xE2\x82\xAC"));
  EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80"));  // past U+10FFFF
}

// What another program says is only shown: it never fails, and nothing in
// it can drive the terminal.
TEST(TextEncoding, TextFromAnotherProgramIsShownInLatin1) {
  struct shownCase {
    std::string said;
    bool utf8;
    std::string shown;
  };
  const shownCase cases[] = {
      {"lpr: r\xC3\xA9seau", true, "lpr: r\xE9seau"},
      {"lpr: r\xC3\xA9seau", false, "lpr: r\xC3\xA9seau"},
      {"a \xE2\x80\x93 b", true, "a ? b"},      // outside Latin-1
      {"bad \xE9 byte", true, "bad ? byte"},    // no UTF-8
      {"\x1B[31mred\x7F", false, "?[31mred?"},  // control characters
      {"\xC2\x9B"
       "1m",
       true, "?1m"},  // a C1 control in UTF-8
  };
  for (const shownCase& c : cases) EXPECT_EQ(textShownFromOutside(c.said, c.utf8), c.shown) << c.said;
}

TEST(TextEncoding, ACharacterOutsideLatin1StandsInByItsTransliterationOrNothing) {
  const struct {
    char32_t ch;
    std::optional<std::string> form;
  } cases[] = {
      {U'\u00E9', "\xE9"},                            // é is Latin-1 itself
      {U'\u0141', "L"},                               // Ł
      {U'\u0142', "l"},                               // ł
      {U'\u0151', "\xF6"},                            // ő: the diaeresis Latin-1 has
      {U'\u0170', "\xDC"},                            // Ű
      {U'\u010D', "c"},                               // č
      {U'\u0153', "oe"},                              // œ
      {U'\u4E2D', std::nullopt},                      // a Chinese character
      {U'\U0001F600', std::nullopt},                  // an emoji
      {static_cast<char32_t>(0xD800), std::nullopt},  // no character at all
  };
  for (const auto& c : cases) EXPECT_EQ(latin1Form(c.ch), c.form) << static_cast<unsigned>(c.ch);
}

}  // namespace

// The text is looked at eight bytes at a time where it is plain: every byte
// at every place of a word is still shown as the byte-by-byte rule says.
TEST(TextEncoding, EveryByteAtEveryPlaceOfAWordIsShownByTheRule) {
  auto byByte = [](const std::string& text, bool utf8) {
    std::string shown;
    for (unsigned char c : text) {
      if (isControlChar(c)) shown += '?';
      else if (utf8 && c >= 0x80) shown += latin1ToUtf8(std::string(1, static_cast<char>(c)));
      else shown += static_cast<char>(c);
    }
    return shown;
  };
  for (int b = 0; b < 256; ++b) {
    for (std::size_t at = 0; at < 17; ++at) {
      std::string text = "Line one of the report\nand two.";
      text[at] = static_cast<char>(b);
      for (bool utf8 : {false, true}) EXPECT_EQ(textForOutside(text, utf8), byByte(text, utf8)) << b << " at " << at;
    }
  }
}
