/*
 * Renders the blade's sections and their labelled pairs as record text, adding the members under
 * their own names.
 */
#include "markup/contracts/MainViewSection.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

// IsDerived is a stored flag added beside Derive; it is not worked out from it here.
std::string MainViewPair::ToString() const {
  return base::RecordText("MainViewPair")
      .Add("Label", Label)
      .Add("Key", OptionalText(Key))
      .Add("Derive", OptionalText(Derive))
      .Add("Literal", OptionalText(Literal))
      .Add("Mono", Mono)
      .Add("IsDerived", IsDerived)
      .Build();
}

// Kind does not filter what is added: Columns and Component are passed on for a note section too.
std::string MainViewSection::ToString() const {
  return base::RecordText("MainViewSection")
      .Add("Label", Label)
      .Add("Kind", Kind)
      .Add("Open", Open)
      .Add("Fields", ListText(Fields))
      .Add("Columns", ListText(Columns))
      .Add("EmptyNote", OptionalText(EmptyNote))
      .Add("Note", OptionalText(Note))
      .Add("Glyph", OptionalText(Glyph))
      .Add("Component", OptionalText(Component))
      .Add("ReadOnly", ReadOnly)
      .Build();
}

}  // namespace markup
