#include "kit/checkBoxes.h"

void TCheckBoxes::draw() {
  static const char32_t icon[5] = {U' ', U'[', U' ', U']', U' '};
  drawBox(icon, U'X');
}
