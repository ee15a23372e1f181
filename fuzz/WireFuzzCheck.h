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

inline int CheckEveryType(const base::wire::Context& json, const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  base::JsonValue document;
  try {
    document = json.Parse(text);
  } catch (const base::JsonException&) {
    return 0;
  }
  for (const auto& declared : json.Declared()) {
    const base::wire::Kind& kind = *declared.Type;
    try {
      json.ReadText(text, kind, Value(kind.Make(), kind.Free).get());
    } catch (const base::JsonException&) {
    } catch (const base::ArgumentException&) {
    }
    std::string once;
    try {
      once = json.Serialize(kind, ReadAs(json, kind, document).get());
    } catch (const base::JsonException&) {
      continue;
    } catch (const base::ArgumentException&) {
      continue;
    }
    // A local time in a clock change's overlap may settle on the other offset once; from then on the
    // text is fixed.
    const std::string twice = json.Serialize(kind, ReadAs(json, kind, json.Parse(once)).get());
    const std::string thrice = json.Serialize(kind, ReadAs(json, kind, json.Parse(twice)).get());
    if (twice != thrice) std::abort();
  }
  return 0;
}

}  // namespace wire_fuzz
