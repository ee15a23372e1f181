#include "host/install/InstallConnection.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "host/install/HttpsFixture.h"
#include "host/install/InstallUnreachableException.h"
#include "host/install/InvalidDataException.h"

namespace host {
namespace {

using host_tests::HttpsInstall;
using test_support::Reply;

TEST(InstallConnectionTest, NormalizeHostKeepsOnlyTheHostAndAnOddPort) {
  const std::pair<const char*, const char*> cases[] = {
      {"  ACME.Quarnix.COM  ", "acme.quarnix.com"},
      {"https://acme.quarnix.com/some/path?q=1#top", "acme.quarnix.com"},
      {"acme.quarnix.com:8443", "acme.quarnix.com:8443"},
      {"http://acme.quarnix.com", "acme.quarnix.com"},
      {"http://acme.quarnix.com:80/", "acme.quarnix.com"},
      {"http://acme.quarnix.com:443", "acme.quarnix.com:443"},
      {"https://acme.quarnix.com:443", "acme.quarnix.com"},
      {"ftp://files.acme.com/x", "files.acme.com"},
      {"https://user:secret@acme.quarnix.com/", "acme.quarnix.com"},
      {"10.1.2.3", "10.1.2.3"},
  };
  for (const auto& [address, host] : cases)
    EXPECT_EQ(InstallConnection::NormalizeHost(std::string(address)), host);
}

TEST(InstallConnectionTest, NormalizeHostRefusesWithASentence) {
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {std::nullopt, "Enter your install's address, for example acme.quarnix.com."},
      {"   ", "Enter your install's address, for example acme.quarnix.com."},
      {"::", "'::' is not an address. Enter it like acme.quarnix.com."},
      {"intranet", "'intranet' is not an address. Enter it like acme.quarnix.com."},
      {" intranet:8080 ", "' intranet:8080 ' is not an address. Enter it like acme.quarnix.com."},
      {"https://[::1]/", "'https://[::1]/' is not an address. Enter it like acme.quarnix.com."},
      {"acme .quarnix.com", "'acme .quarnix.com' is not an address. Enter it like acme.quarnix.com."},
      {"acme.quarnix.com:99999",
       "'acme.quarnix.com:99999' is not an address. Enter it like acme.quarnix.com."},
  };
  for (const auto& [address, sentence] : cases) {
    try {
      InstallConnection::NormalizeHost(address);
      ADD_FAILURE() << address.value_or("(none)") << " accepted";
    } catch (const base::ArgumentException& error) {
      EXPECT_EQ(error.Message(), sentence + " (Parameter 'address')");
    }
  }
}

TEST(InstallConnectionTest, DiscoversTheInstallOverHttps) {
  HttpsInstall install;
  install.server.On("GET", "/install.json",
                    Reply{200, R"({"NAME": "", "tenantID": "t-1", "signInClientId": "c-1", "scopes": [""],
                                  "dataUrl": "https://data.acme.example/", "extra": {"a": 1}})"});
  auto connection = InstallConnection::DiscoverAsync(install.http, install.Address("/ignored?x=1")).Result();
  EXPECT_EQ(connection.Host, install.Host());
  EXPECT_EQ(connection.Name, install.Host());
  EXPECT_EQ(connection.TenantId, "t-1");
  EXPECT_EQ(connection.SignInClientId, "c-1");
  EXPECT_EQ(connection.Scopes, std::vector<std::string>{""});
  EXPECT_EQ(connection.DataUrl, "https://data.acme.example/");
  EXPECT_EQ(connection.ApiUrl, std::nullopt);
  auto requests = install.server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Path, "/install.json");
  EXPECT_EQ(requests[0].Header("Authorization"), std::nullopt);

  install.server.On(
      "GET", "/install.json",
      Reply{200, R"({"name": "Acme", "tenantId": "t", "signInClientId": "c", "scopes": ["api://x/.default"],
                                  "dataUrl": "https://d/", "apiUrl": "https://api.acme.example"})"});
  connection = InstallConnection::DiscoverAsync(install.http, install.Host()).Result();
  EXPECT_EQ(connection.Name, "Acme");
  EXPECT_EQ(connection.ApiUrl, "https://api.acme.example");
}

TEST(InstallConnectionTest, DiscoveryFailuresSpeakToTheUser) {
  HttpsInstall install;
  const std::string host = install.Host();
  const std::pair<Reply, std::string> invalid[] = {
      {Reply{200, "<html>Welcome</html>", "text/html"},
       host + " answered, but not with a Quarnix install's details."},
      {Reply{200, R"({"tenantId": 5})"}, host + " answered, but not with a Quarnix install's details."},
      {Reply{200, "[]"}, host + " answered, but not with a Quarnix install's details."},
      {Reply{200, "null"},
       host + " is a Quarnix install but does not name its tenant yet. Ask whoever runs it."},
      {Reply{200, R"({"tenantId": "t", "signInClientId": ""})"},
       host + " is a Quarnix install but does not name its desktop sign-in registration yet. Ask whoever "
              "runs it."},
      {Reply{200, R"({"tenantId": "t", "signInClientId": "c", "scopes": []})"},
       host + " names no sign-in scope."},
      {Reply{200, R"({"tenantId": "t", "signInClientId": "c", "scopes": ["s"], "dataUrl": null})"},
       host + " is a Quarnix install but does not name its data address yet. Ask whoever runs it."},
  };
  for (const auto& [reply, sentence] : invalid) {
    install.server.On("GET", "/install.json", reply);
    try {
      InstallConnection::DiscoverAsync(install.http, host).Result();
      ADD_FAILURE() << reply.Body << " accepted";
    } catch (const InvalidDataException& error) {
      EXPECT_EQ(error.Message(), sentence) << reply.Body;
    }
  }

  const std::string unreachable = "Can't reach " + host + ". Check the address, or try again in a moment.";
  install.server.On("GET", "/install.json", Reply{404, ""});
  try {
    InstallConnection::DiscoverAsync(install.http, host).Result();
    ADD_FAILURE() << "404 accepted";
  } catch (const InstallUnreachableException& error) {
    EXPECT_EQ(error.Message(), unreachable);
    EXPECT_NE(error.InnerException(), nullptr);
  }

  // A client that does not trust the install's certificate: a TLS failure.
  install.server.On("GET", "/install.json", Reply{200, "{}"});
  auto untrusting = std::make_shared<base::http::HttpClient>(std::make_shared<base::http::CurlHttpHandler>());
  EXPECT_THROW(InstallConnection::DiscoverAsync(untrusting, host).Result(), InstallUnreachableException);

  // A time-out.
  install.server.On("GET", "/install.json",
                    Reply{200, "{}", "application/json", {}, std::chrono::milliseconds(800)});
  install.http->SetTimeout(std::chrono::milliseconds(100));
  EXPECT_THROW(InstallConnection::DiscoverAsync(install.http, host).Result(), InstallUnreachableException);

  EXPECT_THROW(InstallConnection::DiscoverAsync(nullptr, host).Result(), base::ArgumentNullException);
  EXPECT_THROW(InstallConnection::DiscoverAsync(install.http, "nodots").Result(), base::ArgumentException);
}

TEST(InstallConnectionTest, CallerCancellationIsNotReportedAsUnreachable) {
  HttpsInstall install;
  install.server.On("GET", "/install.json",
                    Reply{200, "{}", "application/json", {}, std::chrono::milliseconds(800)});
  base::CancellationTokenSource cancel;
  auto discovery = InstallConnection::DiscoverAsync(install.http, install.Host(), cancel.Token());
  cancel.Cancel();
  EXPECT_THROW(discovery.Result(), base::OperationCanceledException);
}

}  // namespace
}  // namespace host
