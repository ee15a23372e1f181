/*
 * Runs PlatformAdminStore against a fake HTTP server through the real client, bearer step and curl
 * handler. A response travels from the server through the store into a PlatformAnswer, and the
 * tests check the reach, the sentence shown to the user and the values read. Failures of the
 * connection, the certificate or the time limit become Unreachable answers, while a cancellation
 * by the caller ends the task as canceled. Most tests start their own server, script its replies
 * by method and path, and then build a store on it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "host/signin/BearerTokenHandler.h"
#include "modules/administration/services/PlatformAdminStore.h"
#include "support/FakeServer.h"

namespace modules::administration {
namespace {

using namespace std::chrono_literals;
using base::http::HttpClient;
using test_support::FakeServer;
using test_support::Reply;

// Gives the same token on every request; an empty optional stands for nobody being signed in.
class FixedTokens : public host::IAccessTokenSource {
 public:
  explicit FixedTokens(std::optional<std::string> token) : token_(std::move(token)) {}
  base::Task<std::optional<std::string>> GetAccessTokenAsync(base::CancellationToken) override {
    co_return token_;
  }

 private:
  std::optional<std::string> token_;
};

// The client as the host builds it: the platform address with its trailing "/" and a bearer step
// in front of the network. The fake platform answers under "/platform/".
std::shared_ptr<HttpClient> PlatformHttp(const FakeServer& server, std::optional<std::string> token = "tok") {
  // The token source sits behind the bearer handler, which passes requests on to curl. Passing
  // nullopt as the token tests the signed-out path without changing the server.
  auto bearer = std::make_shared<host::BearerTokenHandler>(std::make_shared<FixedTokens>(std::move(token)),
                                                           std::make_shared<base::http::CurlHttpHandler>());
  auto http = std::make_shared<HttpClient>(std::move(bearer));
  http->SetBaseAddress(server.BaseAddress() + "platform/");
  return http;
}

// Reach and detail of every answer, whatever its value.
struct Seen {
  PlatformReach Reach;
  std::optional<std::string> Detail;
  bool operator==(const Seen&) const = default;
};
// Lets a failed comparison print the reach by name and the detail as text, with "(none)" to tell a
// missing detail from an empty one.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  std::string reach;
  base::wire::ValueKind<PlatformReach>::Text(reach, seen.Reach);
  return out << reach << " " << seen.Detail.value_or("(none)");
}
// Drops the value, so that answers of different types can share one table and one comparison.
template <class T>
Seen SeenOf(const PlatformAnswer<T>& answer) {
  return {answer.Reach, answer.Detail};
}

// The operations are lambdas without captures, so they convert to plain function pointers and fit
// into the table. Each one waits for its task and returns just the reach and the detail.
TEST(PlatformAdminStore, TurnsEveryAnswerOfThePlatformIntoReachAndSentence) {
  using Op = Seen (*)(PlatformAdminStore&);
  const Op edition = [](PlatformAdminStore& s) { return SeenOf(s.ReadEditionAsync({}).Result()); };
  const Op account = [](PlatformAdminStore& s) { return SeenOf(s.ReadAccountAsync({}).Result()); };
  const Op config = [](PlatformAdminStore& s) { return SeenOf(s.ReadAsync({}).Result()); };
  const Op consent = [](PlatformAdminStore& s) { return SeenOf(s.ReadGraphConsentAsync({}).Result()); };
  const Op environments = [](PlatformAdminStore& s) { return SeenOf(s.ListAsync({}).Result()); };
  const Op enforce = [](PlatformAdminStore& s) { return SeenOf(s.SetEnforcementAsync(true, {}).Result()); };
  struct Case {
    const char* method;
    const char* path;
    Reply reply;
    Op op;
    Seen expected;
  };
  // The tail of the sentence follows the reported name directly. An edition of null reports an
  // empty name, so that row expects "edition '', which this module does not know."
  const std::string unknown = "', which this module does not know.";
  // Edition values and property names are matched by exact case: "factory" is known, "Customer" is
  // not, and a property called "Edition" counts as absent. A null edition is an unknown one,
  // whereas a missing property or a null body names no edition. On the reads shown, 401 means
  // signed out and 403 refused, each with a fixed sentence. Other error codes fail with the
  // number: /me adds its path, the security configuration adds the HTTP status text.
  const std::vector<Case> cases = {
      {"GET",
       "health",
       {200, R"({"edition":"Customer"})"},
       edition,
       {PlatformReach::Failed, "The platform reported edition 'Customer" + unknown}},
      {"GET",
       "health",
       {200, R"({"edition":null})"},
       edition,
       {PlatformReach::Failed, "The platform reported edition '" + unknown}},
      {"GET",
       "health",
       {200, R"({"status":"ok","edition":"factory"})"},
       edition,
       {PlatformReach::Answered, {}}},
      {"GET",
       "health",
       {200, "{}"},
       edition,
       {PlatformReach::Failed, "The platform's /health names no edition."}},
      {"GET",
       "health",
       {200, "null"},
       edition,
       {PlatformReach::Failed, "The platform's /health names no edition."}},
      {"GET",
       "health",
       {200, R"({"Edition":"customer"})"},
       edition,
       {PlatformReach::Failed, "The platform's /health names no edition."}},
      {"GET", "me", {200, "null"}, account, {PlatformReach::Failed, "The platform's answer was incomplete."}},
      {"GET",
       "me",
       {500, "broke", "text/plain"},
       account,
       {PlatformReach::Failed, "The platform answered 500 for /me."}},
      {"GET", "me", {401, ""}, account, {PlatformReach::SignedOut, "Needs a signed-in account (401)."}},
      {"GET", "me", {403, ""}, account, {PlatformReach::Refused, "Refused this account (403)."}},
      {"GET",
       "security/config",
       {404, ""},
       config,
       {PlatformReach::Failed,
        "The platform answered 404: Response status code does not indicate success: 404 (Not Found)."}},
      {"GET",
       "security/config",
       {200, "null"},
       config,
       {PlatformReach::Failed, "The platform returned no security configuration."}},
      {"GET",
       "security/config",
       {401, ""},
       config,
       {PlatformReach::SignedOut, "Needs a signed-in account (401)."}},
      {"GET",
       "security/graph-status",
       {200, "null"},
       consent,
       {PlatformReach::Failed, "The platform returned no Graph status."}},
      {"GET",
       "security/graph-status",
       {403, ""},
       consent,
       {PlatformReach::Refused, "Refused this account (403)."}},
      {"GET",
       "environments",
       {403, ""},
       environments,
       {PlatformReach::Refused, "Refused this account (403)."}},
      {"PUT", "security/config", {204, ""}, enforce, {PlatformReach::Answered, {}}},
      {"PUT",
       "security/config",
       {500, ""},
       enforce,
       {PlatformReach::Failed,
        "The platform answered 500: Response status code does not indicate success: 500 (Internal Server "
        "Error)."}},
  };
  // Each row gets a new server, so no reply scripted for an earlier row can answer a later one.
  for (const Case& c : cases) {
    FakeServer server;
    server.On(c.method, std::string("/platform/") + c.path, c.reply);
    PlatformAdminStore store(PlatformHttp(server));
    // The path, status and body are printed on failure, because several rows share a path and
    // would otherwise look alike.
    EXPECT_EQ(c.op(store), c.expected) << c.path << " " << c.reply.Status << " " << c.reply.Body;
  }
}

TEST(PlatformAdminStore, AnAnswerThatIsNotJsonOfTheExpectedShapeCouldNotBeRead) {
  struct Case {
    const char* path;
    const char* body;
  };
  // The bodies are a number beside a valid edition, a page that is not JSON, a cut-off object,
  // text where a boolean belongs, and a single object where a list belongs. The first shows that
  // one unexpected property type spoils the whole health answer, even though the edition itself
  // could be read.
  for (const Case c :
       {Case{"health", R"({"edition":"customer","uptime":3})"}, Case{"health", "<html>"}, Case{"me", "{"},
        Case{"security/config", R"({"enforcement":"yes"})"}, Case{"environments", R"({"id":"e1"})"}}) {
    FakeServer server;
    server.On("GET", std::string("/platform/") + c.path, Reply{200, c.body});
    PlatformAdminStore store(PlatformHttp(server));
    // Picks the read that requests the scripted path. Any path not named here falls to ListAsync,
    // so a new row for another path needs its own branch.
    Seen seen = std::string(c.path) == "health"            ? SeenOf(store.ReadEditionAsync({}).Result())
                : std::string(c.path) == "me"              ? SeenOf(store.ReadAccountAsync({}).Result())
                : std::string(c.path) == "security/config" ? SeenOf(store.ReadAsync({}).Result())
                                                           : SeenOf(store.ListAsync({}).Result());
    EXPECT_EQ(seen.Reach, PlatformReach::Failed) << c.path << " " << c.body;
    // Only the start of the sentence is compared, since the remainder depends on what the parser
    // reports for each body.
    EXPECT_EQ(seen.Detail.value_or("").rfind("The platform's answer could not be read: ", 0), 0u)
        << c.path << " " << c.body << ": " << seen.Detail.value_or("");
  }
}

TEST(PlatformAdminStore, ReadsTheAnsweredValues) {
  FakeServer server;
  server.On("GET", "/platform/health", Reply{200, R"({"status":"ok","edition":"customer"})"});
  // The reply also carries a userId, which does not appear in the account expected below.
  server.On(
      "GET", "/platform/me",
      Reply{200, R"({"tenantId":"t","userId":"u","userName":"Ann","organisation":{"id":"o","name":"Org",)"
                 R"("reason":"r"}})"});
  // The version arrives as the text "7" and must still be read as the number 7.
  server.On("GET", "/platform/security/config",
            Reply{200, R"({"enforcement":true,"bootstrapAdminOid":"oid","configVersion":"7"})"});
  server.On(
      "GET", "/platform/security/graph-status",
      Reply{200,
            R"({"enabled":true,"granted":false,"detail":"d","consentUrl":"https://c","organisation":null})"});
  // The first entry fills every field; the others exist for their type, with missing, empty and
  // differently cased values among them.
  server.On(
      "GET", "/platform/environments",
      Reply{
          200,
          R"([{"id":"e1","name":"Main","createdAt":"2024-05-01T08:30:00","type":"Production",)"
          R"("dataTier":"gold","url":"https://m","urlIsDefault":true,"urlReason":"why"},)"
          R"({"id":"e2","type":"development"},{"id":"e3","type":""},{"id":"e4"},)"
          R"({"id":"e5","type":"Development"},{"id":"e6","type":"Staging"},{"id":"e7","type":"Sandbox"}])"});
  PlatformAdminStore store(PlatformHttp(server));

  // The address is the complete base address of the client, path included.
  EXPECT_EQ(store.Address(), server.BaseAddress() + "platform/");
  EXPECT_EQ(store.ReadEditionAsync({}).Result(),
            PlatformAnswer<AdministrationEdition>::Answered(AdministrationEdition::Customer));
  EXPECT_EQ(store.ReadAccountAsync({}).Result(), PlatformAnswer<SignedInAccount>::Answered(SignedInAccount{
                                                     "Ann", "t", AdminOrganisation{"o", "Org", "r"}}));
  EXPECT_EQ(store.ReadAsync({}).Result(),
            PlatformAnswer<SecurityState>::Answered(SecurityState{true, "oid", 7}));
  EXPECT_EQ(store.ReadGraphConsentAsync({}).Result(),
            PlatformAnswer<GraphConsent>::Answered(GraphConsent{true, false, "d", "https://c"}));

  const PlatformAnswer<AdminEnvironments> listed = store.ListAsync({}).Result();
  // Stops the test here if the list was not answered, because the lines below dereference its
  // value.
  ASSERT_TRUE(listed.IsAnswered());
  ASSERT_EQ(listed.Value->size(), 7u);
  // The creation time has no offset in the reply and is expected as a plain date and time,
  // unshifted.
  EXPECT_EQ(listed.Value->at(0),
            (AdminEnvironment{"e1", "Main", EnvironmentType::Prod, base::DateTime(2024, 5, 1, 8, 30, 0),
                              "gold", "https://m", true, "why"}));
  std::vector<EnvironmentType> types;
  for (const AdminEnvironment& environment : *listed.Value) types.push_back(environment.Type);
  // "Production", "Development", "Staging" and "Sandbox" become Prod, Dev, Stg and Uat. The
  // lower-case "development", the empty text and the missing type all become Unknown, and an entry
  // with such a type is kept in the list. The order is still the platform's, since the store does
  // not sort.
  EXPECT_EQ(types, (std::vector{EnvironmentType::Prod, EnvironmentType::Unknown, EnvironmentType::Unknown,
                                EnvironmentType::Unknown, EnvironmentType::Dev, EnvironmentType::Stg,
                                EnvironmentType::Uat}));

  // Every read above has to carry the token, so the check runs over all requests the server
  // received.
  for (const auto& request : server.Requests()) EXPECT_EQ(request.Header("Authorization"), "Bearer tok");
}

TEST(PlatformAdminStore, TellsWhyNothingAnswered) {
  std::shared_ptr<HttpClient> nothingListening;
  {
    // The server lives just long enough to supply an address. Once this block ends nothing listens
    // there, and the client that outlives it gets its connection refused.
    FakeServer gone;
    nothingListening = PlatformHttp(gone);
  }
  EXPECT_EQ(SeenOf(PlatformAdminStore(nothingListening).ReadEditionAsync({}).Result()),
            (Seen{PlatformReach::Unreachable, "No answer: connection refused."}));

  // The client trusts only the system's authorities, not the fake's own certificate.
  FakeServer untrusted(true);
  untrusted.On("GET", "/platform/health", Reply{200, R"({"edition":"customer"})"});
  EXPECT_EQ(SeenOf(PlatformAdminStore(PlatformHttp(untrusted)).ReadEditionAsync({}).Result()),
            (Seen{PlatformReach::Unreachable, "No answer: secure connection failed."}));

  FakeServer slow;
  // The reply is held back for 1500 ms, well past the client's limit of 200 ms, so the limit
  // decides the outcome.
  slow.On("GET", "/platform/security/config",
          Reply{200, R"({"enforcement":true})", "application/json", {}, 1500ms});
  auto http = PlatformHttp(slow);
  http->SetTimeout(200ms);
  // A timeout of the client is an answer about the platform and is returned as one, in contrast to
  // a cancellation by the caller.
  EXPECT_EQ(SeenOf(PlatformAdminStore(http).ReadAsync({}).Result()),
            (Seen{PlatformReach::Unreachable, "No answer: timed out."}));
}

TEST(PlatformAdminStore, TheCallersCancellationEscapes) {
  FakeServer slow;
  slow.On("GET", "/platform/me", Reply{200, R"({"userName":"Ann"})", "application/json", {}, 1500ms});
  PlatformAdminStore store(PlatformHttp(slow));
  // Cancels after 100 ms, long before the reply due at 1500 ms and without any client timeout set
  // by the test.
  base::CancellationTokenSource cancel(100ms);
  const auto reading = store.ReadAccountAsync(cancel.Token());
  reading.Wait();
  // The task must end as canceled. Turned into an Unreachable answer, it would tell a caller who
  // gave up that the platform was down.
  EXPECT_TRUE(reading.IsCanceled());
}

TEST(PlatformAdminStore, WithoutATokenNothingIsSentAndTheAnswerIsSignedOut) {
  FakeServer server;
  // Both paths have good replies ready, so a request sent without a token would succeed and make
  // the checks below fail.
  server.On("GET", "/platform/me", Reply{200, R"({"userName":"Ann"})"});
  server.On("GET", "/platform/security/config", Reply{200, R"({"enforcement":true})"});
  PlatformAdminStore store(PlatformHttp(server, std::nullopt));
  // The sentence is the same as for a real 401, so callers handle a missing token and a rejected
  // one alike.
  const Seen signedOut{PlatformReach::SignedOut, "Needs a signed-in account (401)."};
  EXPECT_EQ(SeenOf(store.ReadAccountAsync({}).Result()), signedOut);
  EXPECT_EQ(SeenOf(store.ReadAsync({}).Result()), signedOut);
  // Proves that the signed-out answer was made on the client's side, before the network.
  EXPECT_TRUE(server.Requests().empty());
}

TEST(PlatformAdminStore, RefusesAMissingClient) {
  try {
    // The client is checked on construction, so a missing one shows up here and not at the first
    // read.
    PlatformAdminStore store(nullptr);
    ADD_FAILURE() << "made";
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "http");
  }
}

}  // namespace
}  // namespace modules::administration
