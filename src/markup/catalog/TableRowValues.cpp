#include "markup/catalog/TableRowValues.h"

#include <memory>

#include "tirsane/catalog/detail/Conversion.h"
#include "tirsane/data/Item.h"

namespace markup {

const tirsane::TypeDescriptor& TableRowValues::Texts() {
  return tirsane::TypeDescriptor::Collection("read-only list", tirsane::TypeOf<std::string>());
}

tirsane::DynamicValue TableRowValues::TextList(const std::vector<std::string>& texts) {
  std::vector<tirsane::DynamicValue> values(texts.begin(), texts.end());
  return tirsane::DynamicValue::List(
      std::make_shared<tirsane::catalog_detail::SnapshotList>(std::move(values), Texts()));
}

tirsane::DynamicValue TableRowValues::List(std::vector<tirsane::DynamicValue> values,
                                           const tirsane::TypeDescriptor& type) {
  return tirsane::DynamicValue::List(
      std::make_shared<tirsane::catalog_detail::SnapshotList>(std::move(values), type));
}

tirsane::DynamicValue TableRowValues::Items(const std::vector<tirsane::Item>& items,
                                            const tirsane::TypeDescriptor& type) {
  std::vector<tirsane::DynamicValue> values;
  values.reserve(items.size());
  for (const auto& item : items) values.push_back(tirsane::catalog_detail::ItemToDynamic(item));
  return List(std::move(values), type);
}

tirsane::DynamicValue TableRowValues::OptionalText(const std::optional<std::string>& text) {
  return text ? tirsane::DynamicValue(*text) : tirsane::DynamicValue();
}

std::optional<std::string> TableRowValues::OptionalTextOf(const tirsane::DynamicValue& value) {
  if (value.IsNone()) return std::nullopt;
  return TextOf(value);
}

bool TableRowValues::BoolOf(const tirsane::DynamicValue& value) {
  const bool* flag = value.TryGet<bool>();
  if (flag == nullptr) throw base::InvalidCastException("The value is not a bool.");
  return *flag;
}

float TableRowValues::FloatOf(const tirsane::DynamicValue& value) {
  const float* number = value.TryGet<float>();
  if (number == nullptr) throw base::InvalidCastException("The value is not a float32.");
  return *number;
}

std::string TableRowValues::TextOf(const tirsane::DynamicValue& value) {
  const std::string* text = value.TryGet<std::string>();
  if (text == nullptr) throw base::InvalidCastException("The value is not a string.");
  return *text;
}

}  // namespace markup
