// Player ids made from names, in the public files' style.
#include "scoring/playerIds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

TEST(PlayerIds, FourLettersOfTheLastNameOneOfTheFirstAndTheFirstFreeNumber) {
  const std::vector<std::string> taken = {"muncm001", "smitj001", "smitj002", "smitj004", "may-d001"};
  const struct {
    const char* last;
    const char* first;
    const char* id;
  } cases[] = {
      {"Muncy", "Max", "muncm002"},
      {"Betts", "Mookie", "bettm001"},
      {"Smith", "John", "smitj003"},
      {"May", "Dustin", "may-d002"},
      {"Ng", "Al", "ng--a001"},
      {"O'Neil", "Paul", "oneip001"},
      {"De La Cruz", "Elly", "delae001"},
      {"Hern\xE1ndez", "Enrique", "herne001"},
      {"Mu\xF1oz", "\xC1ngel", "munoa001"},
      {"Ryu", "", "ryu--001"},
      {"", "", "-----001"},
  };
  for (const auto& c : cases) EXPECT_EQ(makePlayerId(c.last, c.first, taken).value_or("none"), c.id) << c.last;
}

TEST(PlayerIds, NoneWhenEveryNumberIsTaken) {
  std::vector<std::string> taken;
  for (int n = 1; n <= 999; ++n) {
    char id[9];
    std::snprintf(id, sizeof id, "ng--a%03d", n);
    taken.push_back(id);
  }
  EXPECT_EQ(makePlayerId("Ng", "Al", taken), std::nullopt);
  taken.erase(taken.begin() + 41);
  EXPECT_EQ(makePlayerId("Ng", "Al", taken), "ng--a042");
}

}  // namespace
