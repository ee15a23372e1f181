/*
 * Writes a snapshot as record text: the text, then caret and anchor.
 */
#include "tirsane/text/EditSnapshot.h"

#include "base/RecordText.h"

namespace tirsane {

std::string EditSnapshot::ToString() const {
  return base::RecordText("EditSnapshot").Add("Text", Text).Add("Caret", Caret).Add("Anchor", Anchor).Build();
}

}  // namespace tirsane
