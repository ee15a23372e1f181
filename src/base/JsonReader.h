#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"

namespace base {

enum class JsonCommentHandling : std::uint8_t { Disallow, Skip };

// Where one value stands in the text given to the reader: byte offset and length, a leading
// byte-order mark counted.
struct JsonSourceSlice {
  std::size_t Offset = 0;
  std::size_t Length = 0;
  bool operator==(const JsonSourceSlice&) const = default;
};

struct JsonReaderOptions {
  // Deepest nesting of objects and arrays allowed; 0 means the default of 64. Values above
  // JsonReader::HardMaxDepth act as that limit, so no document can nest deep enough to exhaust the
  // stack when it is later written or destroyed. Negative values throw ArgumentOutOfRangeException.
  int MaxDepth = 64;
  bool AllowTrailingCommas = false;
  JsonCommentHandling CommentHandling = JsonCommentHandling::Disallow;
  // When set, receives the slice of every value in the order the values begin (a container before its
  // members), for readers that quote values as written (see JsonSourceMap). Cleared first.
  std::vector<JsonSourceSlice>* Slices = nullptr;
  // Most values (objects, arrays, strings, numbers and literals, the root included) the document may
  // hold; 0 for no limit. Each value costs a node of 16 bytes however short its text, so a bound on
  // the text alone does not bound the memory. More throws JsonException of kind TooLarge.
  std::size_t MaxValues = 0;
};

// Reads UTF-8 JSON text (RFC 8259, strict unless the options relax it) into a JsonValue. The reader
// keeps an explicit stack, so nesting never recurses; every fault is a JsonException carrying the
// zero-based line and byte position, counted after a leading byte-order mark, which is skipped.
// Strings are checked to be UTF-8; a lone surrogate escape decodes to U+FFFD. Texts of 4 GiB and more
// are refused.
class JsonReader {
 public:
  static constexpr int DefaultMaxDepth = 64;
  static constexpr int HardMaxDepth = 1000;

  // The document's values live in one arena shared by every copy of the answer (see JsonValue).
  static JsonValue Parse(std::string_view utf8, const JsonReaderOptions& options = {});

 private:
  friend class JsonPull;
  class Parser;
  static JsonValue View(JsonValueKind kind, const void* data, std::uint32_t size) noexcept {
    return JsonValue(kind, data, size, JsonValue::Storage::Plain);
  }
  static JsonName NameView(const char* data, std::uint32_t size) noexcept {
    return JsonName(JsonName::Borrow{}, data, size);
  }
  // The answer for `root`, holding the arena's reference.
  static JsonValue Document(JsonArena* arena, const JsonValue& root);
};

}  // namespace base
