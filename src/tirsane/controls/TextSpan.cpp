/*
 * Builds a span's readable form from its start, length and colour, in that order.
 */
#include "tirsane/controls/TextSpan.h"

#include "base/RecordText.h"

namespace tirsane {

std::string TextSpan::ToString() const {
  return base::RecordText("TextSpan")
      .Add("Start", Start)
      .Add("Length", Length)
      .Add("Color", Color.ToString())
      .Build();
}

}  // namespace tirsane
