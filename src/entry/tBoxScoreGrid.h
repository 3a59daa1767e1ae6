#pragma once
// TBoxScoreGrid: the box score of one game as a grid, one screen per side
// of the game (ours: a row per player; the opponent's: its totals), each
// with its batting and fielding part above its pitching part. Under our
// columns a totals row, and under every part a row of what the totals must
// agree with, disagreements shown in the news colour.
//
// Keys: Tab, Right and Left, Shift-Tab move along a row (and on to the next
// or previous row), Up and Down between rows, Enter to the start of the next
// row, Home and End to a row's ends, PgUp and PgDn between the parts, F6 to
// the other side. Typing replaces the figure under the cursor; a cell whose
// figure is complete (one digit in a column of 0 to 9, a decision, innings
// with their outs) moves on by itself. Backspace takes back the last
// character (in the pitches, down to none). The pitches of a game counted
// from its plays cannot be typed (nor the opponent's, when the sheet keeps
// several of their pitchers apart). Ins and Del ask the owner (onInsert,
// onRemove). A click puts
// the cursor on a cell or a side; the wheel scrolls.
//
// Colours (the dialog's list entries): 1 cells, 2 the cursor and the side
// shown, 3 a disagreement, 4 titles and labels.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "entry/boxScoreSheet.h"
#include "kit/view.h"

class TBoxScoreGrid : public TView {
 public:
  // `sheet` must outlive the grid; `teamName` names our side.
  TBoxScoreGrid(const TRect& bounds, boxScoreSheet& sheet, std::string teamName);

  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  TPalette getPalette() const override { return {26, 27, 28, 6}; }

  // Ends the edit of the cell under the cursor: true when the figure was
  // taken (or nothing was being typed); a figure the column does not take
  // rings the bell and stays to be mended.
  bool commitEdit();
  // Puts the cursor on a cell (and shows its side).
  void moveTo(boxSide side, boxSection section, std::size_t row, std::size_t column);
  boxSide side() const { return side_; }
  boxSection section() const { return section_; }
  std::size_t row() const { return row_; }
  std::size_t column() const { return column_; }
  bool editing() const { return editing_; }

  // Ins in our part `section`: adds a row, and answers its number, or -1.
  std::function<long(boxSection section)> onInsert;
  // Del on our row: true when the row may go (its figures then become 0).
  std::function<bool(boxSection section, std::size_t row)> onRemove;
  // After every change of a figure.
  std::function<void()> onChange;

 private:
  enum class lineKind { titles, row, totals, agreement, blank };
  struct line {
    lineKind kind;
    boxSection section;
    std::size_t row;
  };
  // The lines of the side shown, below the line of the two sides.
  std::vector<line> lines() const;
  int cursorLine() const;
  void keepCursorInView();
  // The first column of every column and the end of the last.
  std::vector<int> columnStarts(boxSection section) const;
  std::size_t columnCount() const;
  // Moves along the row (and on to the next or previous one).
  void step(int by);
  void moveRow(int by, bool toStart);
  void switchSide();
  void type(char c);
  // Where on the line of the sides each side's name is (x from, to).
  std::pair<int, int> sideSpan(boxSide side) const;
  void clicked(TPoint where);
  void changed();
  void drawCells(TDrawBuffer& b, const line& l) const;
  void drawTitles(TDrawBuffer& b, boxSection section) const;
  void drawRow(TDrawBuffer& b, boxSection section, std::size_t row) const;
  // The text of a cell when it is not being typed: a row without figures
  // shows blanks rather than zeros, and a pitcher without a count a blank.
  std::string shownText(boxSection section, std::size_t row, std::size_t column, bool rowHasAny) const;
  // Whether a pitcher of the part has a pitch count (else its total is blank).
  bool anyPitchCount(boxSection section) const;
  void drawTotals(TDrawBuffer& b, boxSection section) const;
  void drawAgreement(TDrawBuffer& b, boxSection section) const;
  // Whether the column's total disagrees with what it is compared with.
  bool disagrees(boxSection section, std::size_t column) const;
  // The keys of the focused grid; false for a key it does not take.
  bool keyPressed(TKey key);
  void wheeled(const TEvent& event);
  // Backspace: takes the last character of the figure being typed.
  void backspace();
  // Ins and Del on our rows.
  void insertRow();
  void removeRow();

  boxScoreSheet& sheet_;
  std::string teamName_;
  boxSide side_ = boxSide::ours;
  boxSection section_ = boxSection::batting;
  std::size_t row_ = 0, column_ = 0;
  std::string edit_;
  bool editing_ = false;
  int top_ = 0;  // the first of lines() shown
};
