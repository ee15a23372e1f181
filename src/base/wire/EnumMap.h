#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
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

template <class K, class V>
requires std::is_enum_v<K>
struct ValueKind<std::shared_ptr<const std::vector<std::pair<K, V>>>> {
  using Entries = std::vector<std::pair<K, V>>;
  using M = std::shared_ptr<const Entries>;
  using U = std::underlying_type_t<K>;
  using Names = EnumText<K>;

  static std::string Name() { return "Map<" + ValueKind<K>::Name() + ", " + ValueKind<V>::Name() + ">"; }
  static void Write(WriteState& state, const M& value) {
    if (!value) return state.Writer.WriteNull();
    state.Writer.WriteStartObject();
    for (const auto& [key, item] : *value) {
      if (const auto* named = ValueKind<K>::Find(key))
        state.Writer.WritePropertyName(named->Name);
      else
        state.Writer.WritePropertyName(std::to_string(static_cast<std::int64_t>(static_cast<U>(key))));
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
    constexpr std::size_t count = std::size(Names::Names);
    std::int64_t values[count];
    std::string_view names[count];
    for (std::size_t i = 0; i < count; ++i) {
      values[i] = static_cast<std::int64_t>(static_cast<U>(Names::Names[i].Value));
      names[i] = Names::Names[i].Name;
    }
    state.Enter();
    auto entries = std::make_shared<Entries>();
    std::unordered_map<std::int64_t, std::size_t> places;
    for (const JsonMember& member : json.Members()) {
      state.PushMember(member.Name);
      std::int64_t number = 0;
      if (!detail::ReadEnumKey(member.Name, values, names, std::numeric_limits<U>::min(),
                               std::numeric_limits<U>::max(), number))
        state.Fail("The JSON property name '" + std::string(std::string_view(member.Name).substr(0, 64)) +
                   "' could not be converted to " + ValueKind<K>::Name() + ".");
      V item{};
      ValueKind<V>::Read(state, member.Value, item);
      state.Pop();
      // A key met again keeps its first place and takes the later value.
      auto [place, added] = places.emplace(number, entries->size());
      if (added)
        entries->emplace_back(static_cast<K>(static_cast<U>(number)), std::move(item));
      else
        (*entries)[place->second].second = std::move(item);
    }
    state.Leave();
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
  // The first two members, so both the names and their order travel.
  static void Sample(M& value, int& seed) {
    auto entries = std::make_shared<Entries>();
    for (std::size_t i = 0; i < std::min<std::size_t>(2, std::size(Names::Names)); ++i) {
      V item{};
      ValueKind<V>::Sample(item, seed);
      entries->emplace_back(Names::Names[i].Value, std::move(item));
    }
    value = std::move(entries);
  }
};

}  // namespace base::wire
