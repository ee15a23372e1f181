#pragma once

#include <span>

#include "tirsane/catalog/DynamicValue.h"

namespace tirsane {

// Every member of an enumeration, each held as a value of it, in ascending value order.
struct EnumValuesRow {
  const TypeDescriptor* EnumType = nullptr;
  std::span<const DynamicValue> Values;
};

}  // namespace tirsane
