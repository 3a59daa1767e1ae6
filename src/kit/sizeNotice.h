#pragma once
// TSizeNotice: a one-row notice drawn over the status line in the status
// line's colours. It takes no events; its owner removes it when it has
// served (see TProgram, which shows the small-terminal notice with it).

#include <string>

#include "kit/view.h"

class TSizeNotice : public TView {
 public:
  TSizeNotice(const TRect& bounds, std::string text);

  void draw() override;
  // Same entries as the status line.
  TPalette getPalette() const override { return {2, 3, 4, 5, 6, 7}; }

 private:
  std::string text_;
};
