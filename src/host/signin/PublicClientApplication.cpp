#include "host/signin/PublicClientApplication.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JwtPayload.h"
#include "base/Text.h"
#include "base/http/HttpClient.h"
#include "base/http/PercentEncoding.h"
#include "base/http/Uri.h"
#include "base/wire/Context.h"
#include "base/wire/Record.h"
#include "host/signin/GrantedScopes.h"
#include "host/signin/IBrowserLauncher.h"
#include "host/signin/LoopbackRedirectListener.h"
#include "host/signin/MsalException.h"
#include "host/signin/Pkce.h"

namespace host {

namespace {

// The most a token answer may hold: a few tokens of some KB each; more is not a token answer.
constexpr std::size_t MaxTokenAnswerSize = std::size_t{1} << 20;

using Clock = std::chrono::system_clock;
using Form = std::vector<std::pair<std::string, std::string>>;

// Renewed a little early, so a token handed out does not expire on its way to the server.
constexpr auto ExpiryMargin = std::chrono::minutes(5);
// Clocks of this machine and the authority's may differ this much.
constexpr double ClockSkewSeconds = 300;
// Lifetimes are trusted up to a day: a longer one (or an absurd one) only means an earlier renewal.
constexpr double LongestLifetimeSeconds = 24 * 60 * 60;

bool IsUiRequired(std::string_view code) {
  return code == "invalid_grant" || code == "interaction_required" || code == "login_required" ||
         code == "consent_required";
}

// The token endpoint's answer (RFC 6749 sections 5.1 and 5.2).
struct TokenAnswer {
  QX_WIRE_RECORD(TokenAnswer);
  QX_MEMBER(std::optional<std::string>, AccessToken, Named("access_token").NotInText());
  QX_MEMBER(std::optional<std::string>, TokenType, Named("token_type"));
  QX_MEMBER(std::optional<double>, ExpiresIn, Named("expires_in"));
  QX_MEMBER(std::optional<std::string>, RefreshToken, Named("refresh_token").NotInText());
  QX_MEMBER(std::optional<std::string>, IdToken, Named("id_token").NotInText());
  QX_MEMBER(std::optional<std::string>, Scope);
  QX_MEMBER(std::optional<std::string>, Error);
  QX_MEMBER(std::optional<std::string>, ErrorDescription, Named("error_description"));
};

// The ID token's claims this client reads (OpenID Connect Core 2).
struct IdTokenClaims {
  QX_WIRE_RECORD(IdTokenClaims);
  QX_MEMBER(std::optional<std::string>, Iss);
  QX_MEMBER(std::optional<std::string>, Sub);
  // One audience as text, or several as a list.
  QX_MEMBER(std::optional<base::JsonValue>, Aud);
  QX_MEMBER(std::optional<std::string>, Azp);
  QX_MEMBER(std::optional<double>, Exp);
  QX_MEMBER(std::optional<double>, Iat);
  QX_MEMBER(std::optional<std::string>, Nonce);
  QX_MEMBER(std::optional<std::string>, Oid);
  QX_MEMBER(std::optional<std::string>, Tid);
  QX_MEMBER(std::optional<std::string>, Name);
  QX_MEMBER(std::optional<std::string>, PreferredUsername, Named("preferred_username"));
};

// Exact names, unknown members ignored; numbers sent as text ("3600") are read too.
const base::wire::Context& AnswerJson() {
  static const base::wire::Context context("TokenAnswerJson", {.NumbersFromStrings = true});
  return context;
}

[[noreturn]] void BadIdToken(const std::string& message) {
  throw MsalException("invalid_id_token", message);
}

// The payload of a JWT; its signature is not checked (see RedeemAsync).
IdTokenClaims ReadIdToken(const std::string& jwt) {
  // It names who signed in: only a whole token, signature part included, is read.
  auto payload = base::JwtPayload::Read(jwt);
  try {
    if (payload && payload->HasSignaturePart) return AnswerJson().Deserialize<IdTokenClaims>(payload->Json);
  } catch (const base::JsonException&) {
  }
  BadIdToken("The sign-in service's answer doesn't say who signed in in a form this app reads.");
}

std::string Text(const std::optional<std::string>& value) {
  return value.value_or("");
}

std::string WithoutTrailingSlash(std::string text) {
  while (text.ends_with('/')) text.pop_back();
  return text;
}

// The issuer names the authority signed in with: the authority itself, or its version 2 form; an
// authority for any organisation ("common", "organizations") is answered by the user's own tenant.
bool IssuedBy(const std::string& issuer, const std::string& authority, const std::string& tenantId) {
  const std::string iss = WithoutTrailingSlash(issuer);
  if (iss.empty()) return false;
  if (base::EqualsOrdinalIgnoreCase(iss, authority) ||
      base::EqualsOrdinalIgnoreCase(iss, authority + "/v2.0"))
    return true;
  auto slash = authority.rfind('/');
  std::string tenant = base::ToLowerInvariant(authority.substr(slash + 1));
  if (tenantId.empty() || (tenant != "common" && tenant != "organizations" && tenant != "consumers"))
    return false;
  std::string instance = authority.substr(0, slash);
  return base::EqualsOrdinalIgnoreCase(iss, instance + "/" + tenantId) ||
         base::EqualsOrdinalIgnoreCase(iss, instance + "/" + tenantId + "/v2.0");
}

bool ForClient(const IdTokenClaims& claims, const std::string& clientId) {
  if (!claims.Aud) return false;
  const auto& aud = *claims.Aud;
  if (aud.Kind() == base::JsonValueKind::String) return aud.GetString() == clientId;
  if (aud.Kind() != base::JsonValueKind::Array) return false;
  bool listed = std::ranges::any_of(aud.Items(), [&](const base::JsonValue& item) {
    return item.Kind() == base::JsonValueKind::String && item.GetString() == clientId;
  });
  // With several audiences, the party it was issued to must be this client.
  if (aud.Items().size() > 1 && claims.Azp && *claims.Azp != clientId) return false;
  return listed;
}

void CheckIdToken(const IdTokenClaims& claims, const std::string& authority, const std::string& clientId,
                  const std::optional<std::string>& nonce) {
  if (!ForClient(claims, clientId)) BadIdToken("The sign-in service answered for another application.");
  if (!IssuedBy(Text(claims.Iss), authority, Text(claims.Tid)))
    BadIdToken("The sign-in answer comes from another service than this sign-in's.");
  const double now = static_cast<double>(
      std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count());
  if (!claims.Exp || !std::isfinite(*claims.Exp) || *claims.Exp + ClockSkewSeconds <= now)
    BadIdToken("The sign-in answer has expired. Sign in again.");
  if (claims.Iat && (!std::isfinite(*claims.Iat) || *claims.Iat - ClockSkewSeconds > now))
    BadIdToken("The sign-in answer is dated in the future. Check this computer's clock.");
  if (nonce && Text(claims.Nonce) != *nonce)
    BadIdToken("The sign-in answer doesn't match this sign-in. Sign in again.");
}

// Who signed in, by the ids the authority keeps for them; never by a name the user may share.
std::string HomeAccountId(const IdTokenClaims& claims) {
  if (!Text(claims.Oid).empty() && !Text(claims.Tid).empty()) return *claims.Oid + "." + *claims.Tid;
  if (!Text(claims.Sub).empty() && !Text(claims.Iss).empty()) return *claims.Sub + "." + *claims.Iss;
  return {};
}

Clock::time_point ExpiresOn(const std::optional<double>& expiresIn) {
  double seconds = expiresIn.value_or(3600);
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  seconds = std::min(seconds, LongestLifetimeSeconds);
  return Clock::now() + std::chrono::seconds(static_cast<std::int64_t>(seconds));
}

std::string NotGranted() {
  return "This sign-in doesn't grant what the app asks for. Sign in again.";
}

std::string Key(const CachedAccount& account, const std::vector<std::string>& scopes) {
  return account.HomeAccountId + "\n" + base::Join(" ", scopes);
}

}  // namespace

struct PublicClientApplication::Redeemed {
  AuthenticationResult Result;
  CachedGrant Grant;
  // What the access token is for: the scope the answer names, else the one asked for (RFC 6749
  // section 5.1 leaves it out when they are the same).
  std::vector<std::string> Granted;
};

PublicClientApplication::PublicClientApplication(Configuration configuration,
                                                 std::shared_ptr<TokenCache> cache,
                                                 std::shared_ptr<base::http::HttpClient> http,
                                                 std::shared_ptr<IBrowserLauncher> browser)
    : configuration_(std::move(configuration)),
      cache_(std::move(cache)),
      http_(std::move(http)),
      browser_(std::move(browser)) {
  base::ThrowIfNull(cache_, "cache");
  base::ThrowIfNull(http_, "http");
  base::ThrowIfNull(browser_, "browser");
  if (base::IsBlank(configuration_.ClientId))
    throw base::ArgumentException("The sign-in needs a client id.", "configuration");
  auto authority = base::http::Uri::TryParse(configuration_.Authority);
  if (!authority || authority->Scheme != "https" || authority->PathAndQuery.size() < 2 ||
      authority->PathAndQuery.find_first_of("?#") != std::string::npos)
    throw base::ArgumentException(
        "'" + configuration_.Authority + "' is not a sign-in authority: use https://<instance>/<tenant>.",
        "configuration");
  auto redirect = base::http::Uri::TryParse(configuration_.RedirectUri);
  if (!redirect || redirect->Scheme != "http" || !redirect->IsLoopback())
    throw base::ArgumentException(
        "'" + configuration_.RedirectUri +
            "' is not a loopback redirect: use http://localhost or http://127.0.0.1.",
        "configuration");
  while (configuration_.Authority.ends_with('/')) configuration_.Authority.pop_back();
}

std::string PublicClientApplication::Endpoint(std::string_view name) const {
  return configuration_.Authority + "/oauth2/v2.0/" + std::string(name);
}

std::vector<std::string> PublicClientApplication::RequestScopes(
    const std::vector<std::string>& scopes) const {
  std::vector<std::string> all = scopes;
  // Who signed in (ID token) and a refresh token for silent renewal.
  for (const char* scope : {"openid", "profile", "offline_access"})
    if (std::ranges::find(all, scope) == all.end()) all.emplace_back(scope);
  return all;
}

std::string PublicClientApplication::AuthorizeUrl(const std::vector<std::string>& scopes,
                                                  const std::string& redirectUri, const std::string& state,
                                                  const std::string& nonce, const std::string& challenge,
                                                  const std::optional<std::string>& prompt,
                                                  const std::optional<std::string>& loginHint) const {
  auto requested = RequestScopes(scopes);
  Form query = {{"client_id", configuration_.ClientId},
                {"response_type", "code"},
                {"response_mode", "query"},
                {"redirect_uri", redirectUri},
                {"scope", base::Join(" ", requested)},
                {"state", state},
                {"nonce", nonce},
                {"code_challenge", challenge},
                {"code_challenge_method", "S256"}};
  if (prompt) query.emplace_back("prompt", *prompt);
  if (loginHint && !loginHint->empty()) query.emplace_back("login_hint", *loginHint);
  std::string url = Endpoint("authorize");
  char separator = '?';
  for (const auto& [key, value] : query) {
    url += separator + base::http::PercentEncode(key) + "=" + base::http::PercentEncode(value);
    separator = '&';
  }
  return url;
}

std::vector<CachedAccount> PublicClientApplication::GetAccounts() const {
  return cache_->Accounts(configuration_.ClientId, configuration_.Authority);
}

void PublicClientApplication::Remove(const CachedAccount& account) {
  cache_->Remove(configuration_.ClientId, configuration_.Authority, account.HomeAccountId);
}

std::optional<AuthenticationResult> PublicClientApplication::Cached(
    const std::optional<CachedAccessToken>& token, const CachedAccount& account) const {
  if (!token) return std::nullopt;
  AuthenticationResult result;
  result.AccessToken = token->Secret;
  result.ExpiresOn = token->ExpiresOn;
  if (!account.TenantId.empty()) result.TenantId = account.TenantId;
  result.Claims = {{"name", account.Name},
                   {"preferred_username", account.Username},
                   {"oid", account.ObjectId},
                   {"tid", account.TenantId}};
  result.Account = account;
  return result;
}

base::Task<AuthenticationResult> PublicClientApplication::AcquireTokenSilentAsync(
    std::vector<std::string> scopes, CachedAccount account, base::CancellationToken cancellation) {
  cancellation.ThrowIfCancellationRequested();
  if (auto cached = Cached(cache_->AccessToken(configuration_.ClientId, configuration_.Authority,
                                               account.HomeAccountId, scopes, Clock::now() + ExpiryMargin),
                           account))
    co_return std::move(*cached);

  // One renewal per account and scopes in this process; whoever asks meanwhile waits for the same one.
  // It belongs to no single caller, so no caller's cancellation ends it.
  const std::string key = Key(account, scopes);
  std::uint64_t started = 0;
  base::Task<AuthenticationResult> renewal;
  {
    std::lock_guard lock(renewalsMutex_);
    auto it = renewals_.find(key);
    if (it == renewals_.end()) {
      started = ++lastRenewal_;
      // On the pool: the renewal may wait for another process's lock on the cache.
      auto work = base::Run([this, scopes, account] { return RenewAsync(scopes, account); });
      it = renewals_.emplace(key, Renewing{started, std::move(work)}).first;
    }
    renewal = it->second.Work;
  }
  std::exception_ptr failure;
  std::optional<AuthenticationResult> result;
  try {
    result = co_await renewal.ConfigureAwait(false);
  } catch (...) {
    failure = std::current_exception();
  }
  if (started != 0) {
    std::lock_guard lock(renewalsMutex_);
    if (auto it = renewals_.find(key); it != renewals_.end() && it->second.Id == started) renewals_.erase(it);
  }
  if (failure) std::rethrow_exception(failure);
  co_return std::move(*result);
}

base::Task<AuthenticationResult> PublicClientApplication::RenewAsync(std::vector<std::string> scopes,
                                                                     CachedAccount account) {
  // Read, redeem and save under the cache's lock: a provider that rotates refresh tokens revokes the
  // whole grant when one is redeemed twice.
  std::shared_ptr<TokenCache::Renewal> renewal =
      cache_->BeginRenewal(configuration_.ClientId, configuration_.Authority);
  // Another process may have renewed while this one waited for the lock.
  if (auto cached =
          Cached(renewal->AccessToken(account.HomeAccountId, scopes, Clock::now() + ExpiryMargin), account))
    co_return std::move(*cached);
  auto grant = renewal->Grant(account.HomeAccountId);
  if (!grant)
    throw MsalUiRequiredException("no_tokens_found", "This account has no saved sign-in. Sign in again.");
  // A refresh token cannot widen its grant: a token for anything else takes the browser.
  if (!grant->Scope.empty() && !ScopesCover(ScopeList(grant->Scope), scopes))
    throw MsalUiRequiredException("invalid_scope", NotGranted());
  // A refresh asks for no more than the grant holds (RFC 6749 section 6).
  Form form = {{"grant_type", "refresh_token"},
               {"client_id", configuration_.ClientId},
               {"refresh_token", grant->RefreshToken},
               {"scope", grant->Scope.empty() ? base::Join(" ", RequestScopes(scopes)) : grant->Scope}};
  std::optional<Redeemed> redeemed;
  bool refused = false;
  std::exception_ptr refusal;
  try {
    auto redeeming = RedeemAsync(std::move(form), std::nullopt, account, true, {});
    redeemed = co_await redeeming.ConfigureAwait(false);
  } catch (const MsalUiRequiredException&) {
    refused = true;
    refusal = std::current_exception();
  }
  if (refused) {
    // Refused for good: only the browser can help, and the token must not be offered again.
    renewal->DropGrant(account.HomeAccountId);
    std::rethrow_exception(refusal);
  }
  if (redeemed->Grant.RefreshToken.empty()) redeemed->Grant = *grant;
  // Saved even when it falls short: a rotated refresh token is the only one left.
  renewal->Save(redeemed->Result.Account, redeemed->Grant,
                {redeemed->Result.AccessToken, redeemed->Result.ExpiresOn, redeemed->Granted});
  if (!ScopesCover(redeemed->Granted, scopes)) throw MsalUiRequiredException("invalid_scope", NotGranted());
  co_return std::move(redeemed->Result);
}

base::Task<AuthenticationResult> PublicClientApplication::AcquireTokenInteractiveAsync(
    std::vector<std::string> scopes, std::optional<std::string> prompt, std::optional<std::string> loginHint,
    std::optional<std::string> homeAccountId, base::CancellationToken cancellation) {
  cancellation.ThrowIfCancellationRequested();
  // A cache that cannot keep the tokens safely is refused before the user signs in for nothing.
  cache_->EnsureFolder();
  auto redirect = *base::http::Uri::TryParse(configuration_.RedirectUri);
  std::string path = redirect.PathAndQuery.substr(0, redirect.PathAndQuery.find('?'));
  LoopbackRedirectListener listener(path, redirect.Port.value_or(0));
  std::string redirectUri = "http://" + redirect.Host + ":" + std::to_string(listener.Port()) + path;

  auto pkce = Pkce::Create();
  std::string state = Pkce::RandomText(16);
  std::string nonce = Pkce::RandomText(16);
  // The listener serves from now on and the opener's answer is read beside it: an opener that keeps a
  // browser it started in the foreground answers late, and the redirect must not wait for it.
  struct OpenerAnswer {
    std::mutex Gate;
    std::exception_ptr Refusal;
    base::CancellationTokenSource Refused;
  };
  auto opener = std::make_shared<OpenerAnswer>();
  auto limit =
      base::CancellationTokenSource::CreateLinkedTokenSource({cancellation, opener->Refused.Token()});
  limit->CancelAfter(configuration_.SignInLimit);
  auto waiting = listener.WaitAsync(state, limit->Token());
  // The launcher waits for the desktop's opener to answer: off the caller's (frame) thread.
  auto opening =
      base::Run([browser = browser_, opener,
                 url = AuthorizeUrl(scopes, redirectUri, state, nonce, pkce.Challenge, prompt, loginHint)] {
        try {
          browser->Open(url);
        } catch (...) {
          {
            std::lock_guard lock(opener->Gate);
            opener->Refusal = std::current_exception();
          }
          opener->Refused.Cancel();
        }
      });
  LoopbackRedirectListener::Parameters answer;
  try {
    answer = co_await waiting.ConfigureAwait(false);
  } catch (const base::OperationCanceledException&) {
    if (cancellation.IsCancellationRequested()) throw;
    std::exception_ptr refusal;
    {
      std::lock_guard lock(opener->Gate);
      refusal = opener->Refusal;
    }
    if (refusal) std::rethrow_exception(refusal);
    throw MsalException("sign_in_timeout",
                        "The sign-in wasn't finished in your browser in time. Sign in again.");
  }
  if (auto error = answer.find("error"); error != answer.end()) {
    auto description = answer.find("error_description");
    std::string message = description != answer.end() && !description->second.empty()
                              ? description->second
                              : "The sign-in was refused (" + error->second + ").";
    throw MsalException(error->second, message);
  }
  Form form = {{"grant_type", "authorization_code"},
               {"client_id", configuration_.ClientId},
               {"code", answer["code"]},
               {"redirect_uri", redirectUri},
               {"code_verifier", pkce.Verifier},
               {"scope", base::Join(" ", RequestScopes(scopes))}};
  auto redeeming = RedeemAsync(std::move(form), nonce, std::nullopt, false, cancellation);
  Redeemed redeemed = co_await redeeming.ConfigureAwait(false);
  // The browser may have signed in whoever the user picked there.
  if (homeAccountId && redeemed.Result.Account.HomeAccountId != *homeAccountId)
    throw MsalException(
        "account_mismatch",
        "The browser signed in another account than this one. Sign in with the same account.");
  cache_->Save(configuration_.ClientId, configuration_.Authority, redeemed.Result.Account, redeemed.Grant,
               {redeemed.Result.AccessToken, redeemed.Result.ExpiresOn, redeemed.Granted});
  if (!ScopesCover(redeemed.Granted, scopes)) throw MsalException("invalid_scope", NotGranted());
  co_return std::move(redeemed.Result);
}

base::Task<PublicClientApplication::Redeemed> PublicClientApplication::RedeemAsync(
    Form form, std::optional<std::string> nonce, std::optional<CachedAccount> expected, bool renewal,
    base::CancellationToken cancellation) {
  std::string body;
  for (const auto& [key, value] : form) {
    if (!body.empty()) body += '&';
    body += base::http::PercentEncode(key) + "=" + base::http::PercentEncode(value);
  }
  base::http::HttpResponseMessage response;
  try {
    base::http::HttpRequestMessage request;
    request.Method = "POST";
    request.RequestUri = Endpoint("token");
    request.Content = std::move(body);
    request.ContentType = "application/x-www-form-urlencoded";
    request.MaxResponseContentSize = MaxTokenAnswerSize;
    auto posting = http_->SendAsync(std::move(request), cancellation);
    response = co_await posting.ConfigureAwait(false);
  } catch (const base::OperationCanceledException&) {
    if (cancellation.IsCancellationRequested()) throw;
    throw MsalException("request_timeout", "The sign-in service didn't answer in time. Try again.",
                        std::current_exception());
  } catch (const base::http::HttpRequestException& failed) {
    if (failed.RequestError() != base::http::HttpRequestError::ContentTooLarge)
      throw MsalException("request_failed",
                          "Couldn't reach the sign-in service. Check your connection and try again.",
                          std::current_exception());
    throw MsalException("request_failed",
                        "The sign-in service sent a token answer of more than 1 MB, the most one may hold; "
                        "the sign-in was stopped.",
                        std::current_exception());
  } catch (const base::Exception&) {
    throw MsalException("request_failed",
                        "Couldn't reach the sign-in service. Check your connection and try again.",
                        std::current_exception());
  }

  std::optional<TokenAnswer> answer;
  try {
    answer = AnswerJson().Deserialize<TokenAnswer>(response.Content);
  } catch (const base::JsonException&) {
  }
  std::string error = answer ? Text(answer->Error) : std::string();
  if (!error.empty() || !response.IsSuccessStatusCode()) {
    const bool serviceDown = error == "temporarily_unavailable" || response.StatusCode >= 500;
    if (error.empty()) error = "http_" + std::to_string(response.StatusCode);
    std::string description = answer ? Text(answer->ErrorDescription) : std::string();
    // The service's description often runs on with trace lines; the first line is the sentence.
    description = base::Trim(description.substr(0, description.find_first_of("\r\n")));
    if (description.empty()) description = "The sign-in service refused the request (" + error + ").";
    // Whatever the reason (an expired grant, a scope it no longer holds), a refused refresh token
    // means signing in again.
    if ((renewal && !serviceDown) || IsUiRequired(error)) throw MsalUiRequiredException(error, description);
    throw MsalException(error, description);
  }
  if (!answer || Text(answer->AccessToken).empty())
    throw MsalException("invalid_response", "The sign-in service answered without an access token.");
  if (!base::EqualsOrdinalIgnoreCase(Text(answer->TokenType), "Bearer"))
    throw MsalException("invalid_response", "The sign-in service answered with a token of another kind.");

  Redeemed redeemed;
  AuthenticationResult& result = redeemed.Result;
  result.AccessToken = *answer->AccessToken;
  result.ExpiresOn = ExpiresOn(answer->ExpiresIn);
  redeemed.Grant = {Text(answer->RefreshToken), Text(answer->Scope)};
  if (Text(answer->Scope).empty()) {
    auto asked = std::ranges::find(form, "scope", &std::pair<std::string, std::string>::first);
    redeemed.Granted = ScopeList(asked == form.end() ? std::string() : asked->second);
  } else {
    redeemed.Granted = ScopeList(*answer->Scope);
  }

  // The ID token comes straight from the token endpoint over verified TLS, so its signature is not
  // checked (OpenID Connect Core 3.1.3.7); who it is for, who issued it and when are.
  if (!Text(answer->IdToken).empty()) {
    IdTokenClaims claims = ReadIdToken(*answer->IdToken);
    CheckIdToken(claims, configuration_.Authority, configuration_.ClientId, nonce);
    const std::pair<const char*, const std::optional<std::string>*> texts[] = {
        {"name", &claims.Name}, {"preferred_username", &claims.PreferredUsername},
        {"oid", &claims.Oid},   {"tid", &claims.Tid},
        {"sub", &claims.Sub},   {"iss", &claims.Iss}};
    for (const auto& [name, value] : texts)
      if (*value) result.Claims[name] = **value;
    std::string oid = Text(claims.Oid).empty() ? Text(claims.Sub) : *claims.Oid;
    result.Account = {HomeAccountId(claims), Text(claims.PreferredUsername), Text(claims.Name), oid,
                      Text(claims.Tid)};
    if (result.Account.HomeAccountId.empty())
      throw MsalException("invalid_id_token", "The sign-in service didn't say who signed in.");
    if (expected && expected->HomeAccountId != result.Account.HomeAccountId)
      throw MsalException("account_mismatch", "The sign-in service answered for another account.");
  } else if (expected) {
    result.Account = *expected;
  } else {
    throw MsalException("invalid_response", "The sign-in service didn't say who signed in.");
  }
  if (!result.Account.TenantId.empty()) result.TenantId = result.Account.TenantId;
  co_return redeemed;
}

}  // namespace host
