/*
 * Builds, prints and compares a heading, adding its level and runs to the source text the base
 * class keeps.
 */
#include "tirsane/markdown/MdHeading.h"

#include "base/RecordText.h"

namespace tirsane::markdown {

MdHeading::MdHeading(std::string source, int level, RichTextRuns inlines)
    : MdBlock(std::move(source)), Level(level), Inlines(std::move(inlines)) {}

std::string MdHeading::ToString() const {
  return base::RecordText("MdHeading")
      .Add("Source", Source)
      .Add("Level", Level)
      .Add("Inlines", RunsText(Inlines))
      .Build();
}

bool MdHeading::Equals(const MdBlock& other) const {
  // Reached through operator==, which has matched type and Source, so the cast is valid.
  const auto& o = static_cast<const MdHeading&>(other);
  return Level == o.Level && Inlines == o.Inlines;
}

}  // namespace tirsane::markdown
