#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Decimal.h"
#include "base/JsonValue.h"

namespace application {

// The named arguments of one tool call, as the model supplied them. A JSON null counts as absent.
// The typed reads accept what a model commonly sends for each kind: a string holding digits for an
// integer or an amount, "true"/"false" for a flag, and any plain value for text.
class AgentToolArguments {
 public:
  AgentToolArguments() = default;
  // The members of a JSON object, the first occurrence of a name winning; anything but an object
  // fails with ArgumentException naming "arguments".
  static AgentToolArguments FromJson(const base::JsonValue& object);

  AgentToolArguments& Set(std::string name, base::JsonValue value);
  AgentToolArguments& Set(std::string name, std::string text) {
    return Set(std::move(name), base::JsonValue::String(std::move(text)));
  }
  AgentToolArguments& Set(std::string name, const char* text) {
    return Set(std::move(name), std::string(text));
  }

  // The value given for `name`; nullptr when absent or null.
  const base::JsonValue* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  const std::vector<std::pair<std::string, base::JsonValue>>& Entries() const { return entries_; }

  // Each throws ArgumentException naming the argument when the value is there but of another kind.
  std::optional<std::string> Text(std::string_view name) const;
  std::optional<std::int64_t> Integer(std::string_view name) const;
  std::optional<bool> Boolean(std::string_view name) const;
  // A JSON number, or a string holding one, as an exact decimal.
  std::optional<base::Decimal> Decimal(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, base::JsonValue>> entries_;
};

}  // namespace application
