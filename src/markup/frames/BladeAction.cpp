/*
 * Writes an action as record text, field by field in declaration order, with the glyph given by
 * its name rather than its number.
 */
#include "markup/frames/BladeAction.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"
#include "tirsane/icons/IconGlyphNames.h"

namespace markup {

std::string BladeAction::ToString() const {
  return base::RecordText("BladeAction")
      .Add("Name", Name)
      .Add("Label", Label)
      .Add("Enabled", Enabled)
      .Add("Rule", OptionalText(Rule))
      .Add("Glyph", tirsane::IconGlyphNames::NameOf(Glyph))
      .Build();
}

}  // namespace markup
