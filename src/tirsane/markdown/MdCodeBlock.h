#pragma once

#include <string>

#include "tirsane/markdown/MdBlock.h"

namespace tirsane::markdown {

// A fenced code block: the fence's info text and the code lines.
class MdCodeBlock final : public MdBlock {
 public:
  MdCodeBlock(std::string source, std::string language, std::string literal);

  std::string Language{};
  std::string Literal{};

  std::string ToString() const override;

 protected:
  bool Equals(const MdBlock& other) const override;
};

}  // namespace tirsane::markdown
