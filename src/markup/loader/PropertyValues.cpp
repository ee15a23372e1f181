/*
 * Converts JSON into typed values in two layers: FromJson settles null and optional types, then
 * Convert picks a conversion by the exact type descriptor. ApplyTo passes the result to a setter
 * or refills a list the target already holds. For lists of model objects it calls
 * DeserializeModel, which finds a property for each member and calls ApplyTo again, so nested
 * objects are built by recursion. Failures are thrown where they occur, and what was applied
 * before them stays applied.
 */
#include "markup/loader/PropertyValues.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "base/DateOnly.h"
#include "base/Exceptions.h"
#include "base/FloatParse.h"
#include "base/JsonException.h"
#include "base/Text.h"
#include "markup/documents/MarkupException.h"
#include "markup/documents/ValueSyntax.h"
#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/detail/CatalogTypes.h"
#include "tirsane/icons/IconGlyphNames.h"

namespace markup {

namespace {

using base::JsonValue;
using base::JsonValueKind;
using tirsane::DynamicValue;
using tirsane::TypeDescriptor;
using tirsane::TypeOf;

// Being noreturn lets Convert end its bool branch with this call and no return value.
[[noreturn]] void WrongKind(const TypeDescriptor& type) {
  throw base::JsonException("The JSON value could not be converted to " + type.Name() + ".");
}

// Takes JSON strings alone: the number 5 given for a text property throws instead of becoming "5".
std::string StringOf(const TypeDescriptor& type, const JsonValue& value) {
  if (value.Kind() != JsonValueKind::String) WrongKind(type);
  return std::string(value.GetString());
}

[[noreturn]] void NotANumber(const std::string& text) {
  throw base::FormatException("The input string '" + text + "' was not in a correct format.");
}

// limit is the largest magnitude of the target type. The JSON number 1e39 fits a double but
// exceeds the float maximum of about 3.4e38, so it is refused here before Convert narrows it.
double NumberOf(const TypeDescriptor& type, const JsonValue& value, double limit) {
  double number = 0;
  if (value.Kind() == JsonValueKind::Number) {
    if (!value.TryGetDouble(number) || std::fabs(number) > limit)
      throw base::FormatException("The number " + std::string(value.GetNumberText()) +
                                  " is out of range for " + type.Name() + ".");
    return number;
  }
  // Binding the returned string to a const reference keeps it alive to the end of the function, so
  // NotANumber can still quote it.
  const std::string& text = StringOf(type, value);
  // Group separators are allowed in a quoted number, as in "1,250.5".
  auto parsed = base::ParseInvariantDouble(text);
  if (!parsed) NotANumber(text);
  return *parsed;
}

std::int32_t Int32Of(const TypeDescriptor& type, const JsonValue& value) {
  if (value.Kind() == JsonValueKind::Number) {
    std::int32_t number = 0;
    // The JSON number 3000000000 is above 2147483647 and ends here as a JsonException, while a
    // quoted text that does not parse ends below as a FormatException.
    if (!value.TryGetInt32(number)) WrongKind(type);
    return number;
  }
  const std::string& text = StringOf(type, value);
  auto parsed = ValueSyntax::ParseInt32(text);
  if (!parsed) NotANumber(text);
  return *parsed;
}

// Types are recognised by descriptor address, which relies on TypeOf giving the same object for
// the same type. A type that matches no branch falls to the exception at the end, so a new value
// type needs its own branch here.
DynamicValue Convert(const TypeDescriptor& type, const JsonValue& value) {
  if (&type == &TypeOf<std::string>()) return DynamicValue(StringOf(type, value));
  if (&type == &TypeOf<bool>()) {
    if (value.Kind() == JsonValueKind::True) return DynamicValue(true);
    if (value.Kind() == JsonValueKind::False) return DynamicValue(false);
    WrongKind(type);
  }
  if (&type == &TypeOf<std::int32_t>()) return DynamicValue(Int32Of(type, value));
  if (&type == &TypeOf<float>())
    return DynamicValue(static_cast<float>(NumberOf(type, value, std::numeric_limits<float>::max())));
  if (&type == &TypeOf<double>())
    return DynamicValue(NumberOf(type, value, std::numeric_limits<double>::max()));
  // Tested ahead of the general enumeration branch, so that glyph texts go through IconGlyphNames
  // and get the message that explains both spellings.
  if (&type == &TypeOf<tirsane::IconGlyph>()) {
    const std::string& text = StringOf(type, value);
    tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
    if (!tirsane::IconGlyphNames::TryParse(text, glyph))
      throw MarkupException(
          "'" + text +
          "' is not a glyph. Use an IconGlyph member (plus, chevronDown, \u2026) or its Material "
          "name (add, expand_more, \u2026).");
    return DynamicValue::Of(glyph);
  }
  if (type.IsEnum()) return DynamicValue::Enum(type, ValueSyntax::ParseEnum(type, StringOf(type, value)));
  if (&type == &TypeOf<tirsane::gfx::Color>())
    return DynamicValue::Boxed(ValueSyntax::ParseColor(StringOf(type, value)));
  if (&type == &TypeOf<tirsane::GridLength>())
    return DynamicValue::Boxed(ValueSyntax::ParseGridLength(StringOf(type, value)));
  if (&type == &TypeOf<tirsane::gfx::Rect>())
    return DynamicValue::Boxed(ValueSyntax::ParseRect(StringOf(type, value)));
  if (&type == &TypeOf<std::chrono::year_month_day>()) {
    const std::string& text = StringOf(type, value);
    // Spaces around the date are dropped before parsing, while the error quotes the text as it was
    // written.
    auto date = base::DateOnly::TryParseIso(base::Trim(text));
    if (!date) throw base::FormatException("The string '" + text + "' was not recognized as a valid date.");
    return DynamicValue::Boxed(date->ToYearMonthDay());
  }
  throw MarkupException("Properties of type " + type.Name() + " are not supported by markup.");
}

}  // namespace

DynamicValue PropertyValues::FromJson(const TypeDescriptor& type, const JsonValue& value) {
  if (value.IsNull()) {
    if (type.IsNullable() || !type.IsValueType()) return {};
    throw MarkupException("null is not valid for " + type.Name() + ".");
  }
  // Convert compares against plain descriptors, so an optional type is unwrapped first: an
  // optional float is converted as a float.
  const TypeDescriptor& inner = type.IsNullable() ? *type.ElementType() : type;
  return Convert(inner, value);
}

void PropertyValues::ApplyTo(const DynamicValue& target, const PropertyAccessor& property,
                             const JsonValue& value) {
  // The setter decides the route; the list handling below is reached just by properties without
  // one.
  if (property.Set) {
    property.Set(target, FromJson(*property.Type, value));
    return;
  }
  const TypeDescriptor& type = *property.Type;
  // The getter is called for list types alone. Anything else leaves an empty value with no list in
  // it, so a plain property without a setter ends in the same read-only error as a locked list.
  DynamicValue current = type.IsList() ? property.Get(target) : DynamicValue();
  const auto* list = current.AsList();
  if (list == nullptr || (*list)->IsReadOnly())
    throw MarkupException("'" + property.Name + "' is read-only.");
  tirsane::DynamicList& items = **list;
  const TypeDescriptor& element = items.ElementType();
  const bool isArray = value.Kind() == JsonValueKind::Array;
  if (&element == &TypeOf<std::string>()) {
    if (!isArray) throw MarkupException("'" + property.Name + "' expects an array of strings.");
    // The array check stands before Clear, so a value of the wrong shape leaves the list as it
    // was. An entry that fails later leaves the list holding the entries before it.
    items.Clear();
    // A null entry is added as an empty text, so the others keep their positions: ["a", null, "b"]
    // gives three items.
    for (const auto& entry : value.Items())
      items.Append(DynamicValue(entry.IsNull() ? std::string() : StringOf(element, entry)));
  } else if (&element == &TypeOf<tirsane::GridLength>()) {
    if (!isArray)
      throw MarkupException("'" + property.Name +
                            "' expects an array of track sizes (\"*\", \"2*\", \"120\").");
    items.Clear();
    for (const auto& entry : value.Items())
      items.Append(DynamicValue::Boxed(
          ValueSyntax::ParseGridLength(entry.IsNull() ? std::string() : StringOf(element, entry))));
  } else if (IsModelType(element)) {
    if (!isArray) throw MarkupException("'" + property.Name + "' expects an array of objects.");
    items.Clear();
    // Each entry becomes a fully built object before it is appended, so a failing entry is not
    // itself added.
    for (const auto& entry : value.Items()) items.Append(DeserializeModel(element, entry));
  } else {
    throw MarkupException("'" + property.Name + "' is read-only.");
  }
}

DynamicValue PropertyValues::DeserializeModel(const TypeDescriptor& type, const JsonValue& value) {
  if (value.Kind() != JsonValueKind::Object)
    throw MarkupException("A " + type.Name() + " entry must be an object.");
  // Create signals a type it cannot make by returning none, which has to be caught before any
  // member is applied to it.
  DynamicValue model = tirsane::InspectableTypes::Create(type);
  if (model.IsNone())
    throw MarkupException("Properties of type " + type.Name() + " are not supported by markup.");
  for (const auto& member : value.Members()) {
    // The lookup ignores case, so "width" and "Width" in one object reach the same property and
    // the one applied last stands. An unknown member is an error, not skipped.
    auto property = PropertyAccessor::Find(type, member.Name);
    if (!property) throw MarkupException(type.Name() + " has no property '" + member.Name + "'.");
    ApplyTo(model, *property, member.Value);
  }
  return model;
}

bool PropertyValues::IsModelType(const TypeDescriptor& type) {
  return type.Kind() == tirsane::TypeKind::Class && tirsane::InspectableTypes::IsModel(type);
}

bool PropertyValues::IsModelList(const TypeDescriptor& type) {
  // The null test on ElementType must come before the dereference that follows it.
  return type.IsList() && type.ElementType() != nullptr && IsModelType(*type.ElementType());
}

tirsane::GridLength PropertyValues::ParseGridLength(std::string_view text) {
  return ValueSyntax::ParseGridLength(text);
}

tirsane::gfx::Rect PropertyValues::ParseRect(std::string_view text) {
  return ValueSyntax::ParseRect(text);
}

// Like ParseGridLength and ParseRect above, this just forwards to ValueSyntax, so a change of
// syntax belongs there.
std::string PropertyValues::CamelCase(std::string_view text) {
  return ValueSyntax::CamelCase(text);
}

}  // namespace markup
