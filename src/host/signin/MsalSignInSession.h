#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "host/signin/IAccessTokenSource.h"
#include "host/signin/SignInOptions.h"
#include "host/signin/SignInState.h"
#include "host/signin/SignedInAccount.h"
#include "host/signin/UserToken.h"

namespace base::http {
class HttpClient;
}

namespace host {

class IBrowserLauncher;
class PublicClientApplication;
struct AuthenticationResult;
struct CachedAccount;

// One sign-in to one Entra registration, with its tokens cached for the user. Its asynchronous
// operations continue on the thread pool, so Changed may be raised on any thread.
class MsalSignInSession : public IAccessTokenSource {
 public:
  // What the session talks through; tests hand in their own client (test CA) and browser.
  struct Platform {
    std::shared_ptr<base::http::HttpClient> Http;
    std::shared_ptr<IBrowserLauncher> Browser;
    // How long an interactive sign-in waits for the browser to come back; none: ten minutes.
    std::optional<std::chrono::milliseconds> SignInLimit;
  };

  // Touches neither the network nor the disk. ArgumentException for options a sign-in cannot use.
  explicit MsalSignInSession(SignInOptions options, Platform platform = {});
  ~MsalSignInSession() override;

  const SignInOptions& Options() const { return options_; }
  std::vector<SignedInAccount> Remembered() const;
  std::optional<SignedInAccount> Account() const;
  std::optional<std::string> Error() const;
  SignInState State() const;
  std::optional<std::chrono::system_clock::time_point> ExpiresOn() const;
  base::Event<>& Changed() { return changed_; }

  // Opens the token cache and signs the first cached account in silently when it can.
  base::Task<void> InitializeAsync();
  // Interactive sign-in in the system browser with the account picker; returns at once when signed in.
  // A refusal sets Error(); a cancellation leaves none. Neither is thrown.
  base::Task<void> SignInAsync();
  void CancelSignIn();
  // Forgets the signed-in account for this run; the cache keeps it.
  void SignOut();
  // Removes the account from the cache, and signs it out when it is the signed-in one.
  base::Task<void> ForgetAsync(std::string upn);

  base::Task<std::optional<std::string>> GetAccessTokenAsync(base::CancellationToken cancellation) override;
  // Never opens the browser.
  base::Task<std::optional<UserToken>> TryCachedTokenAsync(std::vector<std::string> scopes,
                                                           base::CancellationToken cancellation);

 private:
  base::Task<std::optional<UserToken>> AcquireTokenAsync(std::vector<std::string> scopes,
                                                         base::CancellationToken cancellation);
  void Apply(const AuthenticationResult& result);
  void RebuildRemembered();
  // Cached accounts are told apart by their home account id, never by a name (which may be empty).
  std::optional<CachedAccount> FindCached(const std::string& homeAccountId) const;
  std::optional<std::string> HomeAccountId() const;
  std::shared_ptr<PublicClientApplication> Application() const;

  SignInOptions options_;
  Platform platform_;
  std::shared_ptr<PublicClientApplication> application_;
  base::Event<> changed_;

  // Guards the fields below; never held across a wait or while raising Changed.
  mutable std::mutex mutex_;
  std::shared_ptr<base::CancellationTokenSource> signIn_;
  std::vector<SignedInAccount> remembered_;
  // The home account id of each remembered account, in the same order.
  std::vector<std::string> rememberedIds_;
  std::optional<std::string> homeAccountId_;
  std::optional<SignedInAccount> account_;
  std::optional<std::string> error_;
  SignInState state_ = SignInState::SignedOut;
  std::optional<std::chrono::system_clock::time_point> expiresOn_;
};

}  // namespace host
