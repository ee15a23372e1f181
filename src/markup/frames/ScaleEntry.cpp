/*
 * Renders an entry as record text, Row first and then Amount.
 */
#include "markup/frames/ScaleEntry.h"

#include "base/RecordText.h"

namespace markup {

std::string ScaleEntry::ToString() const {
  return base::RecordText("ScaleEntry").Add("Row", Row).Add("Amount", Amount).Build();
}

}  // namespace markup
