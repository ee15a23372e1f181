/*
 * Renders a collection row's pick box as record text, nesting the texts of its options and its
 * parsed filter.
 */
#include "markup/contracts/RecordFormPicker.h"

#include "base/RecordText.h"
#include "base/RoundTrip.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

// FilterText and Filter are both shown, so a text that was written but not understood can be told
// from no filter. Width goes through the round-trip formatter.
std::string RecordFormPicker::ToString() const {
  return base::RecordText("RecordFormPicker")
      .Add("Control", Control)
      .Add("Options", Options.ToString())
      .Add("FilterText", OptionalText(FilterText))
      .Add("Filter", Filter ? Filter->ToString() : std::string())
      .Add("Key", OptionalText(Key))
      .Add("Label", OptionalText(Label))
      .Add("Width", Width ? base::FormatRoundTrip(*Width) : std::string())
      .Build();
}

}  // namespace markup
