#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tirsane/catalog/DynamicValue.h"
#include "tirsane/catalog/TypeDescriptor.h"

namespace tirsane::testing {

// Finds the catalogue's descriptor of a class by its name; null when the tables do not list it.
const TypeDescriptor* CatalogClass(const std::string& name);

// A live instance of an owner class: controls by their factory, abstract classes through a concrete
// one, element parts through their owner, item classes by their item factory. The returned value keeps
// every object it needs alive.
DynamicValue MakeOwner(const TypeDescriptor& owner);

}  // namespace tirsane::testing
