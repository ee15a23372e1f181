/*
 * Builds, prints and compares a paragraph as its source text plus its runs.
 */
#include "tirsane/markdown/MdParagraph.h"

#include "base/RecordText.h"

namespace tirsane::markdown {

MdParagraph::MdParagraph(std::string source, RichTextRuns inlines)
    : MdBlock(std::move(source)), Inlines(std::move(inlines)) {}

std::string MdParagraph::ToString() const {
  return base::RecordText("MdParagraph").Add("Source", Source).Add("Inlines", RunsText(Inlines)).Build();
}

bool MdParagraph::Equals(const MdBlock& other) const {
  const auto& o = static_cast<const MdParagraph&>(other);
  // Paragraphs with equal runs but different line breaks in Source were already told apart by
  // operator==.
  return Inlines == o.Inlines;
}

}  // namespace tirsane::markdown
