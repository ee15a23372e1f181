/*
 * Writes an item as a record of its blocks, so nested lists print recursively.
 */
#include "tirsane/markdown/MdListItem.h"

#include "base/RecordText.h"

namespace tirsane::markdown {

std::string MdListItem::ToString() const {
  return base::RecordText("MdListItem").Add("Blocks", BlocksText(Blocks)).Build();
}

}  // namespace tirsane::markdown
