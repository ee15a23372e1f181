#include "editions/InstallSessionSignIn.h"

#include "base/Exceptions.h"
#include "host/signin/IInstallSession.h"
#include "host/signin/MsalSignInSession.h"

namespace editions {

InstallSessionSignIn::InstallSessionSignIn(std::shared_ptr<host::IInstallSession> session)
    : session_(std::move(session)) {
  base::ThrowIfNull(session_, "session");
}

base::Task<> InstallSessionSignIn::SignInAsync(base::CancellationToken cancellation) {
  // A session without an interactive sign-in of its own has nothing to ask the user.
  auto msal = session_->SignInSession();
  if (!msal) co_return;
  auto registration = cancellation.Register([msal] { msal->CancelSignIn(); });
  auto signingIn = msal->SignInAsync();
  co_await std::move(signingIn);
}

}  // namespace editions
