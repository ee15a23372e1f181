/*
 * Runs sign-in sessions end to end against a fake authority, with a real HTTP client, the
 * authority's own browser and a token cache on disk. A test sets how the authority behaves, calls
 * the session, then checks the session's state together with the requests the authority recorded.
 * Sessions made within one test share a cache folder, so a second one acts like another process
 * that starts later. Authority settings stay in force until changed, so each must be set before
 * the call it is meant to affect.
 */
#include "host/signin/MsalSignInSession.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "base/Base64.h"
#include "base/Files.h"
#include "base/JsonReader.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "host/TestFolder.h"
#include "host/install/InstallRoles.h"
#include "host/signin/InstallSessionTokens.h"
#include "host/signin/MsalInstallSession.h"
#include "support/FakeAuthority.h"

namespace host {
namespace {

using test_support::FakeAuthority;

class SignInSessionTest : public ::testing::Test {
 protected:
  SignInOptions Options(std::vector<std::string> scopes = {"api://install/.default"}) const {
    SignInOptions options;
    options.ClientId = "client-1";
    options.Authority = authority_.AuthorityFor("tenant-1");
    options.Scopes = std::move(scopes);
    // Has no port: the authorize request is later expected to carry this address followed by a
    // colon and a port.
    options.RedirectUri = "http://127.0.0.1";
    // The same folder for each session of a test, which is how one session finds what another
    // stored.
    options.CacheDirectory = (folder_.Path() / "cache").string();
    options.CacheFileName = "tokens.bin";
    return options;
  }

  std::shared_ptr<MsalSignInSession> NewSession(std::vector<std::string> scopes = {
                                                    "api://install/.default"}) {
    // The client is given the authority's CA file, as a certificate from a test authority would
    // not be accepted otherwise.
    auto http = std::make_shared<base::http::HttpClient>(std::make_shared<base::http::CurlHttpHandler>(
        base::http::CurlHttpHandler::Options{authority_.CaFile()}));
    return std::make_shared<MsalSignInSession>(Options(std::move(scopes)),
                                               MsalSignInSession::Platform{http, authority_.Browser()});
  }

  // Lists the grant type of each token request the authority received, in recorded order. Tests
  // use it to count network trips: a token served from the cache adds no entry, a renewal adds
  // "refresh_token" and a browser sign-in "authorization_code".
  std::vector<std::string> Grants() const {
    std::vector<std::string> grants;
    for (auto& form : authority_.TokenRequests()) grants.push_back(form.at("grant_type"));
    return grants;
  }

  // GoogleTest builds a new fixture for each test, so the cache folder and the recorded requests
  // start out empty.
  host_tests::TestFolder folder_;
  FakeAuthority authority_;
};

TEST_F(SignInSessionTest, SignsInThroughTheBrowserAndRenewsSilently) {
  // Shorter than the renewal margin, so every silent request renews with the refresh token.
  authority_.SetAccessTokenLifetime(std::chrono::seconds(120));
  auto session = NewSession();
  // Atomic, so the count is right whichever thread raises the change.
  std::atomic<int> changes{0};
  auto subscription = session->Changed().SubscribeScoped([&] { ++changes; });
  session->InitializeAsync().GetResult();
  EXPECT_EQ(session->State(), SignInState::SignedOut);
  EXPECT_TRUE(session->Remembered().empty());
  // With no account, asking for a token gives nothing and opens no browser; the count of one
  // opened page near the end of this test confirms it.
  EXPECT_EQ(session->GetAccessTokenAsync({}).Result(), std::nullopt);

  session->SignInAsync().GetResult();
  // A sign-in that fails at the authority ends normally and leaves its reason in Error(), so the
  // state has to be checked and the error is printed with it.
  ASSERT_EQ(session->State(), SignInState::SignedIn) << session->Error().value_or("");
  SignedInAccount expected{"Alice Example",
                           "alice@contoso.example",
                           "contoso.example",
                           "7d1f0000-2222-4b1b-9c3d-0000000000e1",
                           "0b5e1c9a-1111-4c2e-8f00-00000000a11c",
                           "7d1f0000-2222-4b1b-9c3d-0000000000e1"};
  EXPECT_EQ(session->Account(), expected);
  EXPECT_EQ(session->Remembered(), std::vector<SignedInAccount>{expected});
  EXPECT_EQ(session->Error(), std::nullopt);
  // A lower bound, so that further notifications do not break the test.
  EXPECT_GE(changes.load(), 3);

  auto authorize = authority_.AuthorizeRequests().at(0);
  // A sign-in the user starts shows the account picker. The fallback for an expired sign-in sends
  // a login hint instead.
  EXPECT_EQ(authorize.at("prompt"), "select_account");
  EXPECT_EQ(authorize.at("code_challenge_method"), "S256");
  EXPECT_EQ(authorize.at("client_id"), "client-1");
  EXPECT_TRUE(authorize.at("redirect_uri").starts_with("http://127.0.0.1:")) << authorize.at("redirect_uri");
  EXPECT_EQ(authorize.at("scope"), "api://install/.default openid profile offline_access");
  auto redeem = authority_.TokenRequests().at(0);
  EXPECT_EQ(redeem.at("grant_type"), "authorization_code");
  // OAuth requires the redirect address to be the same in both steps, so the port chosen for the
  // authorize request has to be repeated here.
  EXPECT_EQ(redeem.at("redirect_uri"), authorize.at("redirect_uri"));

  auto token = session->TryCachedTokenAsync(session->Options().Scopes, {}).Result();
  ASSERT_TRUE(token);
  EXPECT_EQ(InstallRoles::FromAccessToken(token->Token), std::set<std::string>{"Admin"});
  // The first grant is the sign-in. The second comes from the silent request just above, because a
  // 120-second token is too short-lived to be reused.
  EXPECT_EQ(Grants(), (std::vector<std::string>{"authorization_code", "refresh_token"}));
  // The text form leaves the token out, so printing the object does not reveal it.
  EXPECT_EQ(token->ToString().find(token->Token), std::string::npos);
  EXPECT_TRUE(token->ToString().starts_with("UserToken { ExpiresOn = ")) << token->ToString();

  // Another process over the same cache signs the account in without a browser.
  authority_.SetAccessTokenLifetime(std::chrono::seconds(3600));
  auto next = NewSession();
  // Starting up finds the stored 120-second token and renews it, which is the third grant. The new
  // one lasts 3600 seconds, so the token request that follows needs no fourth.
  next->InitializeAsync().GetResult();
  EXPECT_EQ(next->State(), SignInState::SignedIn);
  EXPECT_EQ(next->Account(), expected);
  EXPECT_TRUE(next->GetAccessTokenAsync({}).Result().has_value());
  EXPECT_EQ(authority_.Opened().size(), 1u);
  // The long-lived token just issued is served from the cache.
  EXPECT_EQ(Grants().size(), 3u);
}

TEST_F(SignInSessionTest, TheTokenCacheIsPrivateToItsOwner) {
  auto session = NewSession();
  session->InitializeAsync().GetResult();
  session->SignInAsync().GetResult();
  ASSERT_EQ(session->State(), SignInState::SignedIn);
  struct stat file {};
  struct stat folder {};
  ASSERT_EQ(::stat((folder_.Path() / "cache" / "tokens.bin").c_str(), &file), 0);
  ASSERT_EQ(::stat((folder_.Path() / "cache").c_str(), &folder), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner on
  // the file, plus search on the folder.
  EXPECT_EQ(file.st_mode & 0777, 0600u);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  // A temporary file left behind would be another copy of the tokens.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path() / "cache"))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();

  // A folder others may write is refused rather than trusted with tokens.
  ::chmod((folder_.Path() / "cache").c_str(), 0777);
  EXPECT_THROW(NewSession()->InitializeAsync().GetResult(), base::InvalidOperationException);
  // Signing out comes first because a signed-in session returns from SignInAsync at once and would
  // not reach the folder check. The refusal is thrown, unlike an authority's error, and the
  // session must not stay in the signing-in state.
  session->SignOut();
  EXPECT_THROW(session->SignInAsync().GetResult(), base::InvalidOperationException);
  EXPECT_EQ(session->State(), SignInState::SignedOut);
}

TEST_F(SignInSessionTest, AnExpiredSignInNeedsTheBrowserAgain) {
  // Too short to be reused, so a silent request has to go to the authority, which refuses it once
  // interaction is required.
  authority_.SetAccessTokenLifetime(std::chrono::seconds(60));
  auto session = NewSession();
  session->InitializeAsync().GetResult();
  session->SignInAsync().GetResult();
  ASSERT_EQ(session->State(), SignInState::SignedIn);

  authority_.SetInteractionRequired(true);
  // A refused renewal gives no token and does not throw, leaving the caller to decide whether to
  // open a browser.
  EXPECT_EQ(session->TryCachedTokenAsync(session->Options().Scopes, {}).Result(), std::nullopt);
  auto next = NewSession();
  next->InitializeAsync().GetResult();
  EXPECT_EQ(next->State(), SignInState::SignedOut);
  // The account stays on the list although it is signed out, so it can still be offered to the
  // user.
  EXPECT_EQ(next->Remembered().size(), 1u);
  EXPECT_EQ(next->Remembered()[0].Upn, "alice@contoso.example");

  // Asking for a token falls back to the browser with the account preselected.
  auto token = session->GetAccessTokenAsync({}).Result();
  EXPECT_TRUE(token.has_value());
  auto authorize = authority_.AuthorizeRequests();
  ASSERT_EQ(authorize.size(), 2u);
  EXPECT_EQ(authorize[1].at("login_hint"), "alice@contoso.example");
  // Asking for the account picker as well would undo the preselection made by the hint.
  EXPECT_FALSE(authorize[1].contains("prompt"));
}

TEST_F(SignInSessionTest, RefusedAndCancelledSignIns) {
  auto session = NewSession();
  authority_.SetAuthorize(FakeAuthority::Authorize::Deny);
  // The refusal is reported through the state and Error(), not as an exception.
  session->SignInAsync().GetResult();
  EXPECT_EQ(session->State(), SignInState::SignedOut);
  EXPECT_EQ(session->Error(), "The user declined to sign in.");

  // The authorize step works again, so this failure comes from the second step, redeeming the
  // code.
  authority_.SetAuthorize(FakeAuthority::Authorize::Code);
  authority_.SetTokenError("invalid_client");
  session->SignInAsync().GetResult();
  EXPECT_EQ(session->State(), SignInState::SignedOut);
  // Only the sentence of the answer, without its trace lines.
  EXPECT_EQ(session->Error(), "AADSTS90000: The test authority refuses tokens.");

  authority_.SetTokenError(std::nullopt);
  // The browser opens but sends no redirect back, so the sign-in stays pending until it is
  // cancelled.
  authority_.SetAuthorize(FakeAuthority::Authorize::Abandon);
  auto pending = session->SignInAsync();
  // The state has changed by the time SignInAsync returns, and the error of the previous attempt
  // is already cleared.
  EXPECT_EQ(session->State(), SignInState::SigningIn);
  EXPECT_EQ(session->Error(), std::nullopt);
  session->CancelSignIn();
  // Cancelling ends the task normally, without an exception, and is not recorded as an error.
  pending.GetResult();
  EXPECT_EQ(session->State(), SignInState::SignedOut);
  EXPECT_EQ(session->Error(), std::nullopt);
}

// xdg-open starting a browser that was not running waits for it: the redirect is answered meanwhile.
TEST_F(SignInSessionTest, AnOpenerThatKeepsRunningDoesNotHoldTheRedirectUp) {
  // Opens the authority's browser and then blocks like an opener that waits for the browser to
  // exit. Both flags are guarded by Gate, as Open and the test may run on different threads.
  struct ForegroundOpener : IBrowserLauncher {
    std::shared_ptr<IBrowserLauncher> Browser;
    std::mutex Gate;
    std::condition_variable Closed;
    bool IsClosed = false;
    bool Returned = false;
    void Open(const std::string& url) override {
      Browser->Open(url);
      // Locked only after the browser has been opened, so that step does not hold the gate. The
      // wait checks IsClosed, so a Close() that came first is noticed too.
      std::unique_lock lock(Gate);
      // Far longer than any sign-in, so that one held up by the opener is seen by its order, not a clock.
      Closed.wait_for(lock, std::chrono::seconds(30), [&] { return IsClosed; });
      Returned = true;
    }
    bool HasReturned() {
      std::lock_guard lock(Gate);
      return Returned;
    }
    void Close() {
      std::lock_guard lock(Gate);
      IsClosed = true;
      Closed.notify_all();
    }
  };
  // The session is put together by hand because NewSession uses the authority's browser directly,
  // with no room for this wrapper.
  auto opener = std::make_shared<ForegroundOpener>();
  opener->Browser = authority_.Browser();
  auto http = std::make_shared<base::http::HttpClient>(std::make_shared<base::http::CurlHttpHandler>(
      base::http::CurlHttpHandler::Options{authority_.CaFile()}));
  auto session = std::make_shared<MsalSignInSession>(Options(), MsalSignInSession::Platform{http, opener});
  session->SignInAsync().GetResult();
  // Signed in while the opener still runs.
  EXPECT_FALSE(opener->HasReturned());
  // Releases the blocked Open; otherwise it would hold on for the rest of its 30 seconds.
  opener->Close();
  EXPECT_EQ(session->State(), SignInState::SignedIn) << session->Error().value_or("");
}

TEST_F(SignInSessionTest, SignOutForgetAndRepeatedSignIn) {
  auto session = NewSession();
  session->SignInAsync().GetResult();
  ASSERT_EQ(session->State(), SignInState::SignedIn);
  std::atomic<int> changes{0};
  // Subscribed after the first sign-in, so the counter sees just the repeated one.
  auto subscription = session->Changed().SubscribeScoped([&] { ++changes; });
  session->SignInAsync().GetResult();
  // Signing in while signed in does nothing: no change is raised and no second page is opened.
  EXPECT_EQ(changes.load(), 0);
  EXPECT_EQ(authority_.Opened().size(), 1u);

  // Another account forgotten: the signed-in one stays.
  session->ForgetAsync("bob@contoso.example").GetResult();
  EXPECT_EQ(session->State(), SignInState::SignedIn);

  session->SignOut();
  EXPECT_EQ(session->State(), SignInState::SignedOut);
  auto user = FakeAuthority::User{};
  // The same user returns with the name in capitals. The remembered entry must be replaced, not
  // joined by a second one.
  user.PreferredUsername = "ALICE@contoso.example";
  authority_.SetUser(user);
  session->SignInAsync().GetResult();
  EXPECT_EQ(session->Remembered().size(), 1u);

  // Wraps the existing session and does not make a new one, so what is done through it shows on
  // the session.
  MsalInstallSession install(session);
  EXPECT_EQ(install.AccountName(), "Alice Example");
  EXPECT_EQ(InstallSessionTokens::For(std::make_shared<MsalInstallSession>(session)),
            std::static_pointer_cast<IAccessTokenSource>(session));
  // Goes further than SignOut on the session: the account is forgotten as well. The new session
  // below confirms that it is gone from the cache on disk too.
  install.SignOutAsync().GetResult();
  EXPECT_EQ(session->State(), SignInState::SignedOut);
  EXPECT_TRUE(session->Remembered().empty());
  auto next = NewSession();
  next->InitializeAsync().GetResult();
  EXPECT_EQ(next->State(), SignInState::SignedOut);
  EXPECT_TRUE(next->Remembered().empty());
}

TEST_F(SignInSessionTest, RefusesAuthoritiesAndRedirectsThatCannotBeTrusted) {
  auto options = Options();
  options.Authority = "http://login.example.com/t";
  // The HTTP client can be null because the constructor is expected to throw before a request is
  // made.
  EXPECT_THROW(MsalSignInSession(options, {nullptr, authority_.Browser()}), base::ArgumentException);
  // Starts again from valid options, so the second refusal can only be due to the redirect.
  options = Options();
  options.RedirectUri = "https://app.example.com/callback";
  EXPECT_THROW(MsalSignInSession(options, {nullptr, authority_.Browser()}), base::ArgumentException);
}

// The subject of an access token, read from its payload.
std::string SubjectOf(const std::string& jwt) {
  // The payload lies between the first and second dot. For "aa.bb.cc" the dots are at 2 and 5, so
  // the slice starts at 3 with length 5 - 2 - 1 = 2, giving "bb".
  auto first = jwt.find('.');
  auto payload =
      base::Base64::DecodeUrl(std::string_view(jwt).substr(first + 1, jwt.find('.', first + 1) - first - 1));
  // A payload that does not decode is read as an empty object. The subject is then empty and the
  // caller's comparison fails with a readable message.
  auto root = base::JsonReader::Parse(payload.value_or("{}"));
  const auto* sub = root.Find("sub");
  return sub ? std::string(sub->GetString()) : std::string();
}

TEST_F(SignInSessionTest, AccountsWithoutNamesAreToldApartByWhoTheyAre) {
  // A provider that sends only what OpenID Connect promises: no username, no name, no object id.
  FakeAuthority::User alice;
  alice.RequiredClaimsOnly = true;
  alice.Sub = "sub-alice";
  // Copied from alice, so that the subject is the one thing that differs between the two.
  FakeAuthority::User bob = alice;
  bob.Sub = "sub-bob";
  authority_.SetUser(alice);
  auto session = NewSession();
  session->SignInAsync().GetResult();
  ASSERT_EQ(session->State(), SignInState::SignedIn) << session->Error().value_or("");
  // Needed because a session that is still signed in would return at once without asking for bob.
  session->SignOut();
  authority_.SetUser(bob);
  session->SignInAsync().GetResult();
  ASSERT_EQ(session->State(), SignInState::SignedIn) << session->Error().value_or("");

  // Neither account has a username, so matching by name would have merged them into one entry.
  EXPECT_EQ(session->Remembered().size(), 2u);
  auto token = session->GetAccessTokenAsync({}).Result();
  ASSERT_TRUE(token);
  // Tokens of both accounts may be in the cache; the one handed out has to belong to the account
  // signed in now.
  EXPECT_EQ(SubjectOf(*token), "sub-bob");
  // Forgetting by an empty name forgets nobody.
  session->ForgetAsync("").GetResult();
  EXPECT_EQ(session->State(), SignInState::SignedIn);
  auto next = NewSession();
  next->InitializeAsync().GetResult();
  // Read back from disk, the two accounts are still distinct.
  EXPECT_EQ(next->Remembered().size(), 2u);
}

TEST_F(SignInSessionTest, TheBrowserFallbackHandsOutNoTokenOfAnotherAccount) {
  // Keeps the stored token too short-lived to reuse, so the request further down has to attempt a
  // renewal and then turn to the browser.
  authority_.SetAccessTokenLifetime(std::chrono::seconds(60));
  auto session = NewSession();
  session->SignInAsync().GetResult();
  ASSERT_EQ(session->State(), SignInState::SignedIn);

  // The refresh is refused, and in the browser the user picks another account than the session's.
  authority_.SetInteractionRequired(true);
  FakeAuthority::User bob;
  bob.Oid = "0b5e1c9a-1111-4c2e-8f00-000000000b0b";
  bob.Name = "Bob Example";
  bob.PreferredUsername = "bob@contoso.example";
  bob.Sub = "sub-bob";
  authority_.SetUser(bob);
  // The browser sign-in itself works, but for bob. His token is dropped and the caller gets
  // nothing, as it would otherwise act under the wrong name.
  EXPECT_EQ(session->GetAccessTokenAsync({}).Result(), std::nullopt);
  EXPECT_EQ(authority_.AuthorizeRequests().back().at("login_hint"), "alice@contoso.example");
  // The mismatch leaves the session as it was: still signed in, and still alice's.
  EXPECT_EQ(session->Account()->Upn, "alice@contoso.example");
  EXPECT_EQ(session->State(), SignInState::SignedIn);
  // Nothing of bob's was kept for this session's account, nor under his own.
  auto next = NewSession();
  next->InitializeAsync().GetResult();
  ASSERT_EQ(next->Remembered().size(), 1u);
  EXPECT_EQ(next->Remembered()[0].Upn, "alice@contoso.example");

  // The right account in the browser gets its token.
  authority_.SetUser(FakeAuthority::User{});
  // Interaction is still required, so this token comes through the browser again; the default user
  // is the session's own account.
  auto token = session->GetAccessTokenAsync({}).Result();
  ASSERT_TRUE(token);
  EXPECT_EQ(SubjectOf(*token), "sub-alice");
}

TEST_F(SignInSessionTest, TokensAreCachedAndMatchedOnTheScopesGranted) {
  auto session = NewSession();
  session->SignInAsync().GetResult();
  ASSERT_EQ(session->State(), SignInState::SignedIn);
  // A silent request beyond the grant is not answered with the install's token, nor renewed for it.
  EXPECT_EQ(session->TryCachedTokenAsync({"api://other/.default"}, {}).Result(), std::nullopt);
  // Still just the sign-in: a silent request for a scope outside the grant is turned down without
  // a trip to the authority.
  EXPECT_EQ(Grants(), std::vector<std::string>{"authorization_code"});
  EXPECT_TRUE(session->TryCachedTokenAsync({"api://install/.default"}, {}).Result().has_value());

  // The browser asked for two resources and the provider granted one: the token is kept for that one
  // only, and the sign-in says what it lacks.
  authority_.SetGrantedScope("api://install/.default openid profile offline_access");
  // Shares the cache with the first session but asks for a second resource, so the install token
  // already stored is not enough for it.
  auto both = NewSession({"api://install/.default", "api://other/.default"});
  both->SignInAsync().GetResult();
  EXPECT_EQ(both->State(), SignInState::SignedOut);
  EXPECT_EQ(both->Error(), "This sign-in doesn't grant what the app asks for. Sign in again.");
  authority_.SetGrantedScope(std::nullopt);
  // Reads the same cache for the resource that was not granted. Had the token been filed under the
  // scopes asked for, this session would start signed in.
  auto other = NewSession({"api://other/.default"});
  other->InitializeAsync().GetResult();
  EXPECT_EQ(other->State(), SignInState::SignedOut);
  auto install = NewSession();
  install->InitializeAsync().GetResult();
  EXPECT_EQ(install->State(), SignInState::SignedIn);
  // Two browser sign-ins and no renewal: the later sessions were answered from the cache alone.
  EXPECT_EQ(Grants().size(), 2u);
}

TEST_F(SignInSessionTest, ConcurrentRenewalsRedeemTheRefreshTokenOnce) {
  // A stale token at first, so every silent request must renew; then fresh ones.
  authority_.SetAccessTokenLifetime(std::chrono::seconds(60));
  auto session = NewSession();
  session->SignInAsync().GetResult();
  ASSERT_EQ(session->State(), SignInState::SignedIn);
  // Changed after the sign-in, so the stored token is stale while its replacement will last. A
  // request that waited for the renewal can then use the result without renewing again.
  authority_.SetAccessTokenLifetime(std::chrono::seconds(3600));
  // Holds back the authority's answer so that the first renewal is still under way when the other
  // two requests begin.
  authority_.SetTokenDelay(std::chrono::milliseconds(300));

  // Two calls on one client, and another process's session over the same cache file.
  auto other = NewSession();
  auto first = session->TryCachedTokenAsync(session->Options().Scopes, {});
  auto second = session->TryCachedTokenAsync(session->Options().Scopes, {});
  // This session shares no object with the first, only the cache file, so the renewals have to be
  // coordinated through more than the session's own state.
  auto starting = other->InitializeAsync();
  EXPECT_TRUE(first.Result().has_value());
  EXPECT_TRUE(second.Result().has_value());
  starting.GetResult();
  EXPECT_EQ(other->State(), SignInState::SignedIn);
  // The same token for both shows that one call did the renewal and the other took its result.
  EXPECT_EQ(first.Result()->Token, second.Result()->Token);
  // Three requests needed a renewal at the same time, yet the refresh token was redeemed once.
  // Where refresh tokens are single use, a second redemption could end the sign-in.
  EXPECT_EQ(authority_.RefreshesRedeemed(), 1);
  EXPECT_FALSE(authority_.ReuseDetected());
}

TEST_F(SignInSessionTest, ARefusedRenewalLeadsToTheBrowser) {
  authority_.SetAccessTokenLifetime(std::chrono::seconds(60));
  auto session = NewSession();
  session->SignInAsync().GetResult();
  ASSERT_EQ(session->State(), SignInState::SignedIn);

  // Another kind of refusal than a demand for interaction, with the same expected outcome: no
  // token and no exception.
  authority_.SetRefreshError("invalid_scope");
  EXPECT_EQ(session->TryCachedTokenAsync(session->Options().Scopes, {}).Result(), std::nullopt);
  // The next start does not fail: it shows the account as one to sign in again.
  auto next = NewSession();
  EXPECT_NO_THROW(next->InitializeAsync().GetResult());
  EXPECT_EQ(next->State(), SignInState::SignedOut);
  EXPECT_EQ(next->Remembered().size(), 1u);
  // A token is asked of the browser, and the refused refresh token is not offered again.
  auto refreshes = Grants().size();
  EXPECT_TRUE(session->GetAccessTokenAsync({}).Result().has_value());
  EXPECT_EQ(authority_.AuthorizeRequests().size(), 2u);
  // One more request, and a code redemption. Offering the refused refresh token again first would
  // have made it two more.
  EXPECT_EQ(Grants().size(), refreshes + 1);
  EXPECT_EQ(Grants().back(), "authorization_code");
}

TEST_F(SignInSessionTest, ARenewalAsksForTheScopeTheGrantHolds) {
  // The provider grants less than was asked (no "profile") and refuses a refresh asking for more.
  authority_.SetGrantedScope("api://install/.default openid offline_access");
  authority_.SetAccessTokenLifetime(std::chrono::seconds(60));
  auto session = NewSession();
  session->SignInAsync().GetResult();
  // The missing "profile" does not spoil the sign-in, because the app's own scope was granted.
  // Lacking a scope of the app does, as the test with two resources shows.
  ASSERT_EQ(session->State(), SignInState::SignedIn);
  EXPECT_TRUE(session->TryCachedTokenAsync(session->Options().Scopes, {}).Result().has_value());
  EXPECT_EQ(authority_.TokenRequests().back().at("scope"), "api://install/.default openid offline_access");
}

TEST_F(SignInSessionTest, IdTokensAreCheckedForIssuerAudienceAndTime) {
  // Whole seconds since the epoch, the unit ID tokens use for their "exp" and "iat" claims.
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  struct Case {
    const char* Label;
    // Values are raw JSON text, so strings bring their own quotes, as in R"("client-1")", and
    // "null" makes the claim a JSON null, which is expected to count as missing.
    std::map<std::string, std::string> Claims;
    std::optional<std::string> Error;  // nullopt: accepted
  };
  // The times fix the allowed clock skew from both sides: 60 seconds off is accepted and 3600 is
  // not. With an audience list, being on it is not enough; an "azp" naming another application is
  // refused even though "client-1" is listed.
  const Case cases[] = {
      {"another issuer",
       {{"iss", R"("https://evil.example/tenant-1")"}},
       "The sign-in answer comes from another service than this sign-in's."},
      {"no issuer", {{"iss", "null"}}, "The sign-in answer comes from another service than this sign-in's."},
      {"expired", {{"exp", std::to_string(now - 3600)}}, "The sign-in answer has expired. Sign in again."},
      {"no expiry", {{"exp", "null"}}, "The sign-in answer has expired. Sign in again."},
      {"issued ahead",
       {{"iat", std::to_string(now + 3600)}},
       "The sign-in answer is dated in the future. Check this computer's clock."},
      {"audience list without us",
       {{"aud", R"(["other-app"])"}},
       "The sign-in service answered for another application."},
      {"audience list for another party",
       {{"aud", R"(["client-1", "other-app"])"}, {"azp", R"("other-app")"}},
       "The sign-in service answered for another application."},
      {"within the skew",
       {{"exp", std::to_string(now - 60)}, {"iat", std::to_string(now + 60)}},
       std::nullopt},
      {"audience list with us",
       {{"aud", R"(["client-1", "other-app"])"}, {"azp", R"("client-1")"}},
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Label);
    authority_.SetIdTokenClaims(c.Claims);
    // A new session for each case, because one already signed in would return from SignInAsync
    // without checking the new claims.
    auto session = NewSession();
    session->SignInAsync().GetResult();
    if (c.Error) {
      EXPECT_EQ(session->State(), SignInState::SignedOut);
      EXPECT_EQ(session->Error(), c.Error);
    } else {
      EXPECT_EQ(session->State(), SignInState::SignedIn) << session->Error().value_or("");
    }
  }
}

TEST_F(SignInSessionTest, AnAbsurdLifetimeIsBounded) {
  // This is 9.3e18 nanoseconds, just above the largest signed 64-bit value of about 9.22e18. Added
  // as it stands to a clock that counts nanoseconds, it would overflow.
  authority_.SetAccessTokenLifetime(std::chrono::seconds(9'300'000'000));
  auto session = NewSession();
  session->SignInAsync().GetResult();
  ASSERT_EQ(session->State(), SignInState::SignedIn) << session->Error().value_or("");
  auto expiresOn = session->ExpiresOn();
  ASSERT_TRUE(expiresOn);
  // An overflow could put the expiry in the past, so both ends are checked: later than now, and at
  // most 25 hours ahead.
  EXPECT_GT(*expiresOn, std::chrono::system_clock::now());
  EXPECT_LE(*expiresOn, std::chrono::system_clock::now() + std::chrono::hours(25));
}

}  // namespace
}  // namespace host
