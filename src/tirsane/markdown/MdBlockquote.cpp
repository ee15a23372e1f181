/*
 * Builds, prints and compares a quote, whose nested blocks are printed and compared recursively
 * through the MdBlock list helpers.
 */
#include "tirsane/markdown/MdBlockquote.h"

#include "base/RecordText.h"

namespace tirsane::markdown {

MdBlockquote::MdBlockquote(std::string source, MdBlockList blocks)
    : MdBlock(std::move(source)), Blocks(std::move(blocks)) {}

std::string MdBlockquote::ToString() const {
  return base::RecordText("MdBlockquote").Add("Source", Source).Add("Blocks", BlocksText(Blocks)).Build();
}

bool MdBlockquote::Equals(const MdBlock& other) const {
  // The cast holds because MdBlock::operator== has already matched the types.
  const auto& o = static_cast<const MdBlockquote&>(other);
  return BlocksEqual(Blocks, o.Blocks);
}

}  // namespace tirsane::markdown
