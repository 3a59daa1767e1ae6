#pragma once
// TButton: a "~X~" titled button with a shadow that sends its command when
// pressed: by a click (released over it), Space or Enter while it has the
// focus, Alt+its hot letter anywhere in the dialog (also when other controls
// have the letter too), or the letter alone when the focused control does
// not take it. The default button (bfDefault) is
// also pressed by Enter anywhere in the dialog; while another button has the
// focus, that one is the default instead. A button whose command is
// disabled is greyed and cannot be pressed.
//
// Colours: 1 normal, 2 default, 3 focused, 4 disabled, 5 hot letter, 6 shadow.

#include <string>

#include "kit/view.h"

enum : uint16_t { bfNormal = 0x00, bfDefault = 0x01, bfLeftJust = 0x02, bfBroadcast = 0x04 };

class TButton : public TView {
 public:
  TButton(const TRect& bounds, std::string aTitle, uint16_t aCommand, uint16_t aFlags);

  void draw() override;
  void handleEvent(TEvent& event) override;
  TView* hotLetterTarget(char c) override;
  bool pressedByHotLetter() const override { return true; }
  void setState(uint16_t aState, bool enable) override;
  TPalette getPalette() const override { return {10, 11, 12, 13, 14, 15}; }
  // Sends the command (a broadcast to the owner with bfBroadcast).
  virtual void press();

  std::string title;
  uint16_t command;
  uint16_t flags;
  bool amDefault;

 private:
  void drawState(bool down);
  // The face's rows (`titleRow` on the middle one) and the shadow below.
  void drawFace(const TDrawBuffer& titleRow, bool down, uint8_t face, uint8_t shadow);
  // Follows the mouse from a press until its release, shown pressed while
  // it is over the face; a release over the face presses the button.
  void trackClick(const TEvent& down);
  // Whether key `k` presses the button (its hot letter, or Space and Enter
  // while it has the focus).
  bool pressedByKey(TKey k) const;
  void handleBroadcast(TEvent& event);
  bool down_ = false;
};
