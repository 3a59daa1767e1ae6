#pragma once
// The command-runner seam for the printer: one run of an outside command that
// takes the report's bytes on its standard input. The program's runner starts
// $SCORELOFT_PRINTER (split on blanks) or `lpr` without a shell
// (printerCommand.h); tests hand in a runner that records the bytes.

#include <functional>
#include <string>
#include <string_view>

// How a run of the command ended.
enum class runEnd {
  done,       // it took every byte and ended with status 0
  failed,     // it could not start, took fewer bytes than it was given, or ended with a failure
  cancelled,  // the user gave up on it while it was waited for; it was stopped
  stuck,      // it took no byte and did not end for too long; it was stopped
};

class commandRunner {
 public:
  // Asked again and again (about every 50 ms) while the runner waits on the
  // command; false gives up on it. An empty one waits without asking.
  using stillWanted = std::function<bool()>;

  virtual ~commandRunner() = default;
  // Starts the command with a pipe to its standard input; `keepWaiting` is
  // asked while write and finish wait. False when it cannot be started
  // (complaint() may say why); nothing else may be called then.
  virtual bool start(const stillWanted& keepWaiting) = 0;
  // Sends `bytes` to the command. False once the command no longer takes them
  // (it ended early, the pipe failed, it was given up on); the caller stops
  // writing then.
  virtual bool write(std::string_view bytes) = 0;
  // Closes the pipe and waits for the command to end; says how it went.
  [[nodiscard]] virtual runEnd finish() = 0;
  // The first line the command wrote to its standard error in its last run,
  // or why it could not start, in the program's characters ("" when there is
  // nothing to say).
  virtual std::string complaint() const = 0;
};
