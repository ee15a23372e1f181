#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/JsonValue.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/contracts/SettingsProblem.h"

namespace modules::chat {

// The chat settings as a JSON text the user edits: "$schema", "scope", then the sections
// "appearance", "composer", "agents", "data" and "advanced". Reading is tolerant: comments and trailing
// commas pass, unknown members are kept and reported, and a wrong value is reported per key while the
// rest still applies. Values are not bounded here; the sanitiser bounds them when the record is read.
class SettingsDocument {
 public:
  static constexpr std::string_view Schema = "tirsane://schemas/chat-settings/1";

  // The seven kinds a setting's value can have.
  enum class ValueKind : std::uint8_t {
    Boolean,
    OptionalBoolean,
    WholeNumber,
    Number,
    OptionalNumber,
    Text,
    List
  };
  // A present value; an optional or text kind may also be unset (nothing).
  using Value = std::variant<bool, std::int32_t, float, std::string, TextList>;

  // One setting: the record member it stands for, its kind, how to read it, and how to copy a record
  // with only it replaced (nothing unsets it).
  struct Field {
    std::string Property;
    ValueKind Type;
    std::function<std::optional<Value>(const ChatSettingsData&)> Get;
    std::function<ChatSettingsData(const ChatSettingsData&, const std::optional<Value>&)> Set;
  };
  struct Entry {
    std::string Section;
    std::string Key;
    Field Setting;
  };

  // The section table, in the order written.
  static const std::vector<Entry>& Table();
  static const std::vector<std::string>& Sections();
  // The word messages use for a kind ("true or false", "whole number", "number", "string", "list").
  static std::string Friendly(ValueKind kind);
  static bool MayBeAbsent(ValueKind kind);

  // The document of the settings; `extras` (an object kept from an earlier Parse, or null) puts
  // unlisted members back where they were.
  static std::string ToJson(const ChatSettingsData& settings, const base::JsonValue* extras = nullptr);
  // The settings the text gives on top of `current`, with its problems; `extras` receives a new object
  // of the text's unlisted members.
  static SettingsParse Parse(std::string_view text, const ChatSettingsData& current, base::JsonValue& extras);

  // The JSON form of one value of the kind.
  static base::JsonValue Write(ValueKind kind, const Value& value);
  // One value of the kind read from JSON (not null); nothing when it is not of that kind.
  static std::optional<Value> Read(ValueKind kind, const base::JsonValue& json);
};

}  // namespace modules::chat
