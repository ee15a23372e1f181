#pragma once

#include <string>

#include "tirsane/markdown/MdBlock.h"

namespace tirsane::markdown {

// Consecutive text lines joined with single spaces.
class MdParagraph final : public MdBlock {
 public:
  MdParagraph(std::string source, RichTextRuns inlines);

  RichTextRuns Inlines{};

  std::string ToString() const override;

 protected:
  bool Equals(const MdBlock& other) const override;
};

}  // namespace tirsane::markdown
