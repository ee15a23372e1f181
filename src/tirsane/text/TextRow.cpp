/*
 * Writes a row's line, range and continuation flag as one text under the name "Row".
 */
#include "tirsane/text/TextRow.h"

#include "base/RecordText.h"

namespace tirsane {

std::string TextRow::ToString() const {
  return base::RecordText("Row")
      .Add("Line", Line)
      .Add("Start", Start)
      .Add("End", End)
      .Add("IsContinuation", IsContinuation)
      .Build();
}

}  // namespace tirsane
