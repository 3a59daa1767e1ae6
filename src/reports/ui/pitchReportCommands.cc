#include "reports/ui/pitchReportCommands.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "controls/helpContexts.h"
#include "controls/tDateInputLine.h"
#include "kit/button.h"
#include "kit/checkBoxes.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/label.h"
#include "pitching/seasonPitching.h"
#include "records/validDate.h"
#include "records/yearWindow.h"
#include "reports/pitchCountSheet.h"
#include "reports/pitcherAvailabilityReport.h"
#include "reports/ui/getFileName.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/pitchCountFile.h"
#include "storage/slTmFile.h"

namespace {

const char* const kNoDestination = "One or more report destinations must be selected.";
const char* const kNoRules = "The team has no pitching rules yet.  Choose them with Team > Pitching Rules.";

// The destination check boxes (Screen first, marked) and the OK and Cancel
// buttons of a report's small options dialog; `withDate` adds the date.
struct optionsRun {
  reportDestinations destinations;
  dayNumber day = 0;
};

std::uint16_t runPitchOptions(reportSession& session, const std::string& title, std::uint16_t helpCtx, bool withDate,
                              optionsRun& chosen) {
  TDialog dialog(TRect(16, 5, 64, 16), title);
  dialog.helpCtx = helpCtx;
  auto* destinations = new TCheckBoxes(TRect(3, 3, 21, 6), {"~S~creen", "~P~rinter", "~F~ile..."});
  dialog.insert(destinations);
  dialog.insert(new TLabel(TRect(2, 2, 16, 3), "Destination:", destinations));
  TDateInputLine* date = nullptr;
  if (withDate) {
    date = new TDateInputLine(TRect(34, 3, 46, 4), 9);
    dialog.insert(date);
    dialog.insert(new TLabel(TRect(24, 3, 33, 4), "~O~n date:", date));
  }
  dialog.insert(new TButton(TRect(9, 8, 19, 10), "O~K~", cmOK, bfDefault));
  dialog.insert(new TButton(TRect(27, 8, 37, 10), "~C~ancel", cmCancel, bfNormal));
  TDataRecord record;
  record.addWord(1);
  if (withDate) record.addText(dateFieldText(chosen.day));
  for (;;) {
    dialog.setRecord(record);
    destinations->select();
    if (session.desktop.execView(&dialog) != cmOK) return cmCancel;
    record = dialog.record();
    const std::uint16_t marks = record.word(0);
    if ((marks & 7) == 0) {
      session.messages.show(kNoDestination, MessageKind::information, mbOK);
      continue;
    }
    chosen.destinations = {(marks & 1) != 0, (marks & 2) != 0, (marks & 4) != 0};
    int month = 0, day = 0, year = 0;
    if (withDate && validDate(record.text(1), month, day, year) != 0) chosen.day = dayOf(fullYear(year), month, day);
    return cmOK;
  }
}

// The team's pitch counts and the season's pitches; false after a message.
bool readPitching(reportSession& session, pitchCountFile& counts, std::vector<gamePitching>& season) {
  if (counts.read() != StoreResult::ok) return false;
  return readSeasonPitching(session.team, session.games, counts, season);
}

}  // namespace

std::string dateFieldText(dayNumber day) {
  const std::string iso = isoDate(day);  // 2026-04-06
  return iso.substr(5, 2) + "/" + iso.substr(8, 2) + "/" + iso.substr(2, 2);
}

void pitcherAvailabilityReport(reportSession& session) {
  pitchCountFile counts(teamFilePath(session.team));
  if (counts.read() != StoreResult::ok) return;
  if (!counts.getRules()) {
    session.messages.show(kNoRules, MessageKind::information, mbOK);
    return;
  }
  optionsRun chosen;
  chosen.day = localToday();
  if (runPitchOptions(session, "Pitcher Availability Options", hcAvailabilityOptions, true, chosen) != cmOK) return;
  std::string fileName;
  if (chosen.destinations.file && getFileName(session.desktop, session.messages, fileName) == cmCancel) return;
  std::vector<gamePitching> season;
  if (!readPitching(session, counts, season)) return;
  const pitchRules rules = *counts.getRules();
  const std::string teamName = session.team.getTeamName();
  makeReport(session.output, chosen.destinations, fileName, "Pitcher Availability", [&](std::ostream& out) {
    writeAvailabilityReport(out, teamName, rules, session.team.getPlayerList(), season, chosen.day);
  });
}

void pitchCountSheetReport(reportSession& session, gameFile& game) {
  optionsRun chosen;
  if (runPitchOptions(session, "Pitch Count Sheet Options", hcSheetOptions, false, chosen) != cmOK) return;
  std::string fileName;
  if (chosen.destinations.file && getFileName(session.desktop, session.messages, fileName) == cmCancel) return;
  pitchCountFile counts(teamFilePath(session.team));
  std::vector<gamePitching> season;
  if (!readPitching(session, counts, season)) return;
  const std::uint16_t number = gameNumberOf(game.getPath());
  const auto here =
      std::find_if(season.begin(), season.end(), [number](const gamePitching& g) { return g.game == number; });
  if (here == season.end()) return;
  const std::size_t index = static_cast<std::size_t>(here - season.begin());
  const std::string teamName = session.team.getTeamName();
  makeReport(session.output, chosen.destinations, fileName, "Pitch Count Sheet",
             [&](std::ostream& out) { writePitchCountSheet(out, teamName, counts.getRules(), season, index); });
}
