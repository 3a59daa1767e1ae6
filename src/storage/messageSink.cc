#include "storage/messageSink.h"

namespace {

class SilentMessageSink : public MessageSink {
 public:
  unsigned show(const std::string&, MessageKind, unsigned buttons) override { return mostCautiousAnswer(buttons); }
};

SilentMessageSink silentSink;
MessageSink* installed = &silentSink;

}  // namespace

unsigned mostCautiousAnswer(unsigned buttons) {
  if (buttons & mbCancel) return answerCancel;
  if (buttons & mbNo) return answerNo;
  return answerOK;
}

MessageSink& currentMessageSink() { return *installed; }

MessageSink* setMessageSink(MessageSink* sink) {
  MessageSink* previous = installed;
  installed = sink ? sink : &silentSink;
  return previous;
}

unsigned showMessage(const std::string& text, MessageKind kind, unsigned buttons) {
  return installed->show(text, kind, buttons);
}

unsigned showFileMessage(const std::string& path, const std::string& text, MessageKind kind, unsigned buttons) {
  return installed->showAbout(path, text, kind, buttons);
}

ScopedMessageSink::ScopedMessageSink(MessageSink& sink) : previous_(setMessageSink(&sink)) {}

ScopedMessageSink::~ScopedMessageSink() { setMessageSink(previous_); }
