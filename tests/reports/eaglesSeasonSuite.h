#pragma once
// A test suite over the Eagles' season (see eaglesSeason.h), built once
// before the suite's first test and removed after its last. The tests read
// it and do not change it.

#include <gtest/gtest.h>

#include "eaglesSeason.h"

class EaglesSeasonSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    season = new reportFixture;
    buildEaglesSeason(*season);
  }
  static void TearDownTestSuite() {
    delete season;
    season = nullptr;
  }
  inline static reportFixture* season = nullptr;
};
