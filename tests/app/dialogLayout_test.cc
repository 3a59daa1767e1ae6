// Every dialog of the program, opened on the in-memory screen: each label,
// static text, cluster item and button shows its whole text, and no control
// covers another or the dialog's frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "appFixture.h"
#include "controls/pickers.h"
#include "entry/boxScoreEntry.h"
#include "entry/gameDialog.h"
#include "entry/gameScoreEntry.h"
#include "entry/playerDialog.h"
#include "entry/statDialogLayout.h"
#include "entry/tStatDialog.h"
#include "entry/teamDialog.h"
#include "kit/button.h"
#include "kit/chDirDialog.h"
#include "kit/cluster.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/hotKey.h"
#include "kit/label.h"
#include "kit/messageBox.h"
#include "kit/staticText.h"
#include "records/playerRecordList.h"
#include "reports/ui/clusterDialog.h"
#include "reports/ui/columnDialogs.h"
#include "reports/ui/getFileName.h"
#include "reports/ui/leadersDialogs.h"
#include "reports/ui/optionsDialogs.h"
#include "reports/ui/ratingDialog.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/schedList.h"
#include "support/recordingMessageSink.h"

namespace {

// The blank-separated words of `text` ('\n' and the centring mark count as blanks).
std::vector<std::string> wordsOf(const std::string& text) {
  std::string plain = text;
  for (char& c : plain)
    if (c == '\n' || c == '\x03') c = ' ';
  std::istringstream in(plain);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string describe(const TRect& r) {
  return "(" + std::to_string(r.a.x) + "," + std::to_string(r.a.y) + ")-(" + std::to_string(r.b.x) + "," +
         std::to_string(r.b.y) + ")";
}

// The text a control is meant to show, for the messages.
std::string nameOf(TView* v) {
  if (auto* l = dynamic_cast<TLabel*>(v)) return "label \"" + l->text + "\"";
  if (auto* t = dynamic_cast<TStaticText*>(v)) return "static text \"" + t->getText() + "\"";
  if (auto* b = dynamic_cast<TButton*>(v)) return "button \"" + b->title + "\"";
  if (auto* c = dynamic_cast<TCluster*>(v)) return "cluster of \"" + (c->items.empty() ? "" : c->items[0]) + "\"";
  return "control";
}

// Checks the dialog in front of the desktop against what the screen shows.
void checkFrontDialog(const TMemoryScreen& screen, TDeskTop& desk, const std::string& what, const std::string& title) {
  SCOPED_TRACE(what);
  auto& front = desk.children();
  auto* dialog = front.empty() ? nullptr : dynamic_cast<TDialog*>(front.back());
  ASSERT_NE(dialog, nullptr) << "no dialog is open";
  ASSERT_EQ(dialog->title, title) << "another dialog is in front";
  auto row = [&](TView* v, int y) {
    TPoint g = v->makeGlobal({0, y});
    return screen.text(g.x, g.y, v->size.x);
  };

  EXPECT_NE(row(dialog, 0).find(dialog->title), std::string::npos) << "title \"" << dialog->title << "\" is cut";

  const TRect inside(1, 1, dialog->size.x - 1, dialog->size.y - 1);
  std::vector<TView*> controls;
  for (TView* v : dialog->children())
    if (v->getState(sfVisible)) controls.push_back(v);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    TView* v = controls[i];
    TRect r = v->getBounds();
    TRect within = r;
    EXPECT_EQ(within.intersect(inside), r) << nameOf(v) << " at " << describe(r) << " leaves the dialog's inside";
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      TRect common = r;
      EXPECT_TRUE(common.intersect(controls[j]->getBounds()).isEmpty())
          << nameOf(v) << " at " << describe(r) << " overlaps " << nameOf(controls[j]) << " at "
          << describe(controls[j]->getBounds());
    }

    if (auto* label = dynamic_cast<TLabel*>(v)) {
      // A label keeps its first column for the marker; the text follows it.
      std::string shown = stripTildes(label->text);
      TPoint g = label->makeGlobal({1, 0});
      EXPECT_LE(1 + cstrLen(label->text), label->size.x) << nameOf(v) << " at " << describe(r) << " is too narrow";
      EXPECT_EQ(screen.text(g.x, g.y, static_cast<int>(shown.size())), shown) << nameOf(v) << " is cut";
    } else if (auto* text = dynamic_cast<TStaticText*>(v)) {
      std::string seen;
      for (int y = 0; y < text->size.y; ++y) seen += row(text, y) + " ";
      EXPECT_EQ(wordsOf(seen), wordsOf(text->getText())) << nameOf(v) << " at " << describe(r) << " is cut";
    } else if (auto* cluster = dynamic_cast<TCluster*>(v)) {
      int rows = std::max(1, cluster->size.y);
      for (int k = 0; k < cluster->itemCount(); ++k) {
        std::string item = stripTildes(cluster->items[static_cast<std::size_t>(k)]);
        EXPECT_NE(row(cluster, k % rows).find(item), std::string::npos)
            << "item \"" << item << "\" of the " << nameOf(v) << " at " << describe(r) << " is cut";
      }
    } else if (auto* button = dynamic_cast<TButton*>(v)) {
      EXPECT_NE(row(button, 0).find(stripTildes(button->title)), std::string::npos) << nameOf(v) << " is cut";
    }
  }
}

class dialogLayout : public appFixture {
 protected:
  RecordingMessageSink messages;
};

// What the dialogs are opened with.
struct dialogContext {
  TDeskTop& desk;
  appState& state;
  RecordingMessageSink& messages;
};

// One dialog of the program: how to open it, and the keys that lead from
// what opens first to it.
struct dialogCase {
  std::string what;
  std::string title;  // of the dialog looked at
  std::function<void(dialogContext&)> open;
  std::vector<TKey> leadIn = {};
};

void runCluster(TDeskTop& desk, const clusterDialogSpec& spec) {
  clusterDialog built = buildClusterDialog(spec);
  optionData record(built.clusters.size(), 0);
  runClusterDialog(desk, built, record);
}

void runOwned(TDeskTop& desk, TDialog* dialog) {
  std::unique_ptr<TDialog> owner(dialog);
  desk.execView(dialog);
}

// The longest names the program keeps: a team name of 26 characters and a
// display name of 32.
const std::string kLongTeam = "Mountainview Centennials X";
const std::string kLongPlayer = "Abernathy-Worthington, Maximilia";

std::vector<dialogCase> everyDialog() {
  std::vector<dialogCase> cases = {
      {"roster options", "Display Roster Options", [](dialogContext& t) { runCluster(t.desk, rosterOptionsSpec()); }},
      {"schedule options", "Display Schedule Options",
       [](dialogContext& t) { runCluster(t.desk, schedOptionsSpec()); }},
      {"rating values", "Enter Rating Values", [](dialogContext& t) { getRating(t.desk, t.state.rptMgr); }},
      {"report file name", "Report File Name",
       [](dialogContext& t) {
         std::string name;
         getFileName(t.desk, t.messages, name);
       }},
      {"add team", "Add Team",
       [](dialogContext& t) {
         teamData data;
         runTeamDialog(
             t.desk, "Add Team", 0, data, [](const teamData&) { return std::string(); }, t.messages);
       }},
      {"edit team", "Edit Team",
       [](dialogContext& t) {
         teamData data{1, 9, kLongTeam};
         runTeamDialog(
             t.desk, "Edit Team", 0, data, [](const teamData&) { return std::string(); }, t.messages);
       }},
      {"add game", "Add Game to Schedule",
       [](dialogContext& t) { runOwned(t.desk, makeGameDialog(gameDialogKind::add).dialog); }},
      {"edit game", "Edit Game",
       [](dialogContext& t) { runOwned(t.desk, makeGameDialog(gameDialogKind::edit).dialog); }},
      {"add player", "Add Player to Roster",
       [](dialogContext& t) { runOwned(t.desk, makePlayerDialog(playerDialogKind::add).dialog); }},
      {"edit player", "Edit Player Name",
       [](dialogContext& t) { runOwned(t.desk, makePlayerDialog(playerDialogKind::edit).dialog); }},
      {"team picker", "Select Team",
       [](dialogContext& t) {
         std::string name;
         getTeam(t.desk, t.state.teamFileManager, "Select Team", 0, name);
       }},
      {"game picker", "Select Game",
       [](dialogContext& t) {
         std::string line;
         getGame(t.desk, *t.state.currentGFM, "Select Game", 0, line);
       }},
      {"player picker", "Select Player",
       [](dialogContext& t) {
         std::string name;
         getPlayer(t.desk, {kLongPlayer}, "Select Player", 0, name);
       }},
      {"players picker", "Select Players for Report",
       [](dialogContext& t) {
         playerRecordList records;
         getPlayers(t.desk, t.state.currentTeamFile, *t.state.currentGameFile, records);
       }},
      {"games picker", "Select Games for Report",
       [](dialogContext& t) {
         schedList games;
         t.state.currentGFM->getDateOpntStrings(games);
         getGames(t.desk, games, t.messages);
       }},
      {"innings", "Enter Innings",
       [](dialogContext& t) { getGameScore(t.desk, *t.state.currentGameFile, t.state.currentTeamFile); }},
      {"change directory", "Change Directory",
       [](dialogContext& t) { runOwned(t.desk, new TChDirDialog(cdNormal, 1)); }},
      {"season leaders options", "Season Leaders Options",
       [](dialogContext& t) { runOwned(t.desk, makeLeadersOptionsDialog()); }},
      {"season web pages", "Season Web Pages", [](dialogContext& t) { runOwned(t.desk, makeWebPagesDialog()); }},
      {"box score", "Box Score: Eagles, Apr 12",
       [](dialogContext& t) {
         getBoxScore(t.desk, *t.state.currentGameFile, t.state.currentTeamFile, *t.state.currentGFM, t.messages);
       }},
  };
  // The inning scores for every number of innings the innings field takes.
  for (int innings = 1; innings <= 18; ++innings) {
    std::vector<TKey> keys;
    for (char c : std::to_string(innings)) keys.push_back(static_cast<TKey>(c));
    keys.push_back(kbEnter);
    cases.push_back({"inning scores, " + std::to_string(innings) + " innings", "Enter Inning Scores",
                     [](dialogContext& t) { getGameScore(t.desk, *t.state.currentGameFile, t.state.currentTeamFile); },
                     keys});
  }
  const std::pair<statReport, const char*> reports[] = {{statReport::teamGame, "team game"},
                                                        {statReport::playerSeason, "player season"},
                                                        {statReport::seasonGames, "season games"},
                                                        {statReport::seasonPlayers, "season players"}};
  const std::pair<statSection, const char*> sections[] = {
      {statSection::hitting, "hitting"}, {statSection::fielding, "fielding"}, {statSection::pitching, "pitching"}};
  for (const auto& [report, name] : reports) {
    statReport r = report;
    cases.push_back({std::string(name) + " options", statOptionsSpec(r).title,
                     [r](dialogContext& t) { runCluster(t.desk, statOptionsSpec(r, kLongPlayer)); }});
    for (const auto& [section, sectionName] : sections) {
      statSection s = section;
      cases.push_back({std::string(name) + " " + sectionName + " columns", columnDialogSpec(r, s).title,
                       [r, s](dialogContext& t) { runCluster(t.desk, columnDialogSpec(r, s)); }});
    }
  }
  const std::pair<const statDialogLayout& (*)(), const char*> statDialogs[] = {{hittingLayout, "hitting stats"},
                                                                               {fieldingLayout, "fielding stats"},
                                                                               {catchingLayout, "catching stats"},
                                                                               {pitchingLayout, "pitching stats"},
                                                                               {opponentLayout, "opponent stats"}};
  for (const auto& [layout, name] : statDialogs) {
    auto of = layout;
    cases.push_back({name, of().title, [of](dialogContext& t) {
                       TStatDialog dialog(of(), of().opponent ? kLongTeam : kLongPlayer);
                       t.desk.execView(&dialog);
                     }});
  }
  // The message boxes with the longest texts the program shows.
  const std::string notRemoved =
      "The team \"" + kLongTeam + "\" was not removed.  Its team file was kept so that the removal can be tried again.";
  const std::vector<std::string> longMessages = {
      notRemoved,
      "A game with this opponent, date, and location already exists--another cannot be added.",
      "The number of runs entered is not the same as the opponent score.",
      "The number of runs given up is not the same as the team score.",
      "The number of runs entered for players exceeds the team runs.",
      "No games were selected.  Select games or cancel.",
      "The folder \"/media/coach/USB STICK/" + kLongTeam +
          " season pages\" holds files that are not this team's web pages.  Choose another folder.",
      "One or more report destinations must be selected."};
  for (const std::string& t : longMessages)
    cases.push_back(
        {"message \"" + t + "\"", "Warning", [t](dialogContext&) { messageBox(t, mfWarning | mfOKButton); }});
  cases.push_back({"batted-first question", "Information", [](dialogContext&) {
                     messageBox("Did " + kLongTeam + " bat first?  ", mfInformation | mfYesButton | mfNoButton);
                   }});
  return cases;
}

TEST_F(dialogLayout, everyControlShowsItsWholeTextAndCoversNoOther) {
  start();
  openTeam(kLongTeam);
  addGame(7);
  dialogContext context{*app->deskTop, state(), messages};
  for (const dialogCase& c : everyDialog()) {
    for (TKey k : c.leadIn) screen->pushKey(k);
    bool checked = false;
    screen->pushCheck([&] {
      checked = true;
      checkFrontDialog(*screen, *app->deskTop, c.what, c.title);
    });
    screen->pushKey(kbEsc);
    c.open(context);
    EXPECT_TRUE(checked) << c.what << " closed before it was looked at";
    EXPECT_EQ(screen->exhaustedReads(), 0) << c.what << " did not close at Esc";
  }
}

// In every dialog that has an OK button, F2 presses it, and the status line
// shows "F2 Store" while such a dialog is in front; Alt-O presses every
// "~O~K" whatever other control has the letter O too. The message boxes
// answer with their own OK (Enter), not with F2.
TEST_F(dialogLayout, altOAndF2PressOkInEveryDialogThatHasOne) {
  start();
  openTeam(kLongTeam);
  addGame(7);
  dialogContext context{*app->deskTop, state(), messages};
  int dialogsWithOk = 0;
  for (TKey key : {kbAltO, kbF2}) {
    for (const dialogCase& c : everyDialog()) {
      SCOPED_TRACE(c.what + " with " + std::string(keyName(key)));
      for (TKey k : c.leadIn) screen->pushKey(k);
      // What the checks saw; kept until the last of them has run, which may
      // be after the dialog's function has returned.
      struct seen {
        bool hasOk = false;
        std::string marked;
        bool afterKey = false;  // the check after the key has run
        bool pressed = false;
        std::size_t messagesBefore = 0;
      };
      auto look = std::make_shared<seen>();
      screen->pushCheck([&, look] {
        auto* front = dynamic_cast<TDialog*>(app->modalView());
        ASSERT_NE(front, nullptr);
        ASSERT_EQ(front->title, c.title);
        bool okButton = false, altO = false;
        for (TView* v : front->children())
          if (auto* b = dynamic_cast<TButton*>(v); b && b->command == cmOK) {
            okButton = true;
            altO = b->title == "~O~K";  // Change Directory's is O~K~
          }
        const bool storeShown = screen->rowText(24).find("F2 Store") != std::string::npos;
        EXPECT_EQ(front->pressesOK(), (okButton && front->acceptsPressOK) || c.title.starts_with("Box Score"));
        EXPECT_EQ(storeShown, front->pressesOK()) << screen->rowText(24);
        look->hasOk = key == kbF2 ? front->pressesOK() : altO;
        // The title marks this very dialog: one opened after it is another.
        front->title += " *";
        look->marked = front->title;
        look->messagesBefore = messages.texts().size();
      });
      screen->pushKey(key);
      screen->pushCheck([this, look] {
        look->afterKey = true;
        auto* front = dynamic_cast<TDialog*>(app->modalView());
        // OK closed the dialog, or its checks refused what it holds (a
        // message box in front, or one the recording sink took).
        look->pressed =
            front == nullptr || front->title != look->marked || messages.texts().size() > look->messagesBefore;
      });
      c.open(context);  // what the press leads to ends at the Esc the dry queue answers
      if (!look->hasOk) continue;
      ++dialogsWithOk;
      // A dialog that OK closed at once returned before the check after the key.
      EXPECT_TRUE(look->pressed || !look->afterKey) << "OK was not pressed";
    }
  }
  EXPECT_GT(dialogsWithOk, 40);
}

}  // namespace
