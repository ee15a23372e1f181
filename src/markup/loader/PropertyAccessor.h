#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tirsane/catalog/DynamicValue.h"

namespace markup {

// A property markup addresses by name on an element or a model object, found first in the markup
// property table and then among the inspectable rows of the object's class and its bases (case
// ignored in both). A property without a public setter has no Set.
struct PropertyAccessor {
  std::string Name;
  const tirsane::TypeDescriptor* Owner = nullptr;
  const tirsane::TypeDescriptor* Type = nullptr;
  std::function<tirsane::DynamicValue(const tirsane::DynamicValue& target)> Get;
  std::function<void(const tirsane::DynamicValue& target, const tirsane::DynamicValue& value)> Set;

  // `type` is the class of the object the property is looked up on.
  static std::optional<PropertyAccessor> Find(const tirsane::TypeDescriptor& type, std::string_view name);
};

}  // namespace markup
