#include "host/signin/SignedInAccount.h"

#include "base/RecordText.h"

namespace host {

std::string SignedInAccount::ToString() const {
  return base::RecordText("SignedInAccount")
      .Add("DisplayName", DisplayName)
      .Add("Upn", Upn)
      .Add("TenantName", TenantName)
      .Add("TenantDomain", TenantDomain)
      .Add("Oid", Oid.value_or(""))
      .Add("TenantId", TenantId.value_or(""))
      .Build();
}

}  // namespace host
