#pragma once

#include <memory>
#include <optional>
#include <string>

#include "modules/haulvane/screens/hosting/IPartyEditors.h"

namespace modules::accounting {
class AccountingPartyEditors;
}

namespace editions {

// The haulage module's party editors are Accounting's own: each request opens Accounting's
// organisation or contact editor and hands it over as a handle. Accounting's failures pass through
// unchanged (an unknown id is its not-found error).
class AccountingPartyEditorsAdapter final : public modules::haulvane::IPartyEditors {
 public:
  // A null `editors` throws ArgumentNullException naming "editors".
  explicit AccountingPartyEditorsAdapter(
      std::shared_ptr<modules::accounting::AccountingPartyEditors> editors);

  base::Task<std::shared_ptr<modules::haulvane::IPartyEditor>> OrganizationAsync(
      std::optional<std::string> id, base::CancellationToken cancellation = {}) override;
  base::Task<std::shared_ptr<modules::haulvane::IPartyEditor>> ContactAsync(
      std::optional<std::string> id, base::CancellationToken cancellation = {}) override;

  const std::shared_ptr<modules::accounting::AccountingPartyEditors>& Editors() const { return editors_; }

 private:
  std::shared_ptr<modules::accounting::AccountingPartyEditors> editors_;
};

}  // namespace editions
