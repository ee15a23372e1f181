/*
 * Drives InstallStart from finding a company through sign-in to opening, against a test HTTPS
 * install and a fake sign-in authority, and compares the steps it reports. Flow() builds the
 * object and subscribes to it; Run() waits for an operation, drains the queued work and returns
 * the steps collected since they were last taken. Stored installs, settings, cached tokens and
 * request counts outlive a single flow, and that is how resuming and skipped requests are checked.
 * Tests change the served replies or options_ before the call that has to notice them.
 */
#include "host/start/InstallStart.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <ostream>

#include "base/Files.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "host/TestFolder.h"
#include "host/install/HttpsFixture.h"
#include "host/install/InstallConnectionStore.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/signin/InstallSignIn.h"
#include "host/signin/MsalInstallSession.h"
#include "host/signin/MsalSignInSession.h"
#include "support/FakeAuthority.h"

namespace host {

// GoogleTest finds this by argument-dependent lookup, so it stands in host and not in the unnamed
// namespace below. The array is indexed by the enum's value: its order must match StartStep, and a
// new step needs a name here or the read runs past the end.
void PrintTo(StartStep step, std::ostream* out) {
  static constexpr const char* names[] = {"FindCompany", "ChooseCompany",     "Working", "SignInNeeded",
                                          "Refused",     "ChooseEnvironment", "Opening", "OpenFailed"};
  *out << names[static_cast<int>(step)];
}

namespace {

using test_support::FakeAuthority;
using test_support::Reply;
using Steps = std::vector<std::pair<StartStep, std::optional<std::string>>>;
using std::nullopt;

// The frame: posted work waits until the test drains it.
class QueueContext : public base::SynchronizationContext {
 public:
  void Post(base::Action work) override {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  // Runs on the caller's thread at once and so overtakes work still waiting in the queue.
  void Send(base::Action work) override { work(); }
  // Goes on until the queue is empty, so work that is posted by the work being run is handled in
  // the same call.
  void Drain() {
    for (;;) {
      base::Action work;
      {
        // The lock covers only taking the item out. The work runs after this block because it may
        // call Post, which would lock the same non-recursive mutex again.
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return;
        work = std::move(queue_.front());
        queue_.pop_front();
      }
      work();
    }
  }

 private:
  std::mutex mutex_;
  std::deque<base::Action> queue_;
};

// The constructor gives the server a working default set of replies. A test replaces one by
// calling On again with the same method and path.
class InstallStartTest : public ::testing::Test {
 protected:
  InstallStartTest() {
    Serve("Acme");
    install_.server.On("GET", "/api/environments", Reply{200, R"([{"name":"prod"},{"name":"test"}])"});
    install_.server.On("GET", "/api/installs", Reply{200, "[]"});
  }

  // The name is pasted into the JSON as it stands, so it must hold nothing that needs escaping.
  // The data and API addresses point back at the same test server, which lets RequestsTo count
  // calls to both discovery and the API.
  void Serve(const std::string& name) {
    install_.server.On(
        "GET", "/install.json",
        Reply{200, R"({"name":")" + name +
                       R"(","tenantId":"tenant-1","signInClientId":"client-1",)"
                       R"("scopes":["api://acme/.default"],"dataUrl":")" +
                       install_.Address("/data/") + R"(","apiUrl":")" + install_.Address("/api/") + "\"}"});
  }

  SignInSettings Sign() const {
    SignInSettings settings;
    settings.Instance = authority_.Instance();
    settings.FinderClientId = "finder-app";
    settings.DirectoryAddress = install_.Address("/api/installs");
    return settings;
  }

  std::shared_ptr<IInstallSession> SessionOver(const SignInOptions& options) {
    auto http = std::make_shared<base::http::HttpClient>(std::make_shared<base::http::CurlHttpHandler>(
        base::http::CurlHttpHandler::Options{authority_.CaFile()}));
    return std::make_shared<MsalInstallSession>(std::make_shared<MsalSignInSession>(
        options, MsalSignInSession::Platform{http, authority_.Browser()}));
  }

  // Without withFinder the factory stays empty, and the flow then has no finder. Flows made in one
  // test all report into the same seen_ and ready_.
  std::shared_ptr<InstallStart> Flow(bool admin, bool withFinder = false) {
    InstallStart::FinderFactory finder;
    if (withFinder) finder = [this] { return SessionOver(InstallSignIn::FindOptions(options_, Sign())); };
    InstallStartSettings settings;
    settings.DirectoryAddress = Sign().DirectoryAddress;
    // Lookups read variables_ at the time of the call, and writes are dropped, so the real process
    // environment is neither consulted nor changed.
    settings.Variables = ProcessVariables::From(
        [this](std::string_view name) -> std::optional<std::string> {
          auto found = variables_.find(std::string(name));
          if (found == variables_.end()) return nullopt;
          return found->second;
        },
        [](std::string_view, const std::optional<std::string>&) {});
    auto flow = std::make_shared<InstallStart>(
        admin, options_, install_.http,
        [this](const InstallConnection& connection) {
          return SessionOver(InstallSignIn::Options(connection, options_, Sign()));
        },
        context_, finder, settings);
    // The handler keeps a plain pointer because a shared one, held by the flow's own event, could
    // keep the flow alive for good. The flow must therefore still exist when queued work that
    // raises Changed is drained.
    auto* raw = flow.get();
    subscriptions_.push_back(
        flow->Changed().SubscribeScoped([this, raw](const std::optional<std::string>& message) {
          seen_.emplace_back(raw->Step(), message);
        }));
    subscriptions_.push_back(flow->Ready().SubscribeScoped([this] { ++ready_; }));
    return flow;
  }

  // Waits for the operation, then lets the frame apply what it posted.
  Steps Run(const base::Task<void>& operation) {
    // The order matters: draining first could find the queue still empty. Since nothing drains
    // while this waits, an operation that itself waited for its posted work would hang here. The
    // exchange empties seen_, so the next call starts from a clean list.
    operation.GetResult();
    context_->Drain();
    return std::exchange(seen_, {});
  }

  // Looks the settings up through the current options_, so after a test reassigns options_ this
  // reads the new profile.
  std::optional<std::string> StoredEnvironment() const {
    return ProfileHostSettings::For(options_)->Get("host.environment");
  }

  // Counts from the start of the test, over all flows. Where earlier requests may exist, take the
  // count before and compare the difference.
  size_t RequestsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& request : install_.server.Requests()) count += request.Path == path;
    return count;
  }

  host_tests::TestFolder folder_;
  host_tests::HttpsInstall install_;
  FakeAuthority authority_;
  // An isolated profile that may reach remote installs.
  HaulvaneAppOptions options_{folder_ / "alpha", true, true};
  std::map<std::string, std::string> variables_;
  std::shared_ptr<QueueContext> context_ = std::make_shared<QueueContext>();
  Steps seen_;
  int ready_ = 0;
  // Declared last and so destroyed first, which ends the subscriptions while seen_ and ready_,
  // written by the handlers, still exist.
  std::vector<base::EventSubscription> subscriptions_;
};

TEST_F(InstallStartTest, GateDecidesWhatShowsFirst) {
  struct Case {
    const char* name;
    bool connect, isolated, allowRemote;
    const char* installFile;
    bool namesDataApi;
    InstallStart::GateAnswer expected;
  };
  // The rows pin down the order of the rules: connect comes first, then an isolated profile
  // without remote access, then the stored install, then the data API. A damaged install file
  // leads to the start screen even when a data API is named.
  const Case cases[] = {
      {"connect wins over a stored install", true, false, false, "stored", false, InstallStart::ShowStart},
      {"isolated without remote never looks at the store", false, true, false, "stored", false,
       InstallStart::OpenDirectly},
      {"stored install is resumed", false, true, true, "stored", false, InstallStart::ResumeStored},
      {"stored install wins over a data API", false, false, false, "stored", true,
       InstallStart::ResumeStored},
      {"damaged install file asks", false, true, true, "{ broken", true, InstallStart::ShowStart},
      {"a data API opens directly", false, true, true, nullptr, true, InstallStart::OpenDirectly},
      {"nothing asks", false, false, false, nullptr, false, InstallStart::ShowStart},
  };
  host_tests::TestHome home;
  for (const auto& c : cases) {
    host_tests::TestFolder profile;
    // The options take allowRemote before isolated, the reverse of their order in Case.
    HaulvaneAppOptions options{c.isolated ? profile / "p" : (home.Path() / ".tirsane" / "admin").string(),
                               c.allowRemote, c.isolated};
    // The cases that aren't isolated share one folder under home, which outlives the loop. Without
    // this the last case would find the install stored by the fourth and resume it. Removing a
    // file that doesn't exist is no error.
    std::filesystem::remove(InstallConnectionStore::PathFor(options));
    if (c.installFile && std::string(c.installFile) == "stored") {
      InstallConnectionStore::Write(options,
                                    {"acme.example.com", "Acme", "t", "c", {"s"}, "https://d/", nullopt});
    } else if (c.installFile) {
      std::filesystem::create_directories(InstallConnectionStore::FolderFor(options));
      base::Files::WriteAllTextAtomic(InstallConnectionStore::PathFor(options), c.installFile);
    }
    EXPECT_EQ(InstallStart::Gate(options, c.connect, [&] { return c.namesDataApi; }), c.expected) << c.name;
  }
  EXPECT_THROW(InstallStart::Gate(options_, false, nullptr), base::ArgumentNullException);

  EXPECT_FALSE(InstallStart::ProfileNamesDataApi(options_));
  ProfileHostSettings::For(options_)->Set("host.dataApiUrl", "https://data.example.com/");
  EXPECT_TRUE(InstallStart::ProfileNamesDataApi(options_));
}

TEST_F(InstallStartTest, TypedAddressSignsInChoosesAnEnvironmentAndResumesNextTime) {
  authority_.SetUser({.Roles = {"User"}});
  auto flow = Flow(false);
  EXPECT_EQ(flow->Step(), StartStep::Working);

  const std::string host = install_.Host();
  // The spaces around the typed host must be trimmed. Connecting stops at SignInNeeded, and the
  // browser is only used once SignInAsync is called.
  EXPECT_EQ(Run(flow->ConnectAsync("  " + host + "  ")), (Steps{{StartStep::Working, "Connecting…"},
                                                                {StartStep::Working, "Signing in to Acme…"},
                                                                {StartStep::SignInNeeded, nullopt}}));
  // Remembered before signing in.
  ASSERT_TRUE(InstallConnectionStore::Read(options_));
  EXPECT_EQ(InstallConnectionStore::Read(options_)->Host, host);
  EXPECT_EQ(flow->Connection()->Name, "Acme");

  EXPECT_EQ(Run(flow->SignInAsync()), (Steps{{StartStep::Working, "Finish signing in in your browser."},
                                             {StartStep::Working, "Finding your environments…"},
                                             {StartStep::ChooseEnvironment, nullopt}}));
  EXPECT_EQ(flow->Environments(), (std::vector<std::string>{"prod", "test"}));
  auto environments = install_.server.Requests().back();
  EXPECT_EQ(environments.Path, "/api/environments");
  // A JWT starts with "ey", the base64url form of the opening of its JSON header, so this shows
  // that a real token was sent and not just the scheme.
  EXPECT_TRUE(environments.Header("Authorization").value_or("").starts_with("Bearer ey"));

  // A name outside the list keeps the step and adds a message. Ready must not be raised, as the
  // count below shows.
  EXPECT_EQ(Run(flow->ChooseEnvironmentAsync("staging")),
            (Steps{{StartStep::ChooseEnvironment,
                    "staging isn't one of this company's environments. (Parameter 'environment')"}}));
  EXPECT_EQ(ready_, 0);
  EXPECT_EQ(Run(flow->ChooseEnvironmentAsync("test")), (Steps{{StartStep::Opening, nullopt}}));
  EXPECT_EQ(ready_, 1);
  EXPECT_EQ(StoredEnvironment(), "test");
  EXPECT_TRUE(flow->Environments().empty());
  EXPECT_EQ(flow->Session()->AccountName(), "Alice Example");

  // The next start resumes the stored install from the token cache, without a browser or a question.
  auto next = Flow(false);
  EXPECT_EQ(Run(next->BeginAsync()),
            (Steps{{StartStep::Working, "Signing in to Acme…"}, {StartStep::Opening, nullopt}}));
  // Both counts cover the two flows together. They stay at 1 because the second flow found its
  // tokens in the cache and "test" in the profile's settings.
  EXPECT_EQ(authority_.Opened().size(), 1u);
  EXPECT_EQ(RequestsTo("/api/environments"), 1u);
}

TEST_F(InstallStartTest, AdminEditionOpensAfterTheRoleCheckAndSignOutReturnsToSignIn) {
  authority_.SetUser({.Roles = {"User"}});
  auto flow = Flow(true);
  Run(flow->ConnectAsync(install_.Host()));
  EXPECT_EQ(
      Run(flow->SignInAsync()),
      (Steps{{StartStep::Working, "Finish signing in in your browser."},
             {StartStep::Refused,
              "Your account isn't in QuarnixAdmin, so it can't use the admin app. Ask your IT admin."}}));

  // Signing out removes the account from the cache, so the next sign-in opens the browser again.
  EXPECT_EQ(Run(flow->SignOutAsync()), (Steps{{StartStep::SignInNeeded, nullopt}}));
  authority_.SetUser({.Roles = {"Admin"}});
  EXPECT_EQ(Run(flow->SignInAsync()), (Steps{{StartStep::Working, "Finish signing in in your browser."},
                                             {StartStep::Opening, nullopt}}));
  // One opening for the refused sign-in and one after signing out. The admin flow never asks for
  // environments and stores none, unlike the one in the test above.
  EXPECT_EQ(authority_.Opened().size(), 2u);
  EXPECT_EQ(RequestsTo("/api/environments"), 0u);
  EXPECT_EQ(StoredEnvironment(), nullopt);

  // The driver could not compose: the step changes at once, and a retry checks the role again.
  flow->CouldNotOpen(std::make_exception_ptr(base::InvalidOperationException("The shell did not build.")));
  // Checked without draining, because CouldNotOpen applies its step on the calling thread. It
  // returns no task for Run to wait on, so seen_ is taken directly below.
  EXPECT_EQ(flow->Step(), StartStep::OpenFailed);
  EXPECT_EQ(flow->Message(), "The shell did not build.");
  EXPECT_EQ(std::exchange(seen_, {}), (Steps{{StartStep::OpenFailed, "The shell did not build."}}));
  EXPECT_EQ(Run(flow->RetryAsync()), (Steps{{StartStep::Opening, nullopt}}));
  // Raised once by the accepted sign-in and once by the retry; the refused sign-in added nothing.
  EXPECT_EQ(ready_, 2);
  EXPECT_THROW(flow->CouldNotOpen(nullptr), base::ArgumentNullException);
}

TEST_F(InstallStartTest, EnvironmentStepFollowsTheInstallAndTheProfile) {
  struct Case {
    const char* name;
    Reply environments;
    std::optional<std::string> variable;
    std::optional<std::string> setting;
    Steps expected;
    std::optional<std::string> stored;
    size_t listRequests;
  };
  // These lists leave out the browser step that sign-in reports first; the loop removes it before
  // comparing.
  const Steps asks = {{StartStep::Working, "Finding your environments…"},
                      {StartStep::ChooseEnvironment, nullopt}};
  const Steps opens = {{StartStep::Working, "Finding your environments…"}, {StartStep::Opening, nullopt}};
  // A variable or a stored setting that is accepted spares the request for the list, hence the
  // zeros. " test " is trimmed, works although the served list is empty, and isn't written to the
  // settings. "Prod" isn't accepted for "prod", and the flow then asks instead of using the valid
  // setting, which stays stored.
  const Case cases[] = {
      {"one environment is chosen without asking", Reply{200, R"([{"name":"prod"}])"}, nullopt, nullopt,
       opens, "prod", 1},
      {"no environment opens without one", Reply{200, "[]"}, nullopt, nullopt, opens, nullopt, 1},
      {"a failing API opens without one", Reply{500, ""}, nullopt, nullopt, opens, nullopt, 1},
      {"a chosen environment skips the step", Reply{200, "[]"}, nullopt, "prod",
       Steps{{StartStep::Opening, nullopt}}, "prod", 0},
      {"the variable is enough", Reply{200, "[]"}, " test ", nullopt, Steps{{StartStep::Opening, nullopt}},
       nullopt, 0},
      {"an invalid variable does not fall back", Reply{200, R"([{"name":"prod"},{"name":"test"}])"}, "Prod",
       "prod", asks, "prod", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_tests::TestFolder profile;
    // Moves the whole fixture to this case's own profile, since Flow() and StoredEnvironment()
    // both read options_. Otherwise the environment stored by one case would decide the next.
    options_ = {profile / "p", true, true};
    variables_.clear();
    if (c.variable) variables_["TIRSANE_ENVIRONMENT"] = *c.variable;
    if (c.setting) ProfileHostSettings::For(options_)->Set("host.environment", *c.setting);
    install_.server.On("GET", "/api/environments", c.environments);
    // The server keeps its requests across the cases, so only the increase belongs to this one.
    size_t before = RequestsTo("/api/environments");

    auto flow = Flow(false);
    Run(flow->ConnectAsync(install_.Host()));
    Steps steps = Run(flow->SignInAsync());
    // Has to stop the test here, as erasing the first element of an empty vector is undefined.
    ASSERT_FALSE(steps.empty());
    steps.erase(steps.begin());  // "Finish signing in in your browser."
    EXPECT_EQ(steps, c.expected);
    EXPECT_EQ(StoredEnvironment(), c.stored);
    EXPECT_EQ(RequestsTo("/api/environments") - before, c.listRequests);
  }
}

TEST_F(InstallStartTest, FinderListsCompaniesAfterKnownInstalls) {
  // Writing makes an install both the current one and a known one, and Forget drops only the
  // current one. That leaves Acme and Zulu known, the last written first, with nothing for
  // BeginAsync to resume.
  InstallConnectionStore::Write(options_,
                                {"zulu.example.com", "Zulu", "t", "c", {"s"}, "https://d/", nullopt});
  InstallConnectionStore::Write(options_, {install_.Host(), "Acme", "t", "c", {"s"}, "https://d/", nullopt});
  InstallConnectionStore::Forget(options_);
  install_.server.On("GET", "/api/installs",
                     Reply{200, R"([{"name":"beta","host":"beta.example.com"},)"
                                R"({"name":"Acme again","host":")" +
                                    install_.Host() + R"("},{"name":"Alpha","host":"alpha.example.com"}])"});

  auto flow = Flow(false, true);
  // The finder has no cached account yet, so beginning stops at FindCompany without opening the
  // browser. FindAsync is what starts the interactive sign-in.
  EXPECT_EQ(Run(flow->BeginAsync()),
            (Steps{{StartStep::Working, "Signing in…"}, {StartStep::FindCompany, nullopt}}));
  EXPECT_EQ(Run(flow->FindAsync()), (Steps{{StartStep::Working, "Finish signing in in your browser."},
                                           {StartStep::Working, "Finding your companies…"},
                                           {StartStep::ChooseCompany, nullopt}}));
  auto directory = install_.server.Requests().back();
  EXPECT_EQ(directory.Path, "/api/installs");
  EXPECT_TRUE(directory.Header("Authorization").value_or("").starts_with("Bearer ey"));
  // The space at the end of the expected text shows that more scopes follow the finder's own in
  // the same request.
  EXPECT_TRUE(
      authority_.AuthorizeRequests().at(0).at("scope").starts_with("api://finder-app/Installs.Read "));
  // Known installs first, in their stored order; the directory's copy of a known host is left out.
  EXPECT_EQ(flow->Companies(), (std::vector<Company>{{"Acme", install_.Host()},
                                                     {"Zulu", "zulu.example.com"},
                                                     {"Alpha", "alpha.example.com"},
                                                     {"beta", "beta.example.com"}}));

  // A known install is used with its stored details: no discovery.
  size_t discoveries = RequestsTo("/install.json");
  Run(flow->PickAsync(install_.Host()));
  EXPECT_EQ(RequestsTo("/install.json"), discoveries);
  // The stored record says "c" while discovery would have answered "client-1", so this value
  // proves that the stored details were kept.
  EXPECT_EQ(InstallConnectionStore::Read(options_)->SignInClientId, "c");
  EXPECT_EQ(Run(flow->UseKnownAsync("gone.example.com")),
            (Steps{{StartStep::ChooseCompany,
                    "gone.example.com isn't one of this computer's installs any more. Enter its address."}}));

  // "Use another company": the current install goes, the known ones stay; the finder is still signed in.
  auto changed = Run(flow->ChangeInstallAsync());
  // Only the last step is compared here; the steps on the way to it aren't part of this check.
  EXPECT_EQ(changed.back(),
            (std::pair<StartStep, std::optional<std::string>>{StartStep::ChooseCompany, nullopt}));
  EXPECT_EQ(InstallConnectionStore::Read(options_), nullopt);
  EXPECT_EQ(InstallConnectionStore::Known(options_).size(), 2u);
  EXPECT_EQ(flow->Connection(), nullopt);
  EXPECT_EQ(flow->Session(), nullptr);

  // The directory's refusals become sentences on the address step.
  const std::pair<Reply, std::string> refusals[] = {
      {Reply{403, ""},
       "Quarnix didn't accept your sign-in for listing companies. Enter your company's address."},
      {Reply{200, "null"},
       "Your organization has no Quarnix company registered yet. An admin needs to complete the company "
       "profile "
       "on your Quarnix portal."},
  };
  // A null body with status 200 is not the same as an empty list: it gets its own sentence about
  // the missing registration.
  for (const auto& [reply, sentence] : refusals) {
    install_.server.On("GET", "/api/installs", reply);
    EXPECT_EQ(Run(flow->FindAsync()).back(),
              (std::pair<StartStep, std::optional<std::string>>{StartStep::ChooseCompany, sentence}));
  }
  // The companies found earlier must not survive a refused search. FoundCompanies holds the
  // directory's results alone, whereas Companies also includes the known installs.
  EXPECT_EQ(flow->FoundCompanies(), std::vector<Company>{});
}

TEST_F(InstallStartTest, WithoutFinderAndOnFailuresTheAddressStepSaysWhy) {
  // "--connect" on an isolated profile without remote access: only the known installs and the address.
  options_.AllowRemote = false;
  auto flow = Flow(false);
  EXPECT_EQ(flow->Finder(), nullptr);
  EXPECT_EQ(Run(flow->BeginAsync()), (Steps{{StartStep::ChooseCompany, nullopt}}));
  EXPECT_TRUE(flow->Companies().empty());
  // With no finder, no connection and nothing to retry, these three calls finish without reporting
  // a step, so they are harmless when called too early.
  EXPECT_EQ(Run(flow->FindAsync()), Steps{});
  EXPECT_EQ(Run(flow->SignInAsync()), Steps{});
  EXPECT_EQ(Run(flow->RetryAsync()), Steps{});

  install_.server.On("GET", "/install.json", Reply{404, ""});
  // A blank address and an absent one give the same sentence. The third row gets the 404 set
  // above, which is reported as an unreachable host.
  const std::pair<std::optional<std::string>, std::string> failures[] = {
      {"   ", "Enter your install's address, for example acme.quarnix.com. (Parameter 'address')"},
      {nullopt, "Enter your install's address, for example acme.quarnix.com. (Parameter 'address')"},
      {install_.Host(), "Can't reach " + install_.Host() + ". Check the address, or try again in a moment."},
  };
  for (const auto& [address, sentence] : failures) {
    EXPECT_EQ(Run(flow->ConnectAsync(address)).back(),
              (std::pair<StartStep, std::optional<std::string>>{StartStep::ChooseCompany, sentence}));
  }
  // An install is remembered only after its discovery succeeds, so none of these attempts may
  // leave a file behind.
  EXPECT_EQ(InstallConnectionStore::Read(options_), nullopt);

  // A damaged stored install: the gate asks, and beginning shows the store's sentence.
  std::filesystem::create_directories(options_.DataDir);
  // "null" is valid JSON that holds no install, which gives the "is empty" sentence and not a
  // parsing error.
  base::Files::WriteAllTextAtomic(InstallConnectionStore::PathFor(options_), "null");
  // The temporary flow lives until the whole expression ends, after Run has drained the queue, so
  // the pointer held by its handler is still valid then.
  EXPECT_EQ(Run(Flow(false)->BeginAsync()),
            (Steps{{StartStep::ChooseCompany, InstallConnectionStore::PathFor(options_) + " is empty."}}));
}

TEST_F(InstallStartTest, WithoutContextStepsApplyAtOnceAndInputsAreRequired) {
  // Context, finder and settings are left out here. With no context there is no queue to drain,
  // and the step can be read as soon as GetResult returns.
  auto flow = std::make_shared<InstallStart>(false, options_, install_.http,
                                             [](const InstallConnection&) { return nullptr; });
  flow->EnterAddressAsync().GetResult();
  EXPECT_EQ(flow->Step(), StartStep::ChooseCompany);

  // A factory that cannot make a session is a sentence, not a crash.
  flow->ConnectAsync(install_.Host()).GetResult();
  EXPECT_EQ(flow->Step(), StartStep::ChooseCompany);
  EXPECT_EQ(flow->Message(), "No sign-in could be prepared for Acme.");

  // The HTTP client and the session factory are both required, and a missing one is rejected in
  // the constructor, before any operation starts.
  EXPECT_THROW(InstallStart(false, options_, nullptr, [](const InstallConnection&) { return nullptr; }),
               base::ArgumentNullException);
  EXPECT_THROW(InstallStart(false, options_, install_.http, nullptr), base::ArgumentNullException);
}

}  // namespace
}  // namespace host
