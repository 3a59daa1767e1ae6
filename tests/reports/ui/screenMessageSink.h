#pragma once
// A message sink for tests that shows each message in the kit's message box
// on the in-memory screen (so queued keys answer it) and remembers the texts.

#include <string>
#include <vector>

#include "controls/messageBoxSink.h"

class screenMessageSink : public messageBoxSink {
 public:
  unsigned show(const std::string& text, MessageKind kind, unsigned buttons) override {
    texts.push_back(text);
    return messageBoxSink::show(text, kind, buttons);
  }
  std::vector<std::string> texts;
};
