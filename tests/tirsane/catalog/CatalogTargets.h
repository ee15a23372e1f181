#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tirsane/catalog/DynamicValue.h"
#include "tirsane/catalog/InspectableProperty.h"
#include "tirsane/catalog/TypeDescriptor.h"

namespace tirsane::testing {

// Finds the catalogue's descriptor of a class by its name; null when the tables do not list it.
const TypeDescriptor* CatalogClass(const std::string& name);

// A live instance of an owner class: controls by their factory, abstract classes through a concrete
// one, element parts through their owner, item classes by their item factory. The returned value keeps
// every object it needs alive.
DynamicValue MakeOwner(const TypeDescriptor& owner);

// The inspector's row `owner`.`name` (found through the bases); throws when there is none.
const InspectableProperty& Property(const std::string& owner, const std::string& name);
DynamicValue Get(const DynamicValue& target, const std::string& owner, const std::string& name);
void Set(const DynamicValue& target, const std::string& owner, const std::string& name,
         const DynamicValue& value);
// The member of a value list by its text, none when the list has no such member.
DynamicValue Enum(const std::string& enumeration, const std::string& member);

}  // namespace tirsane::testing
