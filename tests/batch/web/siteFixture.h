#pragma once
// Seasons written into a scratch directory and their web sites made by
// the command-line form, for the web tests: the sample season of make demo,
// the real season of the Dodgers' game log, or a small team of the test's
// own. The season's directory is the current one while the fixture lives.

#include <map>
#include <string>
#include <vector>

#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

struct writtenSite {
  int status = -1;
  std::string out, err;
  std::string folder;
  // Each file of the folder by name, as written.
  std::map<std::string, std::string> files;
};

// Runs `scoreloft web --team TEAM --out FOLDER` with `more` arguments in
// the current directory, and reads back the folder's files.
writtenSite writeSite(const std::string& team, const std::string& folder, const std::vector<std::string>& more = {});

class seasonDirectory {
 public:
  // "sample" or "real".
  explicit seasonDirectory(const std::string& which);
  const std::string& path() const { return dir_.path(); }
  const std::string& teamName() const { return team_; }
  std::vector<std::string> names() const { return dir_.names(); }

  // Runs `scoreloft web --team TEAM --out FOLDER` with `more` arguments.
  writtenSite web(const std::string& folder, const std::vector<std::string>& more = {});
  // Runs `scoreloft report ...` or `scoreloft export ...` (the words after
  // the program's name) and gives what it wrote on standard output.
  std::string run(const std::vector<std::string>& words);

 private:
  ScratchDir dir_{"sl-web"};
  ScopedWorkingDir here_{dir_.path()};
  RecordingMessageSink messages_;
  std::string team_;
};

// The text of every cell (<td> or <th>) of each row of the tables in
// `html` whose class is `tableClass`, tags taken out and the character
// references turned back, row by row.
std::vector<std::vector<std::string>> tableRows(const std::string& html, const std::string& tableClass);
