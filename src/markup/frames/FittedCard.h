#pragma once

#include "tirsane/controls/Card.h"

namespace markup {

// A card as tall as its first child asks, plus a fixed allowance for its own padding and border.
class FittedCard : public tirsane::Card {
 public:
  explicit FittedCard(float allowance) : allowance_(allowance) {}

  void Layout() override;

 private:
  float allowance_;
};

}  // namespace markup
