#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/EnumText.h"
#include "base/JsonPull.h"
#include "base/wire/Kind.h"
#include "base/wire/RecordType.h"
#include "base/wire/Types.h"

// The value kinds: how each C++ field type travels. A module adds a kind of its own by specialising
// ValueKind for its type with the static functions listed in Kind.h.
namespace base::wire {

template <class T>
struct KindDefaults {
  static bool IsNull(const T&) { return false; }
  static bool Equivalent(const T& a, const T& b) { return a == b; }
};

// Text: a JSON string; JSON null is refused (use std::optional<std::string> for text that may be null).
template <>
struct ValueKind<std::string> : KindDefaults<std::string> {
  static std::string Name() { return "String"; }
  static void Write(WriteState& state, const std::string& value) { state.Writer.WriteString(value); }
  static void Read(ReadState& state, const JsonValue& json, std::string& value);
  using PullsWith = ValueKind;
  static void Pull(PullState& state, std::string& value) {
    std::string_view text;
    if (state.Reader.PlainString(text))
      value.assign(text);
    else
      Read(state.State, state.Reader.Scalar(), value);
  }
  static void Text(std::string& out, const std::string& value) { out += value; }
  static void Sample(std::string& value, int& seed);
};

template <>
struct ValueKind<bool> : KindDefaults<bool> {
  using ScalarsOnly = ValueKind;
  static std::string Name() { return "Boolean"; }
  static void Write(WriteState& state, bool value) { state.Writer.WriteBoolean(value); }
  static void Read(ReadState& state, const JsonValue& json, bool& value);
  static void Text(std::string& out, bool value) { out += value ? "True" : "False"; }
  static void Sample(bool& value, int& seed);
};

template <>
struct ValueKind<std::int32_t> : KindDefaults<std::int32_t> {
  using ScalarsOnly = ValueKind;
  static std::string Name() { return "Int32"; }
  static void Write(WriteState& state, std::int32_t value) { state.Writer.WriteNumber(value); }
  static void Read(ReadState& state, const JsonValue& json, std::int32_t& value);
  static void Text(std::string& out, std::int32_t value) { out += std::to_string(value); }
  static void Sample(std::int32_t& value, int& seed) { value = ++seed; }
};

template <>
struct ValueKind<std::int64_t> : KindDefaults<std::int64_t> {
  using ScalarsOnly = ValueKind;
  static std::string Name() { return "Int64"; }
  static void Write(WriteState& state, std::int64_t value) { state.Writer.WriteNumber(value); }
  static void Read(ReadState& state, const JsonValue& json, std::int64_t& value);
  static void Text(std::string& out, std::int64_t value) { out += std::to_string(value); }
  // Beyond the 32-bit range, so a narrowing on the way shows.
  static void Sample(std::int64_t& value, int& seed) { value = (std::int64_t{1} << 32) + ++seed; }
};

template <>
struct ValueKind<double> : KindDefaults<double> {
  using ScalarsOnly = ValueKind;
  static std::string Name() { return "Double"; }
  static void Write(WriteState& state, double value) { state.Writer.WriteNumber(value); }
  static void Read(ReadState& state, const JsonValue& json, double& value);
  static void Text(std::string& out, double value);
  static void Sample(double& value, int& seed) { value = ++seed + 0.25; }
};

// Money: a plain JSON number with the value's own scale ("12.50"), never an exponent. Read from any
// JSON number in the decimal range, exponent included; a string or null fails.
template <>
struct ValueKind<Decimal> : KindDefaults<Decimal> {
  using ScalarsOnly = ValueKind;
  static std::string Name() { return "Decimal"; }
  static void Write(WriteState& state, const Decimal& value) {
    state.Writer.WriteNumber(std::string_view(value.ToString()));
  }
  static void Read(ReadState& state, const JsonValue& json, Decimal& value);
  static void Text(std::string& out, const Decimal& value) { out += value.ToString(); }
  // Two decimals with a trailing zero, so a scale lost on the way shows.
  static void Sample(Decimal& value, int& seed) { value = Decimal(++seed) * *Decimal::TryParse("1.10"); }
};

// Written in the shortest text that reads back to the same float ("1.1", "1E-05"); NaN and the
// infinities make the write fail with ArgumentException. Read from any JSON number, to the nearest
// float: beyond the float range is an infinity.
template <>
struct ValueKind<float> : KindDefaults<float> {
  using ScalarsOnly = ValueKind;
  static std::string Name() { return "Single"; }
  static void Write(WriteState& state, float value);
  static void Read(ReadState& state, const JsonValue& json, float& value);
  static void Text(std::string& out, float value);
  static void Sample(float& value, int& seed) { value = static_cast<float>(++seed) + 0.1f; }
};

// The ISO 8601 form of DateTime::ToIsoString, read by DateTime::TryParseIso.
template <>
struct ValueKind<DateTime> : KindDefaults<DateTime> {
  using ScalarsOnly = ValueKind;
  static std::string Name() { return "DateTime"; }
  static void Write(WriteState& state, const DateTime& value) {
    WriteDateTimeText(state, value.ToIsoString());
  }
  static void Read(ReadState& state, const JsonValue& json, DateTime& value);
  static void Text(std::string& out, const DateTime& value) { out += value.ToString(); }
  static void Sample(DateTime& value, int& seed);
};

template <>
struct ValueKind<RawJson> : KindDefaults<RawJson> {
  static std::string Name() { return "JsonElement"; }
  static void Write(WriteState& state, const RawJson& value) { state.Writer.WriteValue(value.Value); }
  static void Read(ReadState& state, const JsonValue& json, RawJson& value);
  static bool IsNull(const RawJson& value) { return value.Value.IsNull(); }
  static void Text(std::string& out, const RawJson& value);
  static void Sample(RawJson& value, int& seed);
};

// Bytes: one JSON string in standard Base64 with padding.
template <>
struct ValueKind<std::vector<std::uint8_t>> : KindDefaults<std::vector<std::uint8_t>> {
  using ScalarsOnly = ValueKind;
  static std::string Name() { return "Byte[]"; }
  static void Write(WriteState& state, const std::vector<std::uint8_t>& value);
  static void Read(ReadState& state, const JsonValue& json, std::vector<std::uint8_t>& value);
  static void Text(std::string& out, const std::vector<std::uint8_t>&) { out += "System.Byte[]"; }
  static void Sample(std::vector<std::uint8_t>& value, int& seed);
};

// Any JSON value as it stands, for a member whose shape the record leaves open (a call's arguments, a
// reply's value). Equal when the values write the same compact text.
template <>
struct ValueKind<JsonValue> {
  static std::string Name() { return "JsonElement"; }
  static void Write(WriteState& state, const JsonValue& value) { state.Writer.WriteValue(value); }
  static void Read(ReadState& state, const JsonValue& json, JsonValue& value);
  static bool IsNull(const JsonValue& value) { return value.IsNull(); }
  static void Text(std::string& out, const JsonValue& value);
  static bool Equivalent(const JsonValue& a, const JsonValue& b);
  static void Sample(JsonValue& value, int& seed);
};

template <class R>
concept WireRecord = requires {
  { R::Wire() } -> std::convertible_to<const RecordType<R>&>;
};

template <class R>
struct RecordKind;

namespace detail {

// A record whose kind reads it as every record is read. Asked at run time: with the sanitizers on, the
// compiler does not take two functions' addresses as constants.
template <class T>
bool ReadAsRecord() {
  using K = ValueKind<T>;
  if constexpr (WireRecord<T> && std::is_base_of_v<RecordKind<T>, K>)
    return &K::Read == &RecordKind<T>::Read;
  else
    return false;
}

// Reads into a value just made (T{}): a record need not start again, as a member read twice must,
// unless its kind reads it some other way.
template <class T>
void ReadFresh(ReadState& state, const JsonValue& json, T& value) {
  if constexpr (WireRecord<T> && std::is_base_of_v<RecordKind<T>, ValueKind<T>>) {
    if (ReadAsRecord<T>()) {
      RecordKind<T>::ReadFresh(state, json, value);
      return;
    }
  }
  ValueKind<T>::Read(state, json, value);
}

// The value the reader stands at, read by the kind's Read: from a view of the text for a string,
// number or literal, from a document of its own for an object or array.
void PullThroughRead(PullState& state, void* value, void (*read)(ReadState&, const JsonValue&, void*));

// Through the kind's own Pull or as a scalar where it says so (see ValueKind in Kind.h), otherwise
// through its Read.
template <class T>
void PullValue(PullState& state, T& value) {
  using K = ValueKind<T>;
  if constexpr (requires { typename K::PullsWith; }) {
    if (&K::Read == &K::PullsWith::Read) {
      K::Pull(state, value);
      return;
    }
  } else if constexpr (requires { typename K::ScalarsOnly; }) {
    // An object or array fails either way: as no scalar here, as not its kind there.
    if (&K::Read == &K::ScalarsOnly::Read) {
      const JsonValue scalar = state.Reader.Scalar();
      K::Read(state.State, scalar, value);
      return;
    }
  }
  PullThroughRead(state, &value,
                  [](ReadState& s, const JsonValue& j, void* v) { K::Read(s, j, *static_cast<T*>(v)); });
}

// As ReadFresh, from the reader.
template <class T>
void PullFresh(PullState& state, T& value) {
  if constexpr (WireRecord<T> && std::is_base_of_v<RecordKind<T>, ValueKind<T>>) {
    if (ReadAsRecord<T>()) {
      RecordKind<T>::PullFresh(state, value);
      return;
    }
  }
  PullValue(state, value);
}

// The elements of an array read from text, whose length shows only at its end. A short list grows as
// a vector does; a longer one goes on in chunks that never move, and its elements then move once, into
// a vector of exactly their number. An array that is the whole text ends where the text ends, so its
// first elements tell about how many follow: room for them all is made at once, and nothing moves.
template <class E>
class ListBuilder {
 public:
  // `reader` stands inside the array, before its first element.
  explicit ListBuilder(const JsonPull& reader)
      : reader_(reader), start_(reader.Position()), whole_(reader.Depth() == 1) {}

  E& Add() {
    if (chunks_.empty()) {
      if (whole_ && items_.size() == kShort) Reserve();
      if (items_.size() < std::max(kShort, items_.capacity())) return items_.emplace_back();
    }
    if (chunks_.empty() || chunks_.back().size() == chunks_.back().capacity()) {
      const std::size_t size = chunks_.empty() ? kShort * 2 : std::min(chunks_.back().capacity() * 2, kChunk);
      chunks_.emplace_back().reserve(size);
    }
    ++chunked_;
    return chunks_.back().emplace_back();
  }

  std::vector<E> Take() {
    if (chunks_.empty() && items_.capacity() - items_.size() <= items_.size() / 8 + kShort)
      return std::move(items_);
    // Spilled into chunks, or far fewer than the room made.
    std::vector<E> all;
    all.reserve(items_.size() + chunked_);
    for (E& item : items_) all.push_back(std::move(item));
    for (std::vector<E>& chunk : chunks_)
      for (E& item : chunk) all.push_back(std::move(item));
    return all;
  }

 private:
  static constexpr std::size_t kShort = 16;
  static constexpr std::size_t kChunk = 4096;

  // The rest of the text at the length of the elements so far, a little over; never more room than a
  // few bytes per byte of text, whatever the first elements were.
  void Reserve() {
    const std::size_t read = reader_.Position() - start_;
    if (read == 0) return;
    std::size_t expected = kShort + (reader_.Size() - reader_.Position()) * kShort / read;
    expected += expected / 16;
    items_.reserve(std::min(expected, reader_.Size() * 4 / sizeof(E) + kShort));
  }

  const JsonPull& reader_;
  std::size_t start_;
  bool whole_;
  std::vector<E> items_;
  std::vector<std::vector<E>> chunks_;
  std::size_t chunked_ = 0;
};

// Text that may be null, the commonest member: made straight from the string's view rather than made
// empty and then assigned, and inline, so that a record reads it without a call.
[[gnu::always_inline]] inline void PullText(PullState& state, std::optional<std::string>& value) {
  JsonPull& reader = state.Reader;
  std::string_view text;
  if (reader.SkipNull())
    value.reset();
  else if (!reader.PlainString(text))
    ValueKind<std::string>::Read(state.State, reader.Scalar(), value.emplace());
  else if (text.size() >= JsonPull::Slack)
    value.emplace(text);
  else {
    // Copied as Slack - 1 bytes and cut to its length: a copy of one fixed size, without a call.
    value.emplace(text.data(), JsonPull::Slack - 1);
    value->resize(text.size());
  }
}
}  // namespace detail

// Null when empty; otherwise the value's own form.
template <class T>
struct ValueKind<std::optional<T>> {
  static std::string Name() { return ValueKind<T>::Name(); }
  static void Write(WriteState& state, const std::optional<T>& value) {
    if (value)
      ValueKind<T>::Write(state, *value);
    else
      state.Writer.WriteNull();
  }
  static void Read(ReadState& state, const JsonValue& json, std::optional<T>& value) {
    if (json.IsNull()) {
      value.reset();
      return;
    }
    detail::ReadFresh(state, json, value.emplace());
  }
  using PullsWith = ValueKind;
  static void Pull(PullState& state, std::optional<T>& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      detail::PullText(state, value);
    } else if (state.Reader.SkipNull()) {
      value.reset();
    } else {
      detail::PullFresh(state, value.emplace());
    }
  }
  static bool IsNull(const std::optional<T>& value) { return !value; }
  static void Text(std::string& out, const std::optional<T>& value) {
    if (value) ValueKind<T>::Text(out, *value);
  }
  static bool Equivalent(const std::optional<T>& a, const std::optional<T>& b) {
    if (!a || !b) return !a && !b;
    return ValueKind<T>::Equivalent(*a, *b);
  }
  static void Sample(std::optional<T>& value, int& seed) { ValueKind<T>::Sample(value.emplace(), seed); }
};

namespace detail {
class SampleNesting {
 public:
  SampleNesting() { ++Depth(); }
  ~SampleNesting() { --Depth(); }
  bool Deep() const { return Depth() > 3; }

 private:
  static int& Depth() {
    thread_local int depth = 0;
    return depth;
  }
};
}  // namespace detail

// Lists: a JSON array or null. The text form names the collection, not its elements.
template <class E>
struct ValueKind<std::shared_ptr<const std::vector<E>>> {
  using L = std::shared_ptr<const std::vector<E>>;
  static std::string Name() { return "List<" + ValueKind<E>::Name() + ">"; }
  static void Write(WriteState& state, const L& value) {
    if (!value) return state.Writer.WriteNull();
    state.Writer.WriteStartArray();
    for (const E& item : *value) ValueKind<E>::Write(state, item);
    state.Writer.WriteEndArray();
  }
  static void Read(ReadState& state, const JsonValue& json, L& value) {
    if (json.IsNull()) {
      value.reset();
      return;
    }
    if (json.Kind() != JsonValueKind::Array) state.Fail(json, Name());
    state.Enter();
    const auto& items = json.Items();
    state.Charge(items.size(), sizeof(E));
    auto list = std::make_shared<std::vector<E>>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      state.PushIndex(i);
      detail::ReadFresh(state, items[i], (*list)[i]);
      state.Pop();
    }
    state.Leave();
    value = std::move(list);
  }
  using PullsWith = ValueKind;
  static void Pull(PullState& state, L& value) {
    JsonPull& reader = state.Reader;
    if (reader.SkipNull()) {
      value.reset();
      return;
    }
    if (reader.Peek() != JsonValueKind::Array) state.Fail(Name());
    state.State.Enter();
    reader.EnterArray();
    detail::ListBuilder<E> items(reader);
    while (reader.NextItem()) {
      state.State.Charge(1, sizeof(E));
      detail::PullFresh(state, items.Add());
    }
    state.State.Leave();
    value = std::make_shared<std::vector<E>>(items.Take());
  }
  static bool IsNull(const L& value) { return !value; }
  static void Text(std::string& out, const L& value) {
    if (value) out += Name();
  }
  static bool Equivalent(const L& a, const L& b) {
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    for (std::size_t i = 0; i < a->size(); ++i)
      if (!ValueKind<E>::Equivalent((*a)[i], (*b)[i])) return false;
    return true;
  }
  // Two elements, or none once a self-nesting record has nested a few times. The count is a size_t, as
  // in Read, so both make the list through one instantiation.
  static void Sample(L& value, int& seed) {
    detail::SampleNesting nesting;
    auto list = std::make_shared<std::vector<E>>(nesting.Deep() ? std::size_t{0} : std::size_t{2});
    for (E& item : *list) ValueKind<E>::Sample(item, seed);
    value = std::move(list);
  }
};

// Lists held by value: a JSON array, never null (a null member needs std::optional, or NullKeepsDefault
// for an empty list). The text form lists the elements: "[a, b]".
template <class E>
struct ValueKind<std::vector<E>> : KindDefaults<std::vector<E>> {
  static std::string Name() { return ValueKind<E>::Name() + "[]"; }
  static void Write(WriteState& state, const std::vector<E>& value) {
    state.Writer.WriteStartArray();
    for (const E& item : value) ValueKind<E>::Write(state, item);
    state.Writer.WriteEndArray();
  }
  static void Read(ReadState& state, const JsonValue& json, std::vector<E>& value) {
    if (json.Kind() != JsonValueKind::Array) state.Fail(json, Name());
    state.Enter();
    const auto& items = json.Items();
    state.Charge(items.size(), sizeof(E));
    value.assign(items.size(), E{});
    for (std::size_t i = 0; i < items.size(); ++i) {
      state.PushIndex(i);
      detail::ReadFresh(state, items[i], value[i]);
      state.Pop();
    }
    state.Leave();
  }
  using PullsWith = ValueKind;
  static void Pull(PullState& state, std::vector<E>& value) {
    JsonPull& reader = state.Reader;
    if (reader.Peek() != JsonValueKind::Array) state.Fail(Name());
    state.State.Enter();
    reader.EnterArray();
    detail::ListBuilder<E> items(reader);
    while (reader.NextItem()) {
      state.State.Charge(1, sizeof(E));
      detail::PullFresh(state, items.Add());
    }
    state.State.Leave();
    value = items.Take();
  }
  static void Text(std::string& out, const std::vector<E>& value) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ", ";
      ValueKind<E>::Text(out, value[i]);
    }
    out += ']';
  }
  static bool Equivalent(const std::vector<E>& a, const std::vector<E>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!ValueKind<E>::Equivalent(a[i], b[i])) return false;
    return true;
  }
  static void Sample(std::vector<E>& value, int& seed) {
    detail::SampleNesting nesting;
    value.assign(nesting.Deep() ? 0 : 2, E{});
    for (E& item : value) ValueKind<E>::Sample(item, seed);
  }
};

namespace detail {
// "Key<seed>" keeps a capital so a naming policy wrongly applied to keys shows.
std::string SampleKey(int& seed);
}  // namespace detail

// Maps held as entries in insertion order: a JSON object or null. A key read twice keeps its first
// place and its last value. `Keys` says how a key travels as a member name:
//   static std::string Name();
//   static void WriteName(JsonWriter&, const K&);
//   using Place = ...;  // a hashable stand-in for the key while reading
//   static Place Find(ReadState&, std::string_view memberName);  // fails the read for a name it refuses
//   static K Make(Place);
//   static K SampleKey(int& seed, std::size_t index);
template <class K, class V, class Keys>
struct EntryMapKind {
  using Entries = std::vector<std::pair<K, V>>;
  using M = std::shared_ptr<const Entries>;
  // About what the index of the keys read so far takes for each key.
  static constexpr std::size_t kPlaceBytes = 48;
  static std::string Name() { return "Map<" + Keys::Name() + ", " + ValueKind<V>::Name() + ">"; }
  static void Write(WriteState& state, const M& value) {
    if (!value) return state.Writer.WriteNull();
    state.Writer.WriteStartObject();
    for (const auto& [key, item] : *value) {
      Keys::WriteName(state.Writer, key);
      ValueKind<V>::Write(state, item);
    }
    state.Writer.WriteEndObject();
  }
  static void Read(ReadState& state, const JsonValue& json, M& value) {
    if (json.IsNull()) {
      value.reset();
      return;
    }
    if (json.Kind() != JsonValueKind::Object) state.Fail(json, Name());
    state.Enter();
    auto entries = std::make_shared<Entries>();
    std::unordered_map<typename Keys::Place, std::size_t> places;
    for (const JsonMember& member : json.Members()) {
      state.PushMember(member.Name);
      const typename Keys::Place key = Keys::Find(state, member.Name);
      V item{};
      detail::ReadFresh(state, member.Value, item);
      state.Pop();
      auto [place, added] = places.emplace(key, entries->size());
      if (added) {
        state.Charge(1, sizeof(typename Entries::value_type) + kPlaceBytes);
        entries->emplace_back(Keys::Make(key), std::move(item));
      } else
        (*entries)[place->second].second = std::move(item);
    }
    state.Leave();
    value = std::move(entries);
  }
  using PullsWith = EntryMapKind;
  static void Pull(PullState& state, M& value) {
    JsonPull& reader = state.Reader;
    if (reader.SkipNull()) {
      value.reset();
      return;
    }
    if (reader.Peek() != JsonValueKind::Object) state.Fail(Name());
    state.State.Enter();
    auto entries = std::make_shared<Entries>();
    std::unordered_map<typename Keys::Place, std::size_t> places;
    reader.EnterObject();
    std::string_view name;
    while (reader.NextMember(name)) {
      const typename Keys::Place key = Keys::Find(state.State, name);
      V item{};
      detail::PullFresh(state, item);
      auto [place, added] = places.emplace(key, entries->size());
      if (added) {
        state.State.Charge(1, sizeof(typename Entries::value_type) + kPlaceBytes);
        entries->emplace_back(Keys::Make(key), std::move(item));
      } else
        (*entries)[place->second].second = std::move(item);
    }
    state.State.Leave();
    value = std::move(entries);
  }
  static bool IsNull(const M& value) { return !value; }
  static void Text(std::string& out, const M& value) {
    if (value) out += Name();
  }
  static bool Equivalent(const M& a, const M& b) {
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    for (std::size_t i = 0; i < a->size(); ++i)
      if ((*a)[i].first != (*b)[i].first || !ValueKind<V>::Equivalent((*a)[i].second, (*b)[i].second))
        return false;
    return true;
  }
  static void Sample(M& value, int& seed) {
    auto entries = std::make_shared<Entries>(2);
    for (std::size_t i = 0; i < entries->size(); ++i) {
      auto& [key, item] = (*entries)[i];
      key = Keys::SampleKey(seed, i);
      ValueKind<V>::Sample(item, seed);
    }
    value = std::move(entries);
  }
};

// Text keys travel exactly as held.
struct TextKeys {
  using Place = std::string_view;
  static std::string Name() { return "String"; }
  static void WriteName(JsonWriter& writer, const std::string& key) { writer.WritePropertyName(key); }
  static Place Find(ReadState&, std::string_view name) { return name; }
  static std::string Make(Place name) { return std::string(name); }
  static std::string SampleKey(int& seed, std::size_t) { return detail::SampleKey(seed); }
};

template <class V>
struct ValueKind<std::shared_ptr<const std::vector<std::pair<std::string, V>>>>
    : EntryMapKind<std::string, V, TextKeys> {};

// Enumerations declare their names once, through base/EnumText.h (QX_ENUM_TEXT); the wire reads them
// from there.
using base::EnumName;
using base::EnumText;
using base::IsFlagsEnum;
using base::IsOpenEnum;

namespace detail {
bool SameIgnoringCase(std::string_view a, std::string_view b);
bool ReadInteger(ReadState& state, const JsonValue& json, std::int64_t& value);
using base::detail::AppendFlagNames;
using base::detail::EnumTable;
}  // namespace detail

// Written as the name (when WrittenAsNames and the value has one) or as the number. Reading takes a
// name (letter case ignored) when WrittenAsNames, or a number, which must be a named value unless the
// enumeration is open: then any number of its underlying type reads as itself, and is written and
// shown as its digits.
template <class E>
requires std::is_enum_v<E>
struct ValueKind<E> : KindDefaults<E> {
  using ScalarsOnly = ValueKind;
  using Names = EnumText<E>;
  using U = std::underlying_type_t<E>;
  static std::string Name() { return std::string(Names::TypeName); }
  static const EnumName<E>* Find(E value) {
    for (const auto& entry : Names::Names)
      if (entry.Value == value) return &entry;
    return nullptr;
  }
  static void Write(WriteState& state, E value) {
    if (const auto* named = Find(value); named && base::IsWrittenAsNames<E>())
      state.Writer.WriteString(named->Name);
    else
      state.Writer.WriteNumber(static_cast<std::int64_t>(static_cast<U>(value)));
  }
  static void Read(ReadState& state, const JsonValue& json, E& value) {
    if (base::IsWrittenAsNames<E>() && json.Kind() == JsonValueKind::String) {
      for (const auto& entry : Names::Names)
        if (detail::SameIgnoringCase(entry.Name, json.GetString())) {
          value = entry.Value;
          return;
        }
      state.Fail(json, Name());
    }
    std::int64_t number = 0;
    if (!detail::ReadInteger(state, json, number)) state.Fail(json, Name());
    if constexpr (IsOpenEnum<E>()) {
      if (number < std::numeric_limits<U>::min() || number > std::numeric_limits<U>::max())
        state.Fail(json, Name());
      value = static_cast<E>(static_cast<U>(number));
      return;
    }
    for (const auto& entry : Names::Names)
      if (static_cast<std::int64_t>(static_cast<U>(entry.Value)) == number) {
        value = entry.Value;
        return;
      }
    state.Fail(json, Name());
  }
  static void Text(std::string& out, E value) { out += base::EnumToString(value); }
  static void Sample(E& value, int& seed) {
    value = std::data(Names::Names)[static_cast<std::size_t>(++seed) % std::size(Names::Names)].Value;
  }
};

// A nested record: a JSON object; JSON null is refused (use std::optional<R> for a record that may be
// missing). Named so that a record with a text form or sample of its own can specialise ValueKind<R>
// from it and replace just those functions.
template <class R>
struct RecordKind : KindDefaults<R> {
  // The declared name where the record has one, so that naming a type (as a serialiser's table does for
  // every type it knows) does not build its member table before it is first read or written.
  static std::string Name() {
    if constexpr (requires { R::WireName(); })
      return R::WireName();
    else
      return R::Wire().Name();
  }
  static void Write(WriteState& state, const R& value) { R::Wire().Write(state, &value); }
  static void Read(ReadState& state, const JsonValue& json, R& value) {
    value = R{};  // a member read twice starts again
    R::Wire().Read(state, json, &value);
  }
  // Into a record just made.
  static void ReadFresh(ReadState& state, const JsonValue& json, R& value) {
    R::Wire().Read(state, json, &value);
  }
  using PullsWith = RecordKind;
  static void Pull(PullState& state, R& value) {
    value = R{};
    R::Wire().Pull(state, &value);
  }
  static void PullFresh(PullState& state, R& value) { R::Wire().Pull(state, &value); }
  static void Text(std::string& out, const R& value) { out += R::Wire().Text(value); }
  static bool Equivalent(const R& a, const R& b) { return R::Wire().Equivalent(&a, &b); }
  static void Sample(R& value, int& seed) { R::Wire().Sample(&value, seed); }
  // A record that is missing reads as an empty object would.
  static void Zero(R& value) {
    value = R{};
    R::Wire().Zero(&value);
  }
};

template <WireRecord R>
struct ValueKind<R> : RecordKind<R> {};

}  // namespace base::wire

#include "base/wire/TimeKinds.h"
