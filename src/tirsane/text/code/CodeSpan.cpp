/*
 * Text forms of the span types; a kind without a member name is written as Plain.
 */
#include "tirsane/text/code/CodeSpan.h"

#include "base/RecordText.h"

namespace tirsane {

std::string_view ToString(CodeKind kind) {
  return base::EnumMemberName(kind).value_or("Plain");
}

std::string CodeSpan::ToString() const {
  return base::RecordText("CodeSpan").Add("Kind", tirsane::ToString(Kind)).Add("Text", Text).Build();
}

}  // namespace tirsane
