#pragma once

#include "tirsane/catalog/DynamicValue.h"

namespace tirsane {

// How the inspector makes a new item of a list-valued property.
struct ItemFactoryRow {
  const TypeDescriptor* ItemType = nullptr;
  DynamicValue (*Factory)() = nullptr;
};

}  // namespace tirsane
