#include "controls/messageBoxSink.h"

#include "kit/commands.h"
#include "kit/messageBox.h"

unsigned messageBoxSink::show(const std::string& text, MessageKind kind, unsigned buttons) {
  uint16_t options = 0;
  switch (kind) {
    case MessageKind::error: options = mfError; break;
    case MessageKind::warning: options = mfWarning; break;
    case MessageKind::information: options = mfInformation; break;
    case MessageKind::confirmation: options = mfConfirmation; break;
  }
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
