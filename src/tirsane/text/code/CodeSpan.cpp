#include "tirsane/text/code/CodeSpan.h"

#include "base/RecordText.h"

namespace tirsane {

std::string_view ToString(CodeKind kind) {
  switch (kind) {
    case CodeKind::Plain:
      return "Plain";
    case CodeKind::Comment:
      return "Comment";
    case CodeKind::Keyword:
      return "Keyword";
    case CodeKind::Type:
      return "Type";
    case CodeKind::Method:
      return "Method";
    case CodeKind::String:
      return "String";
    case CodeKind::Number:
      return "Number";
    case CodeKind::Identifier:
      return "Identifier";
  }
  return "Plain";
}

std::string CodeSpan::ToString() const {
  return base::RecordText("CodeSpan").Add("Kind", tirsane::ToString(Kind)).Add("Text", Text).Build();
}

}  // namespace tirsane
