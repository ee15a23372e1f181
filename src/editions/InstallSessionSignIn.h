#pragma once

#include <memory>

#include "modules/administration/contracts/ISignIn.h"

namespace host {
class IInstallSession;
}

namespace editions {

// Administration's sign-in over the install's sign-in session: the interactive sign-in, after which
// the module asks the platform again. A failed or cancelled sign-in is the session's to report; the
// module re-opens and shows what the platform says.
class InstallSessionSignIn : public modules::administration::ISignIn {
 public:
  explicit InstallSessionSignIn(std::shared_ptr<host::IInstallSession> session);

  bool CanSignIn() const override { return true; }
  base::Task<> SignInAsync(base::CancellationToken cancellation = {}) override;

 private:
  std::shared_ptr<host::IInstallSession> session_;
};

}  // namespace editions
