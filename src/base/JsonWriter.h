#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/JsonValue.h"

namespace base {

enum class JsonEscaping : std::uint8_t {
  // Control characters as \b \f \n \r \t or \u00XX, '\' as \\, and the quote, & ' + < > `, DEL and every
  // non-ASCII character (as UTF-16 units) as upper-case \uXXXX: safe to embed in HTML.
  Default,
  // Only the quote (\"), '\' and control characters are escaped; other text is written as UTF-8.
  Relaxed,
};

struct JsonWriterOptions {
  // Two spaces per level, one member or element per line, ": " after a name; empty containers stay
  // "[]" and "{}".
  bool Indented = false;
  // Line break of indented output: "\n" or "\r\n" (others throw ArgumentOutOfRangeException).
  std::string NewLine = "\n";
  JsonEscaping Escaping = JsonEscaping::Default;
};

// Streams JSON text onto the end of a caller's string. Calls must form one well-formed value: a value
// inside an object needs a property name first, ends must match starts, and only one root value is
// written; otherwise InvalidOperationException. Invalid UTF-8 in names and strings is written as
// U+FFFD, so the output is always valid UTF-8 JSON.
class JsonWriter {
 public:
  static constexpr int MaxDepth = 1000;

  explicit JsonWriter(std::string& output, JsonWriterOptions options = {});

  void WriteStartObject();
  void WriteEndObject();
  void WriteStartArray();
  void WriteEndArray();
  void WritePropertyName(std::string_view utf8Name);
  void WriteString(std::string_view utf8);
  // One string with an escaping of its own rather than the writer's, for a value whose wire says so.
  void WriteString(std::string_view utf8, JsonEscaping escaping);
  template <std::integral T>
  requires(!std::same_as<T, bool>) void WriteNumber(T value) {
    if constexpr (std::is_signed_v<T>)
      WriteInt64(value);
    else
      WriteUInt64(value);
  }
  // Shortest round-trip form; NaN and infinities throw ArgumentException.
  void WriteNumber(double value);
  // Number text written as given; it must be one JSON number, otherwise ArgumentException.
  void WriteNumber(std::string_view rawNumber);
  void WriteBoolean(bool value);
  void WriteNull();
  // One complete JSON value, written as given after reading it; malformed text throws JsonException.
  void WriteRawValue(std::string_view json);
  void WriteValue(const JsonValue& value);

  // Open objects and arrays.
  int CurrentDepth() const { return static_cast<int>(containers_.size()); }

  static std::string Serialize(const JsonValue& value, const JsonWriterOptions& options = {});

 private:
  void WriteInt64(std::int64_t value);
  void WriteUInt64(std::uint64_t value);
  void BeforeValue();
  void AfterValue();
  void WriteStart(bool isObject);
  void WriteEnd(bool isObject);
  void WriteNewLine(std::size_t depth);
  void Emit(const JsonValue& value, std::size_t depth);
  void EmitString(std::string_view utf8);

  std::string& out_;
  JsonWriterOptions options_;
  std::vector<bool> containers_;  // true for an object, innermost last
  bool hasElements_ = false;      // the innermost container already holds something
  bool afterPropertyName_ = false;
  bool rootWritten_ = false;
};

}  // namespace base
