// The enabling rules: before every event the commands follow the session's
// state, and the menus grey what is disabled.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "app/commandNumbers.h"
#include "app/commandTable.h"
#include "appFixture.h"
#include "kit/appPalette.h"
#include "kit/deskTop.h"
#include "storage/gameFile.h"

namespace {

// Stands in for the report viewer: like it, it clears reportWindow when it goes.
class reportStandIn : public TView {
 public:
  reportStandIn() : TView(TRect(0, 0, 80, 23)) {}
  ~reportStandIn() override {
    if (appState::exists() && appState::current().reportWindow == this) appState::current().reportWindow = nullptr;
  }
};

enum class stage { start, team, game, scored, report };

const char* stageName(stage s) {
  switch (s) {
    case stage::start: return "no team";
    case stage::team: return "team, no game";
    case stage::game: return "game without score";
    case stage::scored: return "game with score";
    case stage::report: return "team and a report window";
  }
  return "?";
}

class Enabling : public appFixture {
 protected:
  void reach(stage s) {
    start();
    if (s != stage::start) openTeam();
    if (s == stage::game) addGame(0);
    if (s == stage::scored) addGame(7);
    if (s == stage::report) {
      auto* w = new reportStandIn;
      app->deskTop->insert(w);
      state().reportWindow = w;
    }
  }

  // Which of 200..226 are enabled after one event.
  std::vector<uint16_t> enabledCommands() {
    screen->pushKey(kbNoKey);
    run();
    std::vector<uint16_t> on;
    for (uint16_t c = cmSelectTeam; c <= cmHelpOnHelp; ++c)
      if (app->commandEnabled(c)) on.push_back(c);
    return on;
  }
};

// Which rules hold at each stage of a session.
std::set<enableRule> rulesAt(stage s) {
  using enum enableRule;
  switch (s) {
    case stage::start: return {always};
    case stage::team: return {always, teamSelected};
    case stage::game: return {always, teamSelected, gameSelected};
    case stage::scored: return {always, teamSelected, gameSelected, scoreEntered};
    case stage::report: return {always, teamSelected, reportOpen};
  }
  return {};
}

// The program's commands (200..226) whose table rule holds at `s`.
std::vector<uint16_t> enabledByTable(stage s) {
  std::set<enableRule> rules = rulesAt(s);
  std::vector<uint16_t> on;
  for (uint16_t c = cmSelectTeam; c <= cmHelpOnHelp; ++c)
    if (const commandRow* row = findCommand(c); row && rules.count(row->rule)) on.push_back(c);
  return on;
}

std::string plain(const char* menuText) {
  std::string out;
  for (const char* p = menuText; *p; ++p)
    if (*p != '~') out += *p;
  return out;
}

// The first column of row `y` where `text` stands, or -1.
int columnOf(const TMemoryScreen& screen, const std::string& text, int y) {
  for (int x = 0; x + static_cast<int>(text.size()) <= screen.size().x; ++x)
    if (screen.text(x, y, static_cast<int>(text.size())) == text) return x;
  return -1;
}

class EnablingStages : public Enabling, public ::testing::WithParamInterface<stage> {};

TEST_P(EnablingStages, CommandsFollowTheirRulesAndTheMenusGreyTheRest) {
  reach(GetParam());
  const std::vector<uint16_t> expected = enabledByTable(GetParam());
  EXPECT_EQ(enabledCommands(), expected);

  // Every item of every menu, normal or grey. The box opens with its first
  // item highlighted, so that one is looked at after a Down.
  TPalette palette = standardAppPalette(smColor);
  std::vector<std::string> wrong;
  auto look = [&](const commandRow& row, int y) {
    const std::string text = plain(row.menuText);
    int x = columnOf(*screen, text, y);
    if (x < 0) {
      wrong.push_back(text + " not on row " + std::to_string(y));
      return;
    }
    bool on = row.command == cmQuit || std::count(expected.begin(), expected.end(), row.command) > 0;
    // The last letter of the text is never its hot letter.
    if (screen->attrAt(x + static_cast<int>(text.size()) - 1, y) != (on ? palette[2] : palette[3]))
      wrong.push_back(text + (on ? " not normal" : " not grey"));
  };
  for (const menuRow& menu : commandTable()) {
    screen->pushKey(menu.key);
    screen->pushCheck([&, &menu = menu] {
      for (size_t i = 1; i < menu.items.size(); ++i)
        if (menu.items[i].command) look(menu.items[i], 2 + static_cast<int>(i));
    });
    screen->pushKey(kbDown);
    screen->pushCheck([&, &menu = menu] { look(menu.items[0], 2); });
    screen->pushKey(kbEsc);
  }
  run();
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Stages, EnablingStages,
                         ::testing::Values(stage::start, stage::team, stage::game, stage::scored, stage::report),
                         [](const auto& testInfo) {
                           std::string name = stageName(testInfo.param);
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST_F(Enabling, AtTheStartOnlyTheCommandsThatNeedNothingAreAvailable) {
  reach(stage::start);
  EXPECT_EQ(enabledCommands(), (std::vector<uint16_t>{cmSelectTeam, cmAddTeam, cmRemoveTeam, cmChangeDir,
                                                      cmHelpIndex, cmHelpOnHelp}));
  EXPECT_TRUE(app->commandEnabled(cmQuit));
}

TEST_F(Enabling, WithATeamButNoGameTheGameCommandsWaitForAGame) {
  reach(stage::team);
  std::vector<uint16_t> on = enabledCommands();
  auto enabled = [&](uint16_t c) { return std::count(on.begin(), on.end(), c) > 0; };
  for (uint16_t c : {cmEditGame, cmGameScore, cmOpntStats, cmHittingStats, cmFieldingStats, cmPitchingStats,
                     cmCatchingStats, cmTeamGameRpt, cmCloseReport})
    EXPECT_FALSE(enabled(c)) << "command " << c;
  for (uint16_t c : {cmEditTeam, cmSelectGame, cmAddGame, cmRemoveGame, cmDisplaySched, cmAddPlayer, cmRemovePlayer,
                     cmEditPlayer, cmDisplayRoster, cmTeamSeasonGmRpt, cmTeamSeasonRpt, cmPlayerSeasonRpt})
    EXPECT_TRUE(enabled(c)) << "command " << c;
}

TEST_F(Enabling, CloseReportClosesExactlyTheReportWindowAndGreysItself) {
  reach(stage::report);
  auto* other = new TView(TRect(1, 1, 5, 5));
  app->deskTop->insert(other);
  TView* report = state().reportWindow;
  bool enabledBefore = false, enabledAfter = true;
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { enabledBefore = app->commandEnabled(cmCloseReport); });
  screen->pushCommand(cmCloseReport);
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { enabledAfter = app->commandEnabled(cmCloseReport); });
  run();
  EXPECT_TRUE(enabledBefore);
  EXPECT_FALSE(enabledAfter);
  EXPECT_EQ(state().reportWindow, nullptr);
  EXPECT_EQ(app->deskTop->indexOf(report), -1);
  EXPECT_GE(app->deskTop->indexOf(other), 0);
}

TEST_F(Enabling, AReportWindowClosedByOtherMeansGreysCloseReportAtTheNextEvent) {
  reach(stage::report);
  bool enabledAfter = true;
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { app->deskTop->destroy(state().reportWindow); });
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { enabledAfter = app->commandEnabled(cmCloseReport); });
  run();
  EXPECT_FALSE(enabledAfter);
}

TEST_F(Enabling, TheStartStateHoldsBeforeTheFirstEvent) {
  start();
  EXPECT_TRUE(app->commandEnabled(cmSelectTeam));
  EXPECT_TRUE(app->commandEnabled(cmChangeDir));
  EXPECT_FALSE(app->commandEnabled(cmEditTeam));
  EXPECT_FALSE(app->commandEnabled(cmCloseReport));
}

}  // namespace

namespace {

// Each report command reaches its first step: a refusal (the team has no
// players) or its options dialog.
TEST_F(Enabling, EachReportCommandOpensItsFirstStep) {
  struct firstStep {
    uint16_t command;
    std::string shown;
  };
  const firstStep cases[] = {
      {cmDisplayRoster, "There are no players entered"},
      {cmDisplaySched, " Display Schedule Options "},
      {cmTeamGameRpt, " Team Game Report Options "},
      {cmTeamSeasonGmRpt, " Team Season Games Report Options "},
      {cmTeamSeasonRpt, " Team Season Players Report Options "},
      {cmPlayerSeasonRpt, "There are no players entered"},
  };
  reach(stage::scored);
  std::vector<std::string> seen(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    screen->pushCommand(cases[i].command);
    screen->pushCheck([this, &seen, i] { seen[i] = screen->screenText(); });
    screen->pushKey(kbEsc);
  }
  screen->pushKey(kbAltX);
  run();
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_NE(seen[i].find(cases[i].shown), std::string::npos) << cases[i].command << "\n" << seen[i];
}

}  // namespace

namespace {

TEST_F(Enabling, EnteringAScoreEnablesTheStatisticsAtTheNextEvent) {
  reach(stage::game);
  bool before = true, after = false;
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] {
    before = app->commandEnabled(cmHittingStats);
    gameScores scores{};
    scores[scoreIndex::innings] = 1;
    scores[scoreIndex::teamScore] = 1;
    ASSERT_EQ(state().currentGameFile->setScores(scores), StoreResult::ok);
  });
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { after = app->commandEnabled(cmHittingStats) && app->commandEnabled(cmOpntStats); });
  run();
  EXPECT_FALSE(before);
  EXPECT_TRUE(after);
}

}  // namespace
