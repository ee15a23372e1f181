/*
 * Holds one user's sign-in on top of a PublicClientApplication, which gets the tokens and keeps
 * the accounts. InitializeAsync signs in from the cache and SignInAsync through the browser; both
 * finish in Apply, which stores the account and its home account id. Later token requests look
 * that id up and stay bound to it. mutex_ guards the state that callers read; it is released
 * before a wait and before changed_ is raised, so a handler can call the getters.
 */
#include "host/signin/MsalSignInSession.h"

#include <exception>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "host/signin/MsalException.h"
#include "host/signin/PublicClientApplication.h"
#include "host/signin/SystemBrowserLauncher.h"
#include "host/signin/TokenCache.h"

namespace host {

namespace {

std::string Domain(const std::string& text) {
  auto at = text.find('@');
  return at == std::string::npos ? text : text.substr(at + 1);
}

std::string Claim(const AuthenticationResult& result, const std::string& name) {
  auto it = result.Claims.find(name);
  return it == result.Claims.end() ? std::string() : it->second;
}

std::optional<std::string> NonEmpty(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

MsalSignInSession::MsalSignInSession(SignInOptions options, Platform platform)
    : options_(std::move(options)), platform_(std::move(platform)) {
  // Parts the platform supplies are used as they are; the 30 second timeout is set only on a
  // client made here.
  if (!platform_.Http) {
    platform_.Http =
        std::make_shared<base::http::HttpClient>(std::make_shared<base::http::CurlHttpHandler>());
    platform_.Http->SetTimeout(std::chrono::seconds(30));
  }
  if (!platform_.Browser) platform_.Browser = std::make_shared<SystemBrowserLauncher>();
  // An interactive sign-in gets ten minutes unless the platform sets another limit.
  application_ = std::make_shared<PublicClientApplication>(
      PublicClientApplication::Configuration{options_.ClientId, options_.Authority, options_.RedirectUri,
                                             options_.ClientName,
                                             platform_.SignInLimit.value_or(std::chrono::minutes(10))},
      std::make_shared<TokenCache>(options_.CacheDirectory, options_.CacheFileName), platform_.Http,
      platform_.Browser);
}

MsalSignInSession::~MsalSignInSession() = default;

std::shared_ptr<PublicClientApplication> MsalSignInSession::Application() const {
  return application_;
}

// This and the getters below return copies made under the lock, so a caller's value doesn't change
// while it is being read.
std::vector<SignedInAccount> MsalSignInSession::Remembered() const {
  std::lock_guard lock(mutex_);
  return remembered_;
}

std::optional<SignedInAccount> MsalSignInSession::Account() const {
  std::lock_guard lock(mutex_);
  return account_;
}

std::optional<std::string> MsalSignInSession::Error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

SignInState MsalSignInSession::State() const {
  std::lock_guard lock(mutex_);
  return state_;
}

std::optional<std::chrono::system_clock::time_point> MsalSignInSession::ExpiresOn() const {
  std::lock_guard lock(mutex_);
  return expiresOn_;
}

// Reads the accounts without holding the lock, then replaces both lists in one step. They run in
// parallel: rememberedIds_[i] belongs to remembered_[i], so both must change together.
void MsalSignInSession::RebuildRemembered() {
  std::vector<SignedInAccount> remembered;
  std::vector<std::string> ids;
  for (const auto& cached : application_->GetAccounts()) {
    SignedInAccount account;
    account.DisplayName = cached.Username.empty() ? cached.Name : cached.Username;
    account.Upn = cached.Username;
    account.TenantName = Domain(cached.Username);
    account.TenantDomain = cached.TenantId.empty() ? Domain(cached.Username) : cached.TenantId;
    remembered.push_back(std::move(account));
    ids.push_back(cached.HomeAccountId);
  }
  {
    std::lock_guard lock(mutex_);
    remembered_ = std::move(remembered);
    rememberedIds_ = std::move(ids);
  }
  changed_.Invoke();
}

std::optional<CachedAccount> MsalSignInSession::FindCached(const std::string& homeAccountId) const {
  // An empty id would match any cached account that lacks one.
  if (homeAccountId.empty()) return std::nullopt;
  for (auto& cached : application_->GetAccounts())
    if (cached.HomeAccountId == homeAccountId) return cached;
  return std::nullopt;
}

std::optional<std::string> MsalSignInSession::HomeAccountId() const {
  std::lock_guard lock(mutex_);
  if (!account_) return std::nullopt;
  return homeAccountId_;
}

// Turns a token result into the held account. Claims may be absent, so most fields have a
// fallback: the display name is the "name" claim, else the user name.
void MsalSignInSession::Apply(const AuthenticationResult& result) {
  SignedInAccount account;
  account.Upn =
      !result.Account.Username.empty() ? result.Account.Username : Claim(result, "preferred_username");
  std::string name = Claim(result, "name");
  account.DisplayName = name.empty() ? account.Upn : name;
  account.TenantName = Domain(account.Upn);
  account.TenantDomain = result.TenantId ? *result.TenantId : Domain(account.Upn);
  std::string oid = Claim(result, "oid");
  account.Oid = NonEmpty(oid.empty() ? result.Account.ObjectId : oid);
  account.TenantId = result.TenantId ? result.TenantId : NonEmpty(Claim(result, "tid"));
  {
    std::lock_guard lock(mutex_);
    expiresOn_ = result.ExpiresOn;
    account_ = account;
    homeAccountId_ = result.Account.HomeAccountId;
    // Compared by id, so signing in again with a known account adds no second entry.
    if (std::ranges::find(rememberedIds_, result.Account.HomeAccountId) == rememberedIds_.end()) {
      auto remembered = remembered_;
      remembered.push_back(account);
      remembered_ = std::move(remembered);
      rememberedIds_.push_back(result.Account.HomeAccountId);
    }
    error_.reset();
    // Set under the same lock as the account, so no reader can find SignedIn before the account is
    // there.
    state_ = SignInState::SignedIn;
  }
  changed_.Invoke();
}

base::Task<void> MsalSignInSession::InitializeAsync() {
  // Comes first so that known accounts are listed even when the silent sign-in below fails.
  RebuildRemembered();
  auto accounts = application_->GetAccounts();
  if (accounts.empty()) co_return;
  try {
    // Only the first cached account is tried.
    auto silent = application_->AcquireTokenSilentAsync(options_.Scopes, accounts.front());
    auto result = co_await silent.ConfigureAwait(false);
    Apply(result);
  } catch (const MsalUiRequiredException&) {
    // The cache knows the account but only the browser can sign it in again.
  }
}

// Moves the state to SigningIn, then to SignedIn through Apply or back to SignedOut. Failures that
// concern the user end up in Error() rather than being thrown.
base::Task<void> MsalSignInSession::SignInAsync() {
  std::shared_ptr<base::CancellationTokenSource> source = std::make_shared<base::CancellationTokenSource>();
  {
    std::lock_guard lock(mutex_);
    if (state_ == SignInState::SignedIn) co_return;
    error_.reset();
    state_ = SignInState::SigningIn;
    // Published under the lock so that CancelSignIn, called from elsewhere, can reach this
    // attempt.
    signIn_ = source;
  }
  changed_.Invoke();

  std::optional<std::string> failure;
  std::exception_ptr unexpected;
  bool ended = false;
  try {
    // The two empty arguments are the name hint and the required account: here the user may pick
    // any account, unlike in AcquireTokenAsync.
    auto interactive = application_->AcquireTokenInteractiveAsync(
        options_.Scopes, "select_account", std::nullopt, std::nullopt, source->Token());
    auto result = co_await interactive.ConfigureAwait(false);
    Apply(result);
  } catch (const base::OperationCanceledException&) {
    // A cancelled sign-in leaves failure empty, so no error is shown for it.
    ended = true;
  } catch (const MsalException& error) {
    failure = error.Message();
    ended = true;
  } catch (...) {
    // Still thrown to the caller, but the session must not stay "signing in" forever.
    unexpected = std::current_exception();
    ended = true;
  }
  // Skipped on success, where Apply has already set the state and raised changed_.
  if (ended) {
    {
      std::lock_guard lock(mutex_);
      error_ = failure;
      state_ = SignInState::SignedOut;
    }
    changed_.Invoke();
  }
  // Thrown last, once the state is settled and the handlers have been told.
  if (unexpected) std::rethrow_exception(unexpected);
}

// Cancels after unlocking, because cancelling may run code that takes the same lock. Before the
// first sign-in there is no source and nothing happens.
void MsalSignInSession::CancelSignIn() {
  std::shared_ptr<base::CancellationTokenSource> source;
  {
    std::lock_guard lock(mutex_);
    source = signIn_;
  }
  if (source) source->Cancel();
}

// Leaves the token cache and the remembered accounts alone, so InitializeAsync can sign the
// account in again; ForgetAsync is the one that removes it.
void MsalSignInSession::SignOut() {
  {
    std::lock_guard lock(mutex_);
    account_.reset();
    homeAccountId_.reset();
    state_ = SignInState::SignedOut;
  }
  changed_.Invoke();
}

// Removes every cached account with this name, ignoring case, since several may share it. The
// current sign-in ends only if its own id was among them.
base::Task<void> MsalSignInSession::ForgetAsync(std::string upn) {
  // A name identifies an account only when it has one.
  std::vector<std::string> forgotten;
  if (!upn.empty())
    for (const auto& cached : application_->GetAccounts())
      if (base::EqualsOrdinalIgnoreCase(cached.Username, upn)) {
        application_->Remove(cached);
        forgotten.push_back(cached.HomeAccountId);
      }
  // Follows the removals so the new list lacks them. It raises changed_ itself; the later call
  // reports the possible sign-out.
  RebuildRemembered();
  {
    std::lock_guard lock(mutex_);
    if (account_ && homeAccountId_ && std::ranges::find(forgotten, *homeAccountId_) != forgotten.end()) {
      account_.reset();
      homeAccountId_.reset();
      state_ = SignInState::SignedOut;
    }
  }
  changed_.Invoke();
  co_return;
}

base::Task<std::optional<std::string>> MsalSignInSession::GetAccessTokenAsync(
    base::CancellationToken cancellation) {
  auto acquiring = AcquireTokenAsync(options_.Scopes, cancellation);
  auto token = co_await acquiring.ConfigureAwait(false);
  if (!token) co_return std::nullopt;
  co_return token->Token;
}

// Tries the cache first, and the browser only when the cached sign-in no longer suffices or the
// account has left the cache. Other sign-in failures and cancellation give nothing.
base::Task<std::optional<UserToken>> MsalSignInSession::AcquireTokenAsync(
    std::vector<std::string> scopes, base::CancellationToken cancellation) {
  // Taken once, so the token belongs to the account held at the start even if another signs in
  // meanwhile.
  auto homeAccountId = HomeAccountId();
  if (!homeAccountId) co_return std::nullopt;
  std::optional<AuthenticationResult> result;
  bool interactive = false;
  std::optional<std::string> hint;
  try {
    if (auto cached = FindCached(*homeAccountId)) {
      try {
        auto silent = application_->AcquireTokenSilentAsync(scopes, *cached, cancellation);
        result = co_await silent.ConfigureAwait(false);
      } catch (const MsalUiRequiredException&) {
        // Only noted here, because co_await isn't allowed inside a catch handler; the browser is
        // asked below.
        interactive = true;
        hint = cached->Username;
      }
    } else {
      interactive = true;
    }
    if (interactive) {
      // Only a token of the account this session holds is handed out: the browser refuses another.
      auto asking = application_->AcquireTokenInteractiveAsync(scopes, std::nullopt, hint, *homeAccountId,
                                                               cancellation);
      result = co_await asking.ConfigureAwait(false);
    }
  } catch (const base::OperationCanceledException&) {
    co_return std::nullopt;
  } catch (const MsalException&) {
    co_return std::nullopt;
  }
  {
    std::lock_guard lock(mutex_);
    // result has a value here, since each path that leaves it empty has returned or thrown.
    expiresOn_ = result->ExpiresOn;
  }
  co_return UserToken{result->AccessToken, result->ExpiresOn};
}

// The variant that never opens a browser: a need for one is an MsalException too, so it gives
// nothing. Cancellation isn't caught here and reaches the caller, unlike in AcquireTokenAsync.
base::Task<std::optional<UserToken>> MsalSignInSession::TryCachedTokenAsync(
    std::vector<std::string> scopes, base::CancellationToken cancellation) {
  auto homeAccountId = HomeAccountId();
  if (!homeAccountId) co_return std::nullopt;
  auto cached = FindCached(*homeAccountId);
  if (!cached) co_return std::nullopt;
  std::optional<AuthenticationResult> result;
  try {
    auto silent = application_->AcquireTokenSilentAsync(std::move(scopes), *cached, cancellation);
    result = co_await silent.ConfigureAwait(false);
  } catch (const MsalException&) {
    co_return std::nullopt;
  }
  {
    std::lock_guard lock(mutex_);
    expiresOn_ = result->ExpiresOn;
  }
  co_return UserToken{result->AccessToken, result->ExpiresOn};
}

}  // namespace host
