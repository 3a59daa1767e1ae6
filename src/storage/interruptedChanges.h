#pragma once
// What a program stopped in the middle of a change across a team's files
// (teamChange.h) left behind, put right by whoever opens the directory next:
// the program at start, Change Dir, every command-line form, and a change
// that finds the journal in its way. It runs before anything of the
// directory is read.

#include <string>
#include <vector>

class heldJournal;

// Undoes every change in |directory| whose journal was left by a program
// that has gone (a journal another program holds is that program's): every
// file it had changed gets back what it held before, and the journal goes.
// Removes what finished changes left aside. Returns one notice for the user
// per change found, to be said once:
//   "ScoreLoft was stopped in the middle of a change (Edit Player "Smith,
//   John" of "Blue Sox").  Every file it had changed has been put back as it
//   was."
// with the files that could not be put back named, and the journal kept for
// the next time when a file could not be read or written.
std::vector<std::string> undoInterruptedChanges(const std::string& directory);

// Undoes the change of the journal |held| holds (left by a program that has
// gone) and removes the journal; the notice for the user, as above.
std::string undoInterruptedChange(heldJournal& held);
