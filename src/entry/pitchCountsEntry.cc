#include "entry/pitchCountsEntry.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include "controls/helpContexts.h"
#include "controls/tNumInputLine.h"
#include "entry/pitchRuleWarnings.h"
#include "kit/button.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/keys.h"
#include "kit/label.h"
#include "kit/listBox.h"
#include "kit/scrollBar.h"
#include "kit/staticText.h"
#include "kit/stringCollection.h"
#include "pitching/seasonPitching.h"
#include "records/playerNmGr.h"
#include "records/playerRecordList.h"
#include "reports/reportText.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/pitchCountFile.h"
#include "storage/teamFile.h"

namespace {

// The list dialog's own buttons; each closes it for the loop to act on.
enum : std::uint16_t { cmPitcherOurs = 240, cmPitcherTheirs = 241, cmPitcherEdit = 242, cmPitcherRemove = 243 };

const char* const kNoPitcherName = "Enter the pitcher's name or number.";
const char* const kNoPitcherChosen = "Choose a pitcher of the list first.";
const char* const kNoCountToRemove = "No pitch count is stored for this pitcher.";

// The Pitch Counts dialog: it ends for its own buttons as for OK and Cancel.
// Enter on a line of the list (or choosing it) edits that line; Enter over
// an empty list is the default button's, Ours....
class TPitchCountsDialog : public TDialog {
 public:
  using TDialog::TDialog;
  void handleEvent(TEvent& event) override {
    if (editable && list && event.what == evKeyDown && event.keyDown.keyCode == kbEnter && current == list &&
        list->range > 0) {
      clearEvent(event);
      endModal(cmPitcherEdit);
      return;
    }
    if (event.what == evCommand && event.message.command >= cmPitcherOurs && event.message.command <= cmPitcherRemove) {
      const std::uint16_t command = event.message.command;
      clearEvent(event);
      endModal(command);
      return;
    }
    TDialog::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmListItemSelected && editable) {
      clearEvent(event);
      endModal(cmPitcherEdit);
    }
  }
  bool editable = true;
  TListBox* list = nullptr;
};

// A line of the list: figures of the game (at `figure` of its figures in the
// pitch-count file, or counted from its plays), or one of our pitchers of
// the game file without a count yet (no `figure`).
struct listedPitcher {
  bool ours = true;
  std::string name;
  std::optional<std::size_t> figure;
  std::uint16_t pitches = 0, battersFaced = 0;
};

std::string lineOf(const listedPitcher& p) {
  if (!p.figure) return pitchCountLineToEnter(p.name);
  return pitchCountLine(p.name, p.ours, p.pitches, p.battersFaced);
}

// The lines of a game that is not scored play by play: the figures typed
// for it (ours first), and after ours the game's pitchers of ours who have
// none yet, in the game file's order.
std::vector<listedPitcher> listedOfFigures(const std::vector<enteredPitches>& figures, gameFile& game) {
  std::vector<listedPitcher> listed;
  for (std::size_t i = 0; i < figures.size(); ++i)
    if (figures[i].ours) listed.push_back({true, figures[i].pitcher, i, figures[i].pitches, figures[i].battersFaced});
  if (const playerRecordList* records = game.getPlayerRecList())
    for (std::size_t r = 0; r < records->size(); ++r) {
      const playerRecord& record = (*records)[r];
      if (!record.pitched()) continue;
      const std::string name = record.getName().getDisplayName();
      const bool counted = std::any_of(figures.begin(), figures.end(),
                                       [&name](const enteredPitches& f) { return f.ours && f.pitcher == name; });
      if (!counted) listed.push_back({true, name, std::nullopt, 0, 0});
    }
  for (std::size_t i = 0; i < figures.size(); ++i)
    if (!figures[i].ours) listed.push_back({false, figures[i].pitcher, i, figures[i].pitches, figures[i].battersFaced});
  return listed;
}

std::vector<listedPitcher> listedOfPlays(const gamePitching& pitching) {
  std::vector<listedPitcher> listed;
  for (std::size_t i = 0; i < pitching.pitchers.size(); ++i) {
    const pitcherLine& line = pitching.pitchers[i];
    listed.push_back({line.ours, line.name, i, line.pitches, line.battersFaced});
  }
  return listed;
}

struct listResult {
  std::uint16_t command = cmCancel;
  int focused = -1;
};

// Shows the game's pitchers; read-only ones with a Close button alone.
listResult runPitcherList(TDeskTop& desktop, const gamePitching& pitching, const std::vector<listedPitcher>& listed,
                          int focus) {
  TPitchCountsDialog dialog(TRect(5, 2, 75, 20),
                            "Pitch Counts: " + pitching.item.getSDateStr() + "  " + pitching.item.getOpponent());
  dialog.helpCtx = hcPitchCounts;
  dialog.editable = !pitching.fromPlays;
  TOrderedStringCollection lines;
  for (const listedPitcher& line : listed) lines.insert(lineOf(line));
  auto* bar = new TScrollBar(TRect(51, 3, 52, 14));
  auto* list = new TListBox(TRect(3, 3, 51, 14), 1, bar);
  if (pitching.fromPlays) {
    dialog.insert(new TButton(TRect(54, 3, 66, 5), "~C~lose", cmCancel, bfDefault));
    dialog.insert(
        new TStaticText(TRect(3, 15, 67, 17), "Counted from the game's plays: they change when the plays do."));
  } else {
    dialog.insert(new TButton(TRect(54, 3, 66, 5), "~O~urs...", cmPitcherOurs, bfDefault));
    dialog.insert(new TButton(TRect(54, 5, 66, 7), "~T~heirs...", cmPitcherTheirs, bfNormal));
    dialog.insert(new TButton(TRect(54, 7, 66, 9), "~E~dit...", cmPitcherEdit, bfNormal));
    dialog.insert(new TButton(TRect(54, 9, 66, 11), "~R~emove", cmPitcherRemove, bfNormal));
    dialog.insert(new TButton(TRect(54, 11, 66, 13), "~C~lose", cmCancel, bfNormal));
    dialog.insert(
        new TStaticText(TRect(3, 15, 67, 17), "Ours are chosen from the roster; theirs go by a name or a number."));
  }
  dialog.insert(bar);
  dialog.insert(list);
  dialog.list = list;
  dialog.insert(new TLabel(TRect(2, 2, 50, 3), " Pitcher                    Team  Pitches   BF", list));
  list->newList(&lines);
  if (focus >= 0 && static_cast<std::size_t>(focus) < lines.count()) list->focusItem(focus);
  list->select();
  listResult result;
  result.command = desktop.execView(&dialog);
  result.focused = list->focused;
  return result;
}

struct typedFigures {
  std::string name;
  std::uint16_t pitches = 0, battersFaced = 0;
};

// The figures of one pitcher: ours with his name shown, theirs with it typed.
// cmOK with `figures` set, or cmCancel.
std::uint16_t getPitcherFigures(TDeskTop& desktop, bool ours, typedFigures& figures, MessageSink& messages) {
  TDialog dialog(TRect(15, 6, 65, 16), ours ? "Our Pitcher" : "Their Pitcher");
  dialog.helpCtx = hcPitchCounts;
  dialog.insert(new TButton(TRect(10, 7, 20, 9), "~O~K", cmOK, bfDefault));
  dialog.insert(new TButton(TRect(28, 7, 38, 9), "~C~ancel", cmCancel, bfNormal));
  TInputLine* name = nullptr;
  if (ours) {
    dialog.insert(new TStaticText(TRect(3, 2, 47, 3), "Pitcher: " + figures.name));
  } else {
    name = new TInputLine(TRect(19, 2, 47, 3), static_cast<int>(enteredPitches::pitcherMax) + 1);
    dialog.insert(name);
    dialog.insert(new TLabel(TRect(2, 2, 18, 3), "~P~itcher:", name));
  }
  auto* pitches = new TNumInputLine(TRect(19, 4, 25, 5), 4, 0, static_cast<std::int16_t>(enteredPitches::pitchesMax));
  dialog.insert(pitches);
  dialog.insert(new TLabel(TRect(2, 4, 18, 5), "P~i~tches:", pitches));
  auto* batters = new TNumInputLine(TRect(19, 5, 25, 6), 3, 0, static_cast<std::int16_t>(enteredPitches::battersMax));
  dialog.insert(batters);
  dialog.insert(new TLabel(TRect(2, 5, 18, 6), "~B~atters Faced:", batters));
  TDataRecord record;
  if (!ours) record.addText(figures.name);
  record.addWord(figures.pitches).addWord(figures.battersFaced);
  for (;;) {
    dialog.setRecord(record);
    if (name != nullptr) name->select();
    else pitches->select();
    if (desktop.execView(&dialog) != cmOK) return cmCancel;
    record = dialog.record();
    TDataReader read(record);
    typedFigures typed = figures;
    if (!ours) typed.name = read.nextText();
    typed.pitches = read.nextWord();
    typed.battersFaced = read.nextWord();
    const std::size_t first = typed.name.find_first_not_of(' ');
    typed.name = first == std::string::npos ? std::string() : typed.name.substr(first);
    while (!typed.name.empty() && typed.name.back() == ' ') typed.name.pop_back();
    if (typed.name.empty()) {
      messages.show(kNoPitcherName, MessageKind::information, mbOK);
      continue;
    }
    figures = typed;
    return cmOK;
  }
}

// One session of the command: the game, its figures and where they are kept.
class pitchCountsSession {
 public:
  pitchCountsSession(TDeskTop& d, gameFile& g, const teamFile& t, gameFileMgr& gs, MessageSink& m,
                     const pitcherChooser& c)
      : desktop(d), game(g), team(t), games(gs), messages(m), choose(c), counts(teamFilePath(t)) {}

  std::uint16_t run();

 private:
  // Stores `figures` as the game's and warns of the rules that the outing
  // of `changed`, one of our pitchers, breaks (none for theirs or a removal).
  void store(std::vector<enteredPitches> figures, const std::string& changed = {});
  void addOurs(std::vector<enteredPitches> figures);
  void addTheirs(std::vector<enteredPitches> figures);
  void edit(std::vector<enteredPitches> figures, std::size_t at);
  // Our pitcher `name`'s figures typed (the first for the game when he has
  // none) and stored.
  void enterOurs(std::vector<enteredPitches> figures, const std::string& name);
  // The roster's pitchers: the pitcher's position, pitching figures in a
  // game of the season, or a pitch count.
  std::set<std::string> seasonPitchers();

  TDeskTop& desktop;
  gameFile& game;
  const teamFile& team;
  gameFileMgr& games;
  MessageSink& messages;
  const pitcherChooser& choose;
  pitchCountFile counts;
};

std::uint16_t pitchCountsSession::run() {
  if (counts.read() != StoreResult::ok) return cmCancel;
  const std::uint16_t number = gameNumberOf(game.getPath());
  int focus = 0;
  for (;;) {
    const gamePitching pitching = pitchingOfGame(team, game, counts);
    std::vector<enteredPitches> figures = counts.figuresOfGame(number);
    const std::vector<listedPitcher> listed =
        pitching.fromPlays ? listedOfPlays(pitching) : listedOfFigures(figures, game);
    const listResult shown = runPitcherList(desktop, pitching, listed, focus);
    if (pitching.fromPlays || shown.command == cmCancel) return cmCancel;
    focus = shown.focused;
    const bool onLine = shown.focused >= 0 && static_cast<std::size_t>(shown.focused) < listed.size();
    const listedPitcher* line = onLine ? &listed[static_cast<std::size_t>(shown.focused)] : nullptr;
    switch (shown.command) {
      case cmPitcherOurs: addOurs(std::move(figures)); break;
      case cmPitcherTheirs: addTheirs(std::move(figures)); break;
      case cmPitcherEdit:
      case cmPitcherRemove:
        if (!onLine) {
          messages.show(kNoPitcherChosen, MessageKind::information, mbOK);
          break;
        }
        if (shown.command == cmPitcherEdit) {
          if (line->figure) edit(std::move(figures), *line->figure);
          else enterOurs(std::move(figures), line->name);
        } else if (!line->figure) {
          messages.show(kNoCountToRemove, MessageKind::information, mbOK);
        } else {
          figures.erase(figures.begin() + static_cast<std::ptrdiff_t>(*line->figure));
          store(std::move(figures));
        }
        break;
      default: return cmCancel;
    }
  }
}

void pitchCountsSession::addOurs(std::vector<enteredPitches> figures) {
  std::vector<std::string> names;
  team.getPlayerNames(names);
  std::string chosen;
  if (names.empty() || choose(names, seasonPitchers(), chosen) != cmOK) return;
  enterOurs(std::move(figures), chosen);
}

void pitchCountsSession::enterOurs(std::vector<enteredPitches> figures, const std::string& name) {
  const auto known = std::find_if(figures.begin(), figures.end(),
                                  [&name](const enteredPitches& f) { return f.ours && f.pitcher == name; });
  typedFigures typed{name, 0, 0};
  if (known != figures.end()) typed = {name, known->pitches, known->battersFaced};
  if (getPitcherFigures(desktop, true, typed, messages) != cmOK) return;
  if (known != figures.end()) *known = {0, true, name, typed.pitches, typed.battersFaced};
  else figures.push_back({0, true, name, typed.pitches, typed.battersFaced});
  store(std::move(figures), name);
}

std::set<std::string> pitchCountsSession::seasonPitchers() {
  std::set<std::string> pitchers;
  const playerList& roster = team.getPlayerList();
  for (std::size_t i = 0; i < roster.size(); ++i)
    if ((roster[i].positions & posPitcher) != 0) pitchers.insert(roster[i].getDisplayName());
  auto addPitchersOf = [&pitchers](gameFile& played) {
    if (const playerRecordList* records = played.getPlayerRecList())
      for (std::size_t r = 0; r < records->size(); ++r)
        if ((*records)[r].pitched()) pitchers.insert((*records)[r].getName().getDisplayName());
  };
  addPitchersOf(game);
  const std::uint16_t number = gameNumberOf(game.getPath());
  for (std::size_t i = 0; i < games.getScheduleList().size(); ++i)
    if (gameNumberOf(games.schedulePath(i)) != number)
      if (const std::shared_ptr<gameFile> other = games.seasonGameAt(i)) addPitchersOf(*other);
  for (const enteredPitches& f : counts.getFigures())
    if (f.ours) pitchers.insert(f.pitcher);
  return pitchers;
}

void pitchCountsSession::addTheirs(std::vector<enteredPitches> figures) {
  typedFigures typed;
  if (getPitcherFigures(desktop, false, typed, messages) != cmOK) return;
  const auto known = std::find_if(figures.begin(), figures.end(),
                                  [&typed](const enteredPitches& f) { return !f.ours && f.pitcher == typed.name; });
  if (known != figures.end()) *known = {0, false, typed.name, typed.pitches, typed.battersFaced};
  else figures.push_back({0, false, typed.name, typed.pitches, typed.battersFaced});
  store(std::move(figures));
}

void pitchCountsSession::edit(std::vector<enteredPitches> figures, std::size_t at) {
  enteredPitches& line = figures[at];
  typedFigures typed{line.pitcher, line.pitches, line.battersFaced};
  if (getPitcherFigures(desktop, line.ours, typed, messages) != cmOK) return;
  line.pitcher = typed.name;
  line.pitches = typed.pitches;
  line.battersFaced = typed.battersFaced;
  const std::string changed = line.ours ? line.pitcher : std::string();
  store(std::move(figures), changed);
}

// One line a pitcher of a side: a name given twice (an edit to the name of
// another line) keeps the first line, the figures of both added together.
std::vector<enteredPitches> oneLineEach(const std::vector<enteredPitches>& figures) {
  std::vector<enteredPitches> lines;
  for (const enteredPitches& f : figures) {
    const auto same = std::find_if(lines.begin(), lines.end(), [&f](const enteredPitches& kept) {
      return kept.ours == f.ours && kept.pitcher == f.pitcher;
    });
    if (same == lines.end()) {
      lines.push_back(f);
      continue;
    }
    same->pitches =
        static_cast<std::uint16_t>(std::min<unsigned>(same->pitches + f.pitches, enteredPitches::pitchesMax));
    same->battersFaced =
        static_cast<std::uint16_t>(std::min<unsigned>(same->battersFaced + f.battersFaced, enteredPitches::battersMax));
  }
  return lines;
}

void pitchCountsSession::store(std::vector<enteredPitches> figures, const std::string& changed) {
  figures = oneLineEach(figures);
  if (counts.setGameFigures(gameNumberOf(game.getPath()), std::move(figures)) != StoreResult::ok) return;
  if (!changed.empty()) warnOfPitchRules(team, games, counts, gameNumberOf(game.getPath()), changed, messages);
}

}  // namespace

std::string pitchCountLine(const std::string& name, bool ours, std::uint16_t pitches, std::uint16_t battersFaced) {
  return cutAndPad(name, 26) + " " + cutAndPad(ours ? "Ours" : "Theirs", 6) + countText(pitches, 8) +
         countText(battersFaced, 5);
}

std::string pitchCountLineToEnter(const std::string& name) {
  return cutAndPad(name, 26) + " " + cutAndPad("Ours", 6) + cutAndPad("", 7) + "-";
}

std::uint16_t enterPitchCounts(TDeskTop& desktop, gameFile& game, const teamFile& team, gameFileMgr& games,
                               MessageSink& messages, const pitcherChooser& choose) {
  pitchCountsSession session(desktop, game, team, games, messages, choose);
  return session.run();
}
