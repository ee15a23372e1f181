/*
 * Builds the module's refusal exception and maps relay faults to exceptions by their type name.
 * The mapping returns an exception pointer and throws nothing itself for a fault it knows; the
 * relay port receives it as a function.
 */
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"

namespace modules::accounting {

AccountingRefusedException::AccountingRefusedException(std::string message)
    : base::InvalidOperationException(message.empty() ? base::InvalidOperationException().Message()
                                                      : std::move(message)) {}

std::exception_ptr AccountingRefusedException::FromRelayFault(const application::RelayFault& fault) {
  if (fault.Type == "Tirsane.Accounting.Application.AccountingRefusedException")
    return std::make_exception_ptr(AccountingRefusedException(fault.Message));
  // The constructor above replaces an empty message itself; here the default constructor is chosen
  // instead.
  if (fault.Type == "System.Collections.Generic.KeyNotFoundException")
    return std::make_exception_ptr(fault.Message.empty() ? base::KeyNotFoundException()
                                                         : base::KeyNotFoundException(fault.Message));
  // Null means the fault is not one of the two types known here.
  return nullptr;
}

}  // namespace modules::accounting
