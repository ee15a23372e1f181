/*
 * Builds, prints and compares a rule line, which has nothing but its source text.
 */
#include "tirsane/markdown/MdThematicBreak.h"

#include "base/RecordText.h"

namespace tirsane::markdown {

MdThematicBreak::MdThematicBreak(std::string source) : MdBlock(std::move(source)) {}

std::string MdThematicBreak::ToString() const {
  return base::RecordText("MdThematicBreak").Add("Source", Source).Build();
}

bool MdThematicBreak::Equals(const MdBlock& other) const {
  (void)other;
  // Type and Source were matched by operator==, and no further member is left to differ.
  return true;
}

}  // namespace tirsane::markdown
