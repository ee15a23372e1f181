#include "tirsane/catalog/detail/Conversion.h"

#include "base/InvalidCastException.h"
#include "tirsane/data/Item.h"

namespace tirsane {

template <>
const TypeDescriptor& TypeOf<Item>() {
  static const TypeDescriptor d = TypeDescriptor::Value("Item", [](const void* a, const void* b) {
    return *static_cast<const Item*>(a) == *static_cast<const Item*>(b);
  });
  return d;
}

namespace catalog_detail {

void CastFailure(const TypeDescriptor& expected, const DynamicValue& given) {
  const TypeDescriptor* type = given.Type();
  throw base::InvalidCastException("A value of type '" +
                                   (type != nullptr ? type->Name() : std::string("none")) +
                                   "' cannot be used as '" + expected.Name() + "'.");
}

void NullFailure(const TypeDescriptor& expected) {
  throw base::ArgumentNullException("value", "A '" + expected.Name() + "' value cannot be null.");
}

void CheckListIndex(std::size_t index, std::size_t count) {
  if (index >= count) throw base::ArgumentOutOfRangeException("index");
}

DynamicValue SnapshotList::ItemAt(std::size_t index) const {
  CheckListIndex(index, items_.size());
  return items_[index];
}

// Items made from dynamic values hand the value back; a text item reads as its text; anything else
// travels as the item itself, so setting it back keeps the same item.
DynamicValue ItemToDynamic(const Item& item) {
  if (item.IsNull()) return {};
  if (const auto* value = item.As<DynamicValue>()) return *value;
  if (const auto* text = item.As<std::string>()) return *text;
  return DynamicValue::Boxed(item);
}

Item ItemFromDynamic(const DynamicValue& value) {
  if (value.IsNone()) return {};
  if (const auto* item = value.TryGet<Item>()) return *item;
  if (const auto* text = value.TryGet<std::string>()) return *text;
  return Item(value);
}

}  // namespace catalog_detail
}  // namespace tirsane
