#pragma once

#include <span>

#include "tirsane/catalog/ControlRow.h"
#include "tirsane/catalog/EnumValuesRow.h"
#include "tirsane/catalog/InspectableProperty.h"
#include "tirsane/catalog/ItemFactoryRow.h"
#include "tirsane/catalog/PropertyRow.h"

namespace tirsane {

// The toolkit's one description of itself: the controls markup may name, the properties markup may
// read and write, the properties the inspector shows, the inspector's item factories and enumeration
// value lists. The lists are constant data (the value lists are made once, on their first read from any
// thread) and never change.
class ToolkitControlTable {
 public:
  ToolkitControlTable() = delete;

  static std::span<const ControlRow> Controls();
  // Sorted by owner name, then property name, by ordinal UTF-16 order.
  static std::span<const PropertyRow> Properties();
  // Grouped by owner in ordinal order of the owners' names, each owner's rows in display order.
  static std::span<const InspectableProperty> Inspectables();
  static std::span<const ItemFactoryRow> ItemFactories();
  static std::span<const EnumValuesRow> EnumValues();
};

}  // namespace tirsane
