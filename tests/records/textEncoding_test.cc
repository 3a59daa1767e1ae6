// Latin-1 inside, UTF-8 at the edges: the conversions both ways.

#include "records/textEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextEncoding, Latin1GoesOutAsUtf8AndComesBack) {
  struct pair {
    std::string latin1, utf8;
  };
  const std::vector<pair> cases{
      {"", ""},
      {"Baker, Tom", "Baker, Tom"},
      {"Mu\xF1oz", "Mu\xC3\xB1oz"},
      {"Hern\xE1ndez, Jos\xE9", "Hern\xC3\xA1ndez, Jos\xC3\xA9"},
      {"Su\xE1rez \xDF\xFF\xA0\x80", "Su\xC3\xA1rez \xC3\x9F\xC3\xBF\xC2\xA0\xC2\x80"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const pair& c : cases) {
    EXPECT_EQ(latin1ToUtf8(c.latin1), c.utf8) << c.latin1;
    EXPECT_EQ(utf8ToLatin1(c.utf8), c.latin1) << c.latin1;
    EXPECT_EQ(textForOutside(c.latin1, true), c.utf8);
    EXPECT_EQ(textForOutside(c.latin1, false), c.latin1);
    EXPECT_EQ(textFromOutside(c.utf8, true), c.latin1);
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

}  // namespace
