#include "entry/pitchingRulesEntry.h"

#include <cctype>

#include "controls/helpContexts.h"
#include "controls/tNumInputLine.h"
#include "kit/button.h"
#include "kit/checkBoxes.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/label.h"
#include "kit/listBox.h"
#include "kit/scrollBar.h"
#include "kit/staticText.h"
#include "kit/stringCollection.h"
#include "pitching/seasonPitching.h"
#include "storage/messageSink.h"
#include "storage/pitchCountFile.h"
#include "storage/teamFile.h"

namespace {

enum : std::uint16_t { cmUsePreset = 244, cmChangeRules = 245 };

const char* const kNoRulesYet = "The team has no pitching rules yet.  Choose a preset first.";
const char* const kDiffer =
    "Associations and leagues differ: choose the table nearest your own association's rules, then check every "
    "figure.";

// The first dialog: the team's rules and the presets; it ends for its buttons.
class TRulesChoiceDialog : public TDialog {
 public:
  using TDialog::TDialog;
  void handleEvent(TEvent& event) override {
    if (event.what == evCommand && (event.message.command == cmUsePreset || event.message.command == cmChangeRules)) {
      const std::uint16_t command = event.message.command;
      clearEvent(event);
      endModal(command);
      return;
    }
    TDialog::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmListItemSelected) {
      clearEvent(event);
      endModal(cmUsePreset);
    }
  }
};

struct choice {
  std::uint16_t command = cmCancel;
  int preset = -1;
};

choice runChoice(TDeskTop& desktop, const std::optional<pitchRules>& current, const std::vector<pitchPreset>& presets) {
  TRulesChoiceDialog dialog(TRect(6, 2, 74, 20), "Pitching Rules");
  dialog.helpCtx = hcPitchingRules;
  dialog.insert(new TStaticText(TRect(3, 2, 65, 3), current ? "This team keeps to: " + current->name
                                                            : std::string("This team has no pitching rules yet.")));
  dialog.insert(new TButton(TRect(52, 5, 65, 7), "~U~se", cmUsePreset, bfDefault));
  dialog.insert(new TButton(TRect(52, 7, 65, 9), "C~h~ange...", cmChangeRules, bfNormal));
  dialog.insert(new TButton(TRect(52, 9, 65, 11), "~C~ancel", cmCancel, bfNormal));
  TOrderedStringCollection names;
  for (const pitchPreset& preset : presets) names.insert(preset.rules.name);
  auto* bar = new TScrollBar(TRect(49, 5, 50, 13));
  auto* list = new TListBox(TRect(3, 5, 49, 13), 1, bar);
  dialog.insert(bar);
  dialog.insert(list);
  dialog.insert(new TLabel(TRect(2, 4, 30, 5), "~P~resets:", list));
  dialog.insert(new TStaticText(TRect(3, 14, 65, 17), kDiffer));
  list->newList(&names);
  list->select();
  choice chosen;
  chosen.command = desktop.execView(&dialog);
  chosen.preset = list->focused;
  return chosen;
}

std::string capitalised(std::string sentence) {
  if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
  return sentence;
}

// The rules dialog over `fields`; cmOK with them changed, or cmCancel.
std::uint16_t runRulesDialog(TDeskTop& desktop, rulesFields& fields, MessageSink& messages, pitchRules& rules) {
  TDialog dialog(TRect(7, 1, 73, 22), "Team's Pitching Rules");
  dialog.helpCtx = hcPitchingRules;
  dialog.insert(new TButton(TRect(16, 18, 26, 20), "~O~K", cmOK, bfDefault));
  dialog.insert(new TButton(TRect(38, 18, 48, 20), "~C~ancel", cmCancel, bfNormal));
  auto* name = new TInputLine(TRect(10, 2, 53, 3), static_cast<int>(pitchRules::nameMax) + 1);
  dialog.insert(name);
  dialog.insert(new TLabel(TRect(2, 2, 9, 3), "~N~ame:", name));
  dialog.insert(new TStaticText(TRect(3, 4, 62, 5), "A day's pitches    Days of rest"));
  for (std::size_t row = 0; row < pitchRules::rangesMax; ++row) {
    const int y = 5 + static_cast<int>(row);
    auto* upTo = new TNumInputLine(TRect(12, y, 18, y + 1), 4, 0, pitchRules::pitchesMax);
    dialog.insert(upTo);
    dialog.insert(new TLabel(TRect(2, y, 11, y + 1), "up to", upTo));
    auto* days = new TNumInputLine(TRect(22, y, 26, y + 1), 3, 0, pitchRules::restDaysMax);
    dialog.insert(days);
  }
  auto* maximum = new TNumInputLine(TRect(52, 5, 58, 6), 4, 0, pitchRules::pitchesMax);
  dialog.insert(maximum);
  dialog.insert(new TLabel(TRect(32, 5, 51, 6), "~D~aily maximum:", maximum));
  dialog.insert(new TStaticText(TRect(33, 6, 62, 7), "(0: none)"));
  auto* finish = new TCheckBoxes(TRect(32, 8, 62, 9), {"May ~f~inish the batter"});
  dialog.insert(finish);
  auto* inARow = new TNumInputLine(TRect(52, 10, 56, 11), 2, 0, pitchRules::inARowMax);
  dialog.insert(inARow);
  dialog.insert(new TLabel(TRect(32, 10, 51, 11), "Days in a ~r~ow:", inARow));
  auto* after = new TNumInputLine(TRect(52, 11, 56, 12), 3, 0, pitchRules::restDaysMax);
  dialog.insert(after);
  dialog.insert(new TLabel(TRect(32, 11, 51, 12), "then days of r~e~st:", after));
  dialog.insert(new TStaticText(TRect(33, 12, 62, 13), "(0 days in a row: none)"));
  dialog.insert(new TStaticText(TRect(3, 14, 63, 17),
                                "Pitches past the last row call for its days.  Days are calendar days: one day "
                                "of rest after Monday means Wednesday."));
  for (;;) {
    TDataRecord record;
    record.addText(fields.name);
    for (std::size_t row = 0; row < pitchRules::rangesMax; ++row)
      record.addWord(row < fields.upTo.size() ? fields.upTo[row] : 0)
          .addWord(row < fields.days.size() ? fields.days[row] : 0);
    record.addWord(fields.dailyMaximum)
        .addWord(fields.finishBatter)
        .addWord(fields.daysInARow)
        .addWord(fields.restAfterRow);
    dialog.setRecord(record);
    name->select();
    if (desktop.execView(&dialog) != cmOK) return cmCancel;
    const TDataRecord typed = dialog.record();
    TDataReader read(typed);
    fields.name = read.nextText();
    fields.upTo.assign(pitchRules::rangesMax, 0);
    fields.days.assign(pitchRules::rangesMax, 0);
    for (std::size_t row = 0; row < pitchRules::rangesMax; ++row) {
      fields.upTo[row] = read.nextWord();
      fields.days[row] = read.nextWord();
    }
    fields.dailyMaximum = read.nextWord();
    fields.finishBatter = read.nextWord() & 1;
    fields.daysInARow = read.nextWord();
    fields.restAfterRow = read.nextWord();
    const rulesFromFields made = rulesOf(fields);
    if (made.problem.empty()) {
      rules = made.rules;
      return cmOK;
    }
    messages.show(made.problem, MessageKind::information, mbOK);
  }
}

}  // namespace

rulesFields fieldsOf(const pitchRules& rules) {
  rulesFields fields;
  fields.name = rules.name;
  for (const restRange& range : rules.rest) {
    fields.upTo.push_back(range.high);
    fields.days.push_back(range.days);
  }
  fields.dailyMaximum = rules.dailyMaximum;
  fields.finishBatter = rules.finishBatter ? 1 : 0;
  fields.daysInARow = rules.daysInARow;
  fields.restAfterRow = rules.restAfterRow;
  return fields;
}

rulesFromFields rulesOf(const rulesFields& fields) {
  rulesFromFields made;
  pitchRules& rules = made.rules;
  const std::size_t first = fields.name.find_first_not_of(' ');
  const std::size_t last = fields.name.find_last_not_of(' ');
  rules.name = first == std::string::npos ? std::string() : fields.name.substr(first, last - first + 1);
  if (rules.name.empty()) return {{}, "Name the rules."};
  for (std::size_t row = 0; row < fields.upTo.size() && fields.upTo[row] != 0; ++row) {
    const std::uint16_t low = rules.rest.empty() ? 1 : static_cast<std::uint16_t>(rules.rest.back().high + 1);
    if (fields.upTo[row] < low)
      return {{},
              "Row " + std::to_string(row + 1) + " must go up to more pitches than row " + std::to_string(row) + "."};
    rules.rest.push_back({low, fields.upTo[row], row < fields.days.size() ? fields.days[row] : std::uint16_t{0}});
  }
  if (rules.rest.empty()) return {{}, "The first row needs the pitches it goes up to."};
  if (fields.daysInARow == 1 || fields.daysInARow > pitchRules::inARowMax) return {{}, "Days in a row is 0 or 2 to 7."};
  rules.dailyMaximum = fields.dailyMaximum;
  rules.finishBatter = fields.finishBatter != 0;
  rules.daysInARow = fields.daysInARow;
  rules.restAfterRow = fields.daysInARow == 0 ? 0 : fields.restAfterRow;
  if (std::string fault = rulesFault(rules); !fault.empty()) return {{}, capitalised(fault)};
  return made;
}

std::uint16_t choosePitchingRules(TDeskTop& desktop, const teamFile& team, const std::vector<pitchPreset>& presets,
                                  MessageSink& messages) {
  pitchCountFile counts(teamFilePath(team));
  if (counts.read() != StoreResult::ok) return cmCancel;
  for (;;) {
    const choice chosen = runChoice(desktop, counts.getRules(), presets);
    std::optional<pitchRules> start;
    if (chosen.command == cmUsePreset && chosen.preset >= 0 && static_cast<std::size_t>(chosen.preset) < presets.size())
      start = presets[static_cast<std::size_t>(chosen.preset)].rules;
    else if (chosen.command == cmChangeRules) start = counts.getRules();
    else if (chosen.command != cmUsePreset) return cmCancel;
    if (!start) {
      messages.show(kNoRulesYet, MessageKind::information, mbOK);
      continue;
    }
    rulesFields fields = fieldsOf(*start);
    pitchRules rules;
    if (runRulesDialog(desktop, fields, messages, rules) != cmOK) continue;
    return counts.setRules(rules) == StoreResult::ok ? cmOK : cmCancel;
  }
}
