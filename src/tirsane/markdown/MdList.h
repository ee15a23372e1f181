#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tirsane/markdown/MdBlock.h"
#include "tirsane/markdown/MdListItem.h"

namespace tirsane::markdown {

// Consecutive items with markers of one kind at one column.
class MdList final : public MdBlock {
 public:
  MdList(std::string source, bool ordered, int start, std::vector<std::shared_ptr<const MdListItem>> items);

  bool Ordered = false;
  // The first item's number (at least 1); 1 for bullet lists.
  int Start = 1;
  std::vector<std::shared_ptr<const MdListItem>> Items;

  std::string ToString() const override;

 protected:
  bool Equals(const MdBlock& other) const override;
};

}  // namespace tirsane::markdown
