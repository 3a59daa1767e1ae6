#pragma once
// The storage message seam shown in the kit's message boxes: each message
// opens a modal box of its kind with its buttons, and the pressed button is
// the answer.

#include <string>

#include "storage/messageSink.h"

class messageBoxSink : public MessageSink {
 public:
  unsigned show(const std::string& text, MessageKind kind, unsigned buttons) override;
};
