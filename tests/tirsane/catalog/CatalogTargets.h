#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// Writes through rows of `Owner`, then one read of the same target.
struct RowCase {
  const char* Owner;
  std::vector<std::pair<const char*, DynamicValue>> Writes;
  const char* Read;
  DynamicValue Expected;
};
// Runs each case on a new target of its owner from `make` (MakeOwner by default) and checks the read.
void ExpectReads(const std::vector<RowCase>& cases, DynamicValue (*make)(const std::string& owner) = nullptr);
}  // namespace tirsane::testing
