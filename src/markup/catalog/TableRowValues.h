#pragma once

#include <string>
#include <vector>

#include "base/InvalidCastException.h"
#include "tirsane/catalog/DynamicValue.h"
#include "tirsane/catalog/TypeDescriptor.h"

namespace markup {

// Values the frames' control table rows hand to the inspector, and the row's target read back.
class TableRowValues {
 public:
  TableRowValues() = delete;

  // The type of a read-only list of texts.
  static const tirsane::TypeDescriptor& Texts();
  // A snapshot of the texts as a read-only list.
  static tirsane::DynamicValue TextList(const std::vector<std::string>& texts);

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
};

}  // namespace markup
