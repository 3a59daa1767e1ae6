// Key sequences a terminal sends that its description may not list: every
// key of the xterm, rxvt, SS3 and Linux console forms, with every
// combination of modifiers its form can say.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/platform/keySequence.h"

namespace {

// Puts `mark` where `form` has '_'.
std::string filled(std::string form, char mark) {
  form[form.find('_')] = mark;
  return form;
}

TEST(KeySequence, DecodesTheCommonFormsAndRefusesTheRest) {
  const std::vector<std::pair<std::string, TKey>> cases{
      {"[A", kbUp},         {"[B", kbDown},          {"[C", kbRight},        {"[D", kbLeft},
      {"[1;2A", kbShiftUp}, {"[1;2D", kbShiftLeft},  {"[1;5C", kbCtrlRight}, {"[1;5D", kbCtrlLeft},
      {"[H", kbHome},       {"[F", kbEnd},           {"OH", kbHome},         {"OF", kbEnd},
      {"[1~", kbHome},      {"[4~", kbEnd},          {"[7~", kbHome},        {"[8~", kbEnd},
      {"[2~", kbIns},       {"[3~", kbDel},          {"[5~", kbPgUp},        {"[6~", kbPgDn},
      {"[5;5~", kbCtrlPgUp}, {"[6;5~", kbCtrlPgDn},  {"[1;5H", kbCtrlHome},  {"[1;5F", kbCtrlEnd},
      {"[Z", kbShiftTab},   {"OP", kbF1},            {"OS", kbF4},           {"[15~", kbF5},
      {"[21~", kbF10},      {"[24~", kbF12},         {"[99~", kbNoKey},      {"[", kbNoKey},
      {"[M", kbNoKey},      {"", kbNoKey},           {"[1;2H", kbShiftHome}, {"[1;2F", kbShiftEnd},
      {"[1;3P", kbAltF1},   {"[11;3~", kbAltF1},     {"[1;2~", kbShiftHome}, {"[4;2~", kbShiftEnd},
  };
  for (const auto& [seq, key] : cases) EXPECT_EQ(decodeKeySequence(seq), key) << "ESC " << seq;
}

// Every key of xterm's forms with each modifier number: 2 Shift, 3 Alt, 4
// Shift+Alt, 5 Ctrl, 6 Ctrl+Shift, 7 Ctrl+Alt, 8 Ctrl+Shift+Alt.
TEST(KeySequence, XtermFormsCarryEveryModifier) {
  const std::vector<std::pair<std::string, TKey>> forms{
      {"[1;_A", kbUp},   {"[1;_B", kbDown}, {"[1;_C", kbRight}, {"[1;_D", kbLeft}, {"[1;_H", kbHome}, {"[1;_F", kbEnd},
      {"[1;_P", kbF1},   {"[1;_Q", kbF2},   {"[1;_R", kbF3},    {"[1;_S", kbF4},   {"O_A", kbUp},     {"O_B", kbDown},
      {"O_C", kbRight},  {"O_D", kbLeft},   {"O_H", kbHome},    {"O_F", kbEnd},    {"O_P", kbF1},     {"O_Q", kbF2},
      {"O_R", kbF3},     {"O_S", kbF4},     {"[1;_~", kbHome},  {"[2;_~", kbIns},  {"[3;_~", kbDel},  {"[4;_~", kbEnd},
      {"[5;_~", kbPgUp}, {"[6;_~", kbPgDn}, {"[7;_~", kbHome},  {"[8;_~", kbEnd},  {"[11;_~", kbF1},  {"[12;_~", kbF2},
      {"[13;_~", kbF3},  {"[14;_~", kbF4},  {"[15;_~", kbF5},   {"[17;_~", kbF6},  {"[18;_~", kbF7},  {"[19;_~", kbF8},
      {"[20;_~", kbF9},  {"[21;_~", kbF10}, {"[23;_~", kbF11},  {"[24;_~", kbF12},
  };
  const std::vector<std::pair<char, TKey>> modifiers{
      {'2', kmShift},          {'3', kmAlt},          {'4', kmShift | kmAlt},          {'5', kmCtrl},
      {'6', kmCtrl | kmShift}, {'7', kmCtrl | kmAlt}, {'8', kmCtrl | kmShift | kmAlt},
  };
  for (const auto& [form, key] : forms) {
    for (const auto& [mark, mods] : modifiers) {
      std::string seq = filled(form, mark);
      EXPECT_EQ(decodeKeySequence(seq), key | mods) << "ESC " << seq << ": " << keyName(decodeKeySequence(seq));
    }
  }
  for (const auto& [mark, mods] : modifiers) EXPECT_EQ(xtermModifiers(mark - '0'), mods) << mark;
  for (int n : {-1, 0, 1, 9, 16}) EXPECT_EQ(xtermModifiers(n), 0u) << n;
}

// The tilde keys say Shift, Ctrl or both by their last byte in rxvt; '~'
// alone is the key itself.
TEST(KeySequence, TildeKeysCarryRxvtModifiers) {
  const std::vector<std::pair<std::string, TKey>> forms{
      {"[1_", kbHome}, {"[2_", kbIns},  {"[3_", kbDel},  {"[4_", kbEnd},  {"[5_", kbPgUp},
      {"[6_", kbPgDn}, {"[7_", kbHome}, {"[8_", kbEnd},  {"[11_", kbF1},  {"[12_", kbF2},
      {"[13_", kbF3},  {"[14_", kbF4},  {"[15_", kbF5},  {"[17_", kbF6},  {"[18_", kbF7},
      {"[19_", kbF8},  {"[20_", kbF9},  {"[21_", kbF10}, {"[23_", kbF11}, {"[24_", kbF12},
  };
  const std::vector<std::pair<char, TKey>> modifiers{{'~', 0}, {'$', kmShift}, {'^', kmCtrl}, {'@', kmCtrl | kmShift}};
  for (const auto& [form, key] : forms) {
    for (const auto& [mark, mods] : modifiers) {
      std::string seq = filled(form, mark);
      EXPECT_EQ(decodeKeySequence(seq), key | mods) << "ESC " << seq << ": " << keyName(decodeKeySequence(seq));
    }
  }
}

// The forms with nothing to cross, the modified keys the old decoding lost
// (Ctrl+Shift+Right was Right, Alt+Up was Up), and sequences that are none.
TEST(KeySequence, FixedFormsAndModifiedKeysAreTheirOwnKeys) {
  const std::vector<std::pair<std::string, TKey>> cases{
      {"OA", kbUp},
      {"OB", kbDown},
      {"OC", kbRight},
      {"OD", kbLeft},
      {"OQ", kbF2},
      {"OR", kbF3},
      {"[[A", kbF1},
      {"[[B", kbF2},
      {"[[C", kbF3},
      {"[[D", kbF4},
      {"[[E", kbF5},
      {"[a", kbShiftUp},
      {"[b", kbShiftDown},
      {"[c", kbShiftRight},
      {"[d", kbShiftLeft},
      {"Oa", kbUp | kmCtrl},
      {"Ob", kbDown | kmCtrl},
      {"Oc", kbCtrlRight},
      {"Od", kbCtrlLeft},
      {"[1;6C", kbRight | kmCtrl | kmShift},
      {"[1;3A", kbUp | kmAlt},
      {"[5;2~", kbPgUp | kmShift},
      {"[15;5~", kbCtrlF5},
      {"[1;3R", kbAltF3},
      {"[1;9A", kbNoKey},  // no modifier number xterm sends for these keys
      {"[1;1A", kbNoKey},
      {"[1;A", kbNoKey},
      {"[1;_A", kbNoKey},
      {"[1;5", kbNoKey},
      {"[1;55C", kbNoKey},
      {"[25~", kbNoKey},
      {"[5;5$", kbNoKey},
      {"[[F", kbNoKey},
      {"O5", kbNoKey},
      {"Oe", kbNoKey},
      {"[2;5Z", kbNoKey},
  };
  for (const auto& [seq, key] : cases) EXPECT_EQ(decodeKeySequence(seq), key) << "ESC " << seq;
}

// Where the reader stops: at the final byte, rxvt's '$' included, not at
// the second '[' of the Linux console's keys or inside a mouse report.
TEST(KeySequence, ASequenceEndsAtItsFinalByte) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"", false},        {"[", false},       {"O", false},  {"[1", false}, {"[1;", false},
      {"[1;5", false},    {"[1;5C", true},    {"[A", true},  {"OA", true},  {"O5", false},
      {"O5P", true},      {"[[", false},      {"[[A", true}, {"[5", false}, {"[5~", true},
      {"[5$", true},      {"[5^", true},      {"[5@", true}, {"[<", false}, {"[<0;3;4", false},
      {"[<0;3;4M", true}, {"[<0;3;4m", true}, {"[M", true},  {"[a", true},  {"[Z", true},
  };
  for (const auto& [seq, ends] : cases) EXPECT_EQ(keySequenceEnds(seq), ends) << "ESC " << seq;
}

}  // namespace
