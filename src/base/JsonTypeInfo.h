#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "base/JsonValue.h"
#include "base/JsonWriter.h"

namespace base {

// A JSON form over untyped values: what a serialiser hands out for each type it carries, so that
// describing a type costs no code compiled for that type.
class UntypedJsonForm {
 public:
  virtual void WriteValue(JsonWriter& writer, const void* value) const = 0;
  // `value` holds a default value of the type. Throws JsonException when the JSON does not map to it.
  virtual void ReadValue(const JsonValue& json, void* value) const = 0;

 protected:
  ~UntypedJsonForm() = default;
};

// Writes a T: any function taking (JsonWriter&, const T&), or an untyped form that must outlive it.
// One made from a form compiles no code for T.
template <class T>
class JsonWriteFunction {
 public:
  JsonWriteFunction() = default;
  template <class F>
  requires(!std::same_as<std::remove_cvref_t<F>, JsonWriteFunction> &&
           std::is_invocable_v<const std::remove_cvref_t<F>&, JsonWriter&, const T&>)
      JsonWriteFunction(F&& write)
      : write_(std::forward<F>(write)) {}
  explicit JsonWriteFunction(const UntypedJsonForm& form) : form_(&form) {}

  void operator()(JsonWriter& writer, const T& value) const {
    if (form_)
      form_->WriteValue(writer, &value);
    else
      write_(writer, value);
  }

 private:
  std::function<void(JsonWriter&, const T&)> write_;
  const UntypedJsonForm* form_ = nullptr;
};

// Reads a T: any function taking (const JsonValue&) and returning a T, or an untyped form that must
// outlive it. Throws JsonException when the JSON does not map to T.
template <class T>
class JsonReadFunction {
 public:
  JsonReadFunction() = default;
  template <class F>
  requires(!std::same_as<std::remove_cvref_t<F>, JsonReadFunction> &&
           std::is_invocable_r_v<T, const std::remove_cvref_t<F>&, const JsonValue&>)
      JsonReadFunction(F&& read)
      : read_(std::forward<F>(read)) {}
  explicit JsonReadFunction(const UntypedJsonForm& form) : form_(&form) {}

  T operator()(const JsonValue& json) const {
    if (!form_) return read_(json);
    T value{};
    form_->ReadValue(json, &value);
    return value;
  }

 private:
  std::function<T(const JsonValue&)> read_;
  const UntypedJsonForm* form_ = nullptr;
};

// How one type travels as JSON: written through a JsonWriter, read from a parsed value. Wire
// serialisers hand these out per type; the relay writes arguments and reads results through them.
template <class T>
struct JsonTypeInfo {
  std::string TypeName;
  JsonWriteFunction<T> Write;
  // Throws JsonException when the value does not map to T.
  JsonReadFunction<T> Read;
};

// The type information of the JSON primitives.
struct JsonTypes {
  static const JsonTypeInfo<std::string>& String();
  static const JsonTypeInfo<bool>& Boolean();
  static const JsonTypeInfo<std::int32_t>& Int32();
  static const JsonTypeInfo<std::int64_t>& Int64();
  static const JsonTypeInfo<double>& Double();
  // Any JSON value, passed through as it stands.
  static const JsonTypeInfo<JsonValue>& Element();
};

}  // namespace base
