#pragma once
// What every batch command of the command line starts from: the team named
// on the command line, opened from the current directory with its game
// directory and the saved report settings, and a message sink that writes
// storage messages to the error stream.

#include <iosfwd>
#include <memory>
#include <optional>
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

// Storage messages of a batch run go to the error stream, each a
// diagnostic line; a question is answered with its most cautious button, as
// nobody is there to answer.
class streamMessageSink : public MessageSink {
 public:
  explicit streamMessageSink(std::ostream& errorStream) : err(errorStream) {}
  unsigned show(const std::string& text, MessageKind kind, unsigned buttons) override;
  // "scoreloft: T001G003.SLG: text": the file's name without its directory.
  unsigned showAbout(const std::string& path, const std::string& text, MessageKind kind, unsigned buttons) override;
  // Whether an error was shown, and how many.
  bool failed = false;
  int errorCount = 0;

 private:
  std::ostream& err;
};

// How opening the team of a batch run went.
enum class teamOpening {
  opened,
  refused,  // no such team, or a file that cannot be read (the reason is on the error stream)
  unnamed,  // no name was given and the directory holds several teams (the caller says so)
};

struct batchTeam {
  // What a change cut short left in the current directory, put right before
  // the members below read anything of it (interruptedChanges.h); opening
  // the team tells it on the error stream.
  std::vector<std::string> settled = undoInterruptedChanges(".");

  // Opens the team `name` names in the current directory: the team of that
  // name, else the only one whose name differs from it in case alone (the
  // argument is read as argumentFromOutside reads it). Without a name, the
  // directory's only team. Says on `err` why a team could not be opened,
  // naming the teams there (written as UTF-8 when `utf8` is set); for
  // `unnamed` it writes nothing. The game directory's scan reads what
  // `scan` says of each game file.
  [[nodiscard]] teamOpening openNamed(const std::optional<std::string>& name, std::ostream& err,
                                      gameScan scan = gameScan::whole);
  // The same without the game directory: `games` stays null, and no game
  // file is read.
  [[nodiscard]] teamOpening openTeamOnly(const std::optional<std::string>& name, std::ostream& err);
  // Makes `games` for the open team, its scan reading what `scan` says.
  void openGames(gameScan scan);
  // The sentence for `unnamed`: asks for --team, naming the teams here.
  std::string nameTheTeam();

  bool utf8 = localeIsUtf8();
  reportMgr settings;
  slTmFile team;
  teamFileMgr teams{team};
  std::unique_ptr<gameFile> currentGame;
  std::unique_ptr<gameFileMgr> games;  // set by openNamed and openGames
};

// Opens the team `name` names (see batchTeam::openNamed) and reads the
// figures of every game in schedule order, with the storage messages on
// `err`. Refused when the team or a game file could not be read (the reason
// is on `err`).
[[nodiscard]] teamOpening openTeamSeason(batchTeam& opened, const std::optional<std::string>& name, std::ostream& err,
                                         std::vector<gameFigures>& season);
