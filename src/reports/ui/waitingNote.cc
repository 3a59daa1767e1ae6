#include "reports/ui/waitingNote.h"

#include "kit/deskTop.h"
#include "reports/ui/msg.h"

waitingNote::waitingNote(TDeskTop& desktop) : desktop_(desktop), note_(new msg(TRect(25, 10, 54, 14))) {
  desktop_.insert(note_);
}

void waitingNote::remove() {
  if (note_) desktop_.destroy(note_);
  note_ = nullptr;
}
