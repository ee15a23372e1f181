/*
 * Writes the two records as text, adding the members in the order they are declared. ListText
 * calls ToString on each refusal, so refusals appear nested inside the action's text.
 */
#include "markup/contracts/MainViewAction.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

std::string MainViewRefusal::ToString() const {
  return base::RecordText("MainViewRefusal").Add("When", When).Add("Rule", Rule).Build();
}

// An absent glyph, rule or confirm reads the same as an empty one here, though operator== tells
// them apart.
std::string MainViewAction::ToString() const {
  return base::RecordText("MainViewAction")
      .Add("Name", Name)
      .Add("Label", Label)
      .Add("Glyph", OptionalText(Glyph))
      .Add("Variant", Variant)
      .Add("First", First)
      .Add("Last", Last)
      .Add("Enabled", Enabled)
      .Add("Rule", OptionalText(Rule))
      .Add("Confirm", OptionalText(Confirm))
      .Add("Refusals", ListText(Refusals))
      .Build();
}

}  // namespace markup
