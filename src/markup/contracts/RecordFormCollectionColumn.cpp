/*
 * Turns a table column into labelled text, with the text of its cell editor nested inside when it
 * has one.
 */
#include "markup/contracts/RecordFormCollectionColumn.h"

#include "base/RecordText.h"
#include "base/RoundTrip.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

// Options is tested before ToString is called on it, since dereferencing an empty optional is
// undefined. Without options the label is still added, with an empty string as its value.
std::string RecordFormCollectionEdit::ToString() const {
  return base::RecordText("RecordFormCollectionEdit")
      .Add("Control", Control)
      .Add("Options", Options ? Options->ToString() : std::string())
      .Add("Default", OptionalText(Default))
      .Add("Format", OptionalText(Format))
      .Build();
}

// Adds both the written conditions and their parsed predicates, so a VisibleWhen text beside an
// empty Visibility shows a condition that gave no predicate.
std::string RecordFormCollectionColumn::ToString() const {
  return base::RecordText("RecordFormCollectionColumn")
      .Add("Key", Key)
      .Add("Label", Label)
      .Add("Width", Width)
      .Add("Track", Track.ToString())
      .Add("Floor", base::FormatRoundTrip(Floor))
      .Add("Right", Right)
      .Add("Mono", Mono)
      .Add("Derive", OptionalText(Derive))
      .Add("Edit", Edit ? Edit->ToString() : std::string())
      .Add("VisibleWhen", OptionalText(VisibleWhen))
      .Add("RequiredWhen", OptionalText(RequiredWhen))
      .Add("Visibility", Visibility ? Visibility->ToString() : std::string())
      .Add("Requirement", Requirement ? Requirement->ToString() : std::string())
      .Add("WhenEmpty", OptionalText(WhenEmpty))
      .Build();
}

}  // namespace markup
