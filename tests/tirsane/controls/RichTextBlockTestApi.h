#pragma once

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

 private:
  const RichTextBlock& block_;
};

}  // namespace tirsane
