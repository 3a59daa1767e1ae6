#include "reports/ui/leadersDialogs.h"

#include <memory>
#include <optional>
#include <vector>

#include "controls/helpContexts.h"
#include "controls/tTenthsInputLine.h"
#include "kit/button.h"
#include "kit/checkBoxes.h"
#include "kit/commands.h"
#include "kit/dataRecord.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/label.h"
#include "kit/radioButtons.h"
#include "kit/staticText.h"
#include "reports/optionWords.h"
#include "reports/seasonLeaders.h"
#include "storage/messageSink.h"
#include "storage/reportMgr.h"
#include "web/sitePublish.h"

namespace {

const char* const kNoDestination = "One or more report destinations must be selected.";
const char* const kNoFolder = "Name the folder for the web pages.";
constexpr int kMaxFolder = 80;

// The two qualifier fields below `top`, with the line that explains them.
void insertQualifiers(TDialog& d, int top) {
  d.insert(new TStaticText(TRect(3, top, 41, top + 1), "Rates qualify with, per team game:"));
  auto* plate = new TTenthsInputLine(TRect(23, top + 1, 30, top + 2), kMostQualifierTenths);
  d.insert(plate);
  d.insert(new TLabel(TRect(2, top + 1, 22, top + 2), "Plate ~a~ppearances:", plate));
  auto* innings = new TTenthsInputLine(TRect(23, top + 2, 30, top + 3), kMostQualifierTenths);
  d.insert(innings);
  d.insert(new TLabel(TRect(2, top + 2, 22, top + 3), "~I~nnings pitched:", innings));
}

// Runs `dialog` with `record` until it is cancelled or `decide` gives the
// command that ends it for what was chosen (nothing: the dialog runs again
// with it).
template <typename Decide>
std::uint16_t runUntilDecided(TDeskTop& desktop, TDialog& dialog, TDataRecord record, Decide decide) {
  for (;;) {
    dialog.setRecord(record);
    if (desktop.execView(&dialog) != cmOK) return cmCancel;
    record = dialog.record();
    if (std::optional<std::uint16_t> command = decide(record)) return *command;
  }
}

using decision = std::optional<std::uint16_t>;

}  // namespace

TDialog* makeLeadersOptionsDialog() {
  auto* d = new TDialog(TRect(12, 3, 62, 19), "Season Leaders Options");
  d->helpCtx = hcLeadersOptions;
  auto* destinations = new TCheckBoxes(TRect(2, 3, 20, 6), {"~S~creen", "~P~rinter", "~F~ile..."});
  d->insert(destinations);
  d->insert(new TLabel(TRect(2, 2, 16, 3), "Destination:", destinations));
  auto* games = new TRadioButtons(TRect(24, 3, 46, 8),
                                  {"~A~ll", "~C~onference", "~N~onconference", "~T~ournament", "~S~elect..."});
  d->insert(games);
  d->insert(new TLabel(TRect(24, 2, 32, 3), "Games:", games));
  insertQualifiers(*d, 9);
  d->insert(new TButton(TRect(12, 13, 22, 15), "~O~K", cmOK, bfNormal));
  d->insert(new TButton(TRect(28, 13, 38, 15), "~C~ancel", cmCancel, bfNormal));
  destinations->select();
  return d;
}

TDialog* makeWebPagesDialog() {
  auto* d = new TDialog(TRect(14, 4, 66, 16), "Season Web Pages");
  d->helpCtx = hcWebPagesDialog;
  auto* folder = new TInputLine(TRect(12, 2, 49, 3), kMaxFolder);
  d->insert(folder);
  d->insert(new TLabel(TRect(2, 2, 11, 3), "~F~older:", folder));
  insertQualifiers(*d, 4);
  d->insert(new TButton(TRect(12, 9, 22, 11), "~O~K", cmOK, bfDefault));
  d->insert(new TButton(TRect(28, 9, 38, 11), "~C~ancel", cmCancel, bfNormal));
  folder->select();
  return d;
}

std::uint16_t getLeadersRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages) {
  leadersReport saved = settings.getLeadersRpt();
  TDataRecord record;
  std::uint16_t destinations = 0;
  for (std::size_t i = 0; i < 3; ++i)
    if (saved[i] != 0) destinations |= static_cast<std::uint16_t>(1u << i);
  record.addWord(destinations);
  const std::uint16_t games = saved[leadersWord::games];
  record.addWord(games <= selectedGames ? games : std::uint16_t{allGames});
  record.addWord(saved[leadersWord::plateAppearances]);
  record.addWord(saved[leadersWord::innings]);
  std::unique_ptr<TDialog> dialog(makeLeadersOptionsDialog());
  return runUntilDecided(desktop, *dialog, record, [&](const TDataRecord& chosen) -> decision {
    if ((chosen.word(0) & 7) == 0) {
      messages.show(kNoDestination, MessageKind::information, mbOK);
      return std::nullopt;
    }
    leadersReport words = saved;
    for (std::size_t i = 0; i < 3; ++i) words[i] = (chosen.word(0) >> i) & 1;
    words[leadersWord::games] = chosen.word(1);
    words[leadersWord::plateAppearances] = chosen.word(2);
    words[leadersWord::innings] = chosen.word(3);
    (void)settings.setLeadersRpt(words);  // a failed save has said so itself; the report runs all the same
    return cmOK;
  });
}

std::uint16_t getWebPagesSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages,
                              const std::string& teamName, std::string& folder) {
  const leadersReport saved = settings.getLeadersRpt();
  TDataRecord record;
  record.addText(folder);
  record.addWord(saved[leadersWord::plateAppearances]);
  record.addWord(saved[leadersWord::innings]);
  std::unique_ptr<TDialog> dialog(makeWebPagesDialog());
  return runUntilDecided(desktop, *dialog, record, [&](const TDataRecord& chosen) -> decision {
    folder = chosen.text(0);
    if (folder.empty()) {
      messages.show(kNoFolder, MessageKind::information, mbOK);
      return std::nullopt;
    }
    const siteFolder state = examineSiteFolder(folder, teamName);
    if (state == siteFolder::earlierSite) {
      const unsigned answer =
          messages.show("The folder \"" + folder + "\" holds this team's earlier web pages.  Replace them?",
                        MessageKind::warning, mbYesNoCancel);
      if (answer == answerNo) return std::nullopt;
      if (answer != answerYes) return cmCancel;
    } else if (state != siteFolder::absent && state != siteFolder::empty) {
      messages.show(refusalText(state, folder), MessageKind::error, mbOK);
      return std::nullopt;
    }
    leadersReport words = saved;
    words[leadersWord::plateAppearances] = chosen.word(1);
    words[leadersWord::innings] = chosen.word(2);
    (void)settings.setLeadersRpt(words);
    return cmOK;
  });
}
