#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/JsonValue.h"
#include "base/JsonWriter.h"

namespace base {

// How one type travels as JSON: written through a JsonWriter, read from a parsed value. Wire
// serialisers hand these out per type; the relay writes arguments and reads results through them.
template <class T>
struct JsonTypeInfo {
  std::string TypeName;
  std::function<void(JsonWriter&, const T&)> Write;
  // Throws JsonException when the value does not map to T.
  std::function<T(const JsonValue&)> Read;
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
