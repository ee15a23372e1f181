#pragma once

#include <optional>
#include <string_view>

#include "tirsane/catalog/ElementAccessors.h"

namespace tirsane {

// One property markup can read and, where Settable, write.
struct PropertyRow {
  const TypeDescriptor* Owner = nullptr;
  std::string_view Name;
  const TypeDescriptor* PropertyType = nullptr;
  bool Settable = false;
  std::optional<std::string_view> Description;
  ElementGetter Getter;
  ElementSetter Setter;
};

}  // namespace tirsane
