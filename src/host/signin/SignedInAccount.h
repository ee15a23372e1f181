/*
 * Holds the details of a signed-in account as a plain value that compares member by member.
 */
#pragma once

#include <optional>
#include <string>

#include "base/wire/RecordType.h"

namespace host {

// The account a sign-in session knows.
struct SignedInAccount {
  std::string DisplayName;
  std::string Upn;
  std::string TenantName;
  std::string TenantDomain;
  // Unset and empty are different values when accounts are compared.
  std::optional<std::string> Oid;
  std::optional<std::string> TenantId;

  bool operator==(const SignedInAccount&) const = default;
  std::string ToString() const;
  static const base::wire::RecordType<SignedInAccount>& Wire();
};

}  // namespace host
