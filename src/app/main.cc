// ScoreLoft: keeps the season of one baseball or softball team at a time.

#include <unistd.h>

#include <clocale>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/appState.h"
#include "app/commandLine.h"
#include "app/screenModeSetting.h"
#include "app/startupDir.h"
#include "app/statApp.h"
#include "kit/platform/terminalScreen.h"

namespace {

// The directory of the running program, where an installed help file sits.
std::string programDirectory(const char* argv0) {
  std::string path;
  std::vector<char> buf(4096);
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n > 0) path.assign(buf.data(), static_cast<size_t>(n));
  else if (argv0) path = argv0;
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return path.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Only the character set follows the user's locale: text leaves and enters
  // in UTF-8 in a UTF-8 locale, while numbers keep the C forms the files and
  // reports are written in. --help and --version need none of it.
  bool informational =
      args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "--version" || args[0] == "-V");
  if (!informational) std::setlocale(LC_CTYPE, "");
  if (std::optional<int> status = handleCommandLine(args, std::cout, std::cerr)) return *status;

  // The start-up directory first: it holds the help file and the report
  // settings whatever directory Change Dir makes current later. Without it
  // they would be looked for in the root directory.
  std::optional<std::string> startupDir = currentHelpDir();
  if (!startupDir) {
    std::cerr << "scoreloft: cannot tell the current directory.\n";
    return 1;
  }

  // The windows need a terminal to read keys from and draw on; without one
  // the program would run blind.
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::cerr << "scoreloft: the interactive program needs a terminal; scripts can use 'scoreloft report ...'.\n";
    return 1;
  }

  appState state(*startupDir, programDirectory(argc > 0 ? argv[0] : nullptr));
  {
    std::string error;
    std::unique_ptr<TTerminalScreen> screen = TTerminalScreen::open(error, requestedScreenMode());
    if (!screen) {
      std::cerr << "scoreloft: " << error << "\n";
      return 1;
    }
    StatApp app(*screen);
    app.run();
  }
  return 0;
}
