#pragma once
// TCheckBoxes: " [X] item" per item; the value is a bit set, bit i for item i.

#include "kit/cluster.h"

class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;

  void draw() override;
  bool mark(int item) const override { return item >= 0 && item < 16 && (value >> item) & 1; }
  void press(int item) override {
    if (item >= 0 && item < 16) value ^= static_cast<uint16_t>(1u << item);
  }
};
