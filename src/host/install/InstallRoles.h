#pragma once

#include <optional>
#include <set>
#include <string>

namespace host {

// Whether the signed-in account may open this edition, read from the install's access token.
class InstallRoles {
 public:
  static constexpr std::string_view Admin = "Admin";
  static constexpr std::string_view User = "User";

  // The "roles" claim of the token's payload; empty when the token cannot be read or has none. The
  // signature is not checked: the install checks the token, this only decides what to offer.
  // InvalidOperationException when the payload is not an object or a role is neither text nor null.
  static std::set<std::string> FromAccessToken(const std::optional<std::string>& token);
  // The sentence refusing this edition, or nothing when the roles allow it.
  static std::optional<std::string> Refusal(const std::set<std::string>& roles, bool adminEdition);
};

}  // namespace host
