/*
 * Keeps a tool call's arguments as a list of name and value pairs and reads them back as typed
 * values. FromJson fills the list through Set, and the typed reads go through Find, so an absent
 * name and a JSON null both come back as an empty optional. A value that is there but cannot be
 * read as asked ends in ThrowNotA, whose exception carries the argument's name.
 */
#include "application/agents/AgentToolArguments.h"

#include <charconv>

#include "base/Exceptions.h"

namespace application {

namespace {

[[noreturn]] void ThrowNotA(std::string_view name, std::string_view what) {
  throw base::ArgumentException(
      "The value of argument '" + std::string(name) + "' is not " + std::string(what) + ".",
      std::string(name));
}

}  // namespace

AgentToolArguments AgentToolArguments::FromJson(const base::JsonValue& object) {
  if (object.Kind() != base::JsonValueKind::Object)
    throw base::ArgumentException("Tool arguments must be a JSON object.", "arguments");
  AgentToolArguments arguments;
  // Set overwrites, so without the Has check the last duplicate would win. Nulls are not stored,
  // so {"a":null,"a":1} gives a the value 1.
  for (const auto& member : object.Members())
    if (!arguments.Has(member.Name) && !member.Value.IsNull()) arguments.Set(member.Name, member.Value);
  return arguments;
}

// Replacing keeps the entry's place in the list; a new name goes to the end. A null given here is
// stored and shows in Entries, though Find reports it as absent.
AgentToolArguments& AgentToolArguments::Set(std::string name, base::JsonValue value) {
  for (auto& [existing, held] : entries_)
    if (existing == name) {
      held = std::move(value);
      return *this;
    }
  entries_.emplace_back(std::move(name), std::move(value));
  return *this;
}

// The pointer refers into entries_, so a later Set may leave it dangling or change what it points
// to.
const base::JsonValue* AgentToolArguments::Find(std::string_view name) const {
  for (const auto& [existing, value] : entries_)
    if (existing == name) return value.IsNull() ? nullptr : &value;
  return nullptr;
}

std::optional<std::string> AgentToolArguments::Text(std::string_view name) const {
  const base::JsonValue* value = Find(name);
  if (!value) return std::nullopt;
  switch (value->Kind()) {
    case base::JsonValueKind::String:
      return std::string(value->GetString());
    case base::JsonValueKind::Number:
      return std::string(value->GetNumberText());
    case base::JsonValueKind::True:
      return "true";
    case base::JsonValueKind::False:
      return "false";
    // Objects and arrays end here; a null cannot, since Find has already turned it into absence.
    default:
      ThrowNotA(name, "text");
  }
}

std::optional<std::int64_t> AgentToolArguments::Integer(std::string_view name) const {
  const base::JsonValue* value = Find(name);
  if (!value) return std::nullopt;
  std::int64_t number = 0;
  // A number that does not convert to 64 bits fails this test and the string test below, and so
  // reaches the throw.
  if (value->Kind() == base::JsonValueKind::Number && value->TryGetInt64(number)) return number;
  if (value->Kind() == base::JsonValueKind::String) {
    const std::string_view text = value->GetString();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole string must be used up: "42" and "-7" pass, while "42x", " 42", "+42" and a value
    // beyond 64 bits are refused.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return number;
  }
  ThrowNotA(name, "an integer");
}

std::optional<bool> AgentToolArguments::Boolean(std::string_view name) const {
  const base::JsonValue* value = Find(name);
  if (!value) return std::nullopt;
  if (value->Kind() == base::JsonValueKind::True) return true;
  if (value->Kind() == base::JsonValueKind::False) return false;
  if (value->Kind() == base::JsonValueKind::String) {
    // The match is exact, so "True" or "1" is refused.
    if (value->GetString() == "true") return true;
    if (value->GetString() == "false") return false;
  }
  ThrowNotA(name, "true or false");
}

std::optional<base::Decimal> AgentToolArguments::Decimal(std::string_view name) const {
  const base::JsonValue* value = Find(name);
  if (!value) return std::nullopt;
  std::optional<base::Decimal> number;
  if (value->Kind() == base::JsonValueKind::Number) number = base::Decimal::TryParse(value->GetNumberText());
  if (value->Kind() == base::JsonValueKind::String) number = base::Decimal::TryParse(value->GetString());
  // One test covers both a value of another kind, which leaves number empty, and text that did not
  // parse.
  if (!number) ThrowNotA(name, "a number");
  return number;
}

}  // namespace application
