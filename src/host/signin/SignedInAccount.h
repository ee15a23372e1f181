#pragma once

#include <optional>
#include <string>

namespace host {

// The account a sign-in session knows.
struct SignedInAccount {
  std::string DisplayName;
  std::string Upn;
  std::string TenantName;
  std::string TenantDomain;
  std::optional<std::string> Oid;
  std::optional<std::string> TenantId;

  bool operator==(const SignedInAccount&) const = default;
  std::string ToString() const;
};

}  // namespace host
