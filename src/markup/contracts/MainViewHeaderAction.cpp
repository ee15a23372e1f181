/*
 * Renders a header action as record text from its label, glyph and variant; the glyph goes through
 * OptionalText because it may be absent.
 */
#include "markup/contracts/MainViewHeaderAction.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

std::string MainViewHeaderAction::ToString() const {
  return base::RecordText("MainViewHeaderAction")
      .Add("Label", Label)
      .Add("Glyph", OptionalText(Glyph))
      .Add("Variant", Variant)
      .Build();
}

}  // namespace markup
