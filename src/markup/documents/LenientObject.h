#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"

namespace markup {

// Reads one object of a markup document the lenient way every markup reader shares: member names
// match without regard to case, the later of two equal members wins, members nobody asks for are
// skipped, numbers are strict, and each read says what JSON null means for its member. A member
// missing altogether leaves the target as it was. A value of the wrong kind is a base::JsonException
// naming the member.
class LenientObject {
 public:
  // `value` must be an object; otherwise a JsonException with `notObject`.
  LenientObject(const base::JsonValue& value, std::string_view notObject);

  // The object given as the member `name`; otherwise a JsonException "'<name>' must be an object.".
  static LenientObject Member(std::string_view name, const base::JsonValue& value);

  // The last member named `name` (case ignored), or null.
  const base::JsonValue* Find(std::string_view name) const;

  // A string; null gives the empty text.
  void Text(std::string_view name, std::string& target) const;
  // A string; null makes the member absent.
  void Text(std::string_view name, std::optional<std::string>& target) const;
  // A JSON number without fraction in the 32-bit range; null and strings are refused.
  void Int32(std::string_view name, std::int32_t& target) const;
  // A whole number as above; null makes the member absent.
  void Int32(std::string_view name, std::optional<std::int32_t>& target) const;
  // A JSON number within the 32-bit float range; null and strings are refused.
  void Float(std::string_view name, float& target) const;
  // As above; null makes the member absent.
  void Float(std::string_view name, std::optional<float>& target) const;
  // true or false; null is refused.
  void Bool(std::string_view name, bool& target) const;
  // An object of strings (null entries are refused); null gives an empty map. Keys compare exactly.
  void TextMap(std::string_view name, std::map<std::string, std::string>& target) const;
  // An array of strings; null gives an empty list, null entries are dropped.
  void TextList(std::string_view name, std::vector<std::string>& target) const;

  // An array whose entries `read` turns into items; null makes the list absent, null entries are
  // dropped (readers after this one never meet a null entry).
  template <class T>
  void List(std::string_view name, std::optional<std::vector<T>>& target,
            const std::function<T(const base::JsonValue&)>& read) const {
    const base::JsonValue* value = Find(name);
    if (value == nullptr) return;
    if (value->IsNull()) {
      target.reset();
      return;
    }
    std::vector<T> items;
    for (const auto& item : Array(name, *value))
      if (!item.IsNull()) items.push_back(read(item));
    target = std::move(items);
  }

  static base::JsonSpan<base::JsonValue> Array(std::string_view name, const base::JsonValue& value);
  static std::string String(std::string_view name, const base::JsonValue& value);

 private:
  const base::JsonValue* object_;
};

}  // namespace markup
