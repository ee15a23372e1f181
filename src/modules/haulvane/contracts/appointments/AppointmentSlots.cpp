/*
 * Keeps a board's appointments in insertion order under unique terminal and window keys, and
 * converts them to and from a JSON array. Make and the JSON reader both pass entries through
 * SlotPlaces, which folds repeated keys, and then freeze the vector behind a shared pointer to
 * const. Missing slots and an empty set stay distinct throughout: one is written as null, the
 * other as an empty array.
 */
#include "modules/haulvane/contracts/appointments/AppointmentSlots.h"

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "base/JsonValue.h"
#include "base/JsonWriter.h"
#include "base/wire/Kinds.h"
#include "base/wire/Record.h"

namespace modules::haulvane {

namespace {

// Where each key already stands, so that a repeated key replaces in place without a scan. The keys
// are views into the entries, which must not move: reserve them first.
class SlotPlaces {
 public:
  // Reserves only the index; the caller reserves the entries vector itself. Without that, growth
  // would move the strings and leave the stored views dangling.
  explicit SlotPlaces(std::size_t count) { places_.reserve(count); }

  // The entry's appointment goes to the place of an earlier entry with its key; otherwise it is appended.
  void Put(AppointmentSlots::Entries& entries, AppointmentSlots::Entry&& entry) {
    const auto found = places_.find(KeyOf(entry.first));
    if (found != places_.end()) {
      // Only the appointment is replaced. The stored key stays untouched, so the view of it in
      // places_ remains valid.
      entries[found->second].second = std::move(entry.second);
      return;
    }
    entries.push_back(std::move(entry));
    // The key is taken again from the stored entry, because a view into the moved-from argument
    // would not last.
    places_.emplace(KeyOf(entries.back().first), entries.size() - 1);
  }

 private:
  struct Key {
    // TextOf gives empty text for a missing terminal, so this flag keeps a missing id and an empty
    // id apart as keys.
    bool HasTerminal;
    std::string_view Terminal;
    std::int64_t Ticks;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<std::string_view>()(key.Terminal) ^ (std::hash<std::int64_t>()(key.Ticks) * 31) ^
             static_cast<std::size_t>(key.HasTerminal);
    }
  };
  static Key KeyOf(const SlotKey& key) {
    return {key.Item1.has_value(), base::wire::TextOf(key.Item1), key.Item2.Ticks()};
  }
  std::unordered_map<Key, std::size_t, KeyHash> places_;
};

}  // namespace

AppointmentSlots AppointmentSlots::Make(std::vector<Entry> entries) {
  auto kept = std::make_shared<Entries>();
  kept->reserve(entries.size());
  SlotPlaces places(entries.size());
  for (Entry& entry : entries) places.Put(*kept, std::move(entry));
  return AppointmentSlots(std::move(kept));
}

const AppointmentSlots::Entries& AppointmentSlots::Items() const {
  // A shared empty vector lets callers loop over Items without first testing for none.
  static const Entries none;
  return entries_ ? *entries_ : none;
}

// Scans the entries in order. The pointer refers into the shared entries, so it is valid only
// while some AppointmentSlots still holds them.
const Appointment* AppointmentSlots::Find(const base::wire::NullableText& terminalId,
                                          base::TimeOnly window) const {
  for (const auto& [key, appointment] : Items())
    if (key.Item1 == terminalId && key.Item2 == window) return &appointment;
  return nullptr;
}

}  // namespace modules::haulvane

namespace base::wire {

namespace {

using modules::haulvane::Appointment;
using modules::haulvane::AppointmentSlots;
using modules::haulvane::SlotKey;

// One slot object's members as read so far; a later occurrence of a member replaces an earlier one.
struct SlotRead {
  // All three are optional so that the reader can tell a member that never arrived from one that
  // did.
  NullableText TerminalId;
  std::optional<base::TimeOnly> Window;
  std::optional<Appointment> Booked;
};

void ReadSlotMember(ReadState& state, const JsonMember& member, SlotRead& slot) {
  const JsonValue& value = member.Value;
  if (member.Name == "terminalId") {
    // A null is accepted for the moment and refused by the check after the last member, so a later
    // occurrence with text can still supply the id. A null window, by contrast, fails at once.
    if (value.IsNull())
      slot.TerminalId.reset();
    else if (value.Kind() == JsonValueKind::String)
      slot.TerminalId = std::string(value.GetString());
    else
      state.Fail(value, "String");
  } else if (member.Name == "window") {
    // Any time-of-day text, whatever the context's own time setting.
    std::optional<base::TimeOnly> window;
    if (value.Kind() == JsonValueKind::String) window = base::TimeOnly::TryParseLenient(value.GetString());
    if (!window) state.Fail(value, "TimeOnly");
    slot.Window = window;
  } else if (member.Name == "appointment") {
    ValueKind<std::optional<Appointment>>::Read(state, value, slot.Booked);
  }
}

}  // namespace

std::string ValueKind<AppointmentSlots>::Name() {
  return "Map<" + ValueKind<SlotKey>::Name() + ", " + ValueKind<Appointment>::Name() + ">";
}

void ValueKind<AppointmentSlots>::Write(WriteState& state, const Slots& value) {
  if (!value) return state.Writer.WriteNull();
  JsonWriter& writer = state.Writer;
  writer.WriteStartArray();
  for (const auto& [key, appointment] : value.Items()) {
    writer.WriteStartObject();
    writer.WritePropertyName("terminalId");
    ValueKind<NullableText>::Write(state, key.Item1);
    writer.WritePropertyName("window");
    writer.WriteString(key.Item2.ToString("O"));
    writer.WritePropertyName("appointment");
    ValueKind<Appointment>::Write(state, appointment);
    writer.WriteEndObject();
  }
  writer.WriteEndArray();
}

void ValueKind<AppointmentSlots>::Read(ReadState& state, const JsonValue& json, Slots& value) {
  if (json.IsNull()) {
    // Null reads as none, while an empty array gives a present value of size 0.
    value = Slots();
    return;
  }
  if (json.Kind() != JsonValueKind::Array) state.Fail("Appointment slots arrive as an array.");
  state.Enter();
  const auto& items = json.Items();
  auto entries = std::make_shared<Slots::Entries>();
  entries->reserve(items.size());
  modules::haulvane::SlotPlaces places(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    state.PushIndex(i);
    const JsonValue& item = items[i];
    if (item.Kind() != JsonValueKind::Object) state.Fail(item, Name());
    state.Enter();
    SlotRead slot;
    for (const JsonMember& member : item.Members()) {
      state.PushMember(member.Name);
      ReadSlotMember(state, member, slot);
      state.Pop();
    }
    state.Leave();
    // Checked once all members are read, since they may come in any order, and before the Pop
    // below, while the element's index is still on the path. The next statement dereferences the
    // window and appointment, relying on Fail not to return.
    if (!slot.TerminalId || !slot.Window || !slot.Booked)
      state.Fail("An appointment slot needs its terminal, window and appointment.");
    // A repeated key takes the later appointment in the earlier place.
    places.Put(*entries, {SlotKey{std::move(slot.TerminalId), *slot.Window}, std::move(*slot.Booked)});
    state.Pop();
  }
  state.Leave();
  // The private constructor is enough here: the keys are already folded, and Make would index them
  // a second time.
  value = Slots(std::move(entries));
}

// Yields the type's name, not its contents, and adds nothing for none.
void ValueKind<AppointmentSlots>::Text(std::string& out, const Slots& value) {
  if (value) out += Name();
}

// Compares contents, unlike operator==, which compares the shared pointer. Order counts: the same
// slots added in another order are not equivalent.
bool ValueKind<AppointmentSlots>::Equivalent(const Slots& a, const Slots& b) {
  if (!a || !b) return !a && !b;
  if (a.Size() != b.Size()) return false;
  for (std::size_t i = 0; i < a.Size(); ++i) {
    const auto& [keyA, appointmentA] = a.Items()[i];
    const auto& [keyB, appointmentB] = b.Items()[i];
    if (keyA != keyB || !ValueKind<Appointment>::Equivalent(appointmentA, appointmentB)) return false;
  }
  return true;
}

// Two slots at distinct windows of named terminals, so that the sample survives a round trip.
void ValueKind<AppointmentSlots>::Sample(Slots& value, int& seed) {
  Slots::Entries entries(2);
  for (auto& [key, appointment] : entries) {
    ValueKind<Appointment>::Sample(appointment, seed);
    // Braces evaluate left to right, so the hour uses the seed already raised: from 24 it becomes
    // 25, giving "T25" at 01:30. The remainder keeps the hour within 0 to 23.
    key = SlotKey{"T" + std::to_string(++seed), base::TimeOnly(seed % 24, 30)};
  }
  value = Slots::Make(std::move(entries));
}

}  // namespace base::wire
