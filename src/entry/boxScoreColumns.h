#pragma once
// The columns of the box-score grid, left to right as a newspaper prints a
// box score: for each side of the game its batting and fielding columns
// (AB R H 2B 3B HR RBI BB SO SB CS Sac HP, then PO A E) and its pitching
// columns (IP H R ER BB SO WP HB BK NP, and our pitchers' decision). Each
// column reads its figure from the slots of a player's statRecord (our
// side) or of the opponent's record, and puts a typed figure back, leaving
// every slot it has no business with as it was. The pitches (NP) are no
// slot of the game file: the sheet keeps them (boxScoreSheet.h), from the
// team's pitch counts.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class boxSide { ours, theirs };
enum class boxSection { batting, pitching };

// How a cell's figure is typed and shown.
enum class cellForm {
  count,     // a whole number, 0 to maxValue
  innings,   // innings pitched as outs, typed and shown "5.2" (5 innings and 2 outs)
  decision,  // our pitcher's decision: W, L, S or none
  pitches,   // a pitcher's pitches, 0 to maxValue or none: kept by the sheet, not in the slots
};

// The decision cell's figures.
namespace decision {
enum : std::uint16_t { none = 0, won = 1, lost = 2, save = 3 };
}

// The slot of a column that has none (the pitches).
inline constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

struct boxColumn {
  const char* title;  // right-aligned in the column, "AB"
  cellForm form;
  // The slot the consistency check names this figure by (reports/gameCheck.h):
  // for a column that adds two slots (A, E), the first of them; kNoSlot.
  std::size_t slot;
  std::uint16_t maxValue;  // of a count; innings and decisions have their own forms
  // The figure in the slots, and the slots with a figure put in (the
  // pitches: 0, and the slots as they are).
  std::uint16_t (*get)(const std::uint16_t* slots);
  void (*put)(std::uint16_t* slots, std::uint16_t value);
};

// The columns of one part of the grid.
std::span<const boxColumn> boxColumns(boxSide side, boxSection section);

// The width of a column on the screen: a blank and at least three places
// for its title and its figures.
int columnWidth(const boxColumn& column);

// The text of a figure in its column ("" for no decision, "5.2" for 17 outs).
std::string cellText(const boxColumn& column, std::uint16_t value);
// The figure `text` stands for in the column, or nothing when the column
// does not take it (not a number, above its largest, thirds above 2, a
// decision that is not W, L or S). An empty text is 0.
std::optional<std::uint16_t> parseCell(const boxColumn& column, std::string_view text);
