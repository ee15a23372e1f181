/*
 * Saves accounts and tokens through TokenCache into a temporary folder, checks the exact text on
 * disk and what reads back, then checks the text form of two records and the matching of scopes.
 * The fixture's cache and its raw file reads use the same path, so a test can plant content in the
 * file and query the cache at once. AccessToken takes the current time as an argument, which lets
 * a test choose a fixed moment. The scope table at the end needs no cache.
 */
#include "host/signin/TokenCache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "host/TestFolder.h"
#include "host/signin/GrantedScopes.h"
#include "host/signin/SignInOptions.h"

namespace host {
namespace {

using Clock = std::chrono::system_clock;

class TokenCacheTest : public ::testing::Test {
 protected:
  std::filesystem::path Folder() const { return folder_.Path() / "cache"; }
  std::string FileText() const { return base::Files::ReadAllText((Folder() / "tokens.bin").string()); }

  // Must stay above cache_: members are built in declaration order, and cache_'s initializer calls
  // Folder(), which reads folder_.
  host_tests::TestFolder folder_;
  TokenCache cache_{Folder(), "tokens.bin"};
};

const CachedAccount Alice{"oid-a.tid-1", "alice@example.com", "Alice \"A\" Ex\u00e9mple", "oid-a", "tid-1"};

TEST_F(TokenCacheTest, WritesTheFileInItsFixedForm) {
  // The authority goes in with a mixed-case host and a trailing slash; the expected text holds it
  // in lower case without the slash. The quotes and the accented letter in the name are escaped on
  // disk, and Accounts must give back the original name.
  cache_.Save(
      "client-1", "https://Login.Example.com/tid-1/", Alice, {"refresh-1", ""},
      {"secret-1", Clock::time_point(std::chrono::seconds(1700000000)), {"api://x/.default", "openid"}});
  EXPECT_EQ(FileText(),
            "{\n"
            "  \"entries\": [\n"
            "    {\n"
            "      \"clientId\": \"client-1\",\n"
            "      \"authority\": \"https://login.example.com/tid-1\",\n"
            "      \"homeAccountId\": \"oid-a.tid-1\",\n"
            "      \"username\": \"alice@example.com\",\n"
            "      \"name\": \"Alice \\u0022A\\u0022 Ex\\u00E9mple\",\n"
            "      \"oid\": \"oid-a\",\n"
            "      \"tid\": \"tid-1\",\n"
            "      \"refreshToken\": \"refresh-1\",\n"
            "      \"accessTokens\": [\n"
            "        {\n"
            "          \"secret\": \"secret-1\",\n"
            "          \"expiresOn\": 1700000000,\n"
            "          \"scopes\": [\n"
            "            \"api://x/.default\",\n"
            "            \"openid\"\n"
            "          ]\n"
            "        }\n"
            "      ]\n"
            "    }\n"
            "  ]\n"
            "}");

  // Read back under the authority in any spelling.
  EXPECT_EQ(cache_.Accounts("client-1", "https://login.example.com/tid-1"),
            std::vector<CachedAccount>{Alice});
  EXPECT_EQ(cache_.RefreshToken("client-1", "https://login.example.com/tid-1", Alice.HomeAccountId),
            "refresh-1");
  // Asks for one of the two saved scopes, in other letter case. The time passed in is 100,000,000
  // seconds before the saved expiry, so the result doesn't depend on the machine's clock.
  auto token = cache_.AccessToken("client-1", "https://login.example.com/tid-1", Alice.HomeAccountId,
                                  {"API://x/.default"}, Clock::time_point(std::chrono::seconds(1600000000)));
  ASSERT_TRUE(token);
  EXPECT_EQ(token->Secret, "secret-1");
  EXPECT_EQ(token->ExpiresOn, Clock::time_point(std::chrono::seconds(1700000000)));
  EXPECT_TRUE(cache_.Accounts("client-2", "https://login.example.com/tid-1").empty());
}

TEST_F(TokenCacheTest, DamagedContentReadsAsAnEmptyCache) {
  // The inputs go from no bytes, through broken JSON, to valid JSON of the wrong shape: an array
  // at the root, a number as the list, a bare number as an entry and a number as clientId.
  for (const char* content :
       {"", "{ nope", "[1]", R"({"entries": 3})", R"({"entries": [1, {"clientId": 2}]})"}) {
    SCOPED_TRACE(content);
    cache_.EnsureFolder();
    base::Files::WriteAllTextAtomic((Folder() / "tokens.bin").string(), content);
    ::chmod((Folder() / "tokens.bin").c_str(), 0600);
    EXPECT_TRUE(cache_.Accounts("client-1", "https://login.example.com/tid-1").empty());
  }
}

TEST_F(TokenCacheTest, AnAbsurdCachedExpiryIsHeldInRange) {
  cache_.EnsureFolder();
  base::Files::WriteAllTextAtomic(
      Folder() / "tokens.bin",
      R"({"entries": [{"clientId": "c", "authority": "a", "homeAccountId": "h", "accessTokens": [)"
      R"({"secret": "s", "expiresOn": 9300000000, "scopes": ["x"]}]}]})",
      base::Files::Access::OwnerOnly);
  // On a clock that counts nanoseconds in 64 bits, the latest time is about 9,223,372,036 seconds,
  // so 9,300,000,000 would overflow in conversion and could land in the past. The first comparison
  // below catches such a wrap, the second a value left above the limit.
  auto token = cache_.AccessToken("c", "a", "h", {"x"}, Clock::now());
  ASSERT_TRUE(token);
  EXPECT_GT(token->ExpiresOn, Clock::now());
  EXPECT_LE(token->ExpiresOn, Clock::time_point(std::chrono::seconds(7'258'118'400)));
}

TEST_F(TokenCacheTest, AFolderOthersCanLookIntoIsClosed) {
  std::filesystem::create_directories(Folder());
  ::chmod(Folder().c_str(), 0755);
  cache_.Save("client-1", "https://login.example.com/t", Alice, {"refresh-1", ""},
              {"secret-1", Clock::now() + std::chrono::hours(1), {"s"}});
  struct stat info {};
  ASSERT_EQ(::stat(Folder().c_str(), &info), 0);
  // The mask drops the file-type bits, so only the permissions are compared.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(TokenCacheRecords, TextForms) {
  EXPECT_EQ(Alice.ToString(),
            "CachedAccount { HomeAccountId = oid-a.tid-1, Username = alice@example.com, Name = Alice \"A\" "
            "Ex\u00e9mple, ObjectId = oid-a, TenantId = tid-1 }");
  // Fields left unset here are printed with their defaults, so changing a default breaks the
  // expected text.
  SignInOptions options;
  options.ClientId = "c";
  options.Authority = "https://login.example.com/t";
  options.Scopes = {"a", "b"};
  options.CacheDirectory = "/home/u/.tirsane";
  EXPECT_EQ(options.ToString(),
            "SignInOptions { ClientId = c, Authority = https://login.example.com/t, Scopes = [a, b], "
            "RedirectUri = http://localhost, ClientName = Tirsane, CacheDirectory = /home/u/.tirsane, "
            "CacheFileName = msal_token_cache.bin, KeychainService = com.tirsane.tokencache }");
  options.Scopes.clear();
  EXPECT_TRUE(options.ToString().find("Scopes = [], ") != std::string::npos) << options.ToString();
}

TEST(GrantedScopesTest, WhatAGrantServes) {
  struct Case {
    const char* Granted;
    std::vector<std::string> Requested;
    bool Served;
  };
  const Case cases[] = {
      {"api://install/.default openid", {"api://install/.default"}, true},
      {"API://Install/.DEFAULT", {"api://install/.default"}, true},
      {"api://install/.default", {"api://other/.default"}, false},
      {"api://install/.default", {"api://install/.default", "api://other/.default"}, false},
      // The authority answers ".default" with the resource's own scopes.
      {"api://install/Access.All profile", {"api://install/.default"}, true},
      {"api://installer/Access.All", {"api://install/.default"}, false},
      {"api://install/", {"api://install/.default"}, false},
      {"api://install/.default", {"api://install/Access.All"}, false},
      {"/.default", {"/.default"}, true},
      {"User.Read  openid", {"user.read"}, true},
      {"", {"openid"}, false},
      {"", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Granted);
    EXPECT_EQ(ScopesCover(ScopeList(c.Granted), c.Requested), c.Served);
  }
}

}  // namespace
}  // namespace host
