/*
 * Writes a document as a record holding the text of its blocks in order.
 */
#include "tirsane/markdown/MdDocument.h"

#include "base/RecordText.h"

namespace tirsane::markdown {

std::string MdDocument::ToString() const {
  return base::RecordText("MdDocument").Add("Blocks", BlocksText(Blocks)).Build();
}

}  // namespace tirsane::markdown
