/*
 * Writes a fold region as record text, including the derived HiddenLines and Close; the bracket
 * characters become one-character strings.
 */
#include "tirsane/text/code/FoldRegion.h"

#include "base/RecordText.h"

namespace tirsane {

std::string FoldRegion::ToString() const {
  return base::RecordText("FoldRegion")
      .Add("StartLine", StartLine)
      .Add("EndLine", EndLine)
      .Add("Open", std::string(1, Open))
      .Add("HiddenLines", HiddenLines())
      .Add("Close", std::string(1, Close()))
      .Build();
}

}  // namespace tirsane
