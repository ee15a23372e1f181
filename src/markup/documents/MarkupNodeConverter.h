#pragma once

#include "base/JsonValue.h"
#include "markup/documents/MarkupNode.h"

namespace base {
class JsonWriter;
}

namespace markup {

// The JSON form of one markup node, shared by form, component and animation documents.
class MarkupNodeConverter {
 public:
  // Reads a node object: "type" (required, not empty), "name", "properties" (kept raw), "bind" and
  // "children", member names in any case; other members are skipped. Failures are JsonExceptions
  // with the sentence users see.
  static MarkupNode Read(const base::JsonValue& value);
  // The canonical form: "type", then "name", "properties", "bind" and "children" when not empty,
  // property values written exactly as read.
  static void Write(base::JsonWriter& writer, const MarkupNode& node);
};

}  // namespace markup
