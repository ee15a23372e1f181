#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "modules/datafactory/contracts/LinkedServiceDetail.h"
#include "modules/datafactory/contracts/LinkedServiceRules.h"
#include "modules/datafactory/contracts/PartnerLocation.h"

namespace modules::datafactory {
namespace {

TEST(LinkedServiceRules, HidesEndpointsThatCarryACredential) {
  for (const char* secret : {
           "Server=db;Password=x",
           "server=db;PASSWORD=x",
           "https://acct.blob.test/c?sig=abc",
           "AccountKey",
           "DefaultEndpointsProtocol=https;AccountName=a;AccountKey=k",
           "api_key=1",
           // Connection strings spell a password "Pwd", and a URL may carry one in its user information.
           "Driver=x;Uid=sa;Pwd=y",
           "Driver=x;PWD=y",
           "scheme://app:pw@db/x",
           "sftp://partner:s3cret@files.test",
       })
    EXPECT_TRUE(LinkedServiceRules::LooksLikeASecret(secret)) << secret;
  for (const char* plain : {
           "https://host/path",
           "api key rotation",
           "scheme://app@db/x",
           "sftp://files.test:22/in",
           "https://host/path?q=a:b@c",
           "db.internal:5432",
           "",
       })
    EXPECT_FALSE(LinkedServiceRules::LooksLikeASecret(plain)) << plain;
}

TEST(PartnerLocation, ParsesTheLinkedServiceAndFolder) {
  const std::string pattern =
      "A file-arrived trigger's recurrence reads \"File arrived in <linked-service>/<folder>\".";
  struct Case {
    std::optional<std::string> recurrence;
    std::optional<PartnerLocation> location;
    std::optional<std::string> refusal;
  };
  const Case cases[] = {
      {"File arrived in partner/in/daily", PartnerLocation{"partner", "in/daily"}, std::nullopt},
      {"FILE ARRIVED IN partner", PartnerLocation{"partner", "."}, std::nullopt},
      {"  File arrived in   partner/  ", PartnerLocation{"partner", "."}, std::nullopt},
      {"fIlE aRrIvEd In partner/inbox", PartnerLocation{"partner", "inbox"}, std::nullopt},
      {"File arrived in partner/a b/", PartnerLocation{"partner", "a b/"}, std::nullopt},
      {"File arrived in /x", std::nullopt, "\"/x\" names no linked service before its folder."},
      {"File arrived in a b/x", std::nullopt, "\"a b/x\" names no linked service before its folder."},
      {"Files arrived in x/y", std::nullopt, pattern},
      {"File arrived", std::nullopt, pattern},
      {"File arrived in", std::nullopt, pattern},
      {"File\tarrived in x/y", std::nullopt, pattern},
      {" ", std::nullopt, pattern},
      {std::nullopt, std::nullopt, pattern},
  };
  for (const Case& c : cases) {
    const auto parsed = PartnerLocation::Parse(c.recurrence);
    EXPECT_EQ(parsed.Value, c.location) << c.recurrence.value_or("(null)");
    EXPECT_EQ(parsed.Refusal, c.refusal) << c.recurrence.value_or("(null)");
  }
  EXPECT_EQ((PartnerLocation{"partner", "."}.ToString()), "partner/.");
}

TEST(LinkedServiceRecords, TextFormAndEquality) {
  const LinkedServiceDetail detail{.Id = "sftp", .Kind = "SFTP", .Health = ServiceHealth::Untested};
  EXPECT_EQ(detail.ToString(),
            "LinkedServiceDetail { Id = sftp, Kind = SFTP, Endpoint = , AuthMethod = , Health = Untested, "
            "LastTested = , UnreachableReason = , UsedBy = List<String> }");
  EXPECT_EQ(detail, detail);
}

}  // namespace
}  // namespace modules::datafactory
