#pragma once
// The printer the program uses: an outside command that takes the report on
// its standard input. It is $SCORELOFT_PRINTER split on blanks (no shell ever
// sees it, so quotes and $ are plain characters), or `lpr` when that is unset
// or blank.

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reports/ui/commandRunner.h"

// The words of a printer setting: `setting` split on blanks and tabs; {"lpr"}
// when it is null or holds no word.
std::vector<std::string> printerWords(const char* setting);

// Runs `words` (the first is the program, looked up on PATH) in a process
// group of its own, with a pipe to its standard input; its standard output
// goes to /dev/null, and the first line of its standard error is kept for
// complaint() (the rest is read and dropped, so the command never waits on
// it). SIGPIPE is ignored while bytes are written, so a command that ends
// early is a failed write, not the end of the program.
//
// The command has taken the report only when it has read every byte: one
// that ends, even with status 0, while bytes are still in the pipe failed.
// While it is waited for (a full pipe, the bytes not yet read, its end), the
// caller's stillWanted is asked every few milliseconds. A command the user
// gives up on, or that takes no byte and does not end for `patience`, is
// stopped with its whole process group (SIGTERM, half a second later
// SIGKILL), children and all; so is one that failed. A command that did its
// work keeps whatever it left running.
class printerCommand : public commandRunner {
 public:
  static constexpr std::chrono::milliseconds kPatience{30000};

  // `utf8`: the command's messages are UTF-8 (the locale's).
  explicit printerCommand(std::vector<std::string> words, std::chrono::milliseconds patience = kPatience,
                          bool utf8 = false);
  // A command still running is stopped and waited for.
  ~printerCommand() override;
  printerCommand(const printerCommand&) = delete;
  printerCommand& operator=(const printerCommand&) = delete;

  bool start(const stillWanted& keepWaiting) override;
  bool write(std::string_view bytes) override;
  [[nodiscard]] runEnd finish() override;
  std::string complaint() const override;

 private:
  using clock = std::chrono::steady_clock;

  // Waits until the command has read every byte of the pipe, ends or is
  // given up on (ended_ says which, when it is not done).
  void waitUntilRead();
  // Waits, the pipe closed, until the command ends or is given up on.
  void waitForEnd();
  // Waits a moment (for the pipe to take bytes when `forRoom`), reading what
  // the command says meanwhile, then asks stillWanted. False when the user
  // gave up (ended_ is then cancelled).
  bool pause(bool forRoom);
  // Whether the command has ended (it is not reaped, so its process id and
  // group stay its own until reap()); endedAs_ then says how.
  bool hasEnded();
  // Whether it ended by itself with status 0.
  bool endedWell() const;
  // Reads what the command wrote to its standard error so far.
  void readErrors();
  // Stops the command's process group and waits for the command.
  void stopGroup();
  // Waits for the ended command and takes its exit status.
  void reap();
  void closePipes();

  std::vector<std::string> words_;
  std::chrono::milliseconds patience_;
  bool utf8_;
  stillWanted keepWaiting_;
  pid_t child_ = -1;  // also its process group
  std::optional<siginfo_t> endedAs_;
  bool reaped_ = false;
  int pipe_ = -1;    // its standard input
  int errors_ = -1;  // its standard error
  std::string errorLine_;
  bool errorLineDone_ = false;
  runEnd ended_ = runEnd::done;  // why writing stopped, when it did
};

// The printer of the program's environment ($SCORELOFT_PRINTER, else lpr),
// its messages read in the locale's character set.
std::unique_ptr<commandRunner> systemPrinter();
