#pragma once
// The steps of a change journal (changeJournal.h) made on disk and taken
// back, file by file, in the journal's directory. Every file call goes
// through currentFileOps(); a data file is never written through a symbolic
// link.

#include <cstddef>
#include <string>
#include <vector>

#include "storage/changeJournal.h"

// |name| in |directory| ("" is the root directory).
std::string pathIn(const std::string& directory, const std::string& name);

enum class stepResult {
  done,
  failed,            // the file could not be written or moved; it is as it was
  changedElsewhere,  // it no longer held the step's before image; it was left as it is
  isLink,            // it is a symbolic link; it was left as it is
};

// Makes |step| of the journal |journalName| in |directory|: a rewrite puts
// the after image in place if the file still holds the before image (safely,
// safeRewrite.h); a removal moves the file aside (asideName), where it waits
// until the change is done (dropAsides) or is taken back.
stepResult applyStep(const std::string& directory, const std::string& journalName, const journalStep& step);

struct undoOutcome {
  // False when a file could not be read or written: the journal must stay,
  // so that the undo is tried again.
  bool whole = true;
  // The files that held neither image of their step (another program has
  // changed them since): left as they are.
  std::vector<std::string> leftAsTheyAre;
};

// Takes back the first |count| steps, the last first: a file that holds its
// step's after image gets its before image back (or goes, when it did not
// exist before), a file moved aside gets its name back; a file that holds its
// before image already is left alone. Taking back steps that were never made
// changes nothing, so an undo may be repeated after any interruption.
undoOutcome undoSteps(const std::string& directory, const std::string& journalName,
                      const std::vector<journalStep>& steps, std::size_t count);

// Deletes the files the removal steps moved aside, once the change is done
// (its journal removed). A file that cannot be deleted stays hidden until
// the directory is next opened (see interruptedChanges.h).
void dropAsides(const std::string& directory, const std::string& journalName, const std::vector<journalStep>& steps);
