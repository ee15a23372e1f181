#pragma once

#include <string>

#include "tirsane/markdown/MdBlock.h"

namespace tirsane::markdown {

// One list item: its lines parsed as blocks (a deeper marker line becomes a nested list).
struct MdListItem {
  MdBlockList Blocks;

  bool operator==(const MdListItem& other) const { return BlocksEqual(Blocks, other.Blocks); }
  std::string ToString() const;
};

}  // namespace tirsane::markdown
