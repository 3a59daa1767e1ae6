#include "reports/ui/waitingNote.h"

#include "kit/deskTop.h"
#include "kit/program.h"
#include "reports/ui/msg.h"

waitingNote::waitingNote(TDeskTop& desktop) : desktop_(desktop), note_(new msg(TRect(25, 10, 54, 14))) {
  desktop_.insert(note_);
  // Painted at once: the report is made without going back to the event
  // loop, which would paint the note only when the report is done.
  if (TProgram::application) TProgram::application->redrawScreen();
}

void waitingNote::say(const char* first, const char* second) {
  if (!note_) return;
  note_->say(first, second);
  // The new lines show at once too: the print is waited for outside the
  // event loop.
  if (TProgram::application) TProgram::application->redrawScreen();
}

void waitingNote::remove() {
  if (note_) desktop_.destroy(note_);
  note_ = nullptr;
}
