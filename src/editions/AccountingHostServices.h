#pragma once

#include <memory>

#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"

namespace host {
class HaulvaneHostServices;
}

namespace editions {

// The accounting module's notices and questions, answered by the host's status bar, toasts and boxes.
class AccountingHostServices : public modules::accounting::IAccountingHostServices {
 public:
  explicit AccountingHostServices(std::shared_ptr<host::HaulvaneHostServices> host);

  void Notify(std::string text, int severity) override;
  base::Task<bool> ConfirmAsync(std::string title, std::string message, std::string confirmLabel,
                                base::CancellationToken cancellation = {}) override;

 private:
  std::shared_ptr<host::HaulvaneHostServices> host_;
};

}  // namespace editions
