#pragma once
// A message sink for tests: records every message and answers from a script
// (answers queued with answerWith are used in order; when none is left,
// answerOK).

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

#include "storage/messageSink.h"

class RecordingMessageSink : public MessageSink {
 public:
  struct Message {
    std::string text;
    MessageKind kind;
    unsigned buttons;
    bool operator==(const Message&) const = default;
  };

  unsigned show(const std::string& text, MessageKind kind, unsigned buttons) override;
  // Recorded as show() records it; the file goes to files().
  unsigned showAbout(const std::string& path, const std::string& text, MessageKind kind, unsigned buttons) override;
  // The files of the messages shown with showAbout, in order.
  const std::vector<std::string>& files() const { return files_; }

  void answerWith(unsigned answer) { answers_.push_back(answer); }
  const std::vector<Message>& messages() const { return messages_; }
  // The texts alone, in order; handy for EXPECT_EQ against a list.
  std::vector<std::string> texts() const;
  void clear() { messages_.clear(); answers_.clear(); files_.clear(); }

 private:
  std::vector<Message> messages_;
  std::deque<unsigned> answers_;
  std::vector<std::string> files_;
};

const char* messageKindName(MessageKind kind);
std::ostream& operator<<(std::ostream& out, const RecordingMessageSink::Message& message);
