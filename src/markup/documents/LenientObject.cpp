/*
 * Looks up members of one JSON object and converts them to plain C++ values, throwing when a value
 * has the wrong kind. The typed readers share one path: Find picks the member, a missing one
 * returns before the target is touched, and the value is then checked and stored. The instance
 * holds only a pointer to the JSON value, which must outlive it. Reads do not affect one another,
 * so they may come in any order.
 */
#include "markup/documents/LenientObject.h"

#include <cmath>
#include <limits>

#include "base/JsonException.h"
#include "base/Text.h"

namespace markup {

namespace {

// Does not return, so callers carry on after it as if their check had passed. Refuse("slot", "a
// string") throws "'slot' must be a string."
[[noreturn]] void Refuse(std::string_view name, std::string_view expected) {
  throw base::JsonException("'" + std::string(name) + "' must be " + std::string(expected) + ".");
}

}  // namespace

LenientObject::LenientObject(const base::JsonValue& value, std::string_view notObject) : object_(&value) {
  if (value.Kind() != base::JsonValueKind::Object) throw base::JsonException(std::string(notObject));
}

LenientObject LenientObject::Member(std::string_view name, const base::JsonValue& value) {
  return LenientObject(value, "'" + std::string(name) + "' must be an object.");
}

const base::JsonValue* LenientObject::Find(std::string_view name) const {
  const base::JsonValue* found = nullptr;
  // The scan does not stop at a match, which is what makes the last one win: given "Name" and then
  // "name", the second is returned.
  for (const auto& member : object_->Members())
    if (base::EqualsOrdinalIgnoreCase(member.Name, name)) found = &member.Value;
  return found;
}

base::JsonSpan<base::JsonValue> LenientObject::Array(std::string_view name, const base::JsonValue& value) {
  if (value.Kind() != base::JsonValueKind::Array) Refuse(name, "an array");
  return value.Items();
}

std::string LenientObject::String(std::string_view name, const base::JsonValue& value) {
  if (value.Kind() != base::JsonValueKind::String) Refuse(name, "a string");
  return std::string(value.GetString());
}

void LenientObject::Text(std::string_view name, std::string& target) const {
  const base::JsonValue* value = Find(name);
  if (value == nullptr) return;
  if (value->IsNull())
    target.clear();
  else
    target = String(name, *value);
}

void LenientObject::Text(std::string_view name, std::optional<std::string>& target) const {
  const base::JsonValue* value = Find(name);
  if (value == nullptr) return;
  if (value->IsNull())
    target.reset();
  else
    target = String(name, *value);
}

void LenientObject::Int32(std::string_view name, std::int32_t& target) const {
  const base::JsonValue* value = Find(name);
  if (value == nullptr) return;
  std::int32_t number = 0;
  // TryGetInt32 refuses fractions and exponents that leave one, and anything out of range.
  if (value->Kind() != base::JsonValueKind::Number || !value->TryGetInt32(number))
    Refuse(name, "a whole number within the 32-bit range");
  target = number;
}

void LenientObject::Int32(std::string_view name, std::optional<std::int32_t>& target) const {
  const base::JsonValue* value = Find(name);
  if (value == nullptr) return;
  if (value->IsNull()) {
    target.reset();
    return;
  }
  std::int32_t number = 0;
  // A plain integer argument selects the other overload, which shares its range check and message.
  // The member is known to be present, so `number` is set or an exception leaves.
  Int32(name, number);
  target = number;
}

void LenientObject::Float(std::string_view name, float& target) const {
  const base::JsonValue* value = Find(name);
  if (value == nullptr) return;
  double number = 0;
  // The negated comparison also refuses NaN, for which every ordering is false. 1e39 is refused
  // too, before the cast below, whose result would be undefined for a value beyond the float
  // range.
  if (value->Kind() != base::JsonValueKind::Number || !value->TryGetDouble(number) ||
      !(std::fabs(number) <= std::numeric_limits<float>::max()))
    Refuse(name, "a number within the 32-bit float range");
  target = static_cast<float>(number);
}

void LenientObject::Float(std::string_view name, std::optional<float>& target) const {
  const base::JsonValue* value = Find(name);
  if (value == nullptr) return;
  if (value->IsNull()) {
    target.reset();
    return;
  }
  float number = 0;
  Float(name, number);
  target = number;
}

void LenientObject::Bool(std::string_view name, bool& target) const {
  const base::JsonValue* value = Find(name);
  if (value == nullptr) return;
  if (value->Kind() == base::JsonValueKind::True)
    target = true;
  else if (value->Kind() == base::JsonValueKind::False)
    target = false;
  else
    Refuse(name, "true or false");
}

void LenientObject::TextMap(std::string_view name, std::map<std::string, std::string>& target) const {
  const base::JsonValue* value = Find(name);
  if (value == nullptr) return;
  // A given member replaces what the map held instead of adding to it, and clearing before the
  // null test lets null empty the map.
  target.clear();
  if (value->IsNull()) return;
  if (value->Kind() != base::JsonValueKind::Object) Refuse(name, "an object of strings");
  // A null entry is kept as an empty string. Keys "a" and "A" stay separate, and a repeated key
  // takes the later value.
  for (const auto& member : value->Members())
    target[member.Name] = member.Value.IsNull() ? std::string() : String(member.Name, member.Value);
}

void LenientObject::TextList(std::string_view name, std::vector<std::string>& target) const {
  const base::JsonValue* value = Find(name);
  if (value == nullptr) return;
  target.clear();
  if (value->IsNull()) return;
  // A wrong item is reported under the list's name, not its position. ["a", null, "b"] gives two
  // items.
  for (const auto& item : Array(name, *value))
    if (!item.IsNull()) target.push_back(String(name, item));
}

}  // namespace markup
