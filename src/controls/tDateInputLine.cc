#include "controls/tDateInputLine.h"

#include "kit/messageBox.h"
#include "records/validDate.h"

TDateInputLine::TDateInputLine(const TRect& bounds, int capacity) : TInputLine(bounds, capacity - 1) {}

bool TDateInputLine::valid(uint16_t command) {
  if (command == cmCancel || command == cmValid) return true;
  int month = 0, day = 0, year = 0;
  if (!validDate(data, month, day, year)) {
    focus();
    messageBox("Invalid date.  Please reenter.", mfError | mfOKButton);
    selectAll(true);
    drawView();
    return false;
  }
  return TInputLine::valid(command);
}
