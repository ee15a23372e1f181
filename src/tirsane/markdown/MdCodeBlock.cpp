/*
 * Builds, prints and compares a code block.
 */
#include "tirsane/markdown/MdCodeBlock.h"

#include "base/RecordText.h"

namespace tirsane::markdown {

MdCodeBlock::MdCodeBlock(std::string source, std::string language, std::string literal)
    : MdBlock(std::move(source)), Language(std::move(language)), Literal(std::move(literal)) {}

std::string MdCodeBlock::ToString() const {
  return base::RecordText("MdCodeBlock")
      .Add("Source", Source)
      .Add("Language", Language)
      .Add("Literal", Literal)
      .Build();
}

bool MdCodeBlock::Equals(const MdBlock& other) const {
  const auto& o = static_cast<const MdCodeBlock&>(other);
  // Source is left out because operator== compares it before calling this. Blocks with equal code
  // but different fence lines therefore still differ as a whole.
  return Language == o.Language && Literal == o.Literal;
}

}  // namespace tirsane::markdown
