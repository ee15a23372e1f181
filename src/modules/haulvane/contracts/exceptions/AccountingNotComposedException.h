#pragma once

#include <string>
#include <utility>

#include "base/Exceptions.h"

namespace modules::haulvane {

// The install's accounting module is not composed, so the haulage read that needs it cannot answer. The
// message is the install's.
class AccountingNotComposedException final : public base::InvalidOperationException {
 public:
  // Without a message from the install, the kind's own sentence.
  explicit AccountingNotComposedException(std::string message = {})
      : base::InvalidOperationException(message.empty() ? base::InvalidOperationException().Message()
                                                        : std::move(message)) {}
  QX_EXCEPTION_NAMES(AccountingNotComposedException,
                     "Tirsane.Haulvane.Application.AccountingNotComposedException")
};

}  // namespace modules::haulvane
