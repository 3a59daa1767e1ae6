/*
 * Stands in for the user who would answer a message: what is shown goes into a list, and the reply
 * comes from a queue filled beforehand. showAbout notes the file and then passes through show, so
 * both share one record and one queue.
 */
#include "support/recordingMessageSink.h"

#include <ostream>

unsigned RecordingMessageSink::show(const std::string& text, MessageKind kind, unsigned buttons) {
  messages_.push_back({text, kind, buttons});
  // Answers are not compared with |buttons|, so a script can give one that the message did not
  // offer.
  if (answers_.empty()) return answerOK;
  unsigned answer = answers_.front();
  answers_.pop_front();
  return answer;
}

unsigned RecordingMessageSink::showAbout(const std::string& path, const std::string& text, MessageKind kind,
                                         unsigned buttons) {
  files_.push_back(path);
  return show(text, kind, buttons);
}

std::vector<std::string> RecordingMessageSink::texts() const {
  std::vector<std::string> out;
  out.reserve(messages_.size());
  for (const Message& m : messages_) out.push_back(m.text);
  return out;
}

const char* messageKindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::error: return "error";
    case MessageKind::warning: return "warning";
    case MessageKind::information: return "information";
    case MessageKind::confirmation: return "confirmation";
  }
  // Reached only by a value that is none of the enumerators above.
  return "?";
}

std::ostream& operator<<(std::ostream& out, const RecordingMessageSink::Message& message) {
  return out << messageKindName(message.kind) << " [buttons " << message.buttons << "] \"" << message.text << '"';
}
