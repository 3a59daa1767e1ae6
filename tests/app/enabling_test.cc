// The enabling rules: before every event the commands follow the session's
// state, and the menus grey what is disabled.

#include <gtest/gtest.h>

#include <map>

#include "app/commands.h"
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

const std::vector<uint16_t> kAlways = {cmSelectTeam, cmAddTeam, cmRemoveTeam, cmChangeDir, cmHelpIndex, cmHelpOnHelp};
const std::vector<uint16_t> kTeam = {cmEditTeam,      cmSelectGame,      cmAddGame,       cmRemoveGame,
                                     cmDisplaySched,  cmAddPlayer,       cmRemovePlayer,  cmEditPlayer,
                                     cmDisplayRoster, cmTeamSeasonGmRpt, cmTeamSeasonRpt, cmPlayerSeasonRpt};
const std::vector<uint16_t> kGame = {cmEditGame, cmGameScore, cmTeamGameRpt};
const std::vector<uint16_t> kScore = {cmOpntStats, cmHittingStats, cmFieldingStats, cmPitchingStats, cmCatchingStats};
const std::vector<uint16_t> kReport = {cmCloseReport};

std::vector<uint16_t> join(std::initializer_list<std::vector<uint16_t>> parts) {
  std::vector<uint16_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  std::sort(all.begin(), all.end());
  return all;
}

struct stageCase {
  stage s;
  std::vector<uint16_t> enabled;
};

std::ostream& operator<<(std::ostream& os, const stageCase& c) { return os << stageName(c.s); }

class EnablingStages : public Enabling, public ::testing::WithParamInterface<stageCase> {};

TEST_P(EnablingStages, CommandsFollowTheSessionStateAndMenusGreyTheRest) {
  reach(GetParam().s);
  EXPECT_EQ(enabledCommands(), GetParam().enabled);

  // The same in the menus: the Game, Enter and Report boxes, item by item,
  // normal or grey (the first item of a box is highlighted, so it is
  // skipped; the probe looks at the letter after the hot one).
  TPalette palette = standardAppPalette(smColor);
  struct probe {
    TKey menu;
    int x, y;
    uint16_t command;
  };
  const probe probes[] = {
      {kbAltT, 4, 3, cmEditTeam},         {kbAltT, 4, 5, cmAddTeam},         {kbAltG, 14, 3, cmEditGame},
      {kbAltG, 14, 5, cmAddGame},         {kbAltE, 36, 3, cmOpntStats},      {kbAltE, 36, 5, cmHittingStats},
      {kbAltR, 47, 3, cmTeamSeasonGmRpt}, {kbAltR, 47, 8, cmCloseReport},    {kbAltP, 24, 3, cmRemovePlayer},
  };
  std::vector<std::string> wrong;
  for (const probe& p : probes) {
    screen->pushKey(p.menu);
    screen->pushCheck([&, p] {
      bool on = std::count(GetParam().enabled.begin(), GetParam().enabled.end(), p.command) > 0;
      uint8_t want = on ? palette[2] : palette[3];
      if (screen->attrAt(p.x, p.y) != want)
        wrong.push_back("command " + std::to_string(p.command) + (on ? " not normal" : " not grey"));
    });
    screen->pushKey(kbEsc);
  }
  run();
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Stages, EnablingStages,
                         ::testing::Values(stageCase{stage::start, join({kAlways})},
                                           stageCase{stage::team, join({kAlways, kTeam})},
                                           stageCase{stage::game, join({kAlways, kTeam, kGame})},
                                           stageCase{stage::scored, join({kAlways, kTeam, kGame, kScore})},
                                           stageCase{stage::report, join({kAlways, kTeam, kReport})}));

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

}  // namespace

namespace {

TEST_F(Enabling, TheStartStateHoldsBeforeTheFirstEvent) {
  start();
  EXPECT_TRUE(app->commandEnabled(cmSelectTeam));
  EXPECT_TRUE(app->commandEnabled(cmChangeDir));
  EXPECT_FALSE(app->commandEnabled(cmEditTeam));
  EXPECT_FALSE(app->commandEnabled(cmCloseReport));
}

}  // namespace

namespace {

bool isReportCommand(uint16_t c) {
  return c == cmDisplayRoster || c == cmDisplaySched || c == cmTeamGameRpt ||
         c == cmTeamSeasonGmRpt || c == cmTeamSeasonRpt || c == cmPlayerSeasonRpt;
}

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

// The commands whose dialogs come with their own parts of the program reach
// their handlers and show nothing: no window, no message, the screen as it was.
TEST_F(Enabling, EveryOtherCommandReachesAHandlerThatShowsNothingYet) {
  reach(stage::scored);
  std::string before, after;
  size_t viewsBefore = 0, viewsAfter = 0;
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] {
    before = screen->screenText();
    viewsBefore = app->deskTop->children().size() + app->children().size();
  });
  for (uint16_t c = cmSelectTeam; c < cmCloseReport; ++c)
    if (c != cmChangeDir && !isReportCommand(c)) screen->pushCommand(c);
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] {
    after = screen->screenText();
    viewsAfter = app->deskTop->children().size() + app->children().size();
  });
  screen->pushKey(kbAltX);
  run();
  EXPECT_EQ(after, before);
  EXPECT_EQ(viewsAfter, viewsBefore);
  EXPECT_EQ(screen->exhaustedReads(), 0);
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
    state().currentGameFile->setScores(scores);
  });
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { after = app->commandEnabled(cmHittingStats) && app->commandEnabled(cmOpntStats); });
  run();
  EXPECT_FALSE(before);
  EXPECT_TRUE(after);
}

}  // namespace
