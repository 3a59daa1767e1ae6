// How attribute bytes show on 16-colour, 8-colour and monochrome terminals.

#include <gtest/gtest.h>

#include <vector>

#include "kit/appPalette.h"
#include "kit/platform/cellStyle.h"

namespace {

TCellStyle style(short pair, bool bold = false, bool dim = false, bool reverse = false, bool underline = false,
                 bool invisible = false) {
  TCellStyle s;
  s.pair = pair;
  s.bold = bold;
  s.dim = dim;
  s.reverse = reverse;
  s.underline = underline;
  s.invisible = invisible;
  return s;
}

TEST(CellStyle, MapsAttributesForEachKindOfTerminal) {
  struct styleCase {
    uint8_t attr;
    int colours;
    TScreenMode mode;
    TCellStyle want;
  };
  const std::vector<styleCase> cases{
      {0x1F, 16, smColor, style(0x1F)},
      {0x08, 16, smColor, style(0x08)},
      {0x00, 16, smColor, style(0, false, false, false, false, true)},
      // 8 colours: bright foregrounds bold, but the shadow (dark grey on
      // black) dim grey on black: never the terminal's own default pair,
      // which shows bold as bright white.
      {0x1F, 8, smColor, style(0x0F, true)},
      {0x70, 8, smColor, style(0x38)},
      {0x78, 8, smColor, style(0x38, true)},
      {0x08, 8, smColor, style(0x07, false, true)},
      {0x00, 8, smColor, style(0, false, false, false, false, true)},
      // Monochrome.
      {0x07, 0, smMono, style(0)},
      {0x70, 0, smMono, style(0, false, false, true)},
      {0x7F, 8, smMono, style(0, true, false, true)},
      {0x78, 0, smMono, style(0, false, true, true)},
      {0x08, 0, smMono, style(0, false, true)},
      {0x79, 0, smMono, style(0, true, false, true, true)},
      {0x01, 0, smMono, style(0, false, false, false, true)},
      {0x00, 0, smMono, style(0, false, false, false, false, true)},
  };
  for (const styleCase& c : cases) {
    TCellStyle got = cellStyle(c.attr, c.colours, c.mode);
    EXPECT_EQ(got, c.want) << "attr 0x" << std::hex << int(c.attr) << std::dec << " on " << c.colours
                           << " colours, mode " << c.mode << ": pair " << got.pair << " bold " << got.bold
                           << " dim " << got.dim << " reverse " << got.reverse << " underline "
                           << got.underline << " invisible " << got.invisible;
  }
}

TEST(CellStyle, ShadowsAreDarkOnEveryColourTerminal) {
  for (int colours : {16, 8}) {
    TCellStyle s = cellStyle(shadowAttrFor(smColor), colours, smColor);
    EXPECT_FALSE(s.bold) << colours;
    EXPECT_FALSE(s.invisible) << colours;
    EXPECT_NE(s.pair, 0) << colours;  // pair 0 is the terminal's own colours
  }
}

}  // namespace

namespace {

// Without Unicode every character the kit draws still shows: frames, single
// and double apart, in the line-drawing set; button shadows as scan lines;
// arrows and markers as line-drawing or plain stand-ins.
TEST(PlainGlyph, EveryDrawingCharacterHasAVisibleStandIn) {
  struct glyphCase {
    char32_t ch;
    TPlainGlyph want;
  };
  const std::vector<glyphCase> cases{
      {U'A', {false, 'A'}},  {U'─', {true, 'q'}},  {U'│', {true, 'x'}},  {U'┌', {true, 'l'}},
      {U'═', {false, '='}},  {U'║', {true, 'x'}},  {U'╔', {true, 'l'}},  {U'╝', {true, 'j'}},
      {U'▄', {true, 's'}},   {U'▀', {true, 'o'}},  {U'▒', {true, 'a'}},  {U'■', {true, '~'}},
      {U'▲', {true, '-'}},   {U'▼', {true, '.'}},  {U'↓', {false, 'v'}}, {U'►', {true, '+'}},
      {U'√', {true, '`'}},   {U'\u0142', {false, '?'}},
  };
  for (const glyphCase& c : cases) {
    TPlainGlyph got = plainGlyph(c.ch);
    EXPECT_EQ(got, c.want) << "U+" << std::hex << static_cast<uint32_t>(c.ch) << ": " << got.lineDrawing << " '"
                           << got.ch << "'";
  }
  // The active window's double frame is told apart from a passive single one.
  EXPECT_NE(plainGlyph(U'═'), plainGlyph(U'─'));
  for (char32_t shadow : {U'▄', U'▀'}) EXPECT_NE(plainGlyph(shadow), (TPlainGlyph{false, ' '}));
}

}  // namespace
