#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace host {

class MsalSignInSession;

// An install's sign-in, as the start flow, the app bar and the relay see it.
class IInstallSession {
 public:
  virtual ~IInstallSession() = default;
  // Restores what the token cache allows, without a browser.
  virtual base::Task<void> InitializeAsync() = 0;
  virtual std::optional<std::string> AccountName() const = 0;
  // Never opens a browser.
  virtual base::Task<std::optional<std::string>> SilentTokenAsync(base::CancellationToken cancellation) = 0;
  virtual base::Task<void> SignOutAsync() = 0;
  // The session behind it, or null for one that has none.
  virtual std::shared_ptr<MsalSignInSession> SignInSession() const = 0;
};

}  // namespace host
