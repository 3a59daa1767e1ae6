#include "entry/scorebook/lineupsDialog.h"

#include <array>
#include <vector>

#include "controls/helpContexts.h"
#include "controls/pickers.h"
#include "entry/playerCommands.h"
#include "entry/scorebook/rosterSlot.h"
#include "kit/button.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/label.h"
#include "kit/staticText.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"

namespace {

constexpr std::uint16_t cmAddToRoster = 323;
constexpr int kFirstRow = 3;
constexpr int kOurX = 2, kTheirX = 38;
constexpr int kNameLength = 20;

class TLineupsDialog : public TDialog {
 public:
  TLineupsDialog(TDeskTop& desk, slTmFile& roster, gameFileMgr& gameDir, const std::string& aTitle,
                 const std::string& ourName, const std::string& theirName, MessageSink& sink)
      : TDialog(TRect(1, 1, 79, 19), aTitle), desktop(desk), team(roster), games(gameDir), messages(sink) {
    helpCtx = hcLineups;
    insert(new TStaticText(TRect(kOurX + 2, 2, kOurX + 34, 3), ourName));
    insert(new TStaticText(TRect(kTheirX + 2, 2, kTheirX + 34, 3), theirName));
    const auto choose = [this](std::string& name) { return chooseFromRoster(name); };
    for (int i = 0; i <= 9; ++i) {
      const int y = kFirstRow + i;
      const std::string number = i < 9 ? std::to_string(i + 1) : "P";
      auto* slot = new TRosterSlot(TRect(kOurX + 2, y, kOurX + 27, y + 1), choose);
      insert(slot);
      insert(new TLabel(TRect(kOurX, y, kOurX + 2, y + 1), number, slot));
      if (i < 9) {
        ourSlots[static_cast<std::size_t>(i)] = slot;
        ourPositions[static_cast<std::size_t>(i)] = new TInputLine(TRect(kOurX + 28, y, kOurX + 33, y + 1), 3);
        insert(ourPositions[static_cast<std::size_t>(i)]);
      } else {
        ourPitcher = slot;
      }
    }
    for (int i = 0; i <= 9; ++i) {
      const int y = kFirstRow + i;
      auto* name = new TInputLine(TRect(kTheirX + 2, y, kTheirX + 25, y + 1), kNameLength);
      insert(name);
      insert(new TLabel(TRect(kTheirX, y, kTheirX + 2, y + 1), i < 9 ? std::to_string(i + 1) : "P", name));
      if (i < 9) {
        theirNames[static_cast<std::size_t>(i)] = name;
        theirPositions[static_cast<std::size_t>(i)] = new TInputLine(TRect(kTheirX + 26, y, kTheirX + 31, y + 1), 3);
        insert(theirPositions[static_cast<std::size_t>(i)]);
      } else {
        theirPitcher = name;
      }
    }
    insert(new TStaticText(TRect(kOurX, 13, 76, 14),
                           "P: the pitcher who does not bat, when one of the batters is the DH."));
    insert(new TButton(TRect(12, 15, 22, 17), "~O~K", cmOK, bfDefault));
    insert(new TButton(TRect(26, 15, 42, 17), "~A~dd Player", cmAddToRoster, bfNormal));
    insert(new TButton(TRect(46, 15, 56, 17), "Cancel", cmCancel, bfNormal));
    ourSlots[0]->select();
  }

  void handleEvent(TEvent& event) override {
    TDialog::handleEvent(event);
    if (event.what == evCommand && event.message.command == cmAddToRoster) {
      clearEvent(event);
      TView* was = current;
      addPlayers(desktop, team, games, messages);
      if (was != nullptr) was->select();
    }
  }

  void fill(const lineupsChoice& choice) {
    const typedLineup ours = typedLineupOf(choice.ours);
    for (std::size_t i = 0; i < 9; ++i) {
      ourSlots[i]->setName(ours.names[i]);
      ourPositions[i]->setText(ours.positions[i]);
      theirNames[i]->setText(choice.theirs.names[i]);
      theirPositions[i]->setText(choice.theirs.positions[i]);
    }
    ourPitcher->setName(choice.ours.pitcher);
    theirPitcher->setText(choice.theirs.pitcher);
  }

  typedLineup ours() const {
    typedLineup lineup;
    for (std::size_t i = 0; i < 9; ++i) {
      lineup.names[i] = ourSlots[i]->name();
      lineup.positions[i] = ourPositions[i]->text();
    }
    lineup.pitcher = ourPitcher->name();
    return lineup;
  }

  typedLineup theirs() const {
    typedLineup lineup;
    for (std::size_t i = 0; i < 9; ++i) {
      lineup.names[i] = theirNames[i]->text();
      lineup.positions[i] = theirPositions[i]->text();
    }
    lineup.pitcher = theirPitcher->text();
    return lineup;
  }

  std::array<TRosterSlot*, 9> ourSlots{};
  std::array<TInputLine*, 9> ourPositions{};
  TRosterSlot* ourPitcher = nullptr;
  std::array<TInputLine*, 9> theirNames{};
  std::array<TInputLine*, 9> theirPositions{};
  TInputLine* theirPitcher = nullptr;

 private:
  bool chooseFromRoster(std::string& name) {
    std::vector<std::string> names;
    const playerList& roster = team.getPlayerList();
    for (std::size_t i = 0; i < roster.size(); ++i)
      if (roster[i].active != 0) names.push_back(roster[i].getDisplayName());
    if (names.empty()) {
      messages.show("There are no players entered for this team.", MessageKind::information, mbOK);
      return false;
    }
    return getPlayer(desktop, names, "Choose a Player", hcLineups, name) == cmOK;
  }

  TDeskTop& desktop;
  slTmFile& team;
  gameFileMgr& games;
  MessageSink& messages;
};

}  // namespace

std::uint16_t getLineups(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, const std::string& theirName,
                         bool weBatFirst, MessageSink& messages, lineupsChoice& choice) {
  const std::string& ourName = team.getTeamName();
  TLineupsDialog dialog(desktop, team, games, "Line-ups", ourName + (weBatFirst ? " (bat first)" : " (bat second)"),
                        theirName, messages);
  dialog.fill(choice);
  for (;;) {
    if (desktop.execView(&dialog) != cmOK) return cmCancel;
    const typedLineup ours = dialog.ours(), theirs = dialog.theirs();
    choice.ours = rosterLineupOf(ours);
    choice.theirs = theirs;
    std::string fault = positionFault(ours, ourName);
    if (fault.empty()) fault = positionFault(theirs, theirName);
    if (fault.empty()) {
      std::vector<std::string> taken;
      choice.ourCard = cardOf(choice.ours, team.getPlayerList(), taken);
      choice.theirCard = opponentCard(theirs);
      fault = lineupFault(choice.ourCard, ourName);
      if (fault.empty()) fault = lineupFault(choice.theirCard, theirName);
    }
    if (fault.empty()) return cmOK;
    messages.show(fault, MessageKind::error, mbOK);
  }
}
