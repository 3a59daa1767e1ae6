#pragma once
// A change that spans several files of one team, made all or nothing: a
// player added, renamed or removed (the team file and every game file), a
// team removed (its team file and every game file).
//
// The objects that hold the team's files in memory hand their saves to the
// change instead of writing them (slTmFile and gameFile take a teamChange
// for their roster changes); commit() then makes them as one:
//  1. it writes the change's journal (changeJournal.h) in the team's
//     directory, whole and flushed, before the first file is touched: a
//     journal another program holds means that program is changing the team
//     (the change waits a moment, then gives up), and one left by a program
//     that has gone is undone first (interruptedChanges.h);
//  2. it makes the steps file by file;
//  3. it removes the journal, last.
// A step that fails (a full disk at the 5th of 24 game files, a file another
// program changed meanwhile) puts every file already changed back as it was
// and shows one message, that of the file that failed. A program stopped at
// any moment leaves its journal, and whoever opens the directory next puts
// every file back: the team's files hold either the whole change or none of
// it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "storage/changeJournal.h"
#include "storage/messageSink.h"
#include "storage/storeResult.h"

class fileBaseline;

class teamChange {
 public:
  // What the user is told when a step of a file fails.
  struct texts {
    const char* failed;            // the file could not be written or removed
    const char* changedElsewhere;  // another program changed it meanwhile
    MessageKind kind = MessageKind::error;
  };

  // A change of the files of the team |teamFileName| (SLTM001.SLT) in
  // |directory| ("" is the root directory); |description| says what it is in
  // the user's words (Edit Player "Smith, John" of "Blue Sox"), for the
  // notice of a change that had to be undone later.
  teamChange(std::string directory, std::string teamFileName, std::string description);
  teamChange(const teamChange&) = delete;
  teamChange& operator=(const teamChange&) = delete;

  // The file |path|, which holds what |before| remembers, is to hold |after|.
  // A second rewrite of the same file keeps its first before image. A path
  // outside the team's directory, or whose before image is not known, makes
  // the change fail at commit.
  void rewrite(const std::string& path, const fileBaseline& before, std::string after, const texts& told);
  // The file |path| is to go.
  void remove(const std::string& path, const texts& told);

  // Undoes a change of this team that a program which has gone left half
  // made (its journal), telling the user (interruptedChanges.h); called
  // before the files the change is built from are read.
  void settleEarlierChange() const;

  // What the change gives |path| to hold; null when it does not rewrite it.
  const std::string* afterOf(const std::string& path) const;

  // Makes the change (above): ok when every file holds it; failed after one
  // message, every file as it was (or, when even that could not be done, as
  // the next opener of the directory will put it back).
  StoreResult commit();

 private:
  // The index of the step of |path|'s file, or nullopt.
  std::optional<std::size_t> stepOf(const std::string& name) const;
  bool inDirectory(const std::string& path, std::string& name) const;

  std::string directory;
  std::string teamFileName;
  changeJournal journal;
  std::vector<texts> told;  // beside journal.steps
  bool malformed = false;
};
