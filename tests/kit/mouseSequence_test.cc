// Mouse reports in both xterm forms, as terminals and multiplexers send them
// whatever their descriptions say.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/event.h"
#include "kit/platform/mouseSequence.h"

namespace {

// Takes zero-based cells. Each value travels as one byte offset by 32, and coordinates count from
// one, hence 33: column 11 is sent as 44, a comma. A byte therefore reaches no further than column
// 222. ESC is left out, as the decoder expects.
std::string oldForm(int button, int x, int y) {
  return std::string("[M") + static_cast<char>(button + 32) + static_cast<char>(x + 33) + static_cast<char>(y + 33);
}

TEST(MouseSequence, DecodesTheSgrAndTheOlderForm) {
  struct decodeCase {
    std::string seq;
    TMouseReport::Kind kind;
    uint8_t button;
    TPoint where;
  };
  // Reports count cells from one and the decoder from zero, so 12;1 becomes {11, 0}. Adding 32 to
  // the button code marks motion, and 3 means no button: 35 is a move with nothing held. The older
  // form releases with code 3, which cannot say which button came up, so button is 0 there.
  const std::vector<decodeCase> cases{
      {"[<0;12;1M", TMouseReport::press, mbLeftButton, {11, 0}},
      {"[<0;12;1m", TMouseReport::release, mbLeftButton, {11, 0}},
      {"[<2;80;24M", TMouseReport::press, mbRightButton, {79, 23}},
      {"[<1;5;5M", TMouseReport::press, mbMiddleButton, {4, 4}},
      {"[<32;40;10M", TMouseReport::motion, mbLeftButton, {39, 9}},
      {"[<35;40;10M", TMouseReport::motion, 0, {39, 9}},
      {"[<64;3;4M", TMouseReport::wheelUp, 0, {2, 3}},
      {"[<65;3;4M", TMouseReport::wheelDown, 0, {2, 3}},
      {"[<16;7;2M", TMouseReport::press, mbLeftButton, {6, 1}},  // with Ctrl
      {"[<0;300;200M", TMouseReport::press, mbLeftButton, {299, 199}},  // past the older form's reach
      {oldForm(0, 11, 0), TMouseReport::press, mbLeftButton, {11, 0}},
      {oldForm(3, 11, 0), TMouseReport::release, 0, {11, 0}},
      {oldForm(2, 0, 0), TMouseReport::press, mbRightButton, {0, 0}},
      {oldForm(32, 5, 6), TMouseReport::motion, mbLeftButton, {5, 6}},
      {oldForm(64, 1, 2), TMouseReport::wheelUp, 0, {1, 2}},
      {oldForm(65, 1, 2), TMouseReport::wheelDown, 0, {1, 2}},
  };
  for (const decodeCase& c : cases) {
    TMouseReport r;
    ASSERT_TRUE(decodeMouseSequence(c.seq, r)) << "ESC " << c.seq;
    EXPECT_EQ(r.kind, c.kind) << "ESC " << c.seq;
    EXPECT_EQ(r.button, c.button) << "ESC " << c.seq;
    EXPECT_EQ(r.where, c.where) << "ESC " << c.seq;
  }
}

TEST(MouseSequence, RefusesKeysAndDamagedReports) {
  // Besides cursor keys, these cover missing, empty, extra, non-numeric and overlong fields, a
  // wrong or absent final letter, zero coordinates, an unknown wheel code, a wheel release, and
  // the older form cut short of its three bytes.
  for (const char* seq : {"[A", "[1;5C", "[<0;12M", "[<0;12;1", "[<0;12;1X", "[<;12;1M", "[<0;0;1M", "[<0;1;0M",
                          "[<a;1;1M", "[<66;3;4M", "[<64;3;4m", "[<0;1;1;1M", "[<0;123456;1M", "[M", "[M ", "[M  ",
                          "", "[<"}) {
    TMouseReport r;
    EXPECT_FALSE(decodeMouseSequence(seq, r)) << "ESC " << seq;
  }
}

}  // namespace
