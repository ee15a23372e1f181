#include "tirsane/catalog/InspectableTypes.h"

#include <mutex>
#include <unordered_map>

#include "tirsane/catalog/ToolkitControlTable.h"

namespace tirsane {

namespace {

// One type's own properties: a view of the catalogue's constant rows until a later table adds to
// them, then a list of its own.
struct Declared {
  std::span<const InspectableProperty> view;
  std::vector<InspectableProperty> added;
};

struct Registry {
  std::mutex lock;
  // Map nodes stay put, so the views DeclaredBy hands out outlive later additions to other types.
  std::unordered_map<const TypeDescriptor*, Declared> declared;
  std::unordered_map<const TypeDescriptor*, InspectableTypes::Factory> factories;
  std::unordered_map<const TypeDescriptor*, std::vector<DynamicValue>> enumValues;

  // Each run of one owner's properties is appended at once; the catalogue's rows come grouped by owner.
  void AddLocked(std::span<const InspectableProperty> properties,
                 std::span<const std::pair<const TypeDescriptor*, InspectableTypes::Factory>> newFactories,
                 std::span<const std::pair<const TypeDescriptor*, std::vector<DynamicValue>>> newValues) {
    for (std::size_t first = 0; first < properties.size();) {
      const TypeDescriptor* owner = &properties[first].Owner();
      std::size_t end = first + 1;
      while (end < properties.size() && &properties[end].Owner() == owner) ++end;
      Append(*owner, properties.subspan(first, end - first));
      first = end;
    }
    for (const auto& [type, factory] : newFactories) factories[type] = factory;
    for (const auto& [type, values] : newValues) enumValues[type] = values;
  }

  void Append(const TypeDescriptor& owner, std::span<const InspectableProperty> run) {
    auto [it, fresh] = declared.try_emplace(&owner);
    Declared& entry = it->second;
    // The catalogue's rows are constants, so a view of them needs no copy.
    if (fresh && run.data() >= catalogue.data() && run.data() < catalogue.data() + catalogue.size()) {
      entry.view = run;
      return;
    }
    if (entry.added.empty()) entry.added.assign(entry.view.begin(), entry.view.end());
    entry.added.insert(entry.added.end(), run.begin(), run.end());
    entry.view = entry.added;
  }

  std::span<const InspectableProperty> catalogue;
};

// Filled from the catalogue before the first operation returns.
Registry& Instance() {
  static Registry registry;
  static const bool filled = [] {
    auto* r = &registry;
    std::lock_guard guard(r->lock);
    r->catalogue = ToolkitControlTable::Inspectables();
    r->declared.reserve(128);
    r->AddLocked(r->catalogue, {}, {});
    for (const auto& row : ToolkitControlTable::ItemFactories())
      r->factories.emplace(row.ItemType, row.Factory);
    for (const auto& row : ToolkitControlTable::EnumValues())
      r->enumValues.emplace(row.EnumType, std::vector<DynamicValue>(row.Values.begin(), row.Values.end()));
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

const std::span<const InspectableProperty>* InspectableTypes::DeclaredBy(const TypeDescriptor& type) {
  auto& r = Instance();
  std::lock_guard guard(r.lock);
  auto it = r.declared.find(&type);
  return it == r.declared.end() ? nullptr : &it->second.view;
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
