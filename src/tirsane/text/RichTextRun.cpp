#include "tirsane/text/RichTextRun.h"

#include "base/RecordText.h"

namespace tirsane {

std::string ToString(RichTextStyle style) {
  if (style == RichTextStyle::None) return "None";
  static constexpr std::pair<RichTextStyle, const char*> kNames[] = {
      {RichTextStyle::Bold, "Bold"},
      {RichTextStyle::Italic, "Italic"},
      {RichTextStyle::Strikethrough, "Strikethrough"},
      {RichTextStyle::Code, "Code"},
      {RichTextStyle::Link, "Link"}};
  std::string text;
  for (const auto& [flag, name] : kNames) {
    if (!HasStyle(style, flag)) continue;
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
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
