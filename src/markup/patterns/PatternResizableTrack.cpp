/*
 * Renders a resizable track as record text, where an absent Column, Row or Note is added as empty
 * text, so a missing index differs from index 0.
 */
#include "markup/patterns/PatternResizableTrack.h"

#include "base/RecordText.h"
#include "base/RoundTrip.h"

namespace markup {

std::string PatternResizableTrack::ToString() const {
  return base::RecordText("PatternResizableTrack")
      .Add("Column", Column ? std::to_string(*Column) : std::string())
      .Add("Row", Row ? std::to_string(*Row) : std::string())
      .Add("Min", base::FormatRoundTrip(Min))
      .Add("Max", base::FormatRoundTrip(Max))
      .Add("Note", Note.value_or(""))
      .Build();
}

}  // namespace markup
