#include "tirsane/catalog/ToolkitControlTable.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "tirsane/catalog/detail/GeneratedTables.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

namespace {

struct Tables {
  std::span<const ControlRow> controls;
  std::span<const PropertyRow> properties;
  std::vector<InspectableProperty> inspectables;
  std::span<const ItemFactoryRow> itemFactories;
  std::vector<DynamicValue> values;
  std::vector<EnumValuesRow> enumValues;
};

// Built once, in list order, on the first read; later reads take no lock.
const Tables& Build() {
  static const Tables tables = [] {
    Tables t;
    t.controls = generated::ControlRows();
    t.properties = generated::PropertyRows();
    const auto raw = generated::InspectableRows();
    t.inspectables.reserve(raw.size());
    for (const auto& row : raw) {
      InspectableProperty::SetterFunction setter;
      if (row.Set != nullptr)
        setter = [r = &row](const DynamicValue& target, const DynamicValue& value) {
          r->Set(AccessTarget::OfValue(*r->Owner, target), value, *r->PropertyType);
        };
      t.inspectables.emplace_back(
          *row.Owner, std::string(row.Name), *row.PropertyType,
          row.Description ? std::optional<std::string>(std::string(*row.Description)) : std::nullopt,
          [r = &row](const DynamicValue& target) {
            return r->Get(AccessTarget::OfValue(*r->Owner, target), *r->PropertyType);
          },
          std::move(setter));
    }
    t.itemFactories = generated::ItemFactoryRows();
    const auto enumerations = generated::Enumerations();
    std::size_t count = 0;
    for (const auto* e : enumerations) count += e->Members().size();
    t.values.reserve(count);
    for (const auto* e : enumerations)
      for (const auto& member : e->Members()) t.values.push_back(DynamicValue::Enum(*e, member.Value));
    std::size_t at = 0;
    for (const auto* e : enumerations) {
      t.enumValues.push_back({e, std::span<const DynamicValue>(t.values).subspan(at, e->Members().size())});
      at += e->Members().size();
    }
    return t;
  }();
  return tables;
}

}  // namespace

std::span<const ControlRow> ToolkitControlTable::Controls() {
  return Build().controls;
}
std::span<const PropertyRow> ToolkitControlTable::Properties() {
  return Build().properties;
}
std::span<const InspectableProperty> ToolkitControlTable::Inspectables() {
  return Build().inspectables;
}
std::span<const ItemFactoryRow> ToolkitControlTable::ItemFactories() {
  return Build().itemFactories;
}
std::span<const EnumValuesRow> ToolkitControlTable::EnumValues() {
  return Build().enumValues;
}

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
