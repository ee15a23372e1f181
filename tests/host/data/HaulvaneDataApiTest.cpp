/*
 * Checks how a profile's connection file, settings, sign-in file and environment variables decide
 * between a live relay and an offline one. The fixture writes those inputs into a temporary
 * profile, builds a CompositionContext over them and passes it to HaulvaneDataApi. RelayFor gives
 * a relay, null when there is no usable source, or an exception for a faulty setting; ClientRelay
 * turns the null into an offline relay with a reason. Calls go to a FakeInstall, whose recorded
 * requests show whether anything reached the network. Inputs must be in place before Context() and
 * the call that reads them.
 */
#include "host/data/HaulvaneDataApi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "application/relay/RelayArgs.h"
#include "application/relay/RelayClient.h"
#include "application/relay/RelayException.h"
#include "base/Files.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/Text.h"
#include "host/TestFolder.h"
#include "host/data/OfflineRelay.h"
#include "host/install/InstallConnectionStore.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/signin/IAccessTokenSource.h"
#include "host/signin/IInstallSession.h"
#include "host/signin/MsalSignInSession.h"
#include "support/FakeInstall.h"

namespace host {
namespace {

using application::RelayClient;
using test_support::FakeInstall;
using test_support::Reply;

// Answers at once with a constant token, so a test can reach the install without any sign-in and
// can recognise the token in the request header.
class FixedToken : public IAccessTokenSource {
 public:
  base::Task<std::optional<std::string>> GetAccessTokenAsync(base::CancellationToken) override {
    co_return std::string("token-1");
  }
};

class HaulvaneDataApiTest : public ::testing::Test {
 protected:
  // Copies options_ as they are now, so a test that changes them must do so first. The reader
  // lambda holds `this` and looks in variables_ when it is called; the writer drops what it is
  // given, so the real process environment stays untouched.
  CompositionContext Context() {
    return {options_, ProfileHostSettings::For(options_),
            ProcessVariables::From(
                [this](std::string_view name) -> std::optional<std::string> {
                  auto found = variables_.find(std::string(name));
                  if (found == variables_.end()) return std::nullopt;
                  return found->second;
                },
                [](std::string_view, const std::optional<std::string>&) {}),
            nullptr};
  }

  // Stores a connection whose fields are fixed except the data address. It carries no environment,
  // so a test has to supply one through the variable or the setting, or leave it out on purpose.
  void Connect(const std::string& dataUrl) {
    InstallConnectionStore::Write(
        options_,
        {"acme.example.com", "Acme", "tenant", "client", {"api://acme/.default"}, dataUrl, std::nullopt});
  }

  // Opens a store over the current options_ for each call, so after options_ is replaced the value
  // lands in the new profile.
  void SetHost(const std::string& key, const std::string& value) {
    ProfileHostSettings::For(options_)->Set(key, value);
  }

  // The exception a call through `relay` ends with.
  static std::exception_ptr Call(const std::shared_ptr<RelayClient>& relay) {
    // The empty arguments and the null last parameter keep this the smallest possible call: only
    // how it ends matters here.
    auto calling = relay->InvokeAsync("monitor", "IFaultStore", "CountAsync", std::nullopt,
                                      application::RelayArgs::Empty(), nullptr);
    // Wait comes first so that the task has finished when its exception is read; a null pointer
    // then means the call succeeded.
    calling.Wait();
    return calling.Exception();
  }

  static std::string Message(const std::exception_ptr& error) { return base::ExceptionMessage(error); }

  // Must stay above options_, whose initialiser builds its path from this folder.
  host_tests::TestFolder folder_;
  // Isolated with --allow-remote: the profile's files stay in the test's folder and the install is
  // reached.
  HaulvaneAppOptions options_{folder_ / "alpha", true, true};
  std::map<std::string, std::string> variables_;
  // Before the services, so the relay's kept-alive connection closes before the server stops.
  FakeInstall install_;
  base::ServiceCollection services_;
};

TEST_F(HaulvaneDataApiTest, ConnectedInstallGetsOneRelayWithTheSessionsToken) {
  // Not signed in yet: the token handler answers 401 itself and nothing reaches the install.
  Connect(install_.DataAddress() + "/");
  variables_["TIRSANE_ENVIRONMENT"] = "prod";
  auto context = Context();
  auto relay = HaulvaneDataApi::RelayFor(services_, context);
  ASSERT_NE(relay, nullptr);
  EXPECT_EQ(relay->Environment(), "prod");
  // Asking again with the same collection must find the relay registered by the first call, even
  // though the context itself still carries none. ClientRelay has to agree with RelayFor whenever
  // a live relay exists.
  EXPECT_EQ(HaulvaneDataApi::RelayFor(services_, context), relay);
  EXPECT_EQ(HaulvaneDataApi::ClientRelay(services_, context), relay);
  // Ready instances, not factories: later composition steps can use the session before a provider
  // is built.
  EXPECT_TRUE(services_.IsReadyInstance<IInstallSession>());
  EXPECT_TRUE(services_.IsReadyInstance<MsalSignInSession>());

  auto error = Call(relay);
  EXPECT_EQ(Message(error), "unauthorized: The relay answered HTTP 401.");
  EXPECT_TRUE(install_.Requests().empty());

  // A relay the context already carries wins.
  base::ServiceCollection other;
  // From here the context has a relay of its own, so RelayFor returns it without reading the
  // profile and leaves the second collection empty.
  context.Relay = relay;
  EXPECT_EQ(HaulvaneDataApi::RelayFor(other, context), relay);
  EXPECT_TRUE(other.Descriptors().empty());
}

TEST_F(HaulvaneDataApiTest, RegisteredRelayPostsToTheDataAddressWithTheToken) {
  // The canned reply is keyed by the same three names that Call sends; a 200 with a value lets the
  // call end without an exception.
  install_.OnCall("monitor", "IFaultStore", "CountAsync", Reply{200, R"({"value":3})"});
  // Register takes the token source and address directly, so neither a connection file nor a
  // stored setting is involved.
  auto relay =
      HaulvaneDataApi::Register(services_, std::make_shared<FixedToken>(), install_.DataAddress(), "test");
  EXPECT_EQ(Call(relay), nullptr);
  ASSERT_EQ(install_.Requests().size(), 1u);
  // The relay's own path is appended to the data address, which itself supplies the "/data" part.
  EXPECT_EQ(install_.Requests()[0].Path, "/data/relay/call");
  EXPECT_EQ(install_.Requests()[0].Header("Authorization"), "Bearer token-1");
  // The environment travels in the body of the call rather than in the path or a header.
  EXPECT_EQ(install_.Calls().at(0).Find("environment")->GetString(), "test");
  EXPECT_TRUE(services_.IsReadyInstance<RelayClient>());
}

// Each row breaks one requirement and leaves the others satisfied, so the message names that
// requirement and not an earlier one. The sentences are compared whole because they tell the user
// which setting to change.
TEST_F(HaulvaneDataApiTest, MisconfiguredDataSourcesFailWithASentence) {
  struct Case {
    const char* name;
    std::optional<std::string> dataUrl;
    std::optional<std::string> dataApiUrl;
    bool signInFile;
    std::optional<std::string> environment;
    std::string message;
  };
  const Case cases[] = {
      {"install with a data address that is none", "data", std::nullopt, false, "prod",
       "The data address of acme.example.com, 'data', is not an http or https address."},
      {"plain http elsewhere", std::nullopt, "http://data.example.com/", true, "prod",
       "host.dataApiUrl is 'http://data.example.com/': an https address (or http on this machine) is "
       "required."},
      {"no sign-in file", std::nullopt, "https://data.example.com/", false, "prod",
       "host.dataApiUrl is set but the profile has no signin.json: the data API answers only a signed-in "
       "user."},
      {"no environment", std::nullopt, "http://127.0.0.1:5000/", true, std::nullopt,
       "host.dataApiUrl is set but no environment is: set host.environment in the profile, or "
       "TIRSANE_ENVIRONMENT."},
  };
  for (const auto& c : cases) {
    // A folder per row keeps the files of one case from satisfying the next.
    host_tests::TestFolder profile;
    options_ = {profile / "p", true, true};
    variables_.clear();
    // An absent optional means the input is not written at all, which differs from writing an
    // empty one.
    if (c.dataUrl) Connect(*c.dataUrl);
    if (c.dataApiUrl) SetHost("host.dataApiUrl", *c.dataApiUrl);
    if (c.environment) SetHost("host.environment", *c.environment);
    if (c.signInFile)
      base::Files::WriteAllTextAtomic(profile / "p/signin.json",
                                      R"({"ClientId":"c","TenantId":"t","Scopes":["api://data/.default"]})");
    // A fresh collection as well, since a relay or session left from an earlier row could be found
    // and returned instead of the expected failure.
    base::ServiceCollection services;
    try {
      HaulvaneDataApi::RelayFor(services, Context());
      // Reached only when RelayFor returns normally; without it a row that stopped throwing would
      // pass unnoticed.
      ADD_FAILURE() << c.name;
    } catch (const base::InvalidOperationException& error) {
      EXPECT_EQ(error.Message(), c.message) << c.name;
    }
  }
}

// The counterpart of the failing rows above: http is accepted for localhost, and with an
// environment and signin.json in place a relay results.
TEST_F(HaulvaneDataApiTest, LocalDataApiSignsInWithTheProfilesRegistration) {
  SetHost("host.dataApiUrl", "http://localhost:7070");
  SetHost("host.environment", "dev");
  // The sign-in file is written directly rather than through a store, so its folder is made sure
  // of first.
  std::filesystem::create_directories(options_.DataDir);
  base::Files::WriteAllTextAtomic(options_.DataDir + "/signin.json",
                                  R"({"ClientId":"c","TenantId":"t","Scopes":["api://data/.default"]})");
  auto relay = HaulvaneDataApi::RelayFor(services_, Context());
  ASSERT_NE(relay, nullptr);
  EXPECT_EQ(relay->Environment(), "dev");
  auto provider = services_.BuildServiceProvider();
  auto session = provider->GetRequiredService<MsalSignInSession>();
  // The client id "c" can only have come from signin.json, as no connection was stored.
  EXPECT_EQ(session->Options().ClientId, "c");
  EXPECT_NE(provider->GetRequiredService<IInstallSession>(), nullptr);
}

// The start flow opens an install without an environment (always in the admin edition): that must
// open the application without a data source, saying why, rather than fail its composition.
TEST_F(HaulvaneDataApiTest, InstallWithoutEnvironmentOpensOfflineSayingWhy) {
  // With a valid https address stored, the missing environment is the one thing that stands in the
  // way.
  Connect("https://data.acme.example.com//");
  auto context = Context();
  // Null rather than an exception: this is a state the application must be able to open in, unlike
  // the faulty settings that throw.
  EXPECT_EQ(HaulvaneDataApi::RelayFor(services_, context), nullptr);
  auto offline = HaulvaneDataApi::ClientRelay(services_, context);
  EXPECT_EQ(offline->Environment(), "offline");
  auto registered = services_.BuildServiceProvider()->GetRequiredService<OfflineRelay>();
  EXPECT_EQ(registered->Reason,
            "Connected to acme.example.com but no environment is chosen: set host.environment in the "
            "profile, or TIRSANE_ENVIRONMENT.");
  EXPECT_EQ(install_.Calls().size(), 0u);
}

TEST_F(HaulvaneDataApiTest, WithoutDataSourceModulesGetTheOfflineRelay) {
  // The profile stays isolated, and without remote access it may not reach out.
  options_.AllowRemote = false;
  auto context = Context();
  EXPECT_EQ(HaulvaneDataApi::RelayFor(services_, context), nullptr);
  auto offline = HaulvaneDataApi::ClientRelay(services_, context);
  // The second request must reuse the registered offline relay, or the collection would gain
  // another OfflineRelay each time a module asks.
  EXPECT_EQ(HaulvaneDataApi::ClientRelay(services_, context), offline);
  EXPECT_EQ(offline->Environment(), "offline");
  // Each comparison adds 0 or 1, so the sum is the number of OfflineRelay registrations. No
  // RelayClient may be registered, since that type in the collection stands for a live data
  // source.
  size_t registrations = 0;
  for (const auto& descriptor : services_.Descriptors()) {
    registrations += descriptor.ServiceType == typeid(OfflineRelay);
    EXPECT_NE(descriptor.ServiceType, typeid(RelayClient));
  }
  EXPECT_EQ(registrations, 1u);
  auto registered = services_.BuildServiceProvider()->GetRequiredService<OfflineRelay>();
  EXPECT_EQ(registered->Relay, offline);
  EXPECT_EQ(registered->Reason, "this is an isolated profile (--data-dir without --allow-remote)");
  EXPECT_EQ(HaulvaneDataApi::OfflineReason({"x", true, true}),
            "not connected to an install: connect to one, or set data.url for a local data API");
  // Remote access makes no difference to the reason once the profile is not isolated.
  EXPECT_EQ(HaulvaneDataApi::OfflineReason({"x", false, false}),
            HaulvaneDataApi::OfflineReason({"x", true, true}));

  // The offline relay fails through the task like a live one would, so callers need a single path
  // for errors. Rethrowing gives access to the typed fault; any other exception type lands in the
  // catch-all and is reported with its text.
  auto error = Call(offline);
  try {
    std::rethrow_exception(error);
  } catch (const application::RelayUnreachableException& unreachable) {
    EXPECT_EQ(unreachable.Fault().Code, "unreachable");
    // The profile's own reason, not an address nobody gave.
    EXPECT_EQ(unreachable.Fault().Message,
              "Offline: this is an isolated profile (--data-dir without --allow-remote).");
  } catch (...) {
    ADD_FAILURE() << Message(error);
  }
}

// What the offline relay says is what is true of the profile: an isolated one opens no connection,
// whatever its folder holds, and names no install; one that reaches out names the install it has.
TEST_F(HaulvaneDataApiTest, TheOfflineSentenceSaysWhatTheProfileReaches) {
  // Outlives all rows, because the rows that are not isolated keep their connection under the home
  // folder instead of in their own profile.
  host_tests::TestHome home;
  const std::string isolated = "this is an isolated profile (--data-dir without --allow-remote)";
  struct Case {
    const char* name;
    bool isolated;
    bool installFile;
    bool environment;
    bool dataAddress;
    std::string reason;
  };
  // The isolated rows add more and more stored data and still expect the same sentence. The other
  // two show the reason change with what is stored.
  const Case cases[] = {
      {"isolated", true, false, false, false, isolated},
      {"isolated, a stored connection", true, true, false, false, isolated},
      {"isolated, a stored connection and an environment", true, true, true, false, isolated},
      {"isolated, a data address", true, false, true, true, isolated},
      {"not isolated, nothing stored", false, false, false, false,
       "not connected to an install: connect to one, or set data.url for a local data API"},
      {"not isolated, a connection without environment", false, true, false, false,
       "Connected to acme.example.com but no environment is chosen: set host.environment in the profile, "
       "or TIRSANE_ENVIRONMENT."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_tests::TestFolder profile;
    // Remote access is off throughout; only the isolated flag varies between rows.
    options_ = {profile / "p", false, c.isolated};
    std::filesystem::create_directories(options_.DataDir);
    variables_.clear();
    // The address of the running fake install, so any attempt to connect would show up in its
    // requests.
    if (c.installFile) Connect(install_.DataAddress() + "/");
    if (c.environment) variables_["TIRSANE_ENVIRONMENT"] = "prod";
    if (c.dataAddress) {
      SetHost("host.dataApiUrl", install_.DataAddress());
      base::Files::WriteAllTextAtomic(profile / "p/signin.json",
                                      R"({"ClientId":"c","TenantId":"t","Scopes":["api://data/.default"]})");
    }
    base::ServiceCollection services;
    auto relay = HaulvaneDataApi::ClientRelay(services, Context());
    EXPECT_EQ(relay->Environment(), "offline");
    // An offline profile must not gain a session either, or the user could be offered a sign-in
    // that leads nowhere.
    EXPECT_FALSE(services.IsReadyInstance<IInstallSession>());
    EXPECT_EQ(services.BuildServiceProvider()->GetRequiredService<OfflineRelay>()->Reason, c.reason);
    // The full stop is added only when the reason lacks one: the sentence ending in
    // "TIRSANE_ENVIRONMENT." stays as it is, while "(--data-dir without --allow-remote)" gets one.
    EXPECT_EQ(Message(Call(relay)),
              "unreachable: Offline: " + c.reason + (c.reason.ends_with('.') ? "" : "."));
    // Outside an isolated profile the connection is kept under the home folder, shared by the rows.
    InstallConnectionStore::Forget(options_);
  }
  // Covers all rows together, and has to be read before the install is stopped and called below.
  EXPECT_TRUE(install_.Requests().empty());

  // A profile that reaches out, over an install that does not answer, names that install.
  install_.Stop();
  // The address stays valid in form but nobody listens there any more, so the failure comes from
  // the connection and not from the offline relay.
  auto relay =
      HaulvaneDataApi::Register(services_, std::make_shared<FixedToken>(), install_.DataAddress(), "prod");
  const std::string unreachable = Message(Call(relay));
  // Only the ending is compared, since the beginning names an address that depends on the run.
  EXPECT_TRUE(base::EndsWith(unreachable, " could not be reached; check the connection and try again."))
      << unreachable;
}

// A variable that holds text decides alone, even when that text is not acceptable; the setting is
// consulted when the variable is absent or empty.
TEST_F(HaulvaneDataApiTest, EnvironmentComesFromTheVariableThenTheSetting) {
  struct Case {
    std::optional<std::string> variable;
    std::optional<std::string> setting;
    std::optional<std::string> expected;
  };
  // " prod " is trimmed to "prod" and beats "test"; an empty variable gives way to "test". "Prod"
  // yields nothing instead of falling back to "test", so a mistyped variable cannot silently
  // select another environment. "a-b" is refused as well.
  const Case cases[] = {
      {" prod ", "test", "prod"},          {"", "test", "test"},
      {std::nullopt, "test", "test"},      {"Prod", "test", std::nullopt},
      {"a-b", std::nullopt, std::nullopt}, {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    host_tests::TestFolder profile;
    options_ = {profile / "p", false, true};
    variables_.clear();
    if (c.variable) variables_["TIRSANE_ENVIRONMENT"] = *c.variable;
    if (c.setting) SetHost("host.environment", *c.setting);
    EXPECT_EQ(HaulvaneDataApi::Environment(Context()), c.expected) << c.variable.value_or("(none)");
  }
}

}  // namespace
}  // namespace host
