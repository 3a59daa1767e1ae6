#pragma once
// The printer the program uses: an outside command that takes the report on
// its standard input. It is $SCORELOFT_PRINTER split on blanks (no shell ever
// sees it, so quotes and $ are plain characters), or `lpr` when that is unset
// or blank.

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "reports/ui/commandRunner.h"

// The words of a printer setting: `setting` split on blanks and tabs; {"lpr"}
// when it is null or holds no word.
std::vector<std::string> printerWords(const char* setting);

// Runs `words` (the first is the program, looked up on PATH) with a pipe to
// its standard input; its standard output and error go to /dev/null so that
// nothing it says lands on the screen. SIGPIPE is ignored while bytes are
// written, so a command that ends early is a failed write, not the end of
// the program. A command that takes no byte, or does not end, for `patience`
// is stopped (SIGTERM, then SIGKILL) and counts as a failure, so a stuck
// printer never hangs the program.
class printerCommand : public commandRunner {
 public:
  static constexpr std::chrono::milliseconds kPatience{30000};

  explicit printerCommand(std::vector<std::string> words, std::chrono::milliseconds patience = kPatience);
  ~printerCommand() override;
  printerCommand(const printerCommand&) = delete;
  printerCommand& operator=(const printerCommand&) = delete;

  bool start() override;
  bool write(std::string_view bytes) override;
  bool finish() override;

 private:
  // Waits up to `patience_` for the child to end; stops it when it does not.
  bool waitForChild();

  std::vector<std::string> words_;
  std::chrono::milliseconds patience_;
  pid_t child_ = -1;
  int pipe_ = -1;
  bool failed_ = false;
};

// The printer of the program's environment ($SCORELOFT_PRINTER, else lpr).
std::unique_ptr<commandRunner> systemPrinter();
