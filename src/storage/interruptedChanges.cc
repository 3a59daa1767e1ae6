/*
 * Rolls back changes whose journal outlived the program that wrote them. Each journal found by
 * name is first taken over under its lock, then its steps are undone, and only then is the journal
 * removed, so that an undo that fails can be tried again from the same journal. The hidden files
 * set aside by removal steps go last, because undoing may still need them while their journal
 * exists. Each journal taken over yields one notice for the user.
 */
#include "storage/interruptedChanges.h"

#include <dirent.h>
#include <sys/stat.h>

#include "records/proseList.h"
#include "storage/changeJournal.h"
#include "storage/directoryScan.h"
#include "storage/fileOps.h"
#include "storage/journalFile.h"
#include "storage/journalSteps.h"
#include "storage/safeRewrite.h"

namespace {

constexpr const char* kDamagedSuffix = ".damaged";

std::string stoppedIn(const changeJournal& journal) {
  return "ScoreLoft was stopped in the middle of a change (" + journal.description + ").";
}

// Deletes what changes that were done left aside: the hidden files of
// removal steps (asideName) whose journal is gone.
void dropLeftAsides(const std::string& directory) {
  DIR* dir = ::opendir(directory.empty() ? "/" : directory.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> orphans;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    // ".SLTM001.SLJ.T001G003.SLG": the journal's name follows the dot.
    const std::string journalName = name.size() > 13 ? name.substr(1, 11) : std::string();
    // In the example, characters 1 to 11 are "SLTM001.SLJ" and character 12 is the second dot; a
    // size above 13 leaves at least one character for the file's own name.
    if (journalName.empty() || !matchesPattern(journalName, journalPattern) || name.compare(12, 1, ".") != 0) continue;
    struct ::stat info {};
    // Only a journal known to be absent makes an orphan; after any other stat error the file
    // stays.
    if (currentFileOps().stat(pathIn(directory, journalName), &info) != 0 && errno == ENOENT) orphans.push_back(name);
  }
  ::closedir(dir);
  // Deleted after the walk, so the directory does not change under readdir.
  for (const std::string& name : orphans) currentFileOps().unlink(pathIn(directory, name));
}

}  // namespace

std::string undoInterruptedChange(heldJournal& held) {
  const std::string path = held.path();
  const std::string directory = directoryOf(path);
  const std::string journalName = fileNameOf(path);
  std::string bytes;
  changeJournal journal;
  if (!held.read(bytes) || !readJournal(bytes, teamFileNameOfJournal(journalName), journal)) {
    // Not a journal this program wrote whole: nothing in it can be trusted,
    // so no file is touched. It is kept under another name, where it is no
    // longer in the way of the team's changes.
    const bool kept = currentFileOps().rename(path, path + kDamagedSuffix) == 0;
    // The lock is held until the rename has been tried.
    held.release();
    if (!kept)
      return "The change journal " + journalName +
             " is damaged and could not be read.  The team's files were left "
             "as they are.";
    return "The change journal " + journalName +
           " is damaged and could not be read.  The team's files were left as "
           "they are, and the journal was kept as " +
           journalName + kDamagedSuffix + ".";
  }
  const undoOutcome undone = undoSteps(directory, journalName, journal.steps, journal.steps.size());
  // An incomplete undo skips remove(), so the journal keeps its name for the next attempt.
  if (!undone.whole || !held.remove()) {
    held.release();
    return stoppedIn(journal) +
           "  Not every file it had changed could be put back yet.  Check the disk: they will be put back the next "
           "time this directory is opened.";
  }
  dropAsides(directory, journalName, journal.steps);
  // These files do not hold the journal back: it is already gone here.
  if (!undone.leftAsTheyAre.empty())
    return stoppedIn(journal) + "  Every file it had changed has been put back as it was, except " +
           proseList(undone.leftAsTheyAre) + ", which another program has changed since.";
  return stoppedIn(journal) + "  Every file it had changed has been put back as it was.";
}

std::vector<std::string> undoInterruptedChanges(const std::string& directory) {
  std::vector<std::string> notices;
  for (const std::string& name : scanDirectoryNames(directory, journalPattern)) {
    heldJournal held;
    // A journal that is busy, gone or cannot be opened is passed over without a notice.
    if (held.takeOver(pathIn(directory, name)) == heldJournal::outcome::held)
      notices.push_back(undoInterruptedChange(held));
  }
  dropLeftAsides(directory);
  return notices;
}
