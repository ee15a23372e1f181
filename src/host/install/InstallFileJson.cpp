/*
 * Turns InstallConnection values into JSON text and back for the profile's own files. One shared
 * context does both directions, and the record table in Wire names the members, so what the write
 * methods produce the read methods accept. A literal null and null list entries are handled here
 * and do not reach callers as blank connections.
 */
#include "host/install/InstallFileJson.h"

#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/Member.h"

namespace host {

namespace {

// The profile's own files: names matched exactly, unknown members ignored, text members read null as
// empty, a missing address written as null.
const base::wire::Context& InstallJson() {
  static const base::wire::Context context("InstallFileJson", {.WriteIndented = true});
  return context;
}

}  // namespace

using base::wire::Member;

const base::wire::RecordType<InstallConnection>& InstallConnection::Wire() {
  // ApiUrl alone goes without NullKeepsDefault: it is optional, and null in the file has to stay
  // distinct from an empty address.
  static const base::wire::RecordType<InstallConnection> type(
      "InstallConnection", {Member("Host", &InstallConnection::Host).NullKeepsDefault(),
                            Member("Name", &InstallConnection::Name).NullKeepsDefault(),
                            Member("TenantId", &InstallConnection::TenantId).NullKeepsDefault(),
                            Member("SignInClientId", &InstallConnection::SignInClientId).NullKeepsDefault(),
                            Member("Scopes", &InstallConnection::Scopes).NullKeepsDefault(),
                            Member("DataUrl", &InstallConnection::DataUrl).NullKeepsDefault(),
                            Member("ApiUrl", &InstallConnection::ApiUrl)});
  return type;
}

std::string InstallFileJson::Write(const InstallConnection& connection) {
  return InstallJson().Serialize(connection);
}

std::string InstallFileJson::WriteList(const std::vector<InstallConnection>& connections) {
  return InstallJson().Serialize(connections);
}

std::optional<InstallConnection> InstallFileJson::Read(std::string_view json) {
  return InstallJson().Deserialize<std::optional<InstallConnection>>(json);
}

std::optional<std::vector<InstallConnection>> InstallFileJson::ReadList(std::string_view json) {
  // The outer optional stands for a literal null, the inner ones for null entries: [A, null, B]
  // gives A and B in that order, while [] gives an empty list, not nullopt.
  auto entries =
      InstallJson().Deserialize<std::optional<std::vector<std::optional<InstallConnection>>>>(json);
  if (!entries) return std::nullopt;
  std::vector<InstallConnection> connections;
  for (auto& entry : *entries)
    if (entry) connections.push_back(std::move(*entry));
  return connections;
}

}  // namespace host
