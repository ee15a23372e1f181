#pragma once

namespace modules::accounting {

// Record-form geometry the accounting editors lay out by hand.
class FormSectionGrid {
 public:
  // One slot of a section that spans two columns and holds two inputs side by side.
  static float PairSlotSpanningTwo();
};

}  // namespace modules::accounting
