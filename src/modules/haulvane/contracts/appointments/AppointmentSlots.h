#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TimeOnly.h"
#include "base/wire/Kind.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/SlotKey.h"
#include "modules/haulvane/contracts/appointments/Appointment.h"

namespace modules::haulvane {
class AppointmentSlots;
}

namespace base::wire {
template <>
struct ValueKind<modules::haulvane::AppointmentSlots>;
}

namespace modules::haulvane {

// The appointments of a board keyed by terminal id and window start, in the order they were added.
// Read-only once made, compared by identity like the other maps, none when missing. It travels in a
// form of its own: an array of {"terminalId", "window", "appointment"} objects.
class AppointmentSlots {
 public:
  using Entry = std::pair<SlotKey, Appointment>;
  using Entries = std::vector<Entry>;

  // None.
  AppointmentSlots() = default;
  // A later entry with the key of an earlier one replaces its appointment in the earlier place.
  static AppointmentSlots Make(std::vector<Entry> entries);

  explicit operator bool() const { return static_cast<bool>(entries_); }
  // The entries; empty for none.
  const Entries& Items() const;
  std::size_t Size() const { return entries_ ? entries_->size() : 0; }
  // The appointment in a terminal's window, or nullptr.
  const Appointment* Find(const base::wire::NullableText& terminalId, base::TimeOnly window) const;

  bool operator==(const AppointmentSlots&) const = default;

 private:
  // The reader folds repeated keys as it goes.
  friend struct base::wire::ValueKind<AppointmentSlots>;
  explicit AppointmentSlots(std::shared_ptr<const Entries> entries) : entries_(std::move(entries)) {}

  std::shared_ptr<const Entries> entries_;
};

}  // namespace modules::haulvane

namespace base::wire {

// The array form. Reading takes an array (else "Appointment slots arrive as an array."); in each
// element "terminalId", "window" (any time-of-day text: "07:00", "07:00:00", "07:00:00.0000000") and
// "appointment" by exact name, in any order, the last occurrence winning; other members are skipped. An
// element without its terminal, window or appointment, or with a null one, fails the whole read; a later
// element with the same key replaces the earlier. Writing gives "window" always with seven fraction
// digits, and a none terminal id as null (which the reader refuses).
template <>
struct ValueKind<modules::haulvane::AppointmentSlots> {
  using Slots = modules::haulvane::AppointmentSlots;
  static std::string Name();
  static void Write(WriteState& state, const Slots& value);
  static void Read(ReadState& state, const JsonValue& json, Slots& value);
  static bool IsNull(const Slots& value) { return !value; }
  static void Text(std::string& out, const Slots& value);
  static bool Equivalent(const Slots& a, const Slots& b);
  static void Sample(Slots& value, int& seed);
};

}  // namespace base::wire
