/*
 * Saves the earlier SIGPIPE handling on construction and restores it on destruction, so instances
 * must nest.
 */
#include "reports/ui/sigpipeIgnored.h"

sigpipeIgnored::sigpipeIgnored() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, &previous_);
}

sigpipeIgnored::~sigpipeIgnored() { ::sigaction(SIGPIPE, &previous_, nullptr); }
