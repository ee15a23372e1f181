#pragma once

#include <string>

#include "tirsane/markdown/MdBlock.h"

namespace tirsane::markdown {

// Quoted lines, parsed as blocks of their own.
class MdBlockquote final : public MdBlock {
 public:
  MdBlockquote(std::string source, MdBlockList blocks);

  MdBlockList Blocks{};

  std::string ToString() const override;

 protected:
  bool Equals(const MdBlock& other) const override;
};

}  // namespace tirsane::markdown
