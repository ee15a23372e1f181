#pragma once

#include <string_view>

#include "markup/loader/MarkupProperty.h"

namespace markup {

// Looks a property up by name on a control class through the markup property table.
class MarkupProperties {
 public:
  // The first property of the type's list whose Name equals `name` ignoring case, or null. Argument
  // errors naming "type" for a null type and "name" for an empty name.
  static const MarkupProperty* Describe(const tirsane::TypeDescriptor* type, std::string_view name);
};

}  // namespace markup
