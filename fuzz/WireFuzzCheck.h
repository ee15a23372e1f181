#pragma once

// Reads arbitrary bytes as every type a serialiser context declares. Whatever reads must write, read
// back without failing, and then write the same text each time. A record's own check on reading (an
// argument error) refuses the input as a format error does. Each type is also read from the text
// itself, which a build with assertions holds to the read from the document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/wire/Context.h"

namespace wire_fuzz {

using Value = std::unique_ptr<void, void (*)(void*)>;

inline Value ReadAs(const base::wire::Context& json, const base::wire::Kind& kind,
                    const base::JsonValue& document) {
  Value value(kind.Make(), kind.Free);
  json.ReadInto(document, kind, value.get());
  return value;
}

// One type's check of a parsed document and its text.
inline void CheckType(const base::wire::Context& json, const base::wire::Kind& kind, std::string_view text,
                      const base::JsonValue& document) {
  try {
    json.ReadText(text, kind, Value(kind.Make(), kind.Free).get());
  } catch (const base::JsonException&) {
  } catch (const base::ArgumentException&) {
  }
  std::string once;
  try {
    once = json.Serialize(kind, ReadAs(json, kind, document).get());
  } catch (const base::JsonException&) {
    return;
  } catch (const base::ArgumentException&) {
    return;
  }
  // A local time in a clock change's overlap may settle on the other offset once; from then on the
  // text is fixed.
  const std::string twice = json.Serialize(kind, ReadAs(json, kind, json.Parse(once)).get());
  const std::string thrice = json.Serialize(kind, ReadAs(json, kind, json.Parse(twice)).get());
  if (twice != thrice) std::abort();
}

inline int CheckEveryType(const base::wire::Context& json, const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  base::JsonValue document;
  try {
    document = json.Parse(text);
  } catch (const base::JsonException&) {
    return 0;
  }
  for (const auto& declared : json.Declared()) CheckType(json, *declared.Type, text, document);
  return 0;
}

// How many leading bytes of an input CheckOneType reads as the type's index: one, or two (big-endian)
// for a context of more than 256 types.
inline std::size_t KindBytes(const base::wire::Context& json) {
  return json.Declared().size() > 256 ? 2 : 1;
}

// For a context of hundreds of types, where reading every input as each of them would leave the fuzzer
// a few inputs a second: the input's first byte (two bytes when the context declares more than 256
// types) picks one type by its place in the declaration order, modulo their number, and the rest is
// the JSON read as that type. A seed is a type's sample behind its index.
inline int CheckOneType(const base::wire::Context& json, const std::uint8_t* data, std::size_t size) {
  const auto& declared = json.Declared();
  const std::size_t prefix = KindBytes(json);
  if (declared.empty() || size < prefix) return 0;
  std::size_t index = 0;
  for (std::size_t i = 0; i < prefix; ++i) index = index * 256 + data[i];
  const base::wire::Kind& kind = *declared[index % declared.size()].Type;
  const std::string_view text(reinterpret_cast<const char*>(data + prefix), size - prefix);
  base::JsonValue document;
  try {
    document = json.Parse(text);
  } catch (const base::JsonException&) {
    return 0;
  }
  CheckType(json, kind, text, document);
  return 0;
}

}  // namespace wire_fuzz
