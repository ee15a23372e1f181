#pragma once

#include <string_view>

#include "base/JsonValue.h"

namespace markup {

// A control whose markup properties are not known from its class alone (a component instance takes
// its inputs by name). The loader offers it every property its class does not have.
class IDynamicMarkupProperties {
 public:
  virtual ~IDynamicMarkupProperties() = default;
  // True when the control took the value.
  virtual bool TrySetProperty(std::string_view name, const base::JsonValue& value) = 0;
};

}  // namespace markup
