#pragma once

#include <memory>
#include <string_view>

#include "tirsane/catalog/TypeDescriptor.h"

namespace tirsane {

class UiElement;

// One control markup can name: its name, its class and the factory that makes a new, parentless one.
struct ControlRow {
  std::string_view Name;
  const TypeDescriptor* Type = nullptr;
  std::shared_ptr<UiElement> (*Factory)() = nullptr;
};

}  // namespace tirsane
