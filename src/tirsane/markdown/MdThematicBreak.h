/*
 * Declares the rule block, which adds no data to the base and exists to be told apart by type.
 */
#pragma once

#include <string>

#include "tirsane/markdown/MdBlock.h"

namespace tirsane::markdown {

// A rule line.
class MdThematicBreak final : public MdBlock {
 public:
  explicit MdThematicBreak(std::string source);

  std::string ToString() const override;

 protected:
  bool Equals(const MdBlock& other) const override;
};

}  // namespace tirsane::markdown
