/*
 * Runs an in-process HTTPS server for an authorization-code sign-in, together with the browser
 * that walks through it. Opening an address starts a thread that fetches the authorize page, where
 * a grant is stored under a fresh code, and then follows the redirect to the app's listener. The
 * app redeems the code at the token endpoint and later trades refresh tokens there, each success
 * retiring the token used. Test code and server threads share one Impl guarded by its mutex, so
 * behaviour can be changed between requests. Teardown joins the browser threads before it stops
 * the server.
 */
#include "FakeAuthority.h"

#include "TestCertificate.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "base/Base64.h"

namespace test_support {

namespace {

// Eighteen bytes are a multiple of three, so they encode to 24 characters with no padding. The
// URL-safe alphabet lets a code go into the redirect's query without further encoding.
std::string Random() {
  unsigned char bytes[18];
  RAND_bytes(bytes, sizeof bytes);
  return base::Base64::EncodeUrl(std::string(reinterpret_cast<char*>(bytes), sizeof bytes));
}

// Encodes the raw digest bytes, not their hex form, because that is how an S256 challenge is
// derived from its verifier. The buffer fits the largest digest, so the length written by
// EVP_Digest cuts it to the 32 bytes in use.
std::string Sha256Url(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  return base::Base64::EncodeUrl(std::string(reinterpret_cast<char*>(digest), length));
}

std::string Encode(const std::string& text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  // Iterating as unsigned char keeps bytes above 127 from turning negative, which would break both
  // isalnum and the index into hex. A space (0x20) gives digits 2 and 0, so it becomes "%20".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string Decode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Form encoding writes a space as '+', so "a+b%2F" decodes to "a b/". A '%' without two
    // characters after it is kept as it stands.
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Adds the quotes but escapes nothing: the text must already be valid inside a JSON string.
std::string Quote(const std::string& text) {
  return "\"" + text + "\"";
}

}  // namespace

struct FakeAuthority::Impl {
  struct Grant {
    std::string ClientId, RedirectUri, Challenge, Nonce;
  };

  std::filesystem::path directory;
  std::unique_ptr<httplib::SSLServer> server;
  std::thread thread;
  int port = 0;

  // Guards the settings, grants and records below. The port is written before the server thread
  // starts, so handlers read it without the lock.
  mutable std::mutex mutex;
  User user;
  Authorize authorize = Authorize::Code;
  bool interactionRequired = false;
  std::optional<std::string> tokenError;
  std::chrono::seconds lifetime{3600};
  // Codes not yet redeemed. Redeeming one removes it, whether or not the rest of the request
  // matches.
  std::map<std::string, Grant> codes;
  std::optional<std::string> refreshError;
  std::optional<std::string> grantedScope;
  std::map<std::string, std::string> idTokenClaims;
  std::chrono::milliseconds tokenDelay{0};
  int refreshesRedeemed = 0;
  bool reuseDetected = false;
  int lastFamily = 0;
  struct Refresh {
    std::string ClientId;
    int Family;  // one per sign-in: the grant every rotated token belongs to
  };
  // Refresh tokens that can still be redeemed. A token moves from here to usedRefreshTokens on
  // success, so it is never in both maps.
  std::map<std::string, Refresh> refreshTokens;
  std::map<std::string, int> usedRefreshTokens;  // token -> family
  std::vector<std::map<std::string, std::string>> tokenRequests;
  std::vector<std::map<std::string, std::string>> authorizeRequests;
  std::vector<std::string> opened;
  std::vector<std::thread> browsing;

  static void Json(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, "application/json");
  }

  static void Error(httplib::Response& res, const std::string& code, const std::string& description) {
    Json(res, 400,
         "{" + Quote("error") + ":" + Quote(code) + "," + Quote("error_description") + ":" +
             Quote(description) + "}");
  }

  // Builds the success body of both grant types and registers the new refresh token under the
  // given family. The caller must hold the mutex. User and settings are read at this moment, so a
  // refresh reflects changes made since the sign-in.
  std::string Tokens(const std::string& issuer, const std::string& clientId, const std::string& scope,
                     const std::string& nonce, int family) {
    auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::string roles;
    for (const auto& role : user.Roles) roles += (roles.empty() ? "" : ",") + Quote(role);
    std::string identity = Quote("name") + ":" + Quote(user.Name) + "," + Quote("preferred_username") + ":" +
                           Quote(user.PreferredUsername) + "," + Quote("oid") + ":" + Quote(user.Oid) + "," +
                           Quote("tid") + ":" + Quote(user.Tid);
    // The access token takes the requested scope as its audience and expires after the
    // configurable lifetime. The ID token below keeps a fixed hour, so shortening the lifetime
    // expires the access token alone.
    std::string access = Jwt("{" + Quote("aud") + ":" + Quote(scope) + "," + Quote("roles") + ":[" + roles +
                             "]," + identity + "," + Quote("sub") + ":" + Quote(user.Sub) + "," +
                             Quote("exp") + ":" + std::to_string((now + lifetime).count()) + "}");
    // Values are raw JSON: strings are quoted here, numbers are not. Keeping them in a map lets
    // the overrides below replace a claim instead of writing its name twice.
    std::map<std::string, std::string> claims = {
        {"iss", Quote(issuer)},
        {"sub", Quote(user.Sub)},
        {"aud", Quote(clientId)},
        {"iat", std::to_string(now.count())},
        {"exp", std::to_string((now + std::chrono::seconds(3600)).count())}};
    if (!user.RequiredClaimsOnly) {
      claims["name"] = Quote(user.Name);
      claims["preferred_username"] = Quote(user.PreferredUsername);
      claims["oid"] = Quote(user.Oid);
      claims["tid"] = Quote(user.Tid);
    }
    // A refresh passes an empty nonce, so its ID token carries none unless an override adds one.
    if (!nonce.empty()) claims["nonce"] = Quote(nonce);
    // Applied last so that an override wins over every default, including the nonce and the claims
    // left out by RequiredClaimsOnly.
    for (const auto& [name, value] : idTokenClaims) claims[name] = value;
    std::string payload;
    for (const auto& [name, value] : claims)
      payload += (payload.empty() ? "{" : ",") + Quote(name) + ":" + value;
    std::string id = Jwt(payload + "}");
    std::string refresh = Random();
    refreshTokens[refresh] = {clientId, family};
    // Changes just the scope named in the answer. The access token's audience was already built
    // from the scope asked for.
    std::string granted = grantedScope.value_or(scope);
    return "{" + Quote("token_type") + ":" + Quote("Bearer") + "," + Quote("scope") + ":" + Quote(granted) +
           "," + Quote("expires_in") + ":" + std::to_string(lifetime.count()) + "," + Quote("access_token") +
           ":" + Quote(access) + "," + Quote("refresh_token") + ":" + Quote(refresh) + "," +
           Quote("id_token") + ":" + Quote(id) + "}";
  }

  void OnAuthorize(const httplib::Request& req, httplib::Response& res) {
    std::map<std::string, std::string> query;
    // When a parameter is repeated, the last value wins.
    for (const auto& [key, value] : req.params) query[key] = value;
    std::lock_guard lock(mutex);
    // Recorded before validation, so refused requests show up too. The copy is also taken before
    // the lookups below, since operator[] would add an empty entry for each missing parameter.
    authorizeRequests.push_back(query);
    std::string redirect = query["redirect_uri"];
    // Refuses a sign-in without an S256 challenge. The redirect must be plain http because Follow
    // strips exactly that prefix before it calls the app.
    if (query["code_challenge_method"] != "S256" || query["code_challenge"].empty() ||
        !redirect.starts_with("http://")) {
      res.status = 400;
      return;
    }
    // The server has already decoded the query, so the state is encoded again to reach the app
    // with the value it sent.
    std::string state = Encode(query["state"]);
    // Abandon answers 200 instead of a redirect, so Follow stops there and the app's listener
    // hears nothing. Deny and Code both redirect and return the state.
    switch (authorize) {
      case Authorize::Abandon:
        res.status = 200;
        res.set_content("<html>Pick an account</html>", "text/html");
        return;
      case Authorize::Deny:
        res.status = 302;
        res.set_header("Location", redirect + "?error=access_denied&error_description=" +
                                       Encode("The user declined to sign in.") + "&state=" + state);
        return;
      case Authorize::Code: {
        std::string code = Random();
        // Keeps what the redemption must repeat (client and redirect), the challenge its verifier
        // must hash to, and the nonce for the ID token.
        codes[code] = {query["client_id"], redirect, query["code_challenge"], query["nonce"]};
        res.status = 302;
        res.set_header("Location", redirect + "?code=" + code + "&state=" + state);
        return;
      }
    }
  }

  // Every scope of `asked` is one `granted` holds.
  static bool Within(const std::string& asked, const std::string& granted) {
    // Splits both lists at spaces and compares whole names. With "a c" granted, asking for "a b"
    // fails on "b". Repeated spaces yield empty names, which are skipped, and an empty request is
    // within any grant.
    std::vector<std::string> have;
    std::size_t start = 0;
    while (start < granted.size()) {
      // find returns npos for the last name, and min turns that into the string's end, so start
      // then passes the size and the loop stops.
      auto end = std::min(granted.find(' ', start), granted.size());
      have.push_back(granted.substr(start, end - start));
      start = end + 1;
    }
    start = 0;
    while (start < asked.size()) {
      auto end = std::min(asked.find(' ', start), asked.size());
      std::string scope = asked.substr(start, end - start);
      if (!scope.empty() && std::find(have.begin(), have.end(), scope) == have.end()) return false;
      start = end + 1;
    }
    return true;
  }

  void OnToken(const httplib::Request& req, httplib::Response& res) {
    auto form = ParseForm(req.body);
    std::chrono::milliseconds delay;
    {
      // The delay is copied under the lock but slept without it. Sleeping with the mutex held
      // would make requests wait for one another instead of overlapping.
      std::lock_guard lock(mutex);
      delay = tokenDelay;
    }
    std::this_thread::sleep_for(delay);
    std::string issuer =
        "https://127.0.0.1:" + std::to_string(port) + req.path.substr(0, req.path.find("/oauth2/"));
    std::lock_guard lock(mutex);
    tokenRequests.push_back(form);
    // Checked before any grant is looked at, so a refused request uses up neither a code nor a
    // refresh token. The doubled backslashes put JSON escapes into the body, as a raw line break
    // is not allowed in a JSON string.
    if (tokenError)
      return Error(res, *tokenError, "AADSTS90000: The test authority refuses tokens.\\r\\nTrace ID: 1");
    std::string scope = form["scope"];
    if (form["grant_type"] == "authorization_code") {
      auto it = codes.find(form["code"]);
      if (it == codes.end()) return Error(res, "invalid_grant", "The code is unknown or already used.");
      // The grant is copied before the erase invalidates the iterator. Erasing ahead of the checks
      // means a wrong verifier also spends the code, and a second try gets "invalid_grant".
      Grant grant = it->second;
      codes.erase(it);
      if (grant.ClientId != form["client_id"] || grant.RedirectUri != form["redirect_uri"] ||
          Sha256Url(form["code_verifier"]) != grant.Challenge)
        return Error(res, "invalid_grant", "The code does not match this client, redirect or verifier.");
      // Each redeemed code opens a new family, the first being 1, and tokens rotated from it
      // inherit that number.
      return Json(res, 200, Tokens(issuer, grant.ClientId, scope, grant.Nonce, ++lastFamily));
    }
    if (form["grant_type"] == "refresh_token") {
      // Must come before the lookup in refreshTokens: a used token is no longer there and would be
      // refused as unknown, with nothing revoked. If sign-in 1 rotated R1 into R2, presenting R1
      // again erases R2, while the tokens of sign-in 2 stay valid.
      if (auto used = usedRefreshTokens.find(form["refresh_token"]); used != usedRefreshTokens.end()) {
        // A rotated token came back: someone holds a copy. The whole grant is revoked.
        reuseDetected = true;
        std::erase_if(refreshTokens, [&](const auto& entry) { return entry.second.Family == used->second; });
        return Error(res, "invalid_grant", "The refresh token was already used.");
      }
      auto it = refreshTokens.find(form["refresh_token"]);
      // These refusals, and the two below, leave the token in place, so a known token can still be
      // redeemed once the cause is gone.
      if (interactionRequired || it == refreshTokens.end() || it->second.ClientId != form["client_id"])
        return Error(res, "invalid_grant", "AADSTS50076: The user must sign in again.");
      if (refreshError) return Error(res, *refreshError, "The refresh was refused.");
      if (grantedScope && !Within(scope, *grantedScope))
        return Error(res, "invalid_scope", "The scope asked for is beyond the grant.");
      // The family and the key are read through the iterator, so both must be saved before the
      // erase.
      int family = it->second.Family;
      usedRefreshTokens[it->first] = family;
      refreshTokens.erase(it);
      ++refreshesRedeemed;
      return Json(res, 200, Tokens(issuer, form["client_id"], scope, "", family));
    }
    Error(res, "unsupported_grant_type", "Unknown grant.");
  }
};

// Holds a plain pointer to the authority, so the launcher must not be opened after the authority
// is destroyed.
class FakeAuthority::FakeBrowser : public host::IBrowserLauncher {
 public:
  explicit FakeBrowser(FakeAuthority* authority) : authority_(authority) {}
  void Open(const std::string& url) override { authority_->Follow(url); }

 private:
  FakeAuthority* authority_;
};

FakeAuthority::FakeAuthority() : impl_(std::make_unique<Impl>()) {
  // Process id and object address keep the directories of simultaneous instances apart.
  impl_->directory =
      std::filesystem::temp_directory_path() / ("fake-authority-" + std::to_string(::getpid()) + "-" +
                                                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  std::filesystem::create_directories(impl_->directory);
  // The certificate and key must be on disk before the server is constructed, since it loads them
  // from these paths.
  MakeCertificate(impl_->directory);
  caFile_ = (impl_->directory / "cert.pem").string();
  impl_->server =
      std::make_unique<httplib::SSLServer>(caFile_.c_str(), (impl_->directory / "key.pem").c_str());
  // The handlers capture the Impl itself, which stays at one address for the authority's whole
  // life.
  auto* impl = impl_.get();
  impl_->server->Get(
      R"(/[^/]+/oauth2/v2\.0/authorize)",
      [impl](const httplib::Request& req, httplib::Response& res) { impl->OnAuthorize(req, res); });
  impl_->server->Post(
      R"(/[^/]+/oauth2/v2\.0/token)",
      [impl](const httplib::Request& req, httplib::Response& res) { impl->OnToken(req, res); });
  // Binding before listening makes the port known here, so Instance() is complete when the
  // constructor returns. The wait at the end ensures that the server is running by then.
  impl_->port = impl_->server->bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) throw std::runtime_error("The fake authority could not bind to 127.0.0.1.");
  impl_->thread = std::thread([server = impl_->server.get()] { server->listen_after_bind(); });
  while (!impl_->server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeAuthority::~FakeAuthority() {
  // The threads are taken out under the lock but joined without it: one may still be waiting for
  // OnAuthorize, which needs the same mutex, and joining with it held would deadlock. The server
  // stops afterwards, so their requests can still be answered.
  std::vector<std::thread> browsing;
  {
    std::lock_guard lock(impl_->mutex);
    browsing.swap(impl_->browsing);
  }
  for (auto& thread : browsing) thread.join();
  impl_->server->stop();
  impl_->thread.join();
  std::filesystem::remove_all(impl_->directory);
}

std::string FakeAuthority::Instance() const {
  return "https://127.0.0.1:" + std::to_string(impl_->port) + "/";
}

void FakeAuthority::SetUser(User user) {
  std::lock_guard lock(impl_->mutex);
  impl_->user = std::move(user);
}

// The outcome stays in force for later sign-ins until it is set again.
void FakeAuthority::SetAuthorize(Authorize outcome) {
  std::lock_guard lock(impl_->mutex);
  impl_->authorize = outcome;
}

void FakeAuthority::SetInteractionRequired(bool on) {
  std::lock_guard lock(impl_->mutex);
  impl_->interactionRequired = on;
}

void FakeAuthority::SetTokenError(std::optional<std::string> error) {
  std::lock_guard lock(impl_->mutex);
  impl_->tokenError = std::move(error);
}

void FakeAuthority::SetAccessTokenLifetime(std::chrono::seconds lifetime) {
  std::lock_guard lock(impl_->mutex);
  impl_->lifetime = lifetime;
}

void FakeAuthority::SetRefreshError(std::optional<std::string> error) {
  std::lock_guard lock(impl_->mutex);
  impl_->refreshError = std::move(error);
}

void FakeAuthority::SetGrantedScope(std::optional<std::string> scope) {
  std::lock_guard lock(impl_->mutex);
  impl_->grantedScope = std::move(scope);
}

// Replaces the whole set of overrides; an empty map brings the default claims back.
void FakeAuthority::SetIdTokenClaims(std::map<std::string, std::string> rawJson) {
  std::lock_guard lock(impl_->mutex);
  impl_->idTokenClaims = std::move(rawJson);
}

void FakeAuthority::SetTokenDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(impl_->mutex);
  impl_->tokenDelay = delay;
}

int FakeAuthority::RefreshesRedeemed() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->refreshesRedeemed;
}

bool FakeAuthority::ReuseDetected() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->reuseDetected;
}

// Returns a copy. A request appears here after its token delay has passed, not on arrival.
std::vector<std::map<std::string, std::string>> FakeAuthority::TokenRequests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->tokenRequests;
}

std::vector<std::map<std::string, std::string>> FakeAuthority::AuthorizeRequests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->authorizeRequests;
}

std::vector<std::string> FakeAuthority::Opened() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->opened;
}

std::shared_ptr<host::IBrowserLauncher> FakeAuthority::Browser() {
  return std::make_shared<FakeBrowser>(this);
}

void FakeAuthority::Follow(const std::string& url) {
  // The new thread is stored under the lock so that the destructor can find and join it. Its
  // authorize request may wait for this mutex until Follow returns.
  std::lock_guard lock(impl_->mutex);
  impl_->opened.push_back(url);
  impl_->browsing.emplace_back([this, url] {
    // The authorize page, on this server.
    auto pathStart = url.find('/', std::string("https://").size());
    httplib::SSLClient authority("127.0.0.1", impl_->port);
    authority.set_ca_cert_path(caFile_.c_str());
    authority.enable_server_certificate_verification(true);
    auto answer = authority.Get(url.substr(pathStart).c_str());
    if (!answer || answer->status != 302) return;
    // The redirect, to the app's loopback listener; "localhost" is reached on 127.0.0.1 as browsers do.
    std::string location = answer->get_header_value("Location");
    std::string rest = location.substr(std::string("http://").size());
    auto slash = rest.find('/');
    std::string authorityPart = rest.substr(0, slash);
    int port = std::stoi(authorityPart.substr(authorityPart.find(':') + 1));
    httplib::Client app("127.0.0.1", port);
    app.Get(rest.substr(slash).c_str());
  });
}

// The final dot stays although the signature is empty, because a JWT has three parts separated by
// dots.
std::string FakeAuthority::Jwt(const std::string& payloadJson) {
  return base::Base64::EncodeUrl(R"({"alg":"none","typ":"JWT"})") + "." +
         base::Base64::EncodeUrl(payloadJson) + ".";
}

std::map<std::string, std::string> FakeAuthority::ParseForm(const std::string& text) {
  std::map<std::string, std::string> form;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find('&', start);
    // Pairs are split before decoding, so an encoded '&' or '=' stays inside its value. "a=1&b"
    // gives "a" the value "1" and "b" an empty one; of repeated names, the last wins.
    std::string pair = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    auto equals = pair.find('=');
    if (!pair.empty())
      form[Decode(pair.substr(0, equals))] =
          equals == std::string::npos ? "" : Decode(pair.substr(equals + 1));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return form;
}

}  // namespace test_support
