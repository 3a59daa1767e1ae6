// The menu bar against the command table: every item's text, command, key,
// help context and hot-key column text, and F1 on a highlighted item.

#include <gtest/gtest.h>

#include "app/commands.h"
#include "appFixture.h"
#include "kit/menuBar.h"

namespace {

struct itemRow {
  const char* name;  // "" for a separator
  uint16_t command;
  TKey key;
  uint16_t helpCtx;
  const char* param;
};

struct menuRow {
  const char* title;
  std::vector<itemRow> items;
};

const std::vector<menuRow>& commandTable() {
  static const std::vector<menuRow> table = {
      {"~T~eam    ",
       {{"~S~elect...", cmSelectTeam, kbNoKey, 11, "  "},
        {"~E~dit...", cmEditTeam, kbNoKey, 13, "  "},
        {"", 0, kbNoKey, 0, ""},
        {"~A~dd...", cmAddTeam, kbNoKey, 15, "  "},
        {"~R~emove...", cmRemoveTeam, kbNoKey, 17, "  "},
        {"", 0, kbNoKey, 0, ""},
        {"~C~hange Dir...", cmChangeDir, kbNoKey, 19, "  "},
        {"", 0, kbNoKey, 0, ""},
        {"E~x~it", cmQuit, kbAltX, 21, "Alt-X"}}},
      {"~G~ame    ",
       {{"~S~elect...", cmSelectGame, kbNoKey, 22, ""},
        {"~E~dit...", cmEditGame, kbNoKey, 24, ""},
        {"", 0, kbNoKey, 0, ""},
        {"~A~dd...", cmAddGame, kbNoKey, 26, ""},
        {"~R~emove...", cmRemoveGame, kbNoKey, 28, ""},
        {"", 0, kbNoKey, 0, ""},
        {"~D~isplay Schedule...", cmDisplaySched, kbNoKey, 30, ""}}},
      {"~P~layer    ",
       {{"~A~dd...", cmAddPlayer, kbNoKey, 32, ""},
        {"~R~emove...", cmRemovePlayer, kbNoKey, 34, ""},
        {"", 0, kbNoKey, 0, ""},
        {"~E~dit...", cmEditPlayer, kbNoKey, 36, ""},
        {"", 0, kbNoKey, 0, ""},
        {"~D~isplay Roster...", cmDisplayRoster, kbNoKey, 38, ""}}},
      {"~E~nter    ",
       {{"~G~ame Score...", cmGameScore, kbNoKey, 40, ""},
        {"~O~pponent Stats...", cmOpntStats, kbNoKey, 43, ""},
        {"", 0, kbNoKey, 0, ""},
        {"~H~itting Stats...", cmHittingStats, kbNoKey, 45, ""},
        {"~F~ielding Stats...", cmFieldingStats, kbNoKey, 47, ""},
        {"~C~atching Stats...", cmCatchingStats, kbNoKey, 51, ""},
        {"~P~itching Stats...", cmPitchingStats, kbNoKey, 49, ""}}},
      {"~R~eport    ",
       {{"Team ~G~ame...", cmTeamGameRpt, kbNoKey, 53, ""},
        {"~T~eam Season Games...", cmTeamSeasonGmRpt, kbNoKey, 58, ""},
        {"Team ~S~eason Players...", cmTeamSeasonRpt, kbNoKey, 60, ""},
        {"", 0, kbNoKey, 0, ""},
        {"~P~layer Season...", cmPlayerSeasonRpt, kbNoKey, 62, ""},
        {"", 0, kbNoKey, 0, ""},
        {"~C~lose Report", cmCloseReport, kbNoKey, 64, ""}}},
      {"~H~elp", {{"~I~ndex...", cmHelpIndex, kbNoKey, 1, ""}, {"~H~elp on help", cmHelpOnHelp, kbNoKey, 1, ""}}},
  };
  return table;
}

class MenuTable : public appFixture {};

TEST_F(MenuTable, EveryItemMatchesTheCommandTable) {
  start();
  const TMenu& bar = *app->menuBar->menu;
  const auto& table = commandTable();
  ASSERT_EQ(bar.items.size(), table.size());
  for (size_t m = 0; m < table.size(); ++m) {
    const TMenuItem& title = bar.items[m];
    EXPECT_EQ(title.name, table[m].title);
    ASSERT_TRUE(title.subMenu) << title.name;
    const auto& items = title.subMenu->items;
    ASSERT_EQ(items.size(), table[m].items.size()) << title.name;
    for (size_t i = 0; i < items.size(); ++i) {
      const itemRow& want = table[m].items[i];
      SCOPED_TRACE(std::string(table[m].title) + " item " + std::to_string(i) + " " + want.name);
      EXPECT_EQ(items[i].name, want.name);
      EXPECT_EQ(items[i].isSeparator(), *want.name == '\0');
      if (items[i].isSeparator()) continue;
      EXPECT_EQ(items[i].command, want.command);
      EXPECT_EQ(items[i].keyCode, want.key);
      EXPECT_EQ(items[i].helpCtx, want.helpCtx);
      EXPECT_EQ(items[i].param, want.param);
    }
  }
}

TEST_F(MenuTable, TheHighlightedItemGivesTheHelpContext) {
  // Disabled items are highlighted by the arrows too, so no state is needed.
  start();
  const TKey titles[] = {kbAltT, kbAltG, kbAltP, kbAltE, kbAltR, kbAltH};
  const auto& table = commandTable();
  std::vector<uint16_t> seen, expected;
  for (size_t m = 0; m < table.size(); ++m) {
    screen->pushKey(titles[m]);
    bool first = true;
    for (const itemRow& item : table[m].items) {
      if (*item.name == '\0') continue;
      if (!first) screen->pushKey(kbDown);
      first = false;
      expected.push_back(item.helpCtx);
      screen->pushCheck([&] { seen.push_back(app->getHelpCtx()); });
    }
    screen->pushKey(kbEsc);
  }
  run();
  EXPECT_EQ(seen, expected);
}

}  // namespace
