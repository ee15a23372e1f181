#pragma once

#include "modules/administration/contracts/ISignIn.h"

namespace modules::administration {

// For a host that offers no sign-in: the screens offer none, and signing in does nothing.
class NoSignIn final : public ISignIn {
 public:
  bool CanSignIn() const override { return false; }
  base::Task<> SignInAsync(base::CancellationToken) override { return base::Task<>::CompletedTask(); }
};

}  // namespace modules::administration
