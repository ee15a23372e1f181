/*
 * Renders a dialog as its title and a fixed word for its form, empty when the form is null, so the
 * form's contents are not expanded.
 */
#include "markup/contracts/RecordFormChildDialog.h"

#include "base/RecordText.h"

namespace markup {

std::string RecordFormChildDialog::ToString() const {
  return base::RecordText("RecordFormChildDialog")
      .Add("Title", Title)
      .Add("Form", Form ? "RecordFormContract" : "")
      .Build();
}

}  // namespace markup
