#include "storage/teamChange.h"

#include "storage/fileBaseline.h"
#include "storage/interruptedChanges.h"
#include "storage/journalFile.h"
#include "storage/journalSteps.h"
#include "storage/rewriteOrReport.h"
#include "storage/safeRewrite.h"

namespace {

const char* const kBusy =
    "Another program is changing the files of this team.  Wait until it is done and make the change again.";
const char* const kNotPutBack =
    "The change could not be made, and not every file it had changed could be put back yet.  Check the disk: "
    "they will be put back the next time this directory is opened.";

}  // namespace

teamChange::teamChange(std::string teamDirectory, std::string fileName, std::string description)
    : directory(std::move(teamDirectory)), teamFileName(std::move(fileName)) {
  journal.description = std::move(description);
}

bool teamChange::inDirectory(const std::string& path, std::string& name) const {
  name = fileNameOf(path);
  return path == pathIn(directory, name) && isTeamDataFile(name, teamFileName);
}

std::optional<std::size_t> teamChange::stepOf(const std::string& name) const {
  for (std::size_t i = 0; i < journal.steps.size(); ++i)
    if (journal.steps[i].name == name) return i;
  return std::nullopt;
}

void teamChange::rewrite(const std::string& path, const fileBaseline& before, std::string after, const texts& text) {
  std::string name;
  if (!inDirectory(path, name) || !before.known()) {
    malformed = true;
    return;
  }
  if (std::optional<std::size_t> at = stepOf(name)) {
    journal.steps[*at].after = std::move(after);
    return;
  }
  journalStep step;
  step.name = name;
  if (std::optional<std::string_view> held = before.remembered()) step.before = std::string(*held);
  step.after = std::move(after);
  journal.steps.push_back(std::move(step));
  told.push_back(text);
}

void teamChange::remove(const std::string& path, const texts& text) {
  std::string name;
  if (!inDirectory(path, name) || stepOf(name)) {
    malformed = true;
    return;
  }
  journalStep step;
  step.what = journalStep::kind::remove;
  step.name = name;
  journal.steps.push_back(std::move(step));
  told.push_back(text);
}

void teamChange::settleEarlierChange() const {
  heldJournal held;
  if (held.takeOver(pathIn(directory, journalNameOf(teamFileName))) == heldJournal::outcome::held)
    showMessage(undoInterruptedChange(held), MessageKind::information, mbOK);
}

const std::string* teamChange::afterOf(const std::string& path) const {
  std::string name;
  if (!inDirectory(path, name)) return nullptr;
  std::optional<std::size_t> at = stepOf(name);
  if (!at || journal.steps[*at].what != journalStep::kind::rewrite) return nullptr;
  return &journal.steps[*at].after;
}

StoreResult teamChange::commit() {
  if (journal.steps.empty() && !malformed) return StoreResult::ok;
  const texts first = told.empty() ? texts{kNotPutBack, kNotPutBack} : told.front();
  if (malformed) {
    showMessage(first.failed, first.kind, mbOK);
    return StoreResult::failed;
  }
  const std::string journalName = journalNameOf(teamFileName);
  const std::string bytes = journalText(journal);
  heldJournal held;
  // A journal left in the way by a program that has gone is undone first;
  // one that cannot be undone keeps the team's files as they are.
  for (int round = 0; round < 2 && !held.holds(); ++round) {
    switch (held.create(pathIn(directory, journalName), bytes)) {
      case heldJournal::created::held: break;
      case heldJournal::created::taken: showMessage(undoInterruptedChange(held), MessageKind::information, mbOK); break;
      case heldJournal::created::busy: showMessage(kBusy, MessageKind::information, mbOK); return StoreResult::failed;
      case heldJournal::created::failed: showMessage(first.failed, first.kind, mbOK); return StoreResult::failed;
    }
  }
  if (!held.holds()) {
    showMessage(first.failed, first.kind, mbOK);
    return StoreResult::failed;
  }

  for (std::size_t i = 0; i < journal.steps.size(); ++i) {
    const stepResult result = applyStep(directory, journalName, journal.steps[i]);
    if (result == stepResult::done) continue;
    const undoOutcome undone = undoSteps(directory, journalName, journal.steps, i + 1);
    if (!undone.whole || !held.remove()) {
      held.release();  // for the next opener of the directory to finish the undo
      showMessage(kNotPutBack, MessageKind::error, mbOK);
      return StoreResult::failed;
    }
    const std::string path = pathIn(directory, journal.steps[i].name);
    switch (result) {
      case stepResult::changedElsewhere: showMessage(told[i].changedElsewhere, told[i].kind, mbOK); break;
      case stepResult::isLink: showMessage(linkRefusedText(path), MessageKind::error, mbOK); break;
      case stepResult::failed:
      case stepResult::done: showFileMessage(path, told[i].failed, told[i].kind, mbOK); break;
    }
    return StoreResult::failed;
  }

  if (!held.remove()) {
    // A journal left in place would undo the change at the next opening of
    // the directory: the change is taken back now instead.
    const undoOutcome undone = undoSteps(directory, journalName, journal.steps, journal.steps.size());
    const bool back = undone.whole && held.remove();
    held.release();
    showMessage(back ? first.failed : kNotPutBack, back ? first.kind : MessageKind::error, mbOK);
    return StoreResult::failed;
  }
  dropAsides(directory, journalName, journal.steps);
  return StoreResult::ok;
}
