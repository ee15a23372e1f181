/*
 * Lets callers ask for a contract member by name and kind without testing for absence first. The
 * member reads go through the reader's Find and answer null, nullopt, a fallback or false when the
 * kind does not fit. AsText and Brief take a value already found, and need the source map to give
 * back numbers, arrays and objects as they were written.
 */
#include "markup/contracts/ContractJson.h"

#include "base/Exceptions.h"

namespace markup {

using base::JsonValue;
using base::JsonValueKind;

const JsonValue* ContractJson::ObjectMember(const JsonValue& object, std::string_view name) {
  const JsonValue* value = object.Find(name);
  return value && value->Kind() == JsonValueKind::Object ? value : nullptr;
}

const JsonValue* ContractJson::ArrayMember(const JsonValue& object, std::string_view name) {
  const JsonValue* value = object.Find(name);
  return value && value->Kind() == JsonValueKind::Array ? value : nullptr;
}

std::optional<std::string> ContractJson::Text(const JsonValue& object, std::string_view name) {
  const JsonValue* value = object.Find(name);
  if (!value || value->Kind() != JsonValueKind::String) return std::nullopt;
  return std::string(value->GetString());
}

std::string ContractJson::TextOr(const JsonValue& object, std::string_view name, std::string_view fallback) {
  // An empty string in the document is still a string and is returned as it is; the fallback
  // serves an absent member or one of another kind.
  auto text = Text(object, name);
  return text ? std::move(*text) : std::string(fallback);
}

// The string "true" and the number 1 both give false.
bool ContractJson::Bool(const JsonValue& object, std::string_view name) {
  const JsonValue* value = object.Find(name);
  return value && value->Kind() == JsonValueKind::True;
}

const JsonValue& ContractJson::RequireObject(const JsonValue& element) {
  if (element.Kind() != JsonValueKind::Object) element.Members();  // throws the reader's wrong-kind error
  return element;
}

// Differs from Brief in three kinds: true and false come out capitalised, and null gives empty
// text where Brief gives "null".
std::string ContractJson::AsText(const base::JsonSourceMap& document, const JsonValue& value) {
  switch (value.Kind()) {
    case JsonValueKind::String:
      return std::string(value.GetString());
    case JsonValueKind::True:
      return "True";
    case JsonValueKind::False:
      return "False";
    case JsonValueKind::Null:
      return {};
    default:
      return std::string(document.TextOf(value));
  }
}

std::string ContractJson::Brief(const base::JsonSourceMap& document, const JsonValue& value) {
  if (value.Kind() == JsonValueKind::String) return std::string(value.GetString());
  return std::string(document.TextOf(value));
}

}  // namespace markup
