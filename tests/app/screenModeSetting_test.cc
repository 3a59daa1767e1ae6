#include "app/screenModeSetting.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ScreenModeSetting, OnlyTheThreeWordsNameAMode) {
  struct row {
    const char* value;
    std::optional<TScreenMode> mode;
  };
  const row rows[] = {
      {"color", smColor}, {"bw", smBW},           {"mono", smMono},       {nullptr, std::nullopt},
      {"", std::nullopt}, {"MONO", std::nullopt}, {"colour", std::nullopt}, {"bw ", std::nullopt},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.value ? r.value : "(unset)");
    EXPECT_EQ(screenModeSetting(r.value), r.mode);
  }
}

}  // namespace
