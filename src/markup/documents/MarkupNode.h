#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "markup/documents/CaseInsensitiveMap.h"

namespace markup {

// One element of a markup tree: the control type markup names, an optional element name, the raw
// JSON values of its properties and its bindings (both keyed without regard to case, in first
// insertion order) and its children in document order.
struct MarkupNode {
  std::string Type;
  std::optional<std::string> Name;
  CaseInsensitiveMap<base::JsonValue> Properties;
  // Property name → attribute name.
  CaseInsensitiveMap<std::string> Bind;
  std::vector<MarkupNode> Children;
};

}  // namespace markup
