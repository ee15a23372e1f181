#pragma once

#include <exception>
#include <string>

#include "application/relay/RelayRecords.h"
#include "base/Exceptions.h"

namespace modules::accounting {

// The install's accounting rules refused a command; the message is its refusal sentence, which pages
// show unchanged.
class AccountingRefusedException final : public base::InvalidOperationException {
 public:
  // Without a sentence from the install, the kind's own sentence.
  explicit AccountingRefusedException(std::string message = {});
  QX_EXCEPTION_NAMES(AccountingRefusedException, "Tirsane.Accounting.Application.AccountingRefusedException")

  // What every accounting port declares it may refuse with: this exception, or base's
  // KeyNotFoundException, for a refused fault naming exactly that type (letter case counts); otherwise
  // none, and the relay raises its own exception.
  static std::exception_ptr FromRelayFault(const application::RelayFault& fault);
};

}  // namespace modules::accounting
