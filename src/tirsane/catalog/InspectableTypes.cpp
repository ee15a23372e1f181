#include "tirsane/catalog/InspectableTypes.h"

#include <deque>
#include <mutex>
#include <unordered_map>

#include "tirsane/catalog/ToolkitControlTable.h"

namespace tirsane {

namespace {

struct Registry {
  std::mutex lock;
  // Map nodes stay put, so the lists DeclaredBy hands out outlive later additions.
  std::unordered_map<const TypeDescriptor*, std::vector<InspectableProperty>> declared;
  std::unordered_map<const TypeDescriptor*, InspectableTypes::Factory> factories;
  std::unordered_map<const TypeDescriptor*, std::vector<DynamicValue>> enumValues;

  void AddLocked(std::span<const InspectableProperty> properties,
                 std::span<const std::pair<const TypeDescriptor*, InspectableTypes::Factory>> newFactories,
                 std::span<const std::pair<const TypeDescriptor*, std::vector<DynamicValue>>> newValues) {
    // Size each owner's list once so the first fill copies every property exactly once.
    std::unordered_map<const TypeDescriptor*, std::size_t> counts;
    for (const auto& property : properties) ++counts[&property.Owner()];
    declared.reserve(declared.size() + counts.size());
    for (const auto& [owner, count] : counts) {
      auto& list = declared[owner];
      list.reserve(list.size() + count);
    }
    for (const auto& property : properties) declared[&property.Owner()].push_back(property);
    for (const auto& [type, factory] : newFactories) factories[type] = factory;
    for (const auto& [type, values] : newValues) enumValues[type] = values;
  }
};

// Filled from the catalogue before the first operation returns.
Registry& Instance() {
  static Registry registry;
  static const bool filled = [] {
    auto* r = &registry;
    std::vector<std::pair<const TypeDescriptor*, InspectableTypes::Factory>> factories;
    for (const auto& row : ToolkitControlTable::ItemFactories())
      factories.emplace_back(row.ItemType, row.Factory);
    std::vector<std::pair<const TypeDescriptor*, std::vector<DynamicValue>>> values;
    for (const auto& row : ToolkitControlTable::EnumValues())
      values.emplace_back(row.EnumType, std::vector<DynamicValue>(row.Values.begin(), row.Values.end()));
    std::lock_guard guard(r->lock);
    r->AddLocked(ToolkitControlTable::Inspectables(), factories, values);
    return true;
  }();
  (void)filled;
  return registry;
}

}  // namespace

void InspectableTypes::Add(
    std::span<const InspectableProperty> properties,
    std::span<const std::pair<const TypeDescriptor*, Factory>> factories,
    std::span<const std::pair<const TypeDescriptor*, std::vector<DynamicValue>>> enumValues) {
  auto& r = Instance();
  std::lock_guard guard(r.lock);
  r.AddLocked(properties, factories, enumValues);
}

const std::vector<InspectableProperty>* InspectableTypes::DeclaredBy(const TypeDescriptor& type) {
  auto& r = Instance();
  std::lock_guard guard(r.lock);
  auto it = r.declared.find(&type);
  return it == r.declared.end() ? nullptr : &it->second;
}

const InspectableProperty* InspectableTypes::Find(const TypeDescriptor& type, std::string_view name) {
  for (const TypeDescriptor* t = &type; t != nullptr; t = t->Base()) {
    if (const auto* list = DeclaredBy(*t))
      for (const auto& property : *list)
        if (property.Name() == name) return &property;
  }
  return nullptr;
}

DynamicValue InspectableTypes::Create(const TypeDescriptor& type) {
  auto& r = Instance();
  std::lock_guard guard(r.lock);
  auto it = r.factories.find(&type);
  return it == r.factories.end() ? DynamicValue() : it->second();
}

bool InspectableTypes::IsModel(const TypeDescriptor& type) {
  auto& r = Instance();
  std::lock_guard guard(r.lock);
  return r.factories.contains(&type);
}

const std::vector<DynamicValue>* InspectableTypes::ValuesOf(const TypeDescriptor& type) {
  auto& r = Instance();
  std::lock_guard guard(r.lock);
  auto it = r.enumValues.find(&type);
  return it == r.enumValues.end() ? nullptr : &it->second;
}

}  // namespace tirsane
