#pragma once
// TStaticText: text drawn in its rectangle, wrapped at blanks; '\n' breaks a
// line and a line that starts with '\x03' is centred. Colour 1 (the
// dialog's static text).

#include <string>

#include "kit/view.h"

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, std::string aText);

  void draw() override;
  TPalette getPalette() const override { return {6}; }
  const std::string& getText() const { return text; }
  void setText(std::string t) { text = std::move(t); drawView(); }

 protected:
  std::string text;
};
