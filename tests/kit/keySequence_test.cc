// Key sequences a terminal sends that its description may not list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/platform/keySequence.h"

namespace {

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

}  // namespace
