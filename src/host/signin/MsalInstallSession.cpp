/*
 * Presents a sign-in session as an install session. It keeps no state of its own, so each call
 * reflects the shared session's account at that moment.
 */
#include "host/signin/MsalInstallSession.h"

#include "base/Exceptions.h"
#include "host/signin/MsalSignInSession.h"

namespace host {

MsalInstallSession::MsalInstallSession(std::shared_ptr<MsalSignInSession> session)
    : session_(std::move(session)) {
  base::ThrowIfNull(session_, "session");
}

base::Task<void> MsalInstallSession::InitializeAsync() {
  return session_->InitializeAsync();
}

std::optional<std::string> MsalInstallSession::AccountName() const {
  auto account = session_->Account();
  if (!account) return std::nullopt;
  return account->DisplayName;
}

base::Task<std::optional<std::string>> MsalInstallSession::SilentTokenAsync(
    base::CancellationToken cancellation) {
  // Takes the cached path rather than the session's GetAccessTokenAsync, which may turn to the
  // browser.
  auto asking = session_->TryCachedTokenAsync(session_->Options().Scopes, cancellation);
  auto token = co_await asking.ConfigureAwait(false);
  if (!token) co_return std::nullopt;
  co_return token->Token;
}

base::Task<void> MsalInstallSession::SignOutAsync() {
  // With no account held there is nothing to remove from the cache, so only the state is reset and
  // a finished task returned.
  if (auto account = session_->Account()) return session_->ForgetAsync(account->Upn);
  session_->SignOut();
  return base::CompletedTask();
}

}  // namespace host
