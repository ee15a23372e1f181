#include "host/install/CompanyDirectory.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "host/install/DirectoryUnavailableException.h"
#include "host/install/HttpsFixture.h"

namespace host {
namespace {

using host_tests::HttpsInstall;
using test_support::Reply;

std::vector<Company> List(HttpsInstall& directory) {
  return CompanyDirectory::ListAsync(directory.http, "finder-token", directory.Address("/api/installs"))
      .Result();
}

TEST(CompanyDirectoryTest, CleansAndOrdersTheCompaniesAndSendsTheToken) {
  HttpsInstall directory;
  directory.server.On("GET", "/api/installs", Reply{200, R"([
      {"name": "beta", "host": "b1.example.com"},
      {"Name": "", "HOST": "zeta.example.com"},
      {"name": "Alpha", "host": "a.example.com"},
      {"name": "No host", "host": ""},
      {"name": "Also no host"},
      {"name": "Beta", "host": "b2.example.com", "region": "eu"}])"});
  auto companies = List(directory);
  std::vector<Company> expected = {{"Alpha", "a.example.com"},
                                   {"beta", "b1.example.com"},
                                   {"Beta", "b2.example.com"},
                                   {"zeta.example.com", "zeta.example.com"}};
  EXPECT_EQ(companies, expected);
  EXPECT_EQ(directory.server.Requests().at(0).Header("Authorization"), "Bearer finder-token");
  EXPECT_EQ(companies[0].ToString(), "Company { Name = Alpha, Host = a.example.com }");

  for (const char* empty : {"[]", "null"}) {
    directory.server.On("GET", "/api/installs", Reply{200, empty});
    EXPECT_TRUE(List(directory).empty()) << empty;
  }
}

TEST(CompanyDirectoryTest, FailuresBecomeTheDirectorysSentences) {
  HttpsInstall directory;
  const std::string refused = "Quarnix didn't accept your sign-in for listing companies.";
  const std::string unavailable = "Couldn't list your companies right now.";
  const std::pair<Reply, std::string> cases[] = {
      {Reply{401, ""}, refused},        {Reply{403, ""}, refused},
      {Reply{500, ""}, unavailable},    {Reply{200, R"({"name": "x"})"}, unavailable},
      {Reply{200, "[1]"}, unavailable}, {Reply{200, "<html>"}, unavailable},
  };
  for (const auto& [reply, sentence] : cases) {
    directory.server.On("GET", "/api/installs", reply);
    try {
      List(directory);
      ADD_FAILURE() << reply.Status << " " << reply.Body << " accepted";
    } catch (const DirectoryUnavailableException& error) {
      EXPECT_EQ(error.Message(), sentence);
      EXPECT_EQ(error.InnerException() == nullptr, sentence == refused);
    }
  }
}

TEST(CompanyDirectoryTest, RefusesBadArgumentsBeforeSending) {
  HttpsInstall directory;
  EXPECT_THROW(CompanyDirectory::ListAsync(directory.http, "", directory.Address("/api/installs")).Result(),
               base::ArgumentException);
  EXPECT_THROW(CompanyDirectory::ListAsync(nullptr, "t", directory.Address("/api/installs")).Result(),
               base::ArgumentNullException);
  EXPECT_THROW(CompanyDirectory::ListAsync(directory.http, "t", "").Result(), base::ArgumentNullException);
  // The finder's token never travels in the clear.
  EXPECT_THROW(
      CompanyDirectory::ListAsync(directory.http, "t", "http://directory.example.com/api/installs").Result(),
      base::ArgumentException);
  EXPECT_THROW(
      CompanyDirectory::ListAsync(directory.http, "t", "http://127.0.0.1\\@evil.example:18080/api/installs")
          .Result(),
      base::ArgumentException);
  EXPECT_TRUE(directory.server.Requests().empty());
}

}  // namespace
}  // namespace host
