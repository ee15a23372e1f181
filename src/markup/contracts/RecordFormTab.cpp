/*
 * Renders a whole tab as record text.
 */
#include "markup/contracts/RecordFormTab.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

// Nests the texts of the tab's sections and of its parties or collection. Both of those are
// optional and tested before use, whatever Kind says.
std::string RecordFormTab::ToString() const {
  return base::RecordText("RecordFormTab")
      .Add("Label", Label)
      .Add("Kind", Kind)
      .Add("Sections", ListText(Sections))
      .Add("EmptyState", OptionalText(EmptyState))
      .Add("SaveWrites", OptionalText(SaveWrites))
      .Add("Parties", Parties ? Parties->ToString() : std::string())
      .Add("Collection", Collection ? Collection->ToString() : std::string())
      .Build();
}

}  // namespace markup
