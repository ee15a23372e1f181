/*
 * Reads role names out of an access token and turns them into a yes or a sentence of refusal.
 * FromAccessToken builds the set and Refusal judges it, so a token without readable roles ends up
 * refused in both editions.
 */
#include "host/install/InstallRoles.h"

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JwtPayload.h"

namespace host {

std::set<std::string> InstallRoles::FromAccessToken(const std::optional<std::string>& token) {
  // Two parts are enough: the roles only decide what to offer, and the install checks the token.
  auto payload = base::JwtPayload::Read(token ? std::string_view(*token) : std::string_view());
  // A missing token was passed on as empty text, so it shares this path with an unreadable one.
  if (!payload) return {};
  base::JsonValue root;
  try {
    root = base::JsonReader::Parse(payload->Json);
  } catch (const base::JsonException&) {
    // Only text that fails to parse counts as having no roles; JSON of another kind throws below.
    return {};
  }
  if (root.Kind() != base::JsonValueKind::Object)
    throw base::InvalidOperationException("The access token's payload is not a JSON object.");
  const auto* roles = root.Find("roles");
  if (!roles || roles->Kind() != base::JsonValueKind::Array) return {};
  std::set<std::string> result;
  for (const auto& role : roles->Items()) {
    if (role.IsNull()) continue;
    if (role.Kind() != base::JsonValueKind::String)
      throw base::InvalidOperationException("The access token's roles claim holds a value that is not text.");
    // The set drops repeats: ["User", null, "User"] gives just "User".
    result.insert(std::string(role.GetString()));
  }
  return result;
}

std::optional<std::string> InstallRoles::Refusal(const std::set<std::string>& roles, bool adminEdition) {
  bool admin = roles.contains(std::string(Admin));
  if (adminEdition) {
    if (!admin)
      return "Your account isn't in QuarnixAdmin, so it can't use the admin app. Ask your IT admin.";
    return std::nullopt;
  }
  // Admin alone is enough here, but User alone never opens the admin edition. Names are compared
  // exactly, so "admin" does not count.
  if (!admin && !roles.contains(std::string(User)))
    return "Your account isn't in QuarnixUser. Ask your IT admin to add you.";
  return std::nullopt;
}

}  // namespace host
