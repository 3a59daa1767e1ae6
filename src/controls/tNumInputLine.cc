#include "controls/tNumInputLine.h"

#include <string>

#include "controls/numberText.h"
#include "kit/messageBox.h"

TNumInputLine::TNumInputLine(const TRect& bounds, int capacity, int16_t aMinValue, int16_t aMaxValue)
    : TInputLine(bounds, capacity - 1), minValue(aMinValue), maxValue(aMaxValue) {}

void TNumInputLine::getData(TDataRecord& record) { record.addWord(static_cast<uint16_t>(leadingNumber(data))); }

void TNumInputLine::setData(TDataReader& record) { setText(std::to_string(static_cast<int16_t>(record.nextWord()))); }

bool TNumInputLine::valid(uint16_t command) {
  if (command == cmCancel || command == cmValid) return true;
  std::string text = data;
  numberCheck check = checkNumberText(text, minValue, maxValue);
  if (text != data) setText(text);  // an empty field now reads "0"
  if (check.verdict != numberVerdict::accepted) {
    focus();
    messageBox(check.message, mfError | mfOKButton);
    selectAll(true);
    drawView();
    return false;
  }
  return TInputLine::valid(command);
}
