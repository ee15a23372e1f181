/*
 * Reads JSON values into the basic C++ types and supplies text forms and round-trip samples for
 * them. Each Read checks the value's kind, converts it, and either fills `value` or ends in
 * `state.Fail`, which does not return, so the code after a failed check can rely on it. The
 * integer kinds share ReadInteger, and ReadBounded adds the range of the target type.
 * PullThroughRead lets the same Read functions serve a value taken straight from text. The Sample
 * functions advance the caller's seed.
 */
#include "base/wire/Kinds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/Base64.h"
#include "base/Exceptions.h"
#include "base/JsonNumber.h"
#include "base/JsonWriter.h"
#include "base/RoundTrip.h"
#include "base/Text.h"

namespace base::wire {
namespace detail {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return EqualsOrdinalIgnoreCase(a, b);
}

// A JSON number that is a whole number in range, or, when the context allows it, a JSON string holding
// one: an optional sign and decimal digits, nothing else.
bool ReadInteger(ReadState& state, const JsonValue& json, std::int64_t& value) {
  if (json.Kind() == JsonValueKind::Number) return json.TryGetInt64(value);
  if (json.Kind() != JsonValueKind::String || !state.Options().NumbersFromStrings) return false;
  std::string_view text = json.GetString();
  // from_chars takes a minus but no plus, so the plus is stripped here and a minus after it is
  // refused below: "+7" reads as 7, "+-7" fails.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || (!plus && text.front() == '-')))
    return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "7.5" and "7 ", where parsing stops early; digits beyond int64 come back
  // as an error.
  return error == std::errc() && end == text.data() + text.size();
}

std::string SampleKey(int& seed) {
  // Starting from seed 0 this gives "Key.1" and leaves the seed at 1.
  return "Key." + std::to_string(++seed);
}

void PullThroughRead(PullState& state, void* value, void (*read)(ReadState&, const JsonValue&, void*)) {
  JsonPull& reader = state.Reader;
  const JsonValueKind kind = reader.Peek();
  if (kind == JsonValueKind::Object || kind == JsonValueKind::Array) {
    const JsonValue document = reader.Capture();
    // The captured value becomes the inner state's document, so a kind that shares from Document()
    // shares from the value it is reading. The outer depth is copied, so nesting inside still
    // counts towards MaxDepth, while the outer state's own count stays as it was.
    ReadState inner(state.State, document);
    read(inner, document, value);
    return;
  }
  const JsonValue scalar = reader.Scalar();
  read(state.State, scalar, value);
}

}  // namespace detail

namespace {

template <class T>
void ReadBounded(ReadState& state, const JsonValue& json, T& value, std::string_view typeName) {
  std::int64_t number = 0;
  // ReadInteger must come first, since `number` means nothing until it succeeds. For Int32,
  // 3000000000 passes it but exceeds 2147483647 and fails here, before the cast could change it.
  if (!detail::ReadInteger(state, json, number) || number < std::numeric_limits<T>::min() ||
      number > std::numeric_limits<T>::max())
    state.Fail(json, typeName);
  value = static_cast<T>(number);
}

}  // namespace

void ValueKind<std::string>::Read(ReadState& state, const JsonValue& json, std::string& value) {
  if (json.Kind() != JsonValueKind::String) state.Fail(json, "String");
  value = json.GetString();
}

void ValueKind<std::vector<std::uint8_t>>::Write(WriteState& state, const std::vector<std::uint8_t>& value) {
  state.Writer.WriteString(
      Base64::Encode(std::string_view(reinterpret_cast<const char*>(value.data()), value.size())));
}

void ValueKind<std::vector<std::uint8_t>>::Read(ReadState& state, const JsonValue& json,
                                                std::vector<std::uint8_t>& value) {
  if (json.Kind() != JsonValueKind::String) state.Fail(json, "Byte[]");
  std::optional<std::string> bytes = Base64::Decode(json.GetString());
  // A string that does not decode is reported with a sentence of its own, unlike a value of the
  // wrong kind, which is reported by type name.
  if (!bytes) state.Fail("The JSON value is not in a supported Base64 format.");
  value.assign(bytes->begin(), bytes->end());
}

// Every byte value, so a round trip shows a lost high bit.
void ValueKind<std::vector<std::uint8_t>>::Sample(std::vector<std::uint8_t>& value, int& seed) {
  value.clear();
  const int start = ++seed;
  // Any 256 consecutive integers cut to a byte give each byte value once, so the seed only rotates
  // the order: from 1 they run 1 to 255, then 0.
  for (int i = 0; i < 256; ++i) value.push_back(static_cast<std::uint8_t>(start + i));
}

// Quotes, a backslash, a line break, HTML-sensitive, non-ASCII and astral characters: everything the
// writer escapes.
void ValueKind<std::string>::Sample(std::string& value, int& seed) {
  value = "text " + std::to_string(++seed) + " \"<&>\\\n\xC3\xA9\xF0\x9F\x98\x80";
}

void ValueKind<bool>::Read(ReadState& state, const JsonValue& json, bool& value) {
  if (json.Kind() == JsonValueKind::True)
    value = true;
  else if (json.Kind() == JsonValueKind::False)
    value = false;
  else
    state.Fail(json, "Boolean");
}

void ValueKind<bool>::Sample(bool& value, int& seed) {
  ++seed;
  value = true;  // false is the default, so true shows a member that was dropped
}

void ValueKind<std::int32_t>::Read(ReadState& state, const JsonValue& json, std::int32_t& value) {
  ReadBounded(state, json, value, "Int32");
}

void ValueKind<std::int64_t>::Read(ReadState& state, const JsonValue& json, std::int64_t& value) {
  ReadBounded(state, json, value, "Int64");
}

void ValueKind<double>::Read(ReadState& state, const JsonValue& json, double& value) {
  if (json.Kind() == JsonValueKind::Number && json.TryGetDouble(value)) return;
  if (json.Kind() == JsonValueKind::String && state.Options().NumbersFromStrings) {
    std::string_view text = json.GetString();
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // "+1.5" is parsed as "1.5", while "+-1.5" and a lone "+" drop through to the failure.
    if (!text.empty() && !(plus && text.front() == '-') && JsonNumber::TryParse(text, value)) return;
  }
  state.Fail(json, "Double");
}

void ValueKind<double>::Text(std::string& out, double value) {
  out += FormatRoundTrip(value);
}

void ValueKind<Decimal>::Read(ReadState& state, const JsonValue& json, Decimal& value) {
  std::optional<Decimal> parsed;
  // Parsed from the number's own text, so the digits never pass through a binary double.
  if (json.Kind() == JsonValueKind::Number)
    parsed = Decimal::TryParse(json.GetNumberText());
  else if (json.Kind() == JsonValueKind::String && state.Options().NumbersFromStrings)
    parsed = Decimal::TryParse(json.GetString());
  // `parsed` is still empty for text that does not parse, for other kinds, and for strings when
  // the context does not allow them, so one check covers them all.
  if (!parsed) state.Fail(json, "Decimal");
  value = *parsed;
}

void ValueKind<float>::Write(WriteState& state, float value) {
  // Read yields an infinity for a number beyond the float range, so a value that came from valid
  // JSON can still be refused here.
  if (!std::isfinite(value))
    throw ArgumentException("Number values such as NaN and infinity cannot be written as valid JSON.",
                            "value");
  state.Writer.WriteNumber(std::string_view(FormatRoundTrip(value)));
}

// Straight from the number's text to the nearest float: going through a double first could round twice.
void ValueKind<float>::Read(ReadState& state, const JsonValue& json, float& value) {
  std::string_view text;
  if (json.Kind() == JsonValueKind::Number) {
    text = json.GetNumberText();
  } else if (json.Kind() == JsonValueKind::String && state.Options().NumbersFromStrings) {
    text = json.GetString();
    // The plus is dropped only when something other than a minus follows; "+" and "+-1" keep
    // theirs and go to the validity check as they are.
    if (!text.empty() && text.front() == '+' && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
  }
  // `text` is also empty when the kind was not accepted above. The check precedes from_chars
  // because that would take "inf" and "nan" too.
  if (text.empty() || !JsonNumber::IsValid(text)) state.Fail(json, "Single");
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large is an infinity with its sign; too small (or subnormal) goes through the double, which
    // holds it exactly enough.
    double wide = std::numeric_limits<double>::infinity();
    JsonNumber::TryParse(text, wide);
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // The range is tested before the cast because a double beyond the float range has no defined
    // conversion. 1e39 is finite as a double but above the float maximum, so it becomes infinity,
    // and -1e39 negative infinity; 1e-50 takes the cast and becomes 0.
    if (!std::isfinite(wide) || std::abs(wide) > std::numeric_limits<float>::max())
      value = text.front() == '-' ? -infinity : infinity;
    else
      value = static_cast<float>(wide);
  } else if (error != std::errc() || end != text.data() + text.size()) {
    state.Fail(json, "Single");
  }
}

void ValueKind<float>::Text(std::string& out, float value) {
  out += FormatRoundTrip(value);
}

void ValueKind<DateTime>::Read(ReadState& state, const JsonValue& json, DateTime& value) {
  if (json.Kind() == JsonValueKind::String)
    if (auto parsed = DateTime::TryParseIso(json.GetString(), state.Options().OffsetHoursAlone)) {
      value = *parsed;
      return;
    }
  state.Fail(json, "DateTime");
}

// Universal time with a fraction, so the fraction digits and the zone suffix both travel.
void ValueKind<DateTime>::Sample(DateTime& value, int& seed) {
  // Each seed step adds a day and 1,234,567 ticks, so both the date and the fraction differ
  // between samples.
  value = DateTime(
      DateTime(2024, 5, 1, 8, 30, 0).Ticks() + std::int64_t{++seed} * (DateTime::TicksPerDay + 1'234'567),
      DateTimeKind::Utc);
}

// JSON null is accepted and kept as a value, unlike in the string, number and date kinds above.
void ValueKind<JsonValue>::Read(ReadState& state, const JsonValue& json, JsonValue& value) {
  // A large value (a whole page of records) stays in its document rather than being copied.
  value = state.Document().Share(json);
}

void ValueKind<JsonValue>::Text(std::string& out, const JsonValue& value) {
  out += JsonWriter::Serialize(value);
}

bool ValueKind<JsonValue>::Equivalent(const JsonValue& a, const JsonValue& b) {
  // Both values are serialised in full, so the cost grows with their size even when they differ
  // early.
  return JsonWriter::Serialize(a) == JsonWriter::Serialize(b);
}

void ValueKind<JsonValue>::Sample(JsonValue& value, int& seed) {
  value = JsonValue::Object({{"n", JsonValue::Number(++seed)}, {"raw", JsonValue::String("raw")}});
}

void ValueKind<RawJson>::Read(ReadState& state, const JsonValue& json, RawJson& value) {
  value.Value = state.Document().Share(json);
}

void ValueKind<RawJson>::Text(std::string& out, const RawJson& value) {
  // A null adds nothing to the text, whereas the JsonValue kind serialises it like any other
  // value. Escaping is relaxed here and left at the default there.
  if (!value.Value.IsNull()) out += JsonWriter::Serialize(value.Value, {.Escaping = JsonEscaping::Relaxed});
}

void ValueKind<RawJson>::Sample(RawJson& value, int& seed) {
  // An array, where the JsonValue sample is an object, so the two samples cover both container
  // shapes.
  value.Value = JsonValue::Array({JsonValue::Number(++seed), JsonValue::String("raw")});
}

}  // namespace base::wire
