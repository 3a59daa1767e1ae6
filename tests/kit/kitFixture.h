#pragma once
// A fresh application on an 80 x 25 in-memory screen for each test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "kit/application.h"
#include "kit/deskTop.h"
#include "kit/platform/memoryScreen.h"

struct KitTest : ::testing::Test {
  TMemoryScreen screen;
  TApplication app{screen};

  // Rows y0..y1 (inclusive), columns x0..x0+w-1, as text.
  std::vector<std::string> rows(int x0, int y0, int w, int y1) const {
    std::vector<std::string> out;
    for (int y = y0; y <= y1; ++y) out.push_back(screen.text(x0, y, w));
    return out;
  }
  // Captures rows when the application reads this point of the queue.
  void snapshot(std::vector<std::string>& out, int x0, int y0, int w, int y1) {
    screen.pushCheck([this, &out, x0, y0, w, y1] {
      out = rows(x0, y0, w, y1);
      if (std::getenv("KIT_SHOW"))  // while writing a test: print what is there
        for (const auto& r : out) std::cerr << '"' << r << "\",\n";
    });
  }
};
