#include "host/install/InstallRoles.h"

#include <gtest/gtest.h>

#include "base/Base64.h"
#include "base/Exceptions.h"
#include "host/install/HttpsFixture.h"
#include "host/install/InstallEnvironments.h"
#include "support/FakeAuthority.h"

namespace host {
namespace {

using Roles = std::set<std::string>;
using test_support::FakeAuthority;
using test_support::Reply;

std::string TokenWith(const std::string& payload) {
  return FakeAuthority::Jwt(payload);
}

TEST(InstallRolesTest, ReadsTheRolesClaim) {
  const std::pair<std::optional<std::string>, Roles> cases[] = {
      {std::nullopt, {}},
      {"nodots", {}},
      {TokenWith(R"({"roles":["Admin","User",null]})"), {"Admin", "User"}},
      {TokenWith(R"({"roles":"Admin"})"), {}},
      {TokenWith(R"({"role":["Admin"]})"), {}},
      {"header.%%%.signature", {}},
      {"header." + base::Base64::EncodeUrl("not json") + ".sig", {}},
      // Two parts are enough; the signature is not looked at.
      {"h." + base::Base64::EncodeUrl(R"({"roles":["User"]})"), {"User"}},
  };
  for (const auto& [token, roles] : cases)
    EXPECT_EQ(InstallRoles::FromAccessToken(token), roles) << token.value_or("");
}

TEST(InstallRolesTest, PadsThePayloadToWholeQuads) {
  // Payload lengths 4n (no padding), 4n+2 and 4n+3.
  for (std::string payload :
       {R"({"roles":["Admin"]}  )", R"({"roles":["Admin"]})", R"({"roles":["Admin"]} )"}) {
    auto encoded = base::Base64::EncodeUrl(payload);
    SCOPED_TRACE(encoded.size() % 4);
    EXPECT_EQ(InstallRoles::FromAccessToken("h." + encoded + ".s"), Roles{"Admin"});
  }
}

TEST(InstallRolesTest, OddPayloadsAreInvalidOperations) {
  EXPECT_THROW(InstallRoles::FromAccessToken(TokenWith(R"(["Admin"])")), base::InvalidOperationException);
  EXPECT_THROW(InstallRoles::FromAccessToken(TokenWith(R"({"roles":[1]})")), base::InvalidOperationException);
}

TEST(InstallRolesTest, RefusalPerEdition) {
  const std::string admin =
      "Your account isn't in QuarnixAdmin, so it can't use the admin app. Ask your IT admin.";
  const std::string user = "Your account isn't in QuarnixUser. Ask your IT admin to add you.";
  EXPECT_EQ(InstallRoles::Refusal({"Admin"}, true), std::nullopt);
  EXPECT_EQ(InstallRoles::Refusal({"admin", "User"}, true), admin);
  EXPECT_EQ(InstallRoles::Refusal({}, true), admin);
  EXPECT_EQ(InstallRoles::Refusal({"Admin"}, false), std::nullopt);
  EXPECT_EQ(InstallRoles::Refusal({"User"}, false), std::nullopt);
  EXPECT_EQ(InstallRoles::Refusal({"user"}, false), user);
}

class InstallEnvironmentsTest : public ::testing::Test {
 protected:
  std::optional<std::vector<std::string>> List(std::optional<std::string> apiUrl) {
    InstallConnection connection{"h", "n", "t", "c", {"s"}, "https://d/", std::move(apiUrl)};
    return InstallEnvironments::ListAsync(install_.http, connection, "install-token").Result();
  }

  host_tests::HttpsInstall install_;
};

TEST_F(InstallEnvironmentsTest, ListsValidNamesOnceInOrder) {
  install_.server.On("GET", "/environments",
                     Reply{200, R"([{"name": " prod "}, {"name": "Prod"}, {"name": "test"}, {"name": "prod"},
                                    {"id": 4}, {"name": null}, 7, {"name": "dev", "region": "eu"}])"});
  auto names = List(install_.Address("//"));
  EXPECT_EQ(names, (std::vector<std::string>{"prod", "test", "dev"}));
  auto requests = install_.server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Path, "/environments");
  EXPECT_EQ(requests[0].Header("Authorization"), "Bearer install-token");
}

TEST_F(InstallEnvironmentsTest, UnusableAnswersGiveNothing) {
  const Reply replies[] = {Reply{401, ""}, Reply{200, R"({"name": "prod"})"}, Reply{200, "<html>"},
                           Reply{200, R"([{"name": "prod"}, {"name": 5}])"}};
  for (const auto& reply : replies) {
    install_.server.On("GET", "/environments", reply);
    EXPECT_EQ(List(install_.Address()), std::nullopt) << reply.Body;
  }
}

TEST_F(InstallEnvironmentsTest, SendsNothingWithoutASafeApiAddress) {
  EXPECT_EQ(List(std::nullopt), std::nullopt);
  EXPECT_EQ(List(""), std::nullopt);
  // The install's token does not travel over plain http to another machine.
  EXPECT_EQ(List("http://api.acme.example/"), std::nullopt);
  EXPECT_EQ(List("http://127.0.0.1\\@evil.example:18080/"), std::nullopt);
  EXPECT_TRUE(install_.server.Requests().empty());
  EXPECT_THROW(InstallEnvironments::ListAsync(install_.http, std::nullopt, "t").Result(),
               base::ArgumentNullException);
}

}  // namespace
}  // namespace host
