#include "application/relay/RelayJson.h"

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"

namespace application {
namespace {

using base::JsonValue;
using base::JsonValueKind;
using base::JsonWriter;

[[noreturn]] void CannotConvert(std::string_view type, std::string_view path) {
  throw base::JsonException("The JSON value could not be converted to " + std::string(type) +
                            ". Path: " + std::string(path) + ".");
}

void WriteFault(JsonWriter& w, const RelayFault& fault) {
  w.WriteStartObject();
  w.WritePropertyName("code");
  w.WriteString(fault.Code);
  w.WritePropertyName("message");
  w.WriteString(fault.Message);
  if (fault.Type) {
    w.WritePropertyName("type");
    w.WriteString(*fault.Type);
  }
  if (fault.Required) {
    w.WritePropertyName("required");
    w.WriteString(ToString(*fault.Required));
  }
  w.WriteEndObject();
}

// A text member: absent or null reads as empty.
std::string Text(const JsonValue& object, std::string_view name, std::string_view path) {
  const JsonValue* member = object.Find(name);
  if (!member || member->IsNull()) return {};
  if (member->Kind() != JsonValueKind::String)
    CannotConvert("String", std::string(path) + "." + std::string(name));
  return member->GetString();
}

std::optional<std::string> OptionalText(const JsonValue& object, std::string_view name,
                                        std::string_view path) {
  const JsonValue* member = object.Find(name);
  if (!member || member->IsNull()) return std::nullopt;
  return Text(object, name, path);
}

std::optional<InstallRole> Role(const JsonValue& object, std::string_view path) {
  const JsonValue* member = object.Find("required");
  if (!member || member->IsNull()) return std::nullopt;
  if (member->Kind() == JsonValueKind::String) {
    if (auto role = ParseInstallRole(member->GetString())) return role;
  } else if (member->Kind() == JsonValueKind::Number) {
    std::int32_t number = -1;
    if (member->TryGetInt32(number) && number >= 0 && number <= 2) return static_cast<InstallRole>(number);
  }
  CannotConvert("InstallRole", std::string(path) + ".required");
}

RelayFault ReadFault(const JsonValue& value, std::string_view path) {
  if (value.Kind() != JsonValueKind::Object) CannotConvert("RelayFault", path);
  return RelayFault{Text(value, "code", path), Text(value, "message", path),
                    OptionalText(value, "type", path), Role(value, path)};
}

}  // namespace

std::string RelayJson::Write(const RelayCall& call) {
  std::string out;
  JsonWriter w(out);
  w.WriteStartObject();
  w.WritePropertyName("module");
  w.WriteString(call.Module);
  w.WritePropertyName("port");
  w.WriteString(call.Port);
  w.WritePropertyName("method");
  w.WriteString(call.Method);
  w.WritePropertyName("environment");
  w.WriteString(call.Environment);
  w.WritePropertyName("args");
  w.WriteValue(call.Args);
  if (call.Contract) {
    w.WritePropertyName("contract");
    w.WriteString(*call.Contract);
  }
  w.WriteEndObject();
  return out;
}

std::string RelayJson::Write(const RelayReply& reply) {
  std::string out;
  JsonWriter w(out);
  w.WriteStartObject();
  if (reply.Value && !reply.Value->IsNull()) {
    w.WritePropertyName("value");
    w.WriteValue(*reply.Value);
  }
  if (reply.Fault) {
    w.WritePropertyName("fault");
    WriteFault(w, *reply.Fault);
  }
  w.WriteEndObject();
  return out;
}

std::string RelayJson::Write(const RelayFault& fault) {
  std::string out;
  JsonWriter w(out);
  WriteFault(w, fault);
  return out;
}

std::optional<RelayReply> RelayJson::ReadReply(std::string_view json) {
  JsonValue root = base::JsonReader::Parse(json);
  if (root.IsNull()) return std::nullopt;
  if (root.Kind() != JsonValueKind::Object) CannotConvert("RelayReply", "$");
  RelayReply reply;
  // The value can be large (a whole page of records): move it out of the document rather than copy it.
  // The last member of a name is the one that counts.
  auto& members = root.Members();
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    if (it->Name != "value") continue;
    if (!it->Value.IsNull()) reply.Value = std::move(it->Value);
    break;
  }
  if (const JsonValue* fault = root.Find("fault"); fault && !fault->IsNull())
    reply.Fault = ReadFault(*fault, "$.fault");
  return reply;
}

RelayCall RelayJson::ReadCall(std::string_view json) {
  JsonValue root = base::JsonReader::Parse(json);
  if (root.Kind() != JsonValueKind::Object) CannotConvert("RelayCall", "$");
  RelayCall call{Text(root, "module", "$"), Text(root, "port", "$"),
                 Text(root, "method", "$"), Text(root, "environment", "$"),
                 JsonValue::Object(),       OptionalText(root, "contract", "$")};
  if (const JsonValue* args = root.Find("args"); args && !args->IsNull()) call.Args = *args;
  return call;
}

}  // namespace application
