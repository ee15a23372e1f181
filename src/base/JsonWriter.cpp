/*
 * Appends JSON text to a caller's string while enforcing the grammar: one root, names before
 * values in objects, and ends that match their starts. Values written one by one pass through
 * BeforeValue, which checks the position and writes separators, and AfterValue, which records that
 * something was written. The open containers form a stack of flags, true for an object. WriteValue
 * instead claims one place and lets Emit walk the whole tree recursively, with the depth as an
 * argument. Strings from both paths end in AppendEscaped.
 */
#include "base/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "base/Exceptions.h"
#include "base/Hex.h"
#include "base/JsonNumber.h"
#include "base/JsonReader.h"
#include "base/RoundTrip.h"
#include "base/Utf16.h"

namespace base {
namespace {

// Bytes that cannot be copied as they are: control characters, the quote, '\', DEL and everything
// non-ASCII (which is at least checked), plus in the default escaping the HTML-sensitive characters.
constexpr std::array<bool, 256> EscapeTable(bool relaxed) {
  // Built at compile time, so scanning a string costs one lookup per byte. Bytes from 0x80 up are
  // marked in both tables to send them through UTF-8 decoding, even where relaxed escaping then
  // copies them unchanged.
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[c] = c < 0x20 || c >= 0x7F || c == '"' || c == '\\' ||
               (!relaxed && (c == '&' || c == '\'' || c == '+' || c == '<' || c == '>' || c == '`'));
  return table;
}
constexpr auto kEscapeDefault = EscapeTable(false);
constexpr auto kEscapeRelaxed = EscapeTable(true);

void AppendUnitEscape(std::string& out, char32_t unit) {
  const char text[] = {'\\',
                       'u',
                       HexDigitUpper(unit >> 12),
                       HexDigitUpper(unit >> 8),
                       HexDigitUpper(unit >> 4),
                       HexDigitUpper(unit)};
  out.append(text, sizeof text);
}

void AppendAsciiEscape(std::string& out, unsigned char c, bool relaxed) {
  switch (c) {
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '"':
      if (relaxed) {
        out += "\\\"";
        return;
      }
      break;
    default:
      break;
  }
  AppendUnitEscape(out, c);
}

void AppendEscaped(std::string& out, std::string_view text, bool relaxed) {
  const auto& table = relaxed ? kEscapeRelaxed : kEscapeDefault;
  auto p = reinterpret_cast<const unsigned char*>(text.data());
  const auto end = p + text.size();
  auto run = p;
  out.push_back('"');
  while (p != end) {
    if (!table[*p]) {
      ++p;
      continue;
    }
    out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    if (*p < 0x80) {
      AppendAsciiEscape(out, *p, relaxed);
      ++p;
    } else {
      char32_t codePoint = 0;
      // Malformed input is replaced rather than refused. Advancing by one byte after a failure
      // lets decoding resume at the next byte, so a valid character behind a stray one survives.
      int length = DecodeUtf8Sequence(p, end, codePoint);
      if (length == 0) {
        codePoint = ReplacementCharacter;  // each stray byte stands for one replacement character
        length = 1;
      }
      if (relaxed) {
        // A well-formed sequence has at least two bytes, so a length of 1 below can only mean
        // malformed input, for which the UTF-8 form of U+FFFD is written instead of the raw byte.
        if (codePoint < 0xA0)
          AppendUnitEscape(out, codePoint);  // C1 control characters
        else if (length == 1)
          out += "\xEF\xBF\xBD";
        else
          out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length));
      } else if (codePoint >= 0x10000) {
        AppendUnitEscape(out, HighSurrogateOf(codePoint));
        AppendUnitEscape(out, LowSurrogateOf(codePoint));
      } else {
        AppendUnitEscape(out, codePoint);
      }
      p += length;
    }
    run = p;
  }
  // Flushes the tail after the last escape, or the whole text when nothing needed escaping.
  out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
  out.push_back('"');
}

[[noreturn]] void ThrowDepthExceeded(std::size_t depth) {
  throw InvalidOperationException("CurrentDepth (" + std::to_string(depth) +
                                  ") is equal to or larger than the maximum allowed depth of " +
                                  std::to_string(JsonWriter::MaxDepth) +
                                  ". Cannot write the next JSON object or array.");
}

}  // namespace

JsonWriter::JsonWriter(std::string& output, JsonWriterOptions options)
    : out_(output), options_(std::move(options)) {
  // Checked even when indentation is off. Any other text between tokens could make the output
  // invalid JSON.
  if (options_.NewLine != "\n" && options_.NewLine != "\r\n")
    throw ArgumentOutOfRangeException("NewLine", "The new line text must be \"\\n\" or \"\\r\\n\".");
}

// Must run before the text of a value is appended. At the root it allows a single value; in an
// object it only uses up the pending name, since WritePropertyName already wrote the comma and
// indentation; in an array it writes both itself.
void JsonWriter::BeforeValue() {
  if (containers_.empty()) {
    if (rootWritten_)
      throw InvalidOperationException(
          "Cannot write a JSON value after a complete root value. A JSON document holds a single value.");
    return;
  }
  if (containers_.back()) {
    if (!afterPropertyName_)
      throw InvalidOperationException("Cannot write a JSON value within an object without a property name.");
    afterPropertyName_ = false;
    return;
  }
  if (hasElements_) out_.push_back(',');
  if (options_.Indented) WriteNewLine(containers_.size());
}

void JsonWriter::AfterValue() {
  // One flag serves all levels: WriteStart clears it for the new container, and finishing a
  // container sets it again, because the parent then holds at least that element.
  hasElements_ = true;
  if (containers_.empty()) rootWritten_ = true;
}

void JsonWriter::WriteNewLine(std::size_t depth) {
  out_ += options_.NewLine;
  out_.append(depth * 2, ' ');
}

void JsonWriter::WriteStart(bool isObject) {
  // The position is checked and the separator written while the parent is still the innermost
  // container; pushing first would treat the new container as its own parent.
  BeforeValue();
  if (containers_.size() >= MaxDepth) ThrowDepthExceeded(containers_.size());
  out_.push_back(isObject ? '{' : '[');
  containers_.push_back(isObject);
  hasElements_ = false;
}

void JsonWriter::WriteEnd(bool isObject) {
  // The flag on the stack must match, so an array cannot be closed as an object, and ending with
  // nothing open throws as well.
  if (containers_.empty() || containers_.back() != isObject)
    throw InvalidOperationException(std::string("Cannot write the end of a JSON ") +
                                    (isObject ? "object" : "array") + " that is not the innermost open one.");
  if (afterPropertyName_)
    throw InvalidOperationException(
        "Cannot end a JSON object directly after a property name: its value is missing.");
  containers_.pop_back();
  // The container is already popped, so the closing bracket lines up with the line that opened it.
  // An empty container gets no line break and stays "{}" or "[]".
  if (hasElements_ && options_.Indented) WriteNewLine(containers_.size());
  out_.push_back(isObject ? '}' : ']');
  AfterValue();
}

void JsonWriter::WriteStartObject() {
  WriteStart(true);
}
void JsonWriter::WriteEndObject() {
  WriteEnd(true);
}
void JsonWriter::WriteStartArray() {
  WriteStart(false);
}
void JsonWriter::WriteEndArray() {
  WriteEnd(false);
}

void JsonWriter::WritePropertyName(std::string_view utf8Name) {
  // A name needs an object as the innermost container and no other name still waiting for its
  // value.
  if (containers_.empty() || !containers_.back() || afterPropertyName_)
    throw InvalidOperationException(
        "Cannot write a JSON property name outside an object or directly after another property name.");
  if (hasElements_) out_.push_back(',');
  if (options_.Indented) WriteNewLine(containers_.size());
  EmitString(utf8Name);
  out_ += options_.Indented ? ": " : ":";
  // Lets exactly one value follow; until then both another name and the end of the object are
  // refused. `hasElements_` is left to that value's AfterValue.
  afterPropertyName_ = true;
}

void JsonWriter::WriteString(std::string_view utf8) {
  BeforeValue();
  EmitString(utf8);
  AfterValue();
}

// Overrides the escaping for this one string; the writer's options stay as they are.
void JsonWriter::WriteString(std::string_view utf8, JsonEscaping escaping) {
  BeforeValue();
  AppendEscaped(out_, utf8, escaping == JsonEscaping::Relaxed);
  AfterValue();
}

void JsonWriter::WriteInt64(std::int64_t value) {
  BeforeValue();
  // 64-bit integers take at most 20 characters, sign included, so to_chars cannot run out of room.
  char buffer[24];
  out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  AfterValue();
}

void JsonWriter::WriteUInt64(std::uint64_t value) {
  BeforeValue();
  char buffer[24];
  out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  AfterValue();
}

void JsonWriter::WriteNumber(double value) {
  // Tested before BeforeValue, so a refused number leaves neither a comma in the output nor a
  // used-up property name.
  if (!std::isfinite(value))
    throw ArgumentException("Number values such as NaN and infinity cannot be written as valid JSON.",
                            "value");
  BeforeValue();
  out_ += FormatRoundTrip(value);
  AfterValue();
}

// Keeps the digits as given, so "1.10" is not shortened to 1.1.
void JsonWriter::WriteNumber(std::string_view rawNumber) {
  if (!JsonNumber::IsValid(rawNumber))
    throw ArgumentException("'" + std::string(rawNumber) + "' is not a valid JSON number.", "rawNumber");
  BeforeValue();
  out_ += rawNumber;
  AfterValue();
}

void JsonWriter::WriteBoolean(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  AfterValue();
}

void JsonWriter::WriteNull() {
  BeforeValue();
  out_ += "null";
  AfterValue();
}

void JsonWriter::WriteRawValue(std::string_view json) {
  // Parsed only to validate: the result is dropped, and malformed text throws before anything is
  // appended. The text is then inserted as written, with its own spacing and escapes, whatever
  // this writer's options say.
  JsonReader::Parse(json, {.MaxDepth = JsonReader::HardMaxDepth});
  // A byte order mark may stand only at the start of a text, so it must not end up in the middle
  // of the output.
  if (json.size() >= 3 && std::memcmp(json.data(), "\xEF\xBB\xBF", 3) == 0) json.remove_prefix(3);
  BeforeValue();
  out_ += json;
  AfterValue();
}

void JsonWriter::WriteValue(const JsonValue& value) {
  BeforeValue();
  // Emit leaves the container stack alone; the current stack size gives it the starting depth for
  // indentation and for the limit.
  Emit(value, containers_.size());
  AfterValue();
}

void JsonWriter::EmitString(std::string_view utf8) {
  AppendEscaped(out_, utf8, options_.Escaping == JsonEscaping::Relaxed);
}

// Writes a whole value whose place (separator, indentation) is already written; `depth` counts the
// containers around it.
void JsonWriter::Emit(const JsonValue& value, std::size_t depth) {
  switch (value.Kind()) {
    case JsonValueKind::Null:
      out_ += "null";
      return;
    case JsonValueKind::True:
      out_ += "true";
      return;
    case JsonValueKind::False:
      out_ += "false";
      return;
    case JsonValueKind::Number:
      // Numbers go out in their stored text, so a parsed document keeps forms such as "-0" or
      // "1e2".
      out_ += value.GetNumberText();
      return;
    case JsonValueKind::String:
      EmitString(value.GetString());
      return;
    case JsonValueKind::Array: {
      // Counts the containers already open around the value too, so a tree written deep inside a
      // document meets the same limit as one written step by step.
      if (depth >= MaxDepth) ThrowDepthExceeded(depth);
      const auto& items = value.Items();
      out_.push_back('[');
      for (std::size_t i = 0; i < items.size(); ++i) {
        // Commas follow the loop index, as `hasElements_` is not maintained during the recursion.
        if (i != 0) out_.push_back(',');
        if (options_.Indented) WriteNewLine(depth + 1);
        Emit(items[i], depth + 1);
      }
      if (!items.empty() && options_.Indented) WriteNewLine(depth);
      out_.push_back(']');
      return;
    }
    case JsonValueKind::Object: {
      if (depth >= MaxDepth) ThrowDepthExceeded(depth);
      const auto& members = value.Members();
      out_.push_back('{');
      // Members go out in stored order with duplicates kept; names are escaped like string values.
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (i != 0) out_.push_back(',');
        if (options_.Indented) WriteNewLine(depth + 1);
        EmitString(members[i].Name);
        out_ += options_.Indented ? ": " : ":";
        Emit(members[i].Value, depth + 1);
      }
      if (!members.empty() && options_.Indented) WriteNewLine(depth);
      out_.push_back('}');
      return;
    }
  }
}

// The writer appends directly to `out`, so the text is complete once WriteValue returns; an
// exception from it leaves the caller with no partial result.
std::string JsonWriter::Serialize(const JsonValue& value, const JsonWriterOptions& options) {
  std::string out;
  JsonWriter writer(out, options);
  writer.WriteValue(value);
  return out;
}

}  // namespace base
