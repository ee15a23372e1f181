#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/JsonValue.h"

namespace base::wire {

// A list member: shared and never changed once made, compared by identity (two lists with the same
// elements are different values), null when missing.
template <class T>
using List = std::shared_ptr<const std::vector<T>>;

// A read-only map member from text keys, in insertion order, compared by identity, null when missing.
// Keys are unique; they travel exactly as held.
template <class V>
using Map = std::shared_ptr<const std::vector<std::pair<std::string, V>>>;

// Text that may be null on the wire: a JSON null reads as none and none writes as null. Plain
// std::string refuses null.
using NullableText = std::optional<std::string>;

// Rules read a null text as empty.
inline const std::string& TextOf(const NullableText& text) {
  static const std::string empty;
  return text ? *text : empty;
}

// A list of records whose elements may each be null: a null element is written as null in its place
// and read back as none.
template <class R>
using RecordList = List<std::optional<R>>;

template <class T>
List<T> MakeList(std::vector<T> items) {
  return std::make_shared<const std::vector<T>>(std::move(items));
}

// One shared empty list per element type: records that start with no elements compare equal to each
// other, as lists compare by identity.
template <class T>
const List<T>& EmptyList() {
  static const List<T> empty = std::make_shared<const std::vector<T>>();
  return empty;
}

template <class V>
Map<V> MakeMap(std::vector<std::pair<std::string, V>> entries) {
  return std::make_shared<const std::vector<std::pair<std::string, V>>>(std::move(entries));
}

// A member carrying any JSON value as it stands; JSON null when missing. Equal when the values write
// the same compact text.
struct RawJson {
  JsonValue Value;
  bool operator==(const RawJson& other) const;
};

}  // namespace base::wire
