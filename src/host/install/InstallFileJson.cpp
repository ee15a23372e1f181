#include "host/install/InstallFileJson.h"

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"

namespace host {

namespace {

void WriteConnection(base::JsonWriter& writer, const InstallConnection& connection) {
  writer.WriteStartObject();
  writer.WritePropertyName("host");
  writer.WriteString(connection.Host);
  writer.WritePropertyName("name");
  writer.WriteString(connection.Name);
  writer.WritePropertyName("tenantId");
  writer.WriteString(connection.TenantId);
  writer.WritePropertyName("signInClientId");
  writer.WriteString(connection.SignInClientId);
  writer.WritePropertyName("scopes");
  writer.WriteStartArray();
  for (const auto& scope : connection.Scopes) writer.WriteString(scope);
  writer.WriteEndArray();
  writer.WritePropertyName("dataUrl");
  writer.WriteString(connection.DataUrl);
  writer.WritePropertyName("apiUrl");
  if (connection.ApiUrl)
    writer.WriteString(*connection.ApiUrl);
  else
    writer.WriteNull();
  writer.WriteEndObject();
}

[[noreturn]] void WrongType(std::string_view member, std::string_view expected) {
  throw base::JsonException("The JSON value of '" + std::string(member) + "' could not be converted to " +
                            std::string(expected) + ".");
}

std::string ReadString(const base::JsonValue& value, std::string_view member) {
  if (value.IsNull()) return {};
  if (value.Kind() != base::JsonValueKind::String) WrongType(member, "System.String");
  return value.GetString();
}

InstallConnection ReadConnection(const base::JsonValue& value) {
  if (value.Kind() != base::JsonValueKind::Object) WrongType("$", "InstallConnection");
  InstallConnection connection;
  for (const auto& member : value.Members()) {
    const auto& name = member.Name;
    const auto& v = member.Value;
    if (name == "host") {
      connection.Host = ReadString(v, name);
    } else if (name == "name") {
      connection.Name = ReadString(v, name);
    } else if (name == "tenantId") {
      connection.TenantId = ReadString(v, name);
    } else if (name == "signInClientId") {
      connection.SignInClientId = ReadString(v, name);
    } else if (name == "scopes") {
      connection.Scopes.clear();
      if (v.IsNull()) continue;
      if (v.Kind() != base::JsonValueKind::Array) WrongType(name, "System.String[]");
      for (const auto& scope : v.Items()) connection.Scopes.push_back(ReadString(scope, name));
    } else if (name == "dataUrl") {
      connection.DataUrl = ReadString(v, name);
    } else if (name == "apiUrl") {
      connection.ApiUrl = v.IsNull() ? std::nullopt : std::optional(ReadString(v, name));
    }
  }
  return connection;
}

}  // namespace

std::string InstallFileJson::Write(const InstallConnection& connection) {
  std::string text;
  base::JsonWriter writer(text, {.Indented = true});
  WriteConnection(writer, connection);
  return text;
}

std::string InstallFileJson::WriteList(const std::vector<InstallConnection>& connections) {
  std::string text;
  base::JsonWriter writer(text, {.Indented = true});
  writer.WriteStartArray();
  for (const auto& connection : connections) WriteConnection(writer, connection);
  writer.WriteEndArray();
  return text;
}

std::optional<InstallConnection> InstallFileJson::Read(std::string_view json) {
  auto root = base::JsonReader::Parse(json);
  if (root.IsNull()) return std::nullopt;
  return ReadConnection(root);
}

std::optional<std::vector<InstallConnection>> InstallFileJson::ReadList(std::string_view json) {
  auto root = base::JsonReader::Parse(json);
  if (root.IsNull()) return std::nullopt;
  if (root.Kind() != base::JsonValueKind::Array) WrongType("$", "a list of installs");
  std::vector<InstallConnection> connections;
  for (const auto& item : root.Items())
    if (!item.IsNull()) connections.push_back(ReadConnection(item));
  return connections;
}

}  // namespace host
