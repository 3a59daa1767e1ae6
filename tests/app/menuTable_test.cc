// The menu bar, the dispatch and the help contexts of the menu items, all
// made from the program's one command table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

#include "app/commandNumbers.h"
#include "app/commandTable.h"
#include "appFixture.h"
#include "kit/commands.h"
#include "kit/menuBar.h"

namespace {

class MenuTable : public appFixture {
 protected:
  // The rows of the dropped-down box of menu `title` (Alt key `key`), from
  // its top frame (row 1) to its bottom frame (row `rows`).
  std::vector<std::string> box(TKey key, int x0, int width, int rows) {
    std::vector<std::string> shown;
    screen->pushKey(key);
    screen->pushCheck([&] {
      for (int y = 1; y <= rows; ++y) shown.push_back(screen->text(x0, y, width));
      if (std::getenv("KIT_SHOW"))
        for (const auto& r : shown) std::cerr << '"' << r << "\",\n";
    });
    screen->pushKey(kbEsc);
    run();
    return shown;
  }
};

TEST_F(MenuTable, TheBarHoldsEveryRowOfTheTableInOrder) {
  start();
  const TMenu& bar = *app->menuBar->menu;
  auto table = commandTable();
  ASSERT_EQ(bar.items.size(), table.size());
  for (size_t m = 0; m < table.size(); ++m) {
    const TMenuItem& title = bar.items[m];
    EXPECT_EQ(title.name, table[m].title);
    EXPECT_EQ(title.keyCode, table[m].key);
    ASSERT_TRUE(title.subMenu) << title.name;
    const auto& items = title.subMenu->items;
    ASSERT_EQ(items.size(), table[m].items.size()) << title.name;
    for (size_t i = 0; i < items.size(); ++i) {
      const commandRow& want = table[m].items[i];
      SCOPED_TRACE(std::string(table[m].title) + " item " + std::to_string(i) + " " + want.menuText);
      EXPECT_EQ(items[i].isSeparator(), want.command == 0);
      if (want.command == 0) continue;
      EXPECT_EQ(items[i].name, want.menuText);
      EXPECT_EQ(items[i].command, want.command);
      EXPECT_EQ(items[i].keyCode, want.hotKey);
      EXPECT_EQ(items[i].helpCtx, want.helpCtx);
      EXPECT_EQ(items[i].param, want.keyText);
    }
  }
}

TEST(CommandTable, EachCommandHasOneRowAndEveryProgramCommandAHandler) {
  std::map<uint16_t, int> rows;
  for (const menuRow& menu : commandTable())
    for (const commandRow& row : menu.items)
      if (row.command) ++rows[row.command];
  for (const auto& [command, count] : rows) EXPECT_EQ(count, 1) << "command " << command;
  // The program's own commands, 200 to 232, are all in a menu; the menu
  // commands 200 to 224 and 227 to 232 are answered by a handler, the help
  // items and Exit by the help request and the kit.
  for (uint16_t c = cmSelectTeam; c <= cmPitchCountSheetRpt; ++c) {
    const commandRow* row = findCommand(c);
    ASSERT_NE(row, nullptr) << "command " << c;
    const bool help = c == cmHelpIndex || c == cmHelpOnHelp;
    EXPECT_EQ(row->handler != nullptr, !help) << "command " << c;
  }
  ASSERT_NE(findCommand(cmQuit), nullptr);
  EXPECT_EQ(findCommand(cmQuit)->handler, nullptr);
  EXPECT_EQ(findCommand(0), nullptr);
  EXPECT_EQ(findCommand(cmOK), nullptr);
}

TEST_F(MenuTable, TheMenusAreDrawnWithTheirItemsSeparatorsAndHotKeyColumn) {
  start();
  EXPECT_EQ(box(kbAltT, 1, 29, 12), (std::vector<std::string>{
                                        "┌───────────────────────────┐",
                                        "│ Select...                 │",
                                        "│ Edit...                   │",
                                        "│ Pitching Rules...         │",
                                        "├───────────────────────────┤",
                                        "│ Add...                    │",
                                        "│ Remove...                 │",
                                        "├───────────────────────────┤",
                                        "│ Change Dir...             │",
                                        "├───────────────────────────┤",
                                        "│ Exit                Alt-X │",
                                        "└───────────────────────────┘",
                                    }));
  // Catching comes before Pitching here, whatever their numbers.
  EXPECT_EQ(box(kbAltE, 33, 21, 13), (std::vector<std::string>{
                                         "┌───────────────────┐",
                                         "│ Game Score...     │",
                                         "│ Scorebook...      │",
                                         "│ Box Score...      │",
                                         "│ Opponent Stats... │",
                                         "├───────────────────┤",
                                         "│ Hitting Stats...  │",
                                         "│ Fielding Stats... │",
                                         "│ Catching Stats... │",
                                         "│ Pitching Stats... │",
                                         "├───────────────────┤",
                                         "│ Pitch Counts...   │",
                                         "└───────────────────┘",
                                     }));
  EXPECT_EQ(box(kbAltR, 44, 27, 15), (std::vector<std::string>{
                                         "┌─────────────────────────┐",
                                         "│ Team Game...            │",
                                         "│ Team Season Games...    │",
                                         "│ Team Season Players...  │",
                                         "├─────────────────────────┤",
                                         "│ Player Season...        │",
                                         "├─────────────────────────┤",
                                         "│ Season Leaders...       │",
                                         "│ Season Web Pages...     │",
                                         "├─────────────────────────┤",
                                         "│ Pitcher Availability... │",
                                         "│ Pitch Count Sheet...    │",
                                         "├─────────────────────────┤",
                                         "│ Close Report            │",
                                         "└─────────────────────────┘",
                                     }));
}

TEST_F(MenuTable, TheHighlightedItemGivesTheHelpContextOfItsRow) {
  // Disabled items are highlighted by the arrows too, so no state is needed.
  start();
  std::vector<uint16_t> seen, expected;
  for (const menuRow& menu : commandTable()) {
    screen->pushKey(menu.key);
    bool first = true;
    for (const commandRow& row : menu.items) {
      if (row.command == 0) continue;
      if (!first) screen->pushKey(kbDown);
      first = false;
      expected.push_back(row.helpCtx);
      screen->pushCheck([&] { seen.push_back(app->getHelpCtx()); });
    }
    screen->pushKey(kbEsc);
  }
  run();
  EXPECT_EQ(seen, expected);
}

}  // namespace
