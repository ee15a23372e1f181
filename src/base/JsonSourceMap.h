#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/JsonReader.h"
#include "base/JsonValue.h"

namespace base {

// A parsed document together with the text each of its values was read from, for messages that quote
// values as written ("[1, 2]" keeps its blank). Owns the tree; the text must outlive the map.
class JsonSourceMap {
 public:
  // Parses `utf8` as JsonReader does with `options` (whose Slices are ignored).
  static JsonSourceMap Parse(std::string_view utf8, JsonReaderOptions options = {});

  JsonSourceMap(JsonSourceMap&&) = default;
  JsonSourceMap& operator=(JsonSourceMap&&) = default;

  const JsonValue& Root() const { return *root_; }
  // The value's text as written, for any value of this document; empty for a value of another one.
  std::string_view TextOf(const JsonValue& value) const;
  std::optional<JsonSourceSlice> SliceOf(const JsonValue& value) const;

 private:
  JsonSourceMap(std::string_view text, JsonValue root, const std::vector<JsonSourceSlice>& slices);

  std::string_view text_;
  // Held apart so the addresses the map keys on survive moving the map.
  std::unique_ptr<JsonValue> root_;
  std::unordered_map<const JsonValue*, JsonSourceSlice> slices_;
};

}  // namespace base
