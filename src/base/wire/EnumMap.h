#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/wire/Kinds.h"

namespace base::wire {

// A read-only map keyed by an enumeration, in insertion order, compared by identity, null when missing:
// a JSON object whose member names are the keys' exact member names, or their numbers when they name
// no member.
template <class K, class V>
requires std::is_enum_v<K>
using EnumMap = std::shared_ptr<const std::vector<std::pair<K, V>>>;

template <class K, class V>
EnumMap<K, V> MakeEnumMap(std::vector<std::pair<K, V>> entries) {
  return std::make_shared<const std::vector<std::pair<K, V>>>(std::move(entries));
}

namespace detail {

// The key named by `name`, tried in order: trimmed, an exact member name; a sign and ASCII digits for
// that number (within `low`..`high`); comma-separated member names in any letter case, OR-ed. False
// when none of these fits.
bool ReadEnumKey(std::string_view name, std::span<const std::int64_t> values,
                 std::span<const std::string_view> names, std::int64_t low, std::int64_t high,
                 std::int64_t& key);

}  // namespace detail

// An enumeration's keys: its members' exact names, or numbers where a value names none.
template <class K>
struct EnumKeys {
  using U = std::underlying_type_t<K>;
  using Names = EnumText<K>;
  using Place = std::int64_t;
  static std::string Name() { return ValueKind<K>::Name(); }
  static void WriteName(JsonWriter& writer, K key) {
    if (const auto* named = ValueKind<K>::Find(key))
      writer.WritePropertyName(named->Name);
    else
      writer.WritePropertyName(std::to_string(static_cast<std::int64_t>(static_cast<U>(key))));
  }
  static Place Find(ReadState& state, std::string_view name) {
    const auto& table = detail::EnumTable<K>::Get();
    std::int64_t number = 0;
    if (!detail::ReadEnumKey(name, table.Values, table.Names, std::numeric_limits<U>::min(),
                             std::numeric_limits<U>::max(), number))
      state.Fail("The JSON property name '" + std::string(name.substr(0, 64)) +
                 "' could not be converted to " + Name() + ".");
    return number;
  }
  static K Make(Place number) { return static_cast<K>(static_cast<U>(number)); }
  // The first members, so both the names and their order travel.
  static K SampleKey(int&, std::size_t index) { return Names::Names[index % std::size(Names::Names)].Value; }
};

template <class K, class V>
requires std::is_enum_v<K>
struct ValueKind<std::shared_ptr<const std::vector<std::pair<K, V>>>> : EntryMapKind<K, V, EnumKeys<K>> {
};

}  // namespace base::wire
