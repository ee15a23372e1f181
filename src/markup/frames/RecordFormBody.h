#pragma once

#include "tirsane/layout/Grid.h"

namespace markup {

// The body of a fields tab: its section cards in a grid whose rows are as tall as their tallest
// visible card, so cards of one row line up and hidden ones leave no gap.
class RecordFormBody : public tirsane::Grid {
 public:
  RecordFormBody() {
    SetAutoSize(true);
    SetPadding(16);
  }

  void Layout() override;
};

}  // namespace markup
