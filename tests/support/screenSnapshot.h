// Rows of the in-memory screen taken while a dialog runs.
#pragma once

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "kit/platform/memoryScreen.h"

// Rows y0..y1 of `screen`, columns x0..x0+w-1, copied into `out` when the
// queue reaches this point. With KIT_SHOW set they are printed as well, for
// writing a test's expected rows.
inline void pushSnapshot(TMemoryScreen& screen, std::vector<std::string>& out, int x0, int y0, int w, int y1) {
  screen.pushCheck([&screen, &out, x0, y0, w, y1] {
    out.clear();
    for (int y = y0; y <= y1; ++y) out.push_back(screen.text(x0, y, w));
    if (std::getenv("KIT_SHOW"))
      for (const auto& r : out) std::cerr << '"' << r << "\",\n";
  });
}
