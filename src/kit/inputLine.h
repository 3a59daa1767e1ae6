#pragma once
// TInputLine: a one-line text field. At most `maxLen` characters can be
// typed; one more is refused with the screen's bell, never dropped without
// a sound (its data record field is the text; dataSize is maxLen + 1, the C
// buffer it stands for). When it gets the focus, or gets data, the whole
// text is selected so that typing replaces it. Left, Right, Home, End move;
// Ctrl-Left and Ctrl-Right move to the start of the previous and the next
// word; with Shift, Left, Right, Home and End select from where the cursor
// was (or grow and shrink the selection it is at the end of); Backspace and
// Del delete (the selection first); Ctrl-Y clears the line; Ins switches
// between insert and overwrite; a text wider than the field scrolls
// sideways, with arrows at the ends showing there is more. A click that
// brings the focus selects the whole text, as Tab does, so that typing
// replaces it; a click on the focused line places the cursor, a double
// click selects everything, dragging selects.
//
// Colours: 1 passive, 2 active, 3 selected text, 4 arrows.

#include <string>

#include "kit/view.h"

class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int aMaxLen);

  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  TPalette getPalette() const override { return {19, 19, 20, 21}; }

  size_t dataSize() override { return static_cast<size_t>(maxLen) + 1; }
  void getData(TDataRecord& record) override;
  void setData(TDataReader& record) override;

  const std::string& text() const { return data; }
  // Replaces the text (cut to maxLen) and selects all of it.
  void setText(std::string t);
  // Selects the whole text (enable) or nothing, with the cursor at its end or start.
  void selectAll(bool enable);
  bool overwrite() const { return getState(sfCursorIns); }

  std::string data;
  int maxLen;
  int curPos = 0;
  int firstPos = 0;
  int selStart = 0;
  int selEnd = 0;

 private:
  bool hasSelection() const { return selEnd > selStart; }
  // Where the word before or after `pos` starts (words are runs of
  // non-blanks).
  int previousWord(int pos) const;
  int nextWord(int pos) const;
  void deleteSelection();
  void adjustFirst();
  int mouseDelta(const TEvent& event) const;
  // A press of the button over the line: the cursor or the selection follow
  // it until the release.
  void mousePressed(const TEvent& event, bool hadFocus);
  // A key for the focused line; false when the line does not take it.
  bool keyPressed(TKey key);
  // A typed character put into the text; false (after the bell) when it
  // has no room.
  bool typed(TKey key);
};
