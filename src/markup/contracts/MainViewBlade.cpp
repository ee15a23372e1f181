/*
 * Renders a blade as record text, adding the fields in declaration order; an Incomplete that is
 * not set goes in as an empty string, so the field name still appears.
 */
#include "markup/contracts/MainViewBlade.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

std::string MainViewBlade::ToString() const {
  return base::RecordText("MainViewBlade")
      .Add("EmptyTitle", EmptyTitle)
      .Add("EmptyBody", EmptyBody)
      .Add("Title", Title)
      .Add("Summary", Summary)
      .Add("Actions", ListText(Actions))
      .Add("Sections", ListText(Sections))
      .Add("EmptyTitleFrom", OptionalText(EmptyTitleFrom))
      .Add("Incomplete", Incomplete ? Incomplete->ToString() : std::string())
      .Build();
}

}  // namespace markup
