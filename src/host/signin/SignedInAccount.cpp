/*
 * Describes the account's members to the wire layer and renders an account as text through that
 * same table, so a member added to the struct must be added to the table to be included.
 */
#include "host/signin/SignedInAccount.h"

#include "base/wire/Kinds.h"
#include "base/wire/Member.h"

namespace host {

const base::wire::RecordType<SignedInAccount>& SignedInAccount::Wire() {
  // Built on the first call, once even if threads race.
  static const base::wire::RecordType<SignedInAccount> type(
      "SignedInAccount", {base::wire::Member("DisplayName", &SignedInAccount::DisplayName),
                          base::wire::Member("Upn", &SignedInAccount::Upn),
                          base::wire::Member("TenantName", &SignedInAccount::TenantName),
                          base::wire::Member("TenantDomain", &SignedInAccount::TenantDomain),
                          base::wire::Member("Oid", &SignedInAccount::Oid),
                          base::wire::Member("TenantId", &SignedInAccount::TenantId)});
  return type;
}

std::string SignedInAccount::ToString() const {
  return Wire().Text(*this);
}

}  // namespace host
