/*
 * Holds the by-value comparison that the block types share and the list texts that their ToString
 * methods build on.
 */
#include "tirsane/markdown/MdBlock.h"

#include <typeinfo>

namespace tirsane::markdown {

bool MdBlock::operator==(const MdBlock& other) const {
  // The type test must come first, since the Equals overrides cast `other` to their own type
  // unchecked.
  return typeid(*this) == typeid(other) && Source == other.Source && Equals(other);
}

bool BlocksEqual(const MdBlockList& a, const MdBlockList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The same block on both sides, or two nulls, needs no deeper look; past this line one null
    // means unequal.
    if (a[i] == b[i]) continue;
    if (!a[i] || !b[i] || !(*a[i] == *b[i])) return false;
  }
  return true;
}

std::string BlocksText(const MdBlockList& blocks) {
  return ListText(blocks, [](const auto& block) { return block ? block->ToString() : std::string("null"); });
}

std::string RunsText(const RichTextRuns& runs) {
  return ListText(runs, [](const RichTextRun& run) { return run.ToString(); });
}

}  // namespace tirsane::markdown
