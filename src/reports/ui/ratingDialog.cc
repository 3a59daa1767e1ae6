#include "reports/ui/ratingDialog.h"

#include <array>
#include <cstring>

#include "controls/helpContexts.h"
#include "controls/tNumInputLine.h"
#include "kit/button.h"
#include "kit/commands.h"
#include "kit/dataRecord.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/label.h"
#include "kit/staticText.h"
#include "storage/reportMgr.h"

namespace {

// Hitting (0-14) and catching (32-35) at column 21, running (15-22) and
// fielding (23-31) at column 47, pitching (36-53) at column 73.
constexpr std::array<ratingField, 54> kFields = {{
    {"Runs:", 21, 2, false},
    {"Hits:", 21, 3, false},
    {"Doubles:", 21, 4, false},
    {"Triples:", 21, 5, false},
    {"Home Runs:", 21, 6, false},
    {"Walks:", 21, 7, false},
    {"Runs Batted In:", 21, 8, false},
    {"Sacrifices:", 21, 9, false},
    {"Strike Outs:", 21, 10, true},
    {"Call 3rd Strikes:", 21, 11, true},
    {"Hit by Pitch:", 21, 12, false},
    {"Reached on Error:", 21, 13, false},
    {"Adv Runner to 3rd:", 21, 14, false},
    {"Winning Hit:", 21, 15, false},
    {"Quality At Bats:", 21, 16, false},
    {"Steals:", 47, 2, false},
    {"Caught Stealing:", 47, 3, true},
    {"Dbl Play Breakup:", 47, 4, false},
    {"Heads Up Running:", 47, 5, false},
    {"Picked Off Base:", 47, 6, true},
    {"Failure to Slide:", 47, 7, true},
    {"Missed Signal:", 47, 8, true},
    {"Gen Mental Mistake:", 47, 9, true},
    {"Infield Assists:", 47, 12, false},
    {"Outfield Assists:", 47, 13, false},
    {"Double Pl Assists:", 47, 14, false},
    {"Put Outs:", 47, 15, false},
    {"Outstanding Plays:", 47, 16, false},
    {"Fielding Errors:", 47, 17, true},
    {"Throwing Errors:", 47, 18, true},
    {"Fail Backup Base:", 47, 19, true},
    {"Missed Cutoff Man:", 47, 20, true},
    {"Pass Balls:", 21, 18, true},
    {"Pickoff Assists:", 21, 19, false},
    {"Runners Caught:", 21, 20, false},
    {"Steals Against:", 21, 21, true},
    {"Hits:", 73, 2, true},
    {"Runs:", 73, 3, true},
    {"Earned Runs:", 73, 4, true},
    {"No ER in CG:", 73, 5, false},
    {"1 ER in CG:", 73, 6, false},
    {"Ls Th 3 ER in CG:", 73, 7, false},
    {"More Than 5 ER:", 73, 8, true},
    {"Walks:", 73, 9, true},
    {"Walk 1st Btr of I:", 73, 10, true},
    {"Wild Pitches:", 73, 11, true},
    {"Hit Batters:", 73, 12, true},
    {"Strike Outs:", 73, 13, false},
    {"Balks:", 73, 14, true},
    {"Pick Off Assists:", 73, 15, false},
    {"Complete Game:", 73, 16, false},
    {"Win:", 73, 17, false},
    {"Loss:", 73, 18, true},
    {"Save:", 73, 19, false},
}};

constexpr std::size_t kPitchingFirst = 36;

// Adds the fields of weights `first` up to `end` (not included).
void addFields(TDialog& dialog, std::size_t first, std::size_t end, TView*& firstField) {
  for (std::size_t w = first; w < end; ++w) {
    const ratingField& f = kFields[w];
    auto* field = f.negative ? new TNumInputLine(TRect(f.column, f.row, f.column + 5, f.row + 1), 3, -9, 0)
                             : new TNumInputLine(TRect(f.column, f.row, f.column + 5, f.row + 1), 2, 0, 9);
    dialog.insert(field);
    int width = static_cast<int>(std::strlen(f.label)) + 1;
    dialog.insert(new TLabel(TRect(f.column - width, f.row, f.column, f.row + 1), f.label, field));
    if (w == 0) firstField = field;
  }
}

// The "Pitching Stats:" column of the dialog, weights 36 to 53.
void postRateRecPitchingLines(TDialog& dialog, TView*& firstField) {
  dialog.insert(new TStaticText(TRect(60, 1, 76, 2), "Pitching Stats:"));
  addFields(dialog, kPitchingFirst, kFields.size(), firstField);
}

}  // namespace

const ratingField& ratingFieldOf(std::size_t weight) { return kFields[weight]; }

std::uint16_t getRating(TDeskTop& desktop, reportMgr& settings) {
  TDialog dialog(TRect(0, 0, 80, 23), "Enter Rating Values");
  dialog.helpCtx = hcRatingValues;
  TView* firstField = nullptr;
  dialog.insert(new TStaticText(TRect(9, 1, 24, 2), "Hitting Stats:"));
  dialog.insert(new TStaticText(TRect(30, 1, 50, 2), "Running/Misc Stats:"));
  dialog.insert(new TStaticText(TRect(34, 11, 50, 12), "Fielding Stats:"));
  dialog.insert(new TStaticText(TRect(8, 17, 24, 18), "Catching Stats:"));
  addFields(dialog, 0, kPitchingFirst, firstField);
  postRateRecPitchingLines(dialog, firstField);
  dialog.insert(new TButton(TRect(53, 20, 63, 22), "~O~K", cmOK, bfNormal));
  dialog.insert(new TButton(TRect(66, 20, 76, 22), "~C~ancel", cmCancel, bfNormal));

  TDataRecord data;
  for (std::int16_t weight : settings.getRteRec().values()) data.addWord(static_cast<std::uint16_t>(weight));
  dialog.setRecord(data);
  if (firstField) firstField->select();
  std::uint16_t command = desktop.execView(&dialog);
  if (command != cmOK) return cmCancel;
  TDataRecord chosen = dialog.record();
  ratingRecord weights;
  ratingRecord::words values{};
  for (std::size_t w = 0; w < values.size(); ++w) values[w] = static_cast<std::int16_t>(chosen.word(w));
  weights.set(values);
  (void)settings.setRteRec(weights);  // a failed save has said so and kept the weights
  return cmOK;
}
