#include "host/install/InstallWebJson.h"

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonValue.h"
#include "base/Text.h"

namespace host {

namespace {

[[noreturn]] void WrongType(std::string_view member, std::string_view expected) {
  throw base::JsonException("The JSON value of '" + std::string(member) + "' could not be converted to " +
                            std::string(expected) + ".");
}

std::optional<std::string> ReadOptionalString(const base::JsonValue& value, std::string_view member) {
  if (value.IsNull()) return std::nullopt;
  if (value.Kind() != base::JsonValueKind::String) WrongType(member, "System.String");
  return value.GetString();
}

std::optional<std::vector<std::string>> ReadStrings(const base::JsonValue& value, std::string_view member) {
  if (value.IsNull()) return std::nullopt;
  if (value.Kind() != base::JsonValueKind::Array) WrongType(member, "System.String[]");
  std::vector<std::string> items;
  for (const auto& item : value.Items()) items.push_back(ReadOptionalString(item, member).value_or(""));
  return items;
}

const base::JsonValue& RequireObject(const base::JsonValue& value, std::string_view what) {
  if (value.Kind() != base::JsonValueKind::Object) WrongType("$", what);
  return value;
}

}  // namespace

InstallConnection::Document InstallWebJson::ReadDocument(std::string_view json) {
  auto root = base::JsonReader::Parse(json);
  InstallConnection::Document document;
  if (root.IsNull()) return document;
  for (const auto& member : RequireObject(root, "an install document").Members()) {
    const auto& name = member.Name;
    if (base::EqualsOrdinalIgnoreCase(name, "name"))
      document.Name = ReadOptionalString(member.Value, name);
    else if (base::EqualsOrdinalIgnoreCase(name, "tenantId"))
      document.TenantId = ReadOptionalString(member.Value, name);
    else if (base::EqualsOrdinalIgnoreCase(name, "signInClientId"))
      document.SignInClientId = ReadOptionalString(member.Value, name);
    else if (base::EqualsOrdinalIgnoreCase(name, "scopes"))
      document.Scopes = ReadStrings(member.Value, name);
    else if (base::EqualsOrdinalIgnoreCase(name, "dataUrl"))
      document.DataUrl = ReadOptionalString(member.Value, name);
    else if (base::EqualsOrdinalIgnoreCase(name, "apiUrl"))
      document.ApiUrl = ReadOptionalString(member.Value, name);
  }
  return document;
}

std::vector<InstallWebJson::CompanyEntry> InstallWebJson::ReadCompanies(std::string_view json) {
  auto root = base::JsonReader::Parse(json);
  std::vector<CompanyEntry> companies;
  if (root.IsNull()) return companies;
  if (root.Kind() != base::JsonValueKind::Array) WrongType("$", "a list of companies");
  for (const auto& item : root.Items()) {
    CompanyEntry entry;
    if (!item.IsNull()) {
      for (const auto& member : RequireObject(item, "a company").Members()) {
        if (base::EqualsOrdinalIgnoreCase(member.Name, "name"))
          entry.Name = ReadOptionalString(member.Value, member.Name);
        else if (base::EqualsOrdinalIgnoreCase(member.Name, "host"))
          entry.Host = ReadOptionalString(member.Value, member.Name);
      }
    }
    companies.push_back(std::move(entry));
  }
  return companies;
}

}  // namespace host
