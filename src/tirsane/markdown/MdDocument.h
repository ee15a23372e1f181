#pragma once

#include <string>

#include "tirsane/markdown/MdBlock.h"

namespace tirsane::markdown {

// A parsed Markdown text: its top-level blocks in text order.
struct MdDocument {
  MdBlockList Blocks;

  bool operator==(const MdDocument& other) const { return BlocksEqual(Blocks, other.Blocks); }
  std::string ToString() const;
};

}  // namespace tirsane::markdown
