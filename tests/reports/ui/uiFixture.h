#pragma once
// A fresh application on an 80 x 25 in-memory screen, run inside a scratch
// directory (made current for the test), with TMP unset, a recording
// printer and the report-window slot, for the report output tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "kit/application.h"
#include "kit/deskTop.h"
#include "kit/platform/memoryScreen.h"
#include "recordingRunner.h"
#include "reports/ui/reportOutput.h"
#include "storage/messageSink.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

// Sets or unsets an environment variable for the lifetime of the guard.
class scopedEnv {
 public:
  scopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~scopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }
  scopedEnv(const scopedEnv&) = delete;
  scopedEnv& operator=(const scopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct uiTest : ::testing::Test {
  TMemoryScreen screen;
  TApplication app{screen};
  ScratchDir dir;
  ScopedWorkingDir inDir{dir.path()};
  scopedEnv noTmp{"TMP", nullptr};
  RecordingMessageSink messages;
  recordingRunner printer;
  TView* reportWindow = nullptr;
  reportOutputContext context{*app.deskTop, printer, messages, "", reportWindow};

  // Rows y0..y1 (inclusive) of the screen, columns x0..x0+w-1.
  std::vector<std::string> rows(int x0, int y0, int w, int y1) const {
    std::vector<std::string> out;
    for (int y = y0; y <= y1; ++y) out.push_back(screen.text(x0, y, w));
    return out;
  }
  // Captures rows when the application reads this point of the queue.
  void snapshot(std::vector<std::string>& out, int x0, int y0, int w, int y1) {
    screen.pushCheck([this, &out, x0, y0, w, y1] { out = rows(x0, y0, w, y1); });
  }
};

// A report writer that writes `lines` lines "Line 1", "Line 2", ...
inline reportTextWriter numberedLines(int lines) {
  return [lines](std::ostream& out) {
    for (int i = 1; i <= lines; ++i) out << "Line " << i << '\n';
  };
}

// A report writer that writes `text` as it is.
inline reportTextWriter fixedText(std::string text) {
  return [text](std::ostream& out) { out << text; };
}
