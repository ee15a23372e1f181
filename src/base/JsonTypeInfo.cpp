/*
 * Pairs a writing function with a reading one for the JSON primitives and for untyped values.
 * Writing hands the value straight to the JsonWriter; reading checks the kind of a parsed value
 * first and converts it only then, so JSON that does not fit ends in CannotConvert and its
 * JsonException. The pairs are function-local statics: built on the first call, shared by later
 * callers and independent of the initialisation order of other globals.
 */
#include "base/JsonTypeInfo.h"

#include "base/JsonException.h"

namespace base {
namespace {

// Never returns, which lets the reading lambdas end in a call to it without a return statement. A
// string read as Int32 gives "The JSON value of kind String could not be converted to Int32."
[[noreturn]] void CannotConvert(const JsonValue& value, std::string_view typeName) {
  throw JsonException("The JSON value of kind " + std::string(ToString(value.Kind())) +
                      " could not be converted to " + std::string(typeName) + ".");
}

template <class T, class Get>
T ReadNumber(const JsonValue& value, std::string_view typeName, Get get) {
  T result{};
  // The kind is tested before `get` runs, because the TryGet accessors throw
  // InvalidOperationException on anything but a number, and readers promise JsonException. A
  // number out of range, such as 3000000000 for Int32, makes `get` return false and ends in the
  // same exception.
  if (value.Kind() != JsonValueKind::Number || !get(value, result)) CannotConvert(value, typeName);
  return result;
}

}  // namespace

const JsonTypeInfo<std::string>& JsonTypes::String() {
  static const JsonTypeInfo<std::string> info{"String",
                                              [](JsonWriter& w, const std::string& v) { w.WriteString(v); },
                                              [](const JsonValue& v) {
                                                if (v.Kind() != JsonValueKind::String)
                                                  CannotConvert(v, "String");
                                                // Copies the text, since GetString answers a view
                                                // that is valid only as long as the value or its
                                                // document.
                                                return std::string(v.GetString());
                                              }};
  return info;
}

const JsonTypeInfo<bool>& JsonTypes::Boolean() {
  static const JsonTypeInfo<bool> info{"Boolean", [](JsonWriter& w, const bool& v) { w.WriteBoolean(v); },
                                       [](const JsonValue& v) {
                                         if (v.Kind() == JsonValueKind::True) return true;
                                         if (v.Kind() == JsonValueKind::False) return false;
                                         CannotConvert(v, "Boolean");
                                       }};
  return info;
}

const JsonTypeInfo<std::int32_t>& JsonTypes::Int32() {
  static const JsonTypeInfo<std::int32_t> info{
      "Int32", [](JsonWriter& w, const std::int32_t& v) { w.WriteNumber(v); },
      [](const JsonValue& v) {
        return ReadNumber<std::int32_t>(v, "Int32",
                                        [](const JsonValue& j, std::int32_t& r) { return j.TryGetInt32(r); });
      }};
  return info;
}

const JsonTypeInfo<std::int64_t>& JsonTypes::Int64() {
  static const JsonTypeInfo<std::int64_t> info{
      "Int64", [](JsonWriter& w, const std::int64_t& v) { w.WriteNumber(v); },
      [](const JsonValue& v) {
        return ReadNumber<std::int64_t>(v, "Int64",
                                        [](const JsonValue& j, std::int64_t& r) { return j.TryGetInt64(r); });
      }};
  return info;
}

const JsonTypeInfo<double>& JsonTypes::Double() {
  static const JsonTypeInfo<double> info{
      "Double", [](JsonWriter& w, const double& v) { w.WriteNumber(v); },
      [](const JsonValue& v) {
        return ReadNumber<double>(v, "Double",
                                  [](const JsonValue& j, double& r) { return j.TryGetDouble(r); });
      }};
  return info;
}

// Reading copies the value and accepts every kind. Copying a parsed root adds a reference to its
// document, while a view inside one becomes an owned deep copy, so the result does not depend on
// the source staying alive.
const JsonTypeInfo<JsonValue>& JsonTypes::Element() {
  static const JsonTypeInfo<JsonValue> info{"JsonElement",
                                            [](JsonWriter& w, const JsonValue& v) { w.WriteValue(v); },
                                            [](const JsonValue& v) { return v; }};
  return info;
}

}  // namespace base
