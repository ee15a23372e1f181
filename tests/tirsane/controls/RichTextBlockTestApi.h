#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tirsane/controls/RichTextBlock.h"

namespace tirsane {

// The laid-out segments of a rich text block.
class RichTextBlockTestApi {
 public:
  explicit RichTextBlockTestApi(const RichTextBlock& block) : block_(block) {}

  const std::vector<RichTextBlock::Segment>& Segments() const { return block_.segments_; }
  // What a selection of everything would copy.
  const std::string& SelectionText() const { return block_.selectionText_; }
  // The link under a point, as a press there would take it.
  std::optional<std::string> LinkAt(gfx::Point point) const { return block_.LinkAt(point); }

 private:
  const RichTextBlock& block_;
};

}  // namespace tirsane
