#pragma once

#include <string_view>

#include "markup/documents/FormDocument.h"

namespace markup {

// Reads form and component documents: strict JSON of at most 64 levels, member names matched without
// regard to case, unknown members skipped; the contract migration runs before the document is handed
// back. Every failure is a base::JsonException whose message is the sentence users see; no partial
// document is returned.
class FormJson {
 public:
  static FormDocument Deserialize(std::string_view json);
};

}  // namespace markup
