/*
 * Draws the cluster and, on loading, sets sel to the value, or 0 if past the last item.
 */
#include "kit/radioButtons.h"

void TRadioButtons::draw() {
  static const char32_t icon[5] = {U' ', U'(', U' ', U')', U' '};
  drawBox(icon, U'•');
}

void TRadioButtons::setData(TDataReader& record) {
  TCluster::setData(record);
  sel = value < items.size() ? value : 0;
}
