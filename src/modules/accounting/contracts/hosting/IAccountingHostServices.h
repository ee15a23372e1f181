#pragma once

#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace modules::accounting {

// What the module asks of its host: notices and confirmations. Called on the frame thread only.
class IAccountingHostServices {
 public:
  virtual ~IAccountingHostServices() = default;
  // Shows the text unchanged as a transient notice: 1 success, 2 warning (refusals), 3 error, any other
  // value information. Returns at once and never throws; with no window attached the notice is dropped.
  virtual void Notify(std::string text, int severity) = 0;
  // True only when the confirm label was chosen; false for "Cancel", a fired cancellation, or at once
  // with no window attached. Never fails.
  virtual base::Task<bool> ConfirmAsync(std::string title, std::string message, std::string confirmLabel,
                                        base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
