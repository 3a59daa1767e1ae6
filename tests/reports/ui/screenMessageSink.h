#pragma once
// A message sink for tests that shows each message in the kit's message box
// on the in-memory screen (so queued keys answer it) and remembers the texts.

#include <string>
#include <vector>

#include "kit/commands.h"
#include "kit/messageBox.h"
#include "storage/messageSink.h"

class screenMessageSink : public MessageSink {
 public:
  unsigned show(const std::string& text, MessageKind kind, unsigned buttons) override {
    texts.push_back(text);
    uint16_t options = kind == MessageKind::error     ? mfError
                       : kind == MessageKind::warning ? mfWarning
                                                      : mfInformation;
    if (buttons & mbYes) options |= mfYesButton;
    if (buttons & mbNo) options |= mfNoButton;
    if (buttons & mbOK) options |= mfOKButton;
    if (buttons & mbCancel) options |= mfCancelButton;
    switch (messageBox(text, options)) {
      case cmOK: return answerOK;
      case cmYes: return answerYes;
      case cmNo: return answerNo;
      default: return answerCancel;
    }
  }
  std::vector<std::string> texts;
};
