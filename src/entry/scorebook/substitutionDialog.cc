#include "entry/scorebook/substitutionDialog.h"

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "controls/helpContexts.h"
#include "controls/pickers.h"
#include "entry/dialogRecord.h"
#include "entry/labelled.h"
#include "entry/scorebook/scorebookSession.h"
#include "entry/scorebook/typedSubstitution.h"
#include "kit/button.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/radioButtons.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"

namespace {

constexpr std::uint16_t cmRosterPick = 320;

struct substitutionData {
  std::uint16_t team = 0;  // 0 ours, 1 theirs
  std::uint16_t kind = 0;
  std::string where;
  std::string player;
  std::string slot;
  template <class Self, class Visit>
  static void eachField(Self& self, Visit&& visit) {
    visit(self.team);
    visit(self.kind);
    visit(self.where);
    visit(self.player);
    visit(self.slot);
  }
};

// The dialog: Roster opens the picker over the active roster into the
// player line, and the dialog goes on.
class TSubstitutionDialog : public TDialog {
 public:
  TSubstitutionDialog(TDeskTop& desk, const slTmFile& roster, const std::string& ours, const std::string& theirs)
      : TDialog(TRect(7, 3, 73, 18), "Substitution"), desktop(desk), team(roster) {
    helpCtx = hcSubstitution;
    sides =
        insertLabelled(*this, new TRadioButtons(TRect(20, 2, 62, 4), {ours, theirs}), TRect(3, 2, 19, 3), "~S~ide:");
    kinds =
        insertLabelled(*this, new TRadioButtons(TRect(20, 5, 62, 8), {"Pinch ~h~itter", "Pinch ~r~unner", "~F~ielder"}),
                       TRect(3, 5, 19, 6), "~C~hange:");
    where = insertLabelled(*this, new TInputLine(TRect(22, 9, 27, 10), 3), TRect(3, 9, 21, 10), "~B~ase or position:");
    player = insertLabelled(*this, new TInputLine(TRect(38, 9, 62, 10), 32), TRect(29, 9, 37, 10), "~P~layer:");
    slot = insertLabelled(*this, new TInputLine(TRect(22, 10, 27, 11), 2), TRect(3, 10, 21, 11), "Batting s~l~ot:");
    insert(new TButton(TRect(14, 12, 24, 14), "~O~K", cmOK, bfDefault));
    insert(new TButton(TRect(27, 12, 39, 14), "Rost~e~r", cmRosterPick, bfNormal));
    insert(new TButton(TRect(42, 12, 52, 14), "Cancel", cmCancel, bfNormal));
  }

  void handleEvent(TEvent& event) override {
    TDialog::handleEvent(event);
    if (event.what == evCommand && event.message.command == cmRosterPick) {
      clearEvent(event);
      std::vector<std::string> names;
      const playerList& roster = team.getPlayerList();
      for (std::size_t i = 0; i < roster.size(); ++i)
        if (roster[i].active != 0) names.push_back(roster[i].getDisplayName());
      std::string chosen;
      if (!names.empty() && getPlayer(desktop, names, "Substitute", hcSubstitution, chosen) == cmOK) {
        player->setText(chosen);
        sides->value = 0;
        sides->drawView();
      }
      player->select();
    }
  }

  TRadioButtons* sides = nullptr;
  TRadioButtons* kinds = nullptr;
  TInputLine* where = nullptr;
  TInputLine* player = nullptr;
  TInputLine* slot = nullptr;

 private:
  TDeskTop& desktop;
  const slTmFile& team;
};

std::string baseText(std::uint8_t base) { return base == 0 ? std::string() : std::to_string(base); }

std::uint8_t baseOf(const std::string& text) {
  if (text == "1" || text == "1B" || text == "1b") return 1;
  if (text == "2" || text == "2B" || text == "2b") return 2;
  if (text == "3" || text == "3B" || text == "3b") return 3;
  return 0;
}

// A batting slot typed, 1 to 9; 0 for none or another text.
std::uint8_t slotOf(const std::string& text) {
  unsigned slot = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), slot);
  return status == std::errc() && end == text.data() + text.size() && slot >= 1 && slot <= 9
             ? static_cast<std::uint8_t>(slot)
             : 0;
}

// Which field a refusal sends the focus to.
enum class field { where, player, slot };
struct refusal {
  std::string sentence;
  field at = field::where;
};

// The change the dialog's fields give, or why they give none.
refusal readChange(const substitutionData& data, const scorebookSession& session, const slTmFile& team,
                   substitution& change) {
  const side ours = session.ours();
  change = {};
  change.team = data.team == 0 ? ours : otherSide(ours);
  change.kind = static_cast<substitutionKind>(data.kind);
  if (change.kind == substitutionKind::pinchRunner) {
    change.base = baseOf(data.where);
    if (change.base == 0) return {"Type the base of the runner he runs for: 1, 2 or 3.", field::where};
  }
  if (change.kind == substitutionKind::fielder) {
    change.position = positionNumber(data.where);
    if (change.position == 0) return {"Type the position he plays: P, C, 1B to SS, LF to RF or DH.", field::where};
    change.slot = slotOf(data.slot);
    if (!data.slot.empty() && change.slot == 0) return {"A batting slot is from 1 to 9.", field::slot};
  }
  if (data.player.empty() && change.team == ours) return {"Choose the player who comes in.", field::player};
  const namedPlayer named =
      playerNamed(data.player, change.team, ours, session.shownState(), team.getPlayerList(), session.game().records());
  change.id = named.id;
  change.name = named.name;
  return {named.refusal, field::player};
}

}  // namespace

bool getSubstitution(TDeskTop& desktop, const scorebookSession& session, const slTmFile& team,
                     const substitutionPreset& preset, MessageSink& messages, substitution& change) {
  const side ours = session.ours();
  TSubstitutionDialog dialog(desktop, team, session.teamName(ours), session.teamName(otherSide(ours)));
  substitutionData data;
  data.team = preset.team == ours ? 0 : 1;
  data.kind = static_cast<std::uint16_t>(preset.kind);
  data.where = preset.kind == substitutionKind::pinchRunner ? baseText(preset.base)
               : preset.kind == substitutionKind::fielder   ? std::string(positionName(preset.position))
                                                            : std::string();
  data.player = preset.player;
  dialog.setRecord(recordOf(data));
  dialog.player->select();
  for (;;) {
    if (desktop.execView(&dialog) != cmOK) return false;
    data = dataOf<substitutionData>(dialog.record());
    const refusal refused = readChange(data, session, team, change);
    if (refused.sentence.empty()) return true;
    messages.show(refused.sentence, MessageKind::error, mbOK);
    (refused.at == field::where ? dialog.where : refused.at == field::slot ? dialog.slot : dialog.player)->select();
  }
}
