#pragma once
// The scorebook screen's message line: why a play was refused, what was
// taken back, who has no fielder. A refusal stands out in the hot colour.

#include <string>

#include "kit/view.h"

class TMessageLineView : public TView {
 public:
  explicit TMessageLineView(const TRect& bounds);

  void draw() override;
  TPalette getPalette() const override { return {6, 9}; }  // text, refusal

  void show(std::string text, bool refusal);
  const std::string& text() const { return text_; }
  bool refusal() const { return refusal_; }

 private:
  std::string text_;
  bool refusal_ = false;
};
