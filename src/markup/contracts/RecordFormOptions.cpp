/*
 * Writes a choice's options, with their add entry nested inside, as one line of record text built
 * up field by field.
 */
#include "markup/contracts/RecordFormOptions.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

std::string RecordFormAdd::ToString() const {
  return base::RecordText("RecordFormAdd")
      .Add("Label", Label)
      .Add("TakesKey", OptionalText(TakesKey))
      .Add("TakesLabel", OptionalText(TakesLabel))
      .Add("Creates", OptionalText(Creates))
      .Build();
}

// Literal and Add are tested before they are dereferenced, and an absent one is passed on as an
// empty text. A present Add contributes its own ToString, so a field added to RecordFormAdd shows
// here too.
std::string RecordFormOptions::ToString() const {
  return base::RecordText("RecordFormOptions")
      .Add("Literal", Literal ? ListText(*Literal) : std::string())
      .Add("Source", OptionalText(Source))
      .Add("ComposedLabel", OptionalText(ComposedLabel))
      .Add("Holds", OptionalText(Holds))
      .Add("Resolve", OptionalText(Resolve))
      .Add("Multi", Multi)
      .Add("Add", Add ? Add->ToString() : std::string())
      .Build();
}

}  // namespace markup
