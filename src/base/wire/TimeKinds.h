#pragma once

#include <string>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/DayOfWeek.h"
#include "base/TimeOnly.h"
#include "base/TimeSpan.h"
#include "base/wire/Kind.h"
#include "base/wire/Kinds.h"

// The kinds of instants, calendar dates, durations and times of day: each a JSON string in its ISO or
// constant form, JSON null refused (std::optional<T> for one that may be null).
namespace base::wire {

// "2024-05-01T10:30:00.25+02:00", a zero offset as "+00:00". Read from DateTimeOffset::TryParseIso:
// "Z", an offset or none (the machine's offset then), a date alone at midnight.
template <>
struct ValueKind<DateTimeOffset> : KindDefaults<DateTimeOffset> {
  using ScalarsOnly = ValueKind;
  static std::string Name() { return "DateTimeOffset"; }
  static void Write(WriteState& state, const DateTimeOffset& value);
  static void Read(ReadState& state, const JsonValue& json, DateTimeOffset& value);
  static void Text(std::string& out, const DateTimeOffset& value) { out += value.ToString(); }
  // Equal instants at different offsets travel differently, so they are different values here.
  static bool Equivalent(const DateTimeOffset& a, const DateTimeOffset& b) { return a.EqualsExact(b); }
  static void Sample(DateTimeOffset& value, int& seed);
};

// "2026-12-15", exactly.
template <>
struct ValueKind<DateOnly> : KindDefaults<DateOnly> {
  using ScalarsOnly = ValueKind;
  static std::string Name() { return "DateOnly"; }
  static void Write(WriteState& state, const DateOnly& value);
  static void Read(ReadState& state, const JsonValue& json, DateOnly& value);
  static void Text(std::string& out, const DateOnly& value) { out += value.ToString(); }
  static void Sample(DateOnly& value, int& seed);
};

// The constant form "[-][d.]hh:mm:ss[.fffffff]"; read in the shapes of TimeSpan::TryParse.
template <>
struct ValueKind<TimeSpan> : KindDefaults<TimeSpan> {
  using ScalarsOnly = ValueKind;
  static std::string Name() { return "TimeSpan"; }
  static void Write(WriteState& state, const TimeSpan& value);
  static void Read(ReadState& state, const JsonValue& json, TimeSpan& value);
  static void Text(std::string& out, const TimeSpan& value) { out += value.ToString(); }
  static void Sample(TimeSpan& value, int& seed);
};

// "hh:mm:ss[.fffffff]"; read strictly in that form, or leniently ("9:30") when the context says so.
template <>
struct ValueKind<TimeOnly> : KindDefaults<TimeOnly> {
  using ScalarsOnly = ValueKind;
  static std::string Name() { return "TimeOnly"; }
  static void Write(WriteState& state, const TimeOnly& value);
  static void Read(ReadState& state, const JsonValue& json, TimeOnly& value);
  static void Text(std::string& out, const TimeOnly& value) { out += value.ToString(); }
  static void Sample(TimeOnly& value, int& seed);
};

}  // namespace base::wire
