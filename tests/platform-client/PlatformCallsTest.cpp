#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/JsonException.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "host/settings/HostSettingKeys.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/signin/BearerTokenHandler.h"
#include "platform-client/HttpStatusException.h"
#include "platform-client/MakerClient.h"
#include "platform-client/SecurityAdminClient.h"
#include "support/FakeServer.h"

namespace platform_client {
namespace {

using base::http::HttpClient;
using test_support::FakeServer;
using test_support::Reply;

// Hands out a fixed token, or none as when no one is signed in.
class FixedTokens : public host::IAccessTokenSource {
 public:
  explicit FixedTokens(std::optional<std::string> token) : token_(std::move(token)) {}
  base::Task<std::optional<std::string>> GetAccessTokenAsync(base::CancellationToken) override {
    co_return token_;
  }

 private:
  std::optional<std::string> token_;
};

// The client as the host builds it: the "administration.platformUrl" setting of the profile, through
// the platform address rule, as base address, and the bearer-token step in front of the network. The
// fake platform answers under "/platform/".
std::shared_ptr<HttpClient> PlatformHttp(const FakeServer& server,
                                         std::optional<std::string> token = std::string("tok-1"),
                                         std::shared_ptr<base::http::HttpMessageHandler> network = nullptr) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("platform-calls-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  host::ProfileHostSettings settings((folder / host::ProfileHostSettings::FileName).string());
  settings.Set(host::HostSettingKeys::PlatformUrl, server.BaseAddress() + "platform");
  const auto address =
      host::HostSettingKeys::PlatformAddress(*settings.Get(host::HostSettingKeys::PlatformUrl));
  std::filesystem::remove_all(folder);

  if (!network) network = std::make_shared<base::http::CurlHttpHandler>();
  auto bearer = std::make_shared<host::BearerTokenHandler>(std::make_shared<FixedTokens>(std::move(token)),
                                                           std::move(network));
  auto http = std::make_shared<HttpClient>(std::move(bearer));
  http->SetBaseAddress(address);
  return http;
}

TEST(MakerClient, ReadsTheSignedInUserWithTheAnswersStatus) {
  FakeServer server;
  server.On(
      "GET", "/platform/me",
      Reply{200, R"({"tenantId":"t","userId":"u","userName":"Ann","organisation":{"id":"o","name":"Org"}})"});
  const MakerClient client(PlatformHttp(server));
  const PlatformResponse<MeView> answer = client.GetMeWithStatusAsync().Result();
  EXPECT_EQ(answer.Status, 200);
  EXPECT_EQ(answer.Error, std::nullopt);
  EXPECT_EQ(answer.Value, (MeView{"t", "u", "Ann", OrganisationView{"o", "Org", std::nullopt}}));
  EXPECT_EQ(answer.ToString(),
            "PlatformResponse { Status = OK, Error = , IsSuccess = True, IsRefused = False, Value = MeView { "
            "TenantId = t, UserId = u, UserName = Ann, Organisation = OrganisationView { Id = o, Name = Org, "
            "Reason =  } } }");
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Method, "GET");
  EXPECT_EQ(requests[0].Path, "/platform/me");
}

TEST(MakerClient, KeepsEveryStatusAndTheBodyOfAFailure) {
  struct Case {
    int status;
    std::string body;
    bool success;
    bool refused;
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {200, "null", true, false, std::nullopt},
      {299, "null", true, false, std::nullopt},
      {401, "", false, true, ""},
      {403, "no", false, true, "no"},
      {404, "", false, false, ""},
      {500, "it broke", false, false, "it broke"},
  };
  for (const auto& c : cases) {
    FakeServer server;
    server.On("GET", "/platform/me", Reply{c.status, c.body, "text/plain"});
    const PlatformResponse<MeView> answer = MakerClient(PlatformHttp(server)).GetMeWithStatusAsync().Result();
    EXPECT_EQ(answer.Status, c.status);
    EXPECT_EQ(answer.IsSuccess(), c.success) << c.status;
    EXPECT_EQ(answer.IsRefused(), c.refused) << c.status;
    EXPECT_EQ(answer.Error, c.error) << c.status;
    EXPECT_EQ(answer.Value, std::nullopt) << c.status;
  }
}

TEST(MakerClient, FailsOnASuccessThatIsNotJsonAndWhenNothingAnswers) {
  for (const char* body : {"<html>", ""}) {
    FakeServer server;
    server.On("GET", "/platform/me", Reply{200, body, "text/html"});
    EXPECT_THROW(MakerClient(PlatformHttp(server)).GetMeWithStatusAsync().Result(), base::JsonException)
        << body;
  }

  std::shared_ptr<HttpClient> http;
  {
    FakeServer gone;
    http = PlatformHttp(gone);
  }
  try {
    MakerClient(http).GetMeWithStatusAsync().Result();
    ADD_FAILURE() << "answered";
  } catch (const base::http::HttpRequestException& e) {
    EXPECT_EQ(dynamic_cast<const HttpStatusException*>(&e), nullptr) << "no answer carries no status";
  }
}

TEST(MakerClient, ReachesAnHttpsPlatform) {
  FakeServer server(true);
  server.On("GET", "/platform/me", Reply{200, R"({"tenantId":"t"})"});
  auto network =
      std::make_shared<base::http::CurlHttpHandler>(base::http::CurlHttpHandler::Options{server.CaFile()});
  const PlatformResponse<MeView> answer =
      MakerClient(PlatformHttp(server, "tok-2", network)).GetMeWithStatusAsync().Result();
  EXPECT_EQ(answer.Value, MeView{"t"});
  EXPECT_EQ(server.Requests().at(0).Header("Authorization"), "Bearer tok-2");
}

TEST(SecurityAdminClient, ListsTheEnvironments) {
  FakeServer server;
  server.On("GET", "/platform/environments",
            Reply{200, R"([{"id":"e1","name":"Dev","createdAt":"2024-05-01T08:30:00Z","type":"Development",)"
                       R"("urlIsDefault":true},{"ID":"e2","Name":"Prod"}])"});
  const auto environments = SecurityAdminClient(PlatformHttp(server)).ListEnvironmentsAsync().Result();
  ASSERT_EQ(environments.size(), 2u);
  EXPECT_EQ(environments[0].Id, "e1");
  EXPECT_EQ(environments[0].CreatedAt, base::DateTime(2024, 5, 1, 8, 30, 0, base::DateTimeKind::Utc));
  EXPECT_EQ(environments[0].Type, "Development");
  EXPECT_TRUE(environments[0].UrlIsDefault);
  EXPECT_EQ(environments[1].Name, "Prod");
  EXPECT_EQ(environments[1].Url, std::nullopt);

  for (const char* body : {"null", "[]"}) {
    server.On("GET", "/platform/environments", Reply{200, body});
    EXPECT_TRUE(SecurityAdminClient(PlatformHttp(server)).ListEnvironmentsAsync().Result().empty()) << body;
  }
  server.On("GET", "/platform/environments", Reply{200, R"([{"id":"e1"},null])"});
  EXPECT_THROW(SecurityAdminClient(PlatformHttp(server)).ListEnvironmentsAsync().Result(),
               base::JsonException);
}

TEST(SecurityAdminClient, FailsWithTheStatusOfARefusal) {
  FakeServer server;
  server.On("GET", "/platform/environments", Reply{403, "forbidden"});
  try {
    SecurityAdminClient(PlatformHttp(server)).ListEnvironmentsAsync().Result();
    ADD_FAILURE() << "listed";
  } catch (const HttpStatusException& e) {
    EXPECT_EQ(e.StatusCode(), 403);
    EXPECT_EQ(e.Message(), "Response status code does not indicate success: 403 (Forbidden).");
  }
}

TEST(SecurityAdminClient, SetsTheEnforcementWithItsBody) {
  FakeServer server;
  server.On("PUT", "/platform/security/config", Reply{204, ""});
  const SecurityAdminClient client(PlatformHttp(server));
  client.SetEnforcementAsync(false).GetResult();
  client.SetEnforcementAsync(true).GetResult();
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Method, "PUT");
  EXPECT_EQ(requests[0].Body, R"({"enforcement":false})");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(requests[1].Body, R"({"enforcement":true})");

  server.On("PUT", "/platform/security/config", Reply{500, "no"});
  try {
    client.SetEnforcementAsync(true).GetResult();
    ADD_FAILURE() << "set";
  } catch (const HttpStatusException& e) {
    EXPECT_EQ(e.StatusCode(), 500);
  }
}

TEST(PlatformCalls, CarryTheBearerTokenOfTheSignedInUser) {
  FakeServer server;
  server.On("GET", "/platform/me", Reply{200, R"({"tenantId":"t"})"});
  server.On("GET", "/platform/environments", Reply{200, "[]"});
  server.On("PUT", "/platform/security/config", Reply{204, ""});
  const auto http = PlatformHttp(server);
  MakerClient(http).GetMeWithStatusAsync().Result();
  SecurityAdminClient(http).ListEnvironmentsAsync().Result();
  SecurityAdminClient(http).SetEnforcementAsync(true).GetResult();
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  for (const auto& request : requests)
    EXPECT_EQ(request.Header("Authorization"), "Bearer tok-1") << request.Method << " " << request.Path;
}

TEST(PlatformCalls, WithoutASignInNothingIsSentAndTheRefusalIsReported) {
  FakeServer server;
  const auto http = PlatformHttp(server, std::nullopt);

  const PlatformResponse<MeView> me = MakerClient(http).GetMeWithStatusAsync().Result();
  EXPECT_EQ(me.Status, 401);
  EXPECT_EQ(me.Error, "");
  EXPECT_TRUE(me.IsRefused());
  try {
    SecurityAdminClient(http).ListEnvironmentsAsync().Result();
    ADD_FAILURE() << "listed";
  } catch (const HttpStatusException& e) {
    EXPECT_EQ(e.StatusCode(), 401);
    EXPECT_EQ(e.Message(), "Response status code does not indicate success: 401 (Not signed in).");
  }
  EXPECT_THROW(SecurityAdminClient(http).SetEnforcementAsync(false).GetResult(), HttpStatusException);
  EXPECT_TRUE(server.Requests().empty());
}

TEST(PlatformCalls, StopWhenTheCallerCancels) {
  FakeServer server;
  server.On("GET", "/platform/me",
            Reply{200, R"({"tenantId":"t"})", "application/json", {}, std::chrono::milliseconds(1500)});
  server.On("GET", "/platform/environments",
            Reply{200, "[]", "application/json", {}, std::chrono::milliseconds(1500)});
  const auto http = PlatformHttp(server);
  base::CancellationTokenSource me(std::chrono::milliseconds(100));
  EXPECT_THROW(MakerClient(http).GetMeWithStatusAsync(me.Token()).Result(), base::OperationCanceledException);
  base::CancellationTokenSource list(std::chrono::milliseconds(100));
  EXPECT_THROW(SecurityAdminClient(http).ListEnvironmentsAsync(list.Token()).Result(),
               base::OperationCanceledException);
}

TEST(PlatformResponse, TellsSuccessAndRefusalByStatus) {
  const std::tuple<int, bool, bool, std::string> cases[] = {
      {199, false, false, "199"},         {200, true, false, "OK"},
      {299, true, false, "299"},          {300, false, false, "MultipleChoices"},
      {401, false, true, "Unauthorized"}, {403, false, true, "Forbidden"},
      {404, false, false, "NotFound"},
  };
  for (const auto& [status, success, refused, name] : cases) {
    const PlatformResponse<> response{status, std::nullopt};
    EXPECT_EQ(response.IsSuccess(), success) << status;
    EXPECT_EQ(response.IsRefused(), refused) << status;
    EXPECT_EQ(response.ToString(), "PlatformResponse { Status = " + name +
                                       ", Error = , IsSuccess = " + (success ? "True" : "False") +
                                       ", IsRefused = " + (refused ? "True" : "False") + " }");
  }
}

}  // namespace
}  // namespace platform_client
