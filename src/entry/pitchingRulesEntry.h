#pragma once
// Team > Pitching Rules: the rules the open team keeps to. The coach picks
// one of the presets (pitchPresets.h), which the team takes a copy of, and
// may change any figure of the team's copy: the ranges of pitches and the
// days of rest each calls for, the daily maximum, finishing the batter and
// the days in a row. Associations differ; the dialog says so, and nothing
// is chosen for a team that the coach has not confirmed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/pitchRules.h"
#include "storage/pitchPresets.h"

class TDeskTop;
class MessageSink;
class teamFile;

// Runs the dialogs for `team` over `presets`. The rules are stored in the
// team's pitch-count file when the coach confirms them. Returns cmOK when
// they were stored, else cmCancel (a failure of the file after its message).
std::uint16_t choosePitchingRules(TDeskTop& desktop, const teamFile& team, const std::vector<pitchPreset>& presets,
                                  MessageSink& messages);

// The rules dialog's fields as numbers: for each of its rows the pitches
// "up to" and the days of rest (a row up to 0 ends the table), then the
// daily maximum, finishing the batter (0 or 1), the days in a row and the
// rest after them. `name` is the rules' name.
struct rulesFields {
  std::string name;
  std::vector<std::uint16_t> upTo, days;
  std::uint16_t dailyMaximum = 0, finishBatter = 0, daysInARow = 0, restAfterRow = 0;
};
rulesFields fieldsOf(const pitchRules& rules);
// The rules the fields give, or the sentence that says what is wrong:
// "Name the rules.", "The first row needs the pitches it goes up to.",
// "Row 3 must go up to more pitches than row 2.", "Days in a row is 0 or 2
// to 7.", or a fault of the rules (rulesFault), with a capital letter.
struct rulesFromFields {
  pitchRules rules;
  std::string problem;
};
rulesFromFields rulesOf(const rulesFields& fields);
