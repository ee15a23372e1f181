/*
 * Writes a pair as record text: label, value, then the derived flag.
 */
#include "markup/frames/BladePair.h"

#include "base/RecordText.h"

namespace markup {

std::string BladePair::ToString() const {
  return base::RecordText("BladePair")
      .Add("Label", Label)
      .Add("Value", Value)
      .Add("Derived", Derived)
      .Build();
}

}  // namespace markup
