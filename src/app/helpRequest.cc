#include "app/helpRequest.h"

#include <sys/stat.h>

#include <algorithm>

#include "app/appState.h"
#include "app/startupDir.h"
#include "controls/helpContexts.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/help/helpFile.h"
#include "kit/help/helpWindow.h"
#include "kit/messageBox.h"
#include "kit/program.h"
#include "storage/fileOps.h"

std::vector<std::string> helpFileCandidates(const std::string& helpDir, const std::string& programDir) {
  std::vector<std::string> paths = {helpFilePath(helpDir)};
  auto add = [&paths](const std::string& path) {
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
  };
  if (!programDir.empty()) {
    // An installed program lives in PREFIX/bin and its help in
    // PREFIX/share/scoreloft; a program run from its build tree has the help
    // file beside it.
    const std::string dir = trimHelpDir(programDir);
    const std::size_t slash = dir.rfind('/');
    if (slash != std::string::npos) add(helpFilePath(dir.substr(0, slash) + "/share/scoreloft"));
    add(helpFilePath(dir));
  }
  return paths;
}

std::optional<std::string> findHelpFile(const std::string& helpDir, const std::string& programDir) {
  // Only a regular file is a candidate: a pipe or a device of that name would
  // make the read wait or never end.
  for (const std::string& path : helpFileCandidates(helpDir, programDir)) {
    struct ::stat info {};
    if (currentFileOps().stat(path, &info) == 0 && S_ISREG(info.st_mode)) return path;
  }
  return std::nullopt;
}

namespace {

// Clears the help-in-use flag however the request ends.
struct helpInUseGuard {
  explicit helpInUseGuard(bool& f) : flag(f) { flag = true; }
  ~helpInUseGuard() { flag = false; }
  bool& flag;
};

}  // namespace

bool requestHelp(TProgram& app) {
  appState& s = appState::current();
  if (s.helpInUse) return false;
  helpInUseGuard guard(s.helpInUse);
  uint16_t context = app.getHelpCtx();
  if (context == hcNoContext) context = hcHelpIndex;
  THelpFile file;
  std::optional<std::string> path = findHelpFile(s.helpDir, s.programDir);
  bool opened = false;
  std::string bytes;
  // Read through the file seam: a regular file of bounded size, never a pipe
  // or device, and a failed read is a missing help file rather than an abort.
  if (path && readWholeFile(*path, THelpFile::kMaxSize, bytes)) opened = file.load(std::move(bytes));
  if (!opened) {
    messageBox("Could not open help file", mfError | mfOKButton);
    return false;
  }
  auto* window = new THelpWindow(std::move(file), context);
  // The window goes in front of everything, an open menu box included, over
  // the desktop's area: wide enough for the widest line of a topic inside
  // the frame, centred; on a small screen the whole desktop. It keeps to
  // that rule when the terminal changes size.
  TRect area = app.deskTop ? app.deskTop->getBounds() : app.getExtent();
  window->locate(THelpWindow::placement(area));
  app.execView(window);
  delete window;
  return true;
}
