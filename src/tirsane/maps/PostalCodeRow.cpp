/*
 * Resolves who holds a postal code and writes the row as record text, an unset optional appearing
 * as empty text.
 */
#include "tirsane/maps/PostalCodeRow.h"

#include "base/RecordText.h"
#include "base/Text.h"

namespace tirsane::maps {

std::vector<std::string> PostalCodeRow::AllHolders() const {
  // A set but empty list wins too: the result is then none, even when HeldBy names a zone.
  if (Holders) return *Holders;
  if (HeldBy && !HeldBy->empty()) return {*HeldBy};
  return {};
}

std::string PostalCodeRow::ToString() const {
  return base::RecordText("PostalCodeRow")
      .Add("State", State)
      .Add("City", City)
      .Add("Code", Code)
      .Add("HeldBy", HeldBy.value_or(""))
      .Add("County", County.value_or(""))
      .Add("HeldSince", HeldSince.value_or(""))
      .Add("Holders", Holders ? "[" + base::Join(", ", *Holders) + "]" : "")
      .Build();
}

}  // namespace tirsane::maps
