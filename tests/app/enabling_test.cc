// The enabling rules: before every event the commands follow the session's
// state, and the menus grey what is disabled.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <set>

#include "app/commandNumbers.h"
#include "app/commandTable.h"
#include "appFixture.h"
#include "kit/appPalette.h"
#include "kit/commands.h"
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
};

// Whether each command is available at each stage of a session, written
// out: team commands need a team, game commands a selected game, the
// statistics a game whose score is entered, Close Report a report window.
// The report stage has a team but no game.
struct expectedEnabling {
  uint16_t command;
  const char* name;
  std::array<bool, 5> at;  // by stage: no team, team, game, scored, report
};

constexpr bool Y = true, N = false;
const expectedEnabling kExpected[] = {
    //                                           none team game score report
    {cmQuit, "Exit", {Y, Y, Y, Y, Y}},
    {cmSelectTeam, "Team Select", {Y, Y, Y, Y, Y}},
    {cmEditTeam, "Team Edit", {N, Y, Y, Y, Y}},
    {cmPitchingRules, "Pitching Rules", {N, Y, Y, Y, Y}},
    {cmAddTeam, "Team Add", {Y, Y, Y, Y, Y}},
    {cmRemoveTeam, "Team Remove", {Y, Y, Y, Y, Y}},
    {cmChangeDir, "Change Dir", {Y, Y, Y, Y, Y}},
    {cmSelectGame, "Game Select", {N, Y, Y, Y, Y}},
    {cmEditGame, "Game Edit", {N, N, Y, Y, N}},
    {cmAddGame, "Game Add", {N, Y, Y, Y, Y}},
    {cmRemoveGame, "Game Remove", {N, Y, Y, Y, Y}},
    {cmDisplaySched, "Display Schedule", {N, Y, Y, Y, Y}},
    {cmAddPlayer, "Player Add", {N, Y, Y, Y, Y}},
    {cmRemovePlayer, "Player Remove", {N, Y, Y, Y, Y}},
    {cmEditPlayer, "Player Edit", {N, Y, Y, Y, Y}},
    {cmDisplayRoster, "Display Roster", {N, Y, Y, Y, Y}},
    {cmGameScore, "Game Score", {N, N, Y, Y, N}},
    {cmScorebook, "Scorebook", {N, N, Y, Y, N}},
    {cmBoxScore, "Box Score", {N, N, N, Y, N}},
    {cmOpntStats, "Opponent Stats", {N, N, N, Y, N}},
    {cmHittingStats, "Hitting Stats", {N, N, N, Y, N}},
    {cmFieldingStats, "Fielding Stats", {N, N, N, Y, N}},
    {cmPitchingStats, "Pitching Stats", {N, N, N, Y, N}},
    {cmCatchingStats, "Catching Stats", {N, N, N, Y, N}},
    {cmPitchCounts, "Pitch Counts", {N, N, Y, Y, N}},
    {cmTeamGameRpt, "Team Game report", {N, N, Y, Y, N}},
    {cmTeamSeasonGmRpt, "Team Season Games report", {N, Y, Y, Y, Y}},
    {cmTeamSeasonRpt, "Team Season Players report", {N, Y, Y, Y, Y}},
    {cmPlayerSeasonRpt, "Player Season report", {N, Y, Y, Y, Y}},
    {cmSeasonLeadersRpt, "Season Leaders report", {N, Y, Y, Y, Y}},
    {cmSeasonWebPages, "Season Web Pages", {N, Y, Y, Y, Y}},
    {cmPitcherAvailabilityRpt, "Pitcher Availability report", {N, Y, Y, Y, Y}},
    {cmPitchCountSheetRpt, "Pitch Count Sheet report", {N, N, Y, Y, N}},
    {cmCloseReport, "Close Report", {N, N, N, N, Y}},
    {cmHelpIndex, "Help Index", {Y, Y, Y, Y, Y}},
    {cmHelpOnHelp, "Help on help", {Y, Y, Y, Y, Y}},
};

bool expectedAt(uint16_t command, stage s) {
  for (const expectedEnabling& e : kExpected)
    if (e.command == command) return e.at[static_cast<std::size_t>(s)];
  ADD_FAILURE() << "command " << command << " has no row in kExpected";
  return false;
}

TEST(EnablingTable, EveryCommandOfTheMenusHasARow) {
  std::set<uint16_t> listed;
  for (const expectedEnabling& e : kExpected) listed.insert(e.command);
  for (const menuRow& menu : commandTable())
    for (const commandRow& row : menu.items) {
      if (row.command != 0) {
        EXPECT_EQ(listed.count(row.command), 1u) << row.menuText;
      }
    }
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
  const stage at = GetParam();
  reach(at);
  screen->pushKey(kbNoKey);
  run();
  for (const expectedEnabling& e : kExpected)
    EXPECT_EQ(app->commandEnabled(e.command), e.at[static_cast<std::size_t>(at)]) << e.name;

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
    bool on = expectedAt(row.command, at);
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
      {cmSeasonLeadersRpt, " Season Leaders Options "},
      {cmSeasonWebPages, " Season Web Pages "},
      {cmPitcherAvailabilityRpt, "The team has no pitching"},
      {cmPitchCountSheetRpt, " Pitch Count Sheet Options "},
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
