#pragma once

#include <string>
#include <string_view>

#include "base/JsonValue.h"
#include "markup/loader/PropertyAccessor.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/layout/GridLength.h"

namespace markup {

// Turns the raw JSON value of a markup property into a value of the property's type and applies it.
// Failures with a sentence of markup's own are MarkupExceptions; a JSON value of the wrong kind, a
// number out of range and an unknown enumeration member keep their own kinds, for the loader to put
// its context in front of.
class PropertyValues {
 public:
  // Null gives none for text, lists, classes and optional values, and fails for plain values.
  static tirsane::DynamicValue FromJson(const tirsane::TypeDescriptor& type, const base::JsonValue& value);
  // Through the property's setter when it has one; otherwise a list the property holds (text, track
  // sizes or model objects) is cleared and refilled from a JSON array.
  static void ApplyTo(const tirsane::DynamicValue& target, const PropertyAccessor& property,
                      const base::JsonValue& value);
  // A new model object with each member of the JSON object applied as a property.
  static tirsane::DynamicValue DeserializeModel(const tirsane::TypeDescriptor& type,
                                                const base::JsonValue& value);

  // Classes markup may make from a JSON object: those with a model factory in the catalogue.
  static bool IsModelType(const tirsane::TypeDescriptor& type);
  static bool IsModelList(const tirsane::TypeDescriptor& type);

  static tirsane::GridLength ParseGridLength(std::string_view text);
  static tirsane::gfx::Rect ParseRect(std::string_view text);
  static std::string CamelCase(std::string_view text);
};

}  // namespace markup
