#include "host/signin/PublicClientApplication.h"

#include <algorithm>

#include "base/Base64.h"
#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/Text.h"
#include "base/http/HttpClient.h"
#include "base/http/Uri.h"
#include "host/signin/IBrowserLauncher.h"
#include "host/signin/LoopbackRedirectListener.h"
#include "host/signin/MsalException.h"
#include "host/signin/Pkce.h"

namespace host {

namespace {

using Clock = std::chrono::system_clock;
using Form = std::vector<std::pair<std::string, std::string>>;

// Renewed a little early, so a token handed out does not expire on its way to the server.
constexpr auto ExpiryMargin = std::chrono::minutes(5);

bool IsUiRequired(std::string_view code) {
  return code == "invalid_grant" || code == "interaction_required" || code == "login_required" ||
         code == "consent_required";
}

std::string ClaimText(const std::map<std::string, std::string>& claims, const std::string& name) {
  auto it = claims.find(name);
  return it == claims.end() ? std::string() : it->second;
}

// The text claims of a JWT's payload; its signature is not checked (see RedeemAsync).
std::map<std::string, std::string> Claims(const std::string& jwt) {
  std::map<std::string, std::string> claims;
  auto first = jwt.find('.');
  auto second = first == std::string::npos ? std::string::npos : jwt.find('.', first + 1);
  if (second == std::string::npos) return claims;
  auto payload = base::Base64::DecodeUrl(std::string_view(jwt).substr(first + 1, second - first - 1));
  if (!payload) return claims;
  try {
    auto root = base::JsonReader::Parse(*payload);
    if (root.Kind() != base::JsonValueKind::Object) return claims;
    for (const auto& member : root.Members())
      if (member.Value.Kind() == base::JsonValueKind::String) claims[member.Name] = member.Value.GetString();
  } catch (const base::JsonException&) {
  }
  return claims;
}

std::string MemberText(const base::JsonValue& object, std::string_view name) {
  const auto* value = object.Find(name);
  return value && value->Kind() == base::JsonValueKind::String ? value->GetString() : std::string();
}

}  // namespace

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

std::string PublicClientApplication::Encode(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string encoded;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      encoded.push_back(static_cast<char>(c));
    } else {
      encoded.push_back('%');
      encoded.push_back(hex[c >> 4]);
      encoded.push_back(hex[c & 15]);
    }
  }
  return encoded;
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
    url += separator + Encode(key) + "=" + Encode(value);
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

base::Task<AuthenticationResult> PublicClientApplication::AcquireTokenSilentAsync(
    std::vector<std::string> scopes, CachedAccount account, base::CancellationToken cancellation) {
  cancellation.ThrowIfCancellationRequested();
  auto cached = cache_->AccessToken(configuration_.ClientId, configuration_.Authority, account.HomeAccountId,
                                    scopes, Clock::now() + ExpiryMargin);
  if (cached) {
    AuthenticationResult result;
    result.AccessToken = cached->Secret;
    result.ExpiresOn = cached->ExpiresOn;
    if (!account.TenantId.empty()) result.TenantId = account.TenantId;
    result.Claims = {{"name", account.Name},
                     {"preferred_username", account.Username},
                     {"oid", account.ObjectId},
                     {"tid", account.TenantId}};
    result.Account = std::move(account);
    co_return result;
  }
  auto refreshToken =
      cache_->RefreshToken(configuration_.ClientId, configuration_.Authority, account.HomeAccountId);
  if (!refreshToken)
    throw MsalUiRequiredException("no_tokens_found", "This account has no saved sign-in. Sign in again.");
  Form form = {{"grant_type", "refresh_token"},
               {"client_id", configuration_.ClientId},
               {"refresh_token", *refreshToken},
               {"scope", base::Join(" ", RequestScopes(scopes))}};
  auto redeeming =
      RedeemAsync(std::move(form), std::move(scopes), std::nullopt, std::move(account), cancellation);
  co_return co_await redeeming.ConfigureAwait(false);
}

base::Task<AuthenticationResult> PublicClientApplication::AcquireTokenInteractiveAsync(
    std::vector<std::string> scopes, std::optional<std::string> prompt, std::optional<std::string> loginHint,
    base::CancellationToken cancellation) {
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
  browser_->Open(AuthorizeUrl(scopes, redirectUri, state, nonce, pkce.Challenge, prompt, loginHint));

  auto waiting = listener.WaitAsync(state, cancellation);
  auto answer = co_await waiting.ConfigureAwait(false);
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
  auto redeeming = RedeemAsync(std::move(form), std::move(scopes), nonce, std::nullopt, cancellation);
  co_return co_await redeeming.ConfigureAwait(false);
}

base::Task<AuthenticationResult> PublicClientApplication::RedeemAsync(Form form,
                                                                      std::vector<std::string> scopes,
                                                                      std::optional<std::string> nonce,
                                                                      std::optional<CachedAccount> expected,
                                                                      base::CancellationToken cancellation) {
  std::string body;
  for (const auto& [key, value] : form) {
    if (!body.empty()) body += '&';
    body += Encode(key) + "=" + Encode(value);
  }
  base::http::HttpResponseMessage response;
  try {
    auto posting = http_->PostAsync(Endpoint("token"), std::move(body), "application/x-www-form-urlencoded",
                                    cancellation);
    response = co_await posting.ConfigureAwait(false);
  } catch (const base::OperationCanceledException&) {
    if (cancellation.IsCancellationRequested()) throw;
    throw MsalException("request_timeout", "The sign-in service didn't answer in time. Try again.",
                        std::current_exception());
  } catch (const base::Exception&) {
    throw MsalException("request_failed",
                        "Couldn't reach the sign-in service. Check your connection and try again.",
                        std::current_exception());
  }

  base::JsonValue root;
  try {
    root = base::JsonReader::Parse(response.Content);
  } catch (const base::JsonException&) {
  }
  bool isObject = root.Kind() == base::JsonValueKind::Object;
  std::string error = isObject ? MemberText(root, "error") : std::string();
  if (!error.empty() || !response.IsSuccessStatusCode()) {
    if (error.empty()) error = "http_" + std::to_string(response.StatusCode);
    std::string description = isObject ? MemberText(root, "error_description") : std::string();
    // The service's description often runs on with trace lines; the first line is the sentence.
    description = base::Trim(description.substr(0, description.find_first_of("\r\n")));
    if (description.empty()) description = "The sign-in service refused the request (" + error + ").";
    if (IsUiRequired(error)) throw MsalUiRequiredException(error, description);
    throw MsalException(error, description);
  }

  AuthenticationResult result;
  result.AccessToken = isObject ? MemberText(root, "access_token") : std::string();
  if (result.AccessToken.empty())
    throw MsalException("invalid_response", "The sign-in service answered without an access token.");
  std::int64_t expiresIn = 3600;
  if (const auto* value = root.Find("expires_in")) {
    if (value->Kind() == base::JsonValueKind::Number)
      value->TryGetInt64(expiresIn);
    else if (value->Kind() == base::JsonValueKind::String)
      expiresIn = std::atoll(value->GetString().c_str());
  }
  result.ExpiresOn = Clock::now() + std::chrono::seconds(std::max<std::int64_t>(expiresIn, 0));

  // The ID token comes straight from the token endpoint over verified TLS, so its signature is not
  // checked (OpenID Connect Core 3.1.3.7); its audience and nonce are.
  std::string idToken = MemberText(root, "id_token");
  if (!idToken.empty()) {
    result.Claims = Claims(idToken);
    auto aud = result.Claims.find("aud");
    if (aud != result.Claims.end() && aud->second != configuration_.ClientId)
      throw MsalException("invalid_id_token", "The sign-in service answered for another application.");
    if (nonce && ClaimText(result.Claims, "nonce") != *nonce)
      throw MsalException("invalid_id_token",
                          "The sign-in answer doesn't match this sign-in. Sign in again.");
    std::string oid = ClaimText(result.Claims, "oid");
    if (oid.empty()) oid = ClaimText(result.Claims, "sub");
    std::string tid = ClaimText(result.Claims, "tid");
    result.Account = {oid + "." + tid, ClaimText(result.Claims, "preferred_username"),
                      ClaimText(result.Claims, "name"), oid, tid};
    if (oid.empty()) throw MsalException("invalid_id_token", "The sign-in service didn't say who signed in.");
    if (expected && expected->HomeAccountId != result.Account.HomeAccountId)
      throw MsalException("account_mismatch", "The sign-in service answered for another account.");
  } else if (expected) {
    result.Account = *expected;
  } else {
    throw MsalException("invalid_response", "The sign-in service didn't say who signed in.");
  }
  if (!result.Account.TenantId.empty()) result.TenantId = result.Account.TenantId;

  cache_->Save(configuration_.ClientId, configuration_.Authority, result.Account,
               MemberText(root, "refresh_token"), {result.AccessToken, result.ExpiresOn, scopes});
  co_return result;
}

}  // namespace host
