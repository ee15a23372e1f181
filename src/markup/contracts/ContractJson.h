#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/JsonSourceMap.h"
#include "base/JsonValue.h"

namespace markup {

// Lenient reads of design-contract members: names compare exactly, the last of duplicate members
// counts, and a member of another JSON kind than the one asked for counts as absent. The members
// are looked up on an object; asking an element of another kind fails as the reader does.
class ContractJson {
 public:
  static const base::JsonValue* Member(const base::JsonValue& object, std::string_view name) {
    return object.Find(name);
  }
  static const base::JsonValue* ObjectMember(const base::JsonValue& object, std::string_view name);
  static const base::JsonValue* ArrayMember(const base::JsonValue& object, std::string_view name);
  // The member's text when it is a string.
  static std::optional<std::string> Text(const base::JsonValue& object, std::string_view name);
  static std::string TextOr(const base::JsonValue& object, std::string_view name, std::string_view fallback);
  // True only for the JSON value true.
  static bool Bool(const base::JsonValue& object, std::string_view name);
  // InvalidOperationException, as the reader words it, unless the element is an object.
  static const base::JsonValue& RequireObject(const base::JsonValue& element);

  // A value taken as text: a string's text, "True" or "False", the empty text for null, and
  // otherwise the value's JSON text as written.
  static std::string AsText(const base::JsonSourceMap& document, const base::JsonValue& value);
  // A value quoted in a finding: a string's text, otherwise its JSON text as written ("[1, 2]", "true").
  static std::string Brief(const base::JsonSourceMap& document, const base::JsonValue& value);
};

}  // namespace markup
