/*
 * Builds the text forms of a style and of a run; a missing link or colour is passed on as an empty
 * text rather than skipped.
 */
#include "tirsane/text/RichTextRun.h"

#include "base/RecordText.h"

namespace tirsane {

std::string ToString(RichTextStyle style) {
  return base::EnumToString(style);
}

std::string RichTextRun::ToString() const {
  return base::RecordText("RichTextRun")
      .Add("Text", Text)
      .Add("Style", tirsane::ToString(Style))
      .Add("LinkUrl", LinkUrl ? std::string_view(*LinkUrl) : std::string_view())
      .Add("Color", Color ? Color->ToString() : std::string())
      .Build();
}

}  // namespace tirsane
