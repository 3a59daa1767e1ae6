// Key codes: a key held with modifiers has a code of its own and a name
// that says them; the keys named before keep their names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/keys.h"

namespace {

TEST(Keys, NamesSayTheModifiersHeld) {
  const std::vector<std::pair<TKey, std::string>> cases{
      {kbUp, "Up"},
      {kbShiftUp, "Shift-Up"},
      {kbCtrlPgUp, "Ctrl-PgUp"},
      {kbAltF1, "Alt-F1"},
      {kbAltF3, "Alt-F3"},
      {kbCtrlF5, "Ctrl-F5"},
      {kbRight | kmCtrl | kmShift, "Ctrl-Shift-Right"},
      {kbUp | kmAlt, "Alt-Up"},
      {kbDel | kmCtrl | kmAlt, "Ctrl-Alt-Del"},
      {kbF12 | kmCtrl | kmAlt | kmShift, "Ctrl-Alt-Shift-F12"},
      {kbShiftTab, "Shift-Tab"},
      {kbAltBack, "Alt-Backspace"},
      {kbAltX, "Alt-X"},
      {kbCtrlY, "Ctrl-Y"},
      {'a', "'a'"},
  };
  for (const auto& [key, name] : cases) EXPECT_EQ(keyName(key), name) << key;
}

// Only the special keys take modifiers; a character, a control key, Tab,
// Shift-Tab and the Alt letters are keys of their own.
TEST(Keys, TheSpecialKeysTakeModifiers) {
  for (TKey key : {kbUp, kbDown, kbLeft, kbRight, kbHome, kbEnd, kbPgUp, kbPgDn, kbIns, kbDel, kbF1, kbF12, kbCtrlLeft,
                   kbShiftEnd, kbAltF3}) {
    EXPECT_TRUE(takesModifiers(key)) << keyName(key);
    EXPECT_EQ(keyModifiers(key | kmCtrl) & kmCtrl, kmCtrl) << keyName(key);
    EXPECT_EQ(unmodifiedKey(key | kmModifiers), unmodifiedKey(key)) << keyName(key);
  }
  for (TKey key : {TKey{'a'}, kbTab, kbEnter, kbEsc, kbBack, kbShiftTab, kbAltBack, kbAltA, kbAltSpace, kbNoKey})
    EXPECT_FALSE(takesModifiers(key)) << keyName(key);
}

}  // namespace
