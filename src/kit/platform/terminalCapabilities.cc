#include "kit/platform/terminalCapabilities.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncurses.h>
#include <term.h>

const char* terminalCapability(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  return (s == reinterpret_cast<const char*>(-1)) ? nullptr : s;
}

namespace {

// Whether the terminal description `name` is installed, in the places
// ncurses looks for it. ncurses says the same of a name it cannot find and
// of a description too poor for a screen program (a printer, a glass tty).
bool terminalDescribed(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name[0] == '.') return false;
  std::vector<std::string> dirs;
  if (const char* t = std::getenv("TERMINFO")) dirs.emplace_back(t);
  if (const char* h = std::getenv("HOME")) dirs.push_back(std::string(h) + "/.terminfo");
  if (const char* list = std::getenv("TERMINFO_DIRS")) {
    std::string all = list;
    for (size_t start = 0, end; start <= all.size(); start = end + 1) {
      end = std::min(all.find(':', start), all.size());
      if (end > start) dirs.push_back(all.substr(start, end - start));
    }
  }
  for (const char* d : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/usr/lib/terminfo"})
    dirs.emplace_back(d);
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(name[0]));
  for (const std::string& d : dirs) {
    for (const std::string& sub : {std::string(1, name[0]), std::string(hex)}) {
      std::string path = d;
      path.append("/").append(sub).append("/").append(name);
      if (access(path.c_str(), R_OK) == 0) return true;
    }
  }
  return false;
}

}  // namespace

bool terminalMovesCursor() {
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
    const char* term = std::getenv("TERM");
    return !terminalDescribed(term ? term : "");
  }
  bool moves = terminalCapability("cup") != nullptr;
  del_curterm(cur_term);
  return moves;
}

std::string shownTerm() {
  const char* term = std::getenv("TERM");
  std::string shown;
  for (const char* c = term ? term : ""; *c && shown.size() < 40; ++c) shown += (*c >= 0x20 && *c < 0x7F) ? *c : '?';
  return shown;
}
