/*
 * Gives an install session the token source interface: For hands out the session's own sign-in
 * session if there is one, and otherwise a wrapper that forwards to the silent token and so never
 * opens a browser.
 */
#include "host/signin/InstallSessionTokens.h"

#include "base/Exceptions.h"
#include "host/signin/MsalSignInSession.h"

namespace host {

InstallSessionTokens::InstallSessionTokens(std::shared_ptr<IInstallSession> session)
    : session_(std::move(session)) {
  base::ThrowIfNull(session_, "session");
}

std::shared_ptr<IAccessTokenSource> InstallSessionTokens::For(
    const std::shared_ptr<IInstallSession>& session) {
  base::ThrowIfNull(session, "session");
  if (auto signIn = session->SignInSession()) return signIn;
  return std::make_shared<InstallSessionTokens>(session);
}

base::Task<std::optional<std::string>> InstallSessionTokens::GetAccessTokenAsync(
    base::CancellationToken cancellation) {
  return session_->SilentTokenAsync(cancellation);
}

}  // namespace host
