// The message seam: how storage (and anything else below the user interface)
// tells the user about a failure without knowing about windows.
//
// Storage calls showMessage(text, kind, buttons) and gets back the command
// number of the button the user pressed. The application installs a sink that
// opens the kit's message box; a batch command-line mode installs one that
// writes to stderr; tests install a recording sink through a ScopedMessageSink
// and check the exact text afterwards.
#pragma once

#include <string>

enum class MessageKind { error, warning, information, confirmation };

// Button bits of a message; combine with |.
enum MessageButtons : unsigned {
  mbOK = 0x1,
  mbCancel = 0x2,
  mbYes = 0x4,
  mbNo = 0x8,
  mbOKCancel = mbOK | mbCancel,
  mbYesNoCancel = mbYes | mbNo | mbCancel,
};

// Answers are the command numbers of the buttons.
enum MessageAnswer : unsigned {
  answerOK = 10,
  answerCancel = 11,
  answerYes = 12,
  answerNo = 13,
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows |text| to the user and returns the command of the button chosen
  // (answerOK, answerCancel, answerYes or answerNo).
  virtual unsigned show(const std::string& text, MessageKind kind, unsigned buttons) = 0;
  // The same for a message about the file |path|. A message box says only
  // |text| (the default); a sink without a window, such as the batch form's,
  // can name the file.
  virtual unsigned showAbout(const std::string& path, const std::string& text, MessageKind kind, unsigned buttons) {
    (void)path;
    return show(text, kind, buttons);
  }
};

// The sink in use. When nothing has been installed this is a silent sink: it
// prints nothing anywhere, remembers nothing, and answers with the most
// cautious button offered (mostCautiousAnswer).
MessageSink& currentMessageSink();

// Installs |sink| as the current sink (nullptr goes back to the silent one).
// The sink is not owned and must stay alive while it is installed. Returns the
// sink that was installed before (never null).
MessageSink* setMessageSink(MessageSink* sink);

// The most cautious of |buttons|: Cancel, else No, else OK. What a sink
// answers when nobody is there to choose, so that an unattended question never
// confirms a removal.
unsigned mostCautiousAnswer(unsigned buttons);

// Shorthand for currentMessageSink().show(...).
unsigned showMessage(const std::string& text, MessageKind kind, unsigned buttons);
// Shorthand for currentMessageSink().showAbout(...).
unsigned showFileMessage(const std::string& path, const std::string& text, MessageKind kind, unsigned buttons);

// Installs a sink for the lifetime of the guard and puts the previous one back.
class ScopedMessageSink {
 public:
  explicit ScopedMessageSink(MessageSink& sink);
  ~ScopedMessageSink();
  ScopedMessageSink(const ScopedMessageSink&) = delete;
  ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

 private:
  MessageSink* previous_;
};
