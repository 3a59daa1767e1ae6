#pragma once
// What every batch command of the command line starts from: the team named
// on the command line, opened from the current directory with its game
// directory and the saved report settings, and a message sink that writes
// storage messages to the error stream.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "records/textEncoding.h"
#include "reports/gameFigures.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/interruptedChanges.h"
#include "storage/messageSink.h"
#include "storage/reportMgr.h"
#include "storage/slTmFile.h"
#include "storage/teamFileMgr.h"

// Storage messages of a batch run go to the error stream; a question is
// answered with its most cautious button, as nobody is there to answer.
class streamMessageSink : public MessageSink {
 public:
  explicit streamMessageSink(std::ostream& errors) : err(errors) {}
  unsigned show(const std::string& text, MessageKind kind, unsigned buttons) override;
  // "T001G003.SLG: text": the file's name without its directory.
  unsigned showAbout(const std::string& path, const std::string& text, MessageKind kind, unsigned buttons) override;
  // Whether an error was shown.
  bool failed = false;

 private:
  std::ostream& err;
};

struct batchTeam {
  // What a change cut short left in the current directory, put right before
  // the members below read anything of it (interruptedChanges.h); open()
  // tells it on the error stream.
  std::vector<std::string> settled = undoInterruptedChanges(".");

  // Opens the team called `name` in the current directory. True once it is
  // open; false after writing why not to `err` (no such team, or the storage
  // message). What was put right in the directory is told first.
  // With `utf8` set, `name` is read as UTF-8 (the files hold Latin-1) and
  // the team names it lists are written as UTF-8. The game directory's scan
  // reads what `scan` says of each game file.
  [[nodiscard]] bool open(const std::string& name, std::ostream& err, gameScan scan = gameScan::whole);
  // The same without the game directory: `games` stays null, and no game
  // file is read.
  [[nodiscard]] bool openTeamOnly(const std::string& name, std::ostream& err);
  // Makes `games` for the open team, its scan reading what `scan` says.
  void openGames(gameScan scan);

  bool utf8 = localeIsUtf8();
  reportMgr settings;
  slTmFile team;
  teamFileMgr teams{team};
  std::unique_ptr<gameFile> currentGame;
  std::unique_ptr<gameFileMgr> games;  // set by open
};

// Opens the team called `name` and reads the figures of every game in
// schedule order, with the storage messages on `err`. False when the team
// or a game file could not be read (the reason is on `err`).
bool openTeamSeason(batchTeam& opened, const std::string& name, std::ostream& err, std::vector<gameFigures>& season);
