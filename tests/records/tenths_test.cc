// Numbers in tenths and their text, as the qualifier fields and flags take them.

#include "records/tenths.h"

#include <gtest/gtest.h>

namespace {

TEST(Tenths, TextWithOneDecimalAndBack) {
  const std::pair<const char*, std::optional<std::uint16_t>> cases[] = {
      {"2", 20},
      {"2.5", 25},
      {" 2.50 ", 25},
      {".5", 5},
      {"0", 0},
      {"9.9", 99},
      {"3.", 30},
      {"10", std::nullopt},
      {"9.95", std::nullopt},
      {"2.55", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"-1", std::nullopt},
      {"1,5", std::nullopt},
      {"2 .5", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& [text, tenths] : cases) EXPECT_EQ(tenthsFromText(text, 99), tenths) << '"' << text << '"';
  EXPECT_EQ(tenthsText(25), "2.5");
  EXPECT_EQ(tenthsText(0), "0.0");
  EXPECT_EQ(tenthsText(99), "9.9");
}

}  // namespace
