/*
 * Builds the record text of a parties tab from the inside out: the tab's text takes in the texts
 * of its roles, card lines and two pickers.
 */
#include "markup/contracts/RecordFormParties.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

std::string RecordFormPartyRole::ToString() const {
  return base::RecordText("RecordFormPartyRole")
      .Add("Key", Key)
      .Add("Label", Label)
      .Add("Required", Required)
      .Add("SameFieldAs", OptionalText(SameFieldAs))
      .Add("WhenEmpty", OptionalText(WhenEmpty))
      .Build();
}

std::string RecordFormCardField::ToString() const {
  return base::RecordText("RecordFormCardField")
      .Add("Label", Label)
      .Add("Derive", OptionalText(Derive))
      .Add("Mono", Mono)
      .Build();
}

// Organization and Contact are optional, so each is tested before its ToString is called and gives
// an empty text when absent. The values of Writes are already strings, so the function handed to
// MapText returns them unchanged.
std::string RecordFormParties::ToString() const {
  return base::RecordText("RecordFormParties")
      .Add("Roles", ListText(Roles))
      .Add("Organization", Organization ? Organization->ToString() : std::string())
      .Add("Contact", Contact ? Contact->ToString() : std::string())
      .Add("CardFields", ListText(CardFields))
      .Add("Writes", MapText(Writes, [](const std::string& field) { return field; }))
      .Add("EmptyState", OptionalText(EmptyState))
      .Add("ReadOnlyNote", OptionalText(ReadOnlyNote))
      .Build();
}

}  // namespace markup
