#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "tirsane/catalog/InspectableProperty.h"

namespace tirsane {

// The process-wide registry of what the inspector may show: each type's own properties, the model
// types a collection editor can make, and the value lists of enumerations. It fills itself from the
// control catalogue on first use; later tables are added before any reader runs.
class InspectableTypes {
 public:
  using Factory = std::function<DynamicValue()>;

  static void Add(std::span<const InspectableProperty> properties,
                  std::span<const std::pair<const TypeDescriptor*, Factory>> factories,
                  std::span<const std::pair<const TypeDescriptor*, std::vector<DynamicValue>>> enumValues);

  // The properties exactly this type declares, in the order added; null when it declares none.
  static const std::span<const InspectableProperty>* DeclaredBy(const TypeDescriptor& type);
  // The first property called `name` (exact case) on the type, else on its bases nearest first.
  static const InspectableProperty* Find(const TypeDescriptor& type, std::string_view name);
  // A new instance from the type's model factory; none without one.
  static DynamicValue Create(const TypeDescriptor& type);
  static bool IsModel(const TypeDescriptor& type);
  static const std::vector<DynamicValue>* ValuesOf(const TypeDescriptor& type);
};

}  // namespace tirsane
