#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/InvalidCastException.h"
#include "tirsane/catalog/DynamicValue.h"
#include "tirsane/catalog/TypeDescriptor.h"

namespace tirsane {
class Item;
}

namespace markup {

// Values the frames' control table rows hand to the inspector, and the row's target read back.
class TableRowValues {
 public:
  TableRowValues() = delete;

  // The type of a read-only list of texts.
  static const tirsane::TypeDescriptor& Texts();
  // A snapshot of the texts as a read-only list.
  static tirsane::DynamicValue TextList(const std::vector<std::string>& texts);

  // A snapshot of held copies of the records, or of the values, as a list of the row's type.
  template <class T>
  static tirsane::DynamicValue Boxes(const std::vector<T>& items, const tirsane::TypeDescriptor& type) {
    std::vector<tirsane::DynamicValue> values;
    values.reserve(items.size());
    for (const auto& item : items) values.push_back(tirsane::DynamicValue::Boxed(item));
    return List(std::move(values), type);
  }
  static tirsane::DynamicValue Items(const std::vector<tirsane::Item>& items,
                                     const tirsane::TypeDescriptor& type);

  // Texts a control keeps optional: none reads and writes as no text.
  static tirsane::DynamicValue OptionalText(const std::optional<std::string>& text);
  static std::optional<std::string> OptionalTextOf(const tirsane::DynamicValue& value);

  // A function set through a hook row: one of the hook's signature, or none; anything else is an invalid
  // cast.
  template <class F>
  static const F* FunctionOf(const tirsane::DynamicValue& value) {
    const auto* function = value.AsFunction<F>();
    if (!value.IsNone() && function == nullptr)
      throw base::InvalidCastException("The value is not a matching function.");
    return function;
  }
  template <class F>
  static void SetHook(F& hook, const tirsane::DynamicValue& value) {
    const F* function = FunctionOf<F>(value);
    hook = function ? *function : F();
  }

  // A value set through a row, read as the row's type; anything else is an invalid cast.
  static bool BoolOf(const tirsane::DynamicValue& value);
  static float FloatOf(const tirsane::DynamicValue& value);
  static std::string TextOf(const tirsane::DynamicValue& value);

  // The row's target as the control it belongs to; anything else is an invalid cast naming that control.
  template <class T>
  static T& Target(const tirsane::DynamicValue& target, const char* name) {
    auto object = target.AsReference<T>();
    if (!object) throw base::InvalidCastException(std::string("The target is not a ") + name + ".");
    return *object;
  }

 private:
  static tirsane::DynamicValue List(std::vector<tirsane::DynamicValue> values,
                                    const tirsane::TypeDescriptor& type);
};

}  // namespace markup
