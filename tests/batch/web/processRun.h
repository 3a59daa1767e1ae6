#pragma once
// Runs an outside program for the web tests (the browser, the HTML5
// parser): its exit status and both outputs, killed after a deadline so
// that no test can hang on it; and where a program is on the PATH.

#include <string>
#include <vector>

struct processResult {
  int status = -1;  // the exit status; -1 when it could not start, -2 when it was killed at the deadline
  std::string out, err;
};

processResult runProcess(const std::vector<std::string>& argv, int timeoutSeconds);

// The full path of `name` on the PATH, or empty.
std::string findProgram(const std::string& name);

// Headless chromium (Debian's "chromium"), or empty when it is not installed.
std::string chromiumPath();
// The browser's arguments for a page: headless, nothing from the net, a
// fresh profile in `profile`, --no-sandbox only when running as root.
std::vector<std::string> chromiumArgs(const std::string& profile);
