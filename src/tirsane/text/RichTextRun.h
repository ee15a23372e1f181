#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tirsane/gfx/Color.h"
#include "tirsane/text/RichTextStyle.h"

namespace tirsane {

// One styled piece of rich text. A line feed inside Text starts a new line.
struct RichTextRun {
  std::string Text;
  RichTextStyle Style = RichTextStyle::None;
  // The target of a link run.
  std::optional<std::string> LinkUrl;
  // Wins over every other colour rule, disabled state included.
  std::optional<gfx::Color> Color;

  bool operator==(const RichTextRun&) const = default;
  std::string ToString() const;
};

using RichTextRuns = std::vector<RichTextRun>;

}  // namespace tirsane
