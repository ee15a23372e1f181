/*
 * Declares the heading block, which the block lists hold as a pointer to const, so a changed
 * heading means a new object.
 */
#pragma once

#include <string>

#include "tirsane/markdown/MdBlock.h"

namespace tirsane::markdown {

// A heading line, level 1 to 6.
class MdHeading final : public MdBlock {
 public:
  MdHeading(std::string source, int level, RichTextRuns inlines);

  int Level = 0;
  RichTextRuns Inlines{};

  std::string ToString() const override;

 protected:
  bool Equals(const MdBlock& other) const override;
};

}  // namespace tirsane::markdown
