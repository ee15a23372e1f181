/*
 * Builds, prints and compares a list, going through its items and from there into their nested
 * blocks.
 */
#include "tirsane/markdown/MdList.h"

#include "base/RecordText.h"

namespace tirsane::markdown {

MdList::MdList(std::string source, bool ordered, int start,
               std::vector<std::shared_ptr<const MdListItem>> items)
    : MdBlock(std::move(source)), Ordered(ordered), Start(start), Items(std::move(items)) {}

std::string MdList::ToString() const {
  return base::RecordText("MdList")
      .Add("Source", Source)
      .Add("Ordered", Ordered)
      .Add("Start", Start)
      .Add("Items", ListText(Items, [](const auto& item) { return item->ToString(); }))
      .Build();
}

bool MdList::Equals(const MdBlock& other) const {
  const auto& o = static_cast<const MdList&>(other);
  // Equal sizes are settled here, which keeps o.Items[i] in range in the loop below.
  if (Ordered != o.Ordered || Start != o.Start || Items.size() != o.Items.size()) return false;
  for (std::size_t i = 0; i < Items.size(); ++i) {
    // Items are compared by value, not by pointer. Unlike BlocksEqual, neither this loop nor
    // ToString accepts a null item.
    if (!(*Items[i] == *o.Items[i])) return false;
  }
  return true;
}

}  // namespace tirsane::markdown
