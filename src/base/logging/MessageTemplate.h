#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/logging/LogRecord.h"

namespace base {

// A log message template: literal text with named placeholders "{Name}", "{Name,alignment}",
// "{Name:format}" bound to arguments by position; "{{" and "}}" stand for single braces. A brace that
// does not open a well-formed placeholder is kept as literal text: logging never throws over a template.
class MessageTemplate {
 public:
  struct Placeholder {
    std::string Name;
    // Minimum width in UTF-16 code units; negative pads on the right.
    int Alignment = 0;
    // Kept for sinks that want it; values are already text when they reach the template.
    std::string Format;
    // The placeholder as written, shown when no argument is bound to it.
    std::string Text;
  };

  explicit MessageTemplate(std::string_view text);

  const std::string& Text() const { return text_; }
  const std::vector<Placeholder>& Placeholders() const { return placeholders_; }

  // Each placeholder replaced by the value at its position. Placeholders beyond the values stay as
  // written; values beyond the placeholders are not shown.
  std::string Render(const std::vector<std::string>& values) const;
  // The bound placeholders' names and values in order, then "{OriginalFormat}" with the template.
  LogProperties Properties(const std::vector<std::string>& values) const;

 private:
  struct Segment {
    std::string literal;
    int placeholder = -1;
  };

  std::string text_;
  std::vector<Segment> segments_;
  std::vector<Placeholder> placeholders_;
};

}  // namespace base
