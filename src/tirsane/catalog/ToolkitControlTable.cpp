/*
 * Serves the generated tables as read-only spans and finds the registered class of a live element.
 * The enumeration values and the class lookups are computed on first use and then kept for the
 * life of the program.
 */
#include "tirsane/catalog/ToolkitControlTable.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "tirsane/catalog/detail/GeneratedTables.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

namespace {

struct ValueLists {
  std::vector<DynamicValue> values;
  std::vector<EnumValuesRow> rows;
};

// The rows are constants; only the value lists are made, once, on their first read.
const ValueLists& Values() {
  static const ValueLists lists = [] {
    ValueLists t;
    const auto enumerations = generated::Enumerations();
    std::size_t count = 0;
    for (const auto* e : enumerations) count += e->Members().size();
    t.values.reserve(count);
    for (const auto* e : enumerations)
      for (const auto& member : e->Members()) t.values.push_back(DynamicValue::Enum(*e, member.Value));
    // Each row views its slice of the shared vector, so the values must be complete before the
    // rows are made: with enumerations of 3 and 2 members the slices start at 0 and 3.
    std::size_t at = 0;
    t.rows.reserve(enumerations.size());
    for (const auto* e : enumerations) {
      t.rows.push_back({e, std::span<const DynamicValue>(t.values).subspan(at, e->Members().size())});
      at += e->Members().size();
    }
    return t;
  }();
  return lists;
}

}  // namespace

std::span<const ControlRow> ToolkitControlTable::Controls() {
  return generated::ControlRows();
}
std::span<const PropertyRow> ToolkitControlTable::Properties() {
  return generated::PropertyRows();
}
std::span<const InspectableProperty> ToolkitControlTable::Inspectables() {
  return generated::InspectableRows();
}
std::span<const ItemFactoryRow> ToolkitControlTable::ItemFactories() {
  return generated::ItemFactoryRows();
}
std::span<const EnumValuesRow> ToolkitControlTable::EnumValues() {
  return Values().rows;
}

// Picks the deepest registered class the element can be cast to, with UiElement as the fallback,
// and remembers it by dynamic type. The search runs outside the lock; two threads may both do it,
// but they reach the same answer and emplace keeps the first.
const TypeDescriptor& ClassOf(const UiElement& element) {
  static std::mutex lock;
  static std::unordered_map<std::type_index, const TypeDescriptor*> known;
  std::type_index key(typeid(element));
  {
    std::lock_guard guard(lock);
    if (auto it = known.find(key); it != known.end()) return *it->second;
  }
  const TypeDescriptor* best = &TypeOf<UiElement>();
  int bestDepth = 0;
  auto* probe = const_cast<UiElement*>(&element);
  for (const auto* type : generated::ElementClasses()) {
    int depth = type->Depth();
    if (depth > bestDepth && type->CastElement(probe) != nullptr) {
      best = type;
      bestDepth = depth;
    }
  }
  std::lock_guard guard(lock);
  known.emplace(key, best);
  return *best;
}

}  // namespace tirsane
