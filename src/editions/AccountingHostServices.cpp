/*
 * Hands the accounting module's notices and confirmation questions to the shared host object given
 * at construction; a null host is rejected there, so neither method checks again.
 */
#include "editions/AccountingHostServices.h"

#include "base/Exceptions.h"
#include "host/shell/HaulvaneHostServices.h"

namespace editions {

AccountingHostServices::AccountingHostServices(std::shared_ptr<host::HaulvaneHostServices> host)
    : host_(std::move(host)) {
  base::ThrowIfNull(host_, "host");
}

void AccountingHostServices::Notify(std::string text, int severity) {
  host_->Notify(text, severity);
}

base::Task<bool> AccountingHostServices::ConfirmAsync(std::string title, std::string message,
                                                      std::string confirmLabel,
                                                      base::CancellationToken cancellation) {
  // The host's own task is returned as it is, so its answer or failure reaches the caller
  // unwrapped.
  return host_->ConfirmAsync(title, message, confirmLabel, std::move(cancellation));
}

}  // namespace editions
