/*
 * Builds a labelled text form of the print run's fields; a missing print time is written as empty
 * text.
 */
#include "tirsane/controls/PrintContext.h"

#include "base/RecordText.h"

namespace tirsane {

std::string PrintContext::ToString() const {
  return base::RecordText("PrintContext")
      .Add("TextMode", TextMode)
      .Add("PageNumber", PageNumber)
      .Add("PageCount", PageCount)
      .Add("PrintTime", PrintTime ? PrintTime->ToString() : std::string())
      .Build();
}

}  // namespace tirsane
