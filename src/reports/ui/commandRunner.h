#pragma once
// The command-runner seam for the printer: one run of an outside command that
// takes the report's bytes on its standard input. The program's runner starts
// $SCORELOFT_PRINTER (split on blanks) or `lpr` without a shell
// (printerCommand.h); tests hand in a runner that records the bytes.

#include <string_view>

class commandRunner {
 public:
  virtual ~commandRunner() = default;
  // Starts the command with a pipe to its standard input. False when it
  // cannot be started; nothing else may be called then.
  virtual bool start() = 0;
  // Sends `bytes` to the command. False once the command no longer takes them
  // (it ended early or the pipe failed); the caller stops writing then.
  virtual bool write(std::string_view bytes) = 0;
  // Closes the pipe and waits for the command. True when every byte was taken
  // and the command ended normally with status 0.
  virtual bool finish() = 0;
};
