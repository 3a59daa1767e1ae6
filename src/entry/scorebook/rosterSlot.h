#pragma once
// A place of our line-up in the line-ups dialog: a field that shows the
// roster player chosen for it ("Adams, Al") and lets the coach choose
// another from the roster. Space, a click or a typed letter opens the
// roster picker (the letter starts its search); Del or Backspace empties
// the place. Its data record field is the display name.
//
// Colours: the input line's, 1 passive and 2 focused.

#include <functional>
#include <string>

#include "kit/view.h"

class TRosterSlot : public TView {
 public:
  // `choose` runs the picker: true with the name chosen (the name shown
  // before is handed in).
  using chooser = std::function<bool(std::string& name)>;
  TRosterSlot(const TRect& bounds, chooser choose);

  void draw() override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return {19, 19}; }

  size_t dataSize() override { return 1; }
  void getData(TDataRecord& record) override { record.addText(name_); }
  void setData(TDataReader& record) override { name_ = record.nextText(); }

  const std::string& name() const { return name_; }
  void setName(std::string name);

 private:
  void choose();
  std::string name_;
  chooser choose_;
};
