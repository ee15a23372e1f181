#pragma once

#include <memory>

#include "host/signin/IInstallSession.h"

namespace host {

// An install session over one sign-in session.
class MsalInstallSession : public IInstallSession {
 public:
  explicit MsalInstallSession(std::shared_ptr<MsalSignInSession> session);

  base::Task<void> InitializeAsync() override;
  std::optional<std::string> AccountName() const override;
  base::Task<std::optional<std::string>> SilentTokenAsync(base::CancellationToken cancellation) override;
  // Removes a signed-in account from the token cache, so the next start does not sign it in again.
  base::Task<void> SignOutAsync() override;
  std::shared_ptr<MsalSignInSession> SignInSession() const override { return session_; }

 private:
  std::shared_ptr<MsalSignInSession> session_;
};

}  // namespace host
