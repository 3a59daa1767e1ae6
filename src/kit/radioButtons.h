#pragma once
// TRadioButtons: " (•) item" per item; the value is the chosen item's index.
// Moving the focus with the arrows chooses too.

#include "kit/cluster.h"

class TRadioButtons : public TCluster {
 public:
  using TCluster::TCluster;

  void draw() override;
  bool mark(int item) const override { return item == value; }
  void press(int item) override { value = static_cast<uint16_t>(item); }
  void movedTo(int item) override { value = static_cast<uint16_t>(item); }
  void setData(TDataReader& record) override;
};
