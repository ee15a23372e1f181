/*
 * Turns a picker line into record text for display, its kind written as a word.
 */
#include "tirsane/maps/PostalCodePickerRow.h"

#include "base/RecordText.h"

namespace tirsane::maps {

std::string PostalCodePickerRow::ToString() const {
  // Indexed by the enum's value, so the names must follow its order.
  static constexpr const char* kinds[] = {"State", "City", "Code"};
  return base::RecordText("PostalCodePickerRow")
      .Add("Kind", kinds[static_cast<int>(Kind)])
      .Add("Label", Label)
      .Add("Meta", Meta)
      .Add("Code", Code)
      .Add("Checked", Checked)
      .Add("Held", Held)
      .Add("Note", Note)
      .Build();
}

}  // namespace tirsane::maps
