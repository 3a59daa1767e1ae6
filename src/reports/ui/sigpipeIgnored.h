#pragma once
// While a sigpipeIgnored lives, SIGPIPE is ignored: a write to a pipe whose
// reader has gone fails with EPIPE instead of ending the program (whose
// terminal screen treats SIGPIPE as fatal). The handling before is put back
// when it goes.

#include <signal.h>

class sigpipeIgnored {
 public:
  sigpipeIgnored();
  ~sigpipeIgnored();
  sigpipeIgnored(const sigpipeIgnored&) = delete;
  sigpipeIgnored& operator=(const sigpipeIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};
