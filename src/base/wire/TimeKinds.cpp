/*
 * Turns instants, dates, durations and times of day into JSON strings and back, and makes sample
 * values of them. The four readers share one path: ReadText checks for a string, runs the parser
 * it is given, then stores the result or fails under the kind's name. Each sample advances the
 * caller's seed before using it, so neighbouring samples differ.
 */
#include "base/wire/TimeKinds.h"

namespace base::wire {
namespace {

// The JSON string of `json` parsed by `parse`, or the read fails naming `typeName`.
template <class T, class Parse>
void ReadText(ReadState& state, const JsonValue& json, T& value, std::string_view typeName, Parse parse) {
  // The kind is checked before GetString; a null, a number and text that won't parse all reach the
  // same Fail, with the value not yet assigned.
  if (json.Kind() == JsonValueKind::String)
    if (std::optional<T> parsed = parse(json.GetString())) {
      value = *parsed;
      return;
    }
  state.Fail(json, typeName);
}

}  // namespace

void ValueKind<DateTimeOffset>::Write(WriteState& state, const DateTimeOffset& value) {
  WriteDateTimeText(state, value.ToIsoString());
}

void ValueKind<DateTimeOffset>::Read(ReadState& state, const JsonValue& json, DateTimeOffset& value) {
  // Captured by the lambda because ReadText hands its parser nothing but the text.
  const bool hoursAlone = state.Options().OffsetHoursAlone;
  ReadText(state, json, value, Name(),
           [hoursAlone](std::string_view text) { return DateTimeOffset::TryParseIso(text, hoursAlone); });
}

// A fraction of a second and an offset that is neither zero nor whole hours, so both show when lost.
void ValueKind<DateTimeOffset>::Sample(DateTimeOffset& value, int& seed) {
  // A seed of 0 becomes 1 and gives 2024-05-02 10:30:00.25.
  const std::int64_t clock =
      DateTime(2024, 5, 1, 10, 30, 0).Ticks() + std::int64_t{++seed} * (DateTime::TicksPerDay + 2'500'000);
  value = DateTimeOffset(clock, 5 * 60 + 30);
}

void ValueKind<DateOnly>::Write(WriteState& state, const DateOnly& value) {
  state.Writer.WriteString(value.ToIsoString());
}

void ValueKind<DateOnly>::Read(ReadState& state, const JsonValue& json, DateOnly& value) {
  ReadText(state, json, value, Name(), &DateOnly::TryParseIso);
}

void ValueKind<DateOnly>::Sample(DateOnly& value, int& seed) {
  value = DateOnly(2026, 12, 15).AddDays(++seed);
}

void ValueKind<TimeSpan>::Write(WriteState& state, const TimeSpan& value) {
  state.Writer.WriteString(value.ToString());
}

void ValueKind<TimeSpan>::Read(ReadState& state, const JsonValue& json, TimeSpan& value) {
  ReadText(state, json, value, Name(), &TimeSpan::TryParse);
}

// Days, hours, minutes, seconds and a fraction, all non-zero.
void ValueKind<TimeSpan>::Sample(TimeSpan& value, int& seed) {
  // A seed of 0 gives 1 day 02:03:04.5.
  value = TimeSpan(++seed, 2, 3, 4) + TimeSpan(5'000'000);
}

void ValueKind<TimeOnly>::Write(WriteState& state, const TimeOnly& value) {
  state.Writer.WriteString(value.ToIsoString());
}

void ValueKind<TimeOnly>::Read(ReadState& state, const JsonValue& json, TimeOnly& value) {
  if (state.Options().LenientTimeOfDay)
    ReadText(state, json, value, Name(), &TimeOnly::TryParseLenient);
  else
    ReadText(state, json, value, Name(), &TimeOnly::TryParseStrict);
}

void ValueKind<TimeOnly>::Sample(TimeOnly& value, int& seed) {
  // The remainder keeps the hour within 9 to 20 for a non-negative seed: 0 gives 10:30:15.5, 11
  // gives 09:30:15.5.
  value = TimeOnly(9 + ++seed % 12, 30, 15).Add(TimeSpan(5'000'000));
}

}  // namespace base::wire
