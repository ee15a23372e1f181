#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace modules::administration {

// The host's sign-in, where it offers one.
class ISignIn {
 public:
  virtual ~ISignIn() = default;
  // The screens offer a sign-in only when this is true.
  virtual bool CanSignIn() const = 0;
  // Completes when the user has signed in; a failed sign-in faults the task.
  virtual base::Task<> SignInAsync(base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::administration
