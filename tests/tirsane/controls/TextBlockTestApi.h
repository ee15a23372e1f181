#pragma once

#include <string>
#include <vector>

#include "tirsane/controls/TextBlock.h"

namespace tirsane {

// Reaches a text block's wrapped lines for tests without widening its public face.
class TextBlockTestApi {
 public:
  explicit TextBlockTestApi(const TextBlock& block) : block_(block) {}

  const std::vector<std::string>& Lines() const { return block_.lines_; }
  int LineCount() const { return static_cast<int>(block_.lines_.size()); }

 private:
  const TextBlock& block_;
};

}  // namespace tirsane
