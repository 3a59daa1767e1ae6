#include "controls/tTenthsInputLine.h"

#include <string>

#include "kit/dataRecord.h"
#include "kit/messageBox.h"
#include "records/tenths.h"

TTenthsInputLine::TTenthsInputLine(const TRect& bounds, std::uint16_t most) : TInputLine(bounds, 5), most_(most) {}

std::string TTenthsInputLine::rangeMessage(std::uint16_t most) {
  return "Enter a number from 0.0 to " + tenthsText(most) + " with at most one decimal.";
}

void TTenthsInputLine::getData(TDataRecord& record) { record.addWord(tenthsFromText(data, most_).value_or(0)); }

void TTenthsInputLine::setData(TDataReader& record) {
  setText(tenthsText(record.nextWord()));
  selectAll(true);
}

bool TTenthsInputLine::valid(uint16_t command) {
  if (command == cmCancel || command == cmValid) return true;
  if (!tenthsFromText(data, most_)) {
    focus();
    messageBox(rangeMessage(most_), mfError | mfOKButton);
    selectAll(true);
    drawView();
    return false;
  }
  return TInputLine::valid(command);
}
