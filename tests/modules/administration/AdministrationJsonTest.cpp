/*
 * Pins down the JSON form of the administration contracts: what the reader accepts, what it
 * refuses and the exact text the writer produces. The tests go through the module's default wire
 * context, some writing a value and reading it back, others starting from literal JSON. The reader
 * is lenient about the case of names, unknown members and numbers given as text, but strict about
 * the type of a value and the JSON syntax itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "base/JsonException.h"
#include "base/ScopedTimeZone.h"
#include "modules/administration/contracts/AccessBody.h"
#include "modules/administration/contracts/AdministrationJson.h"
#include "modules/administration/contracts/CompanyBody.h"
#include "modules/administration/contracts/CompanyRefusal.h"
#include "modules/administration/contracts/CompanyView.h"
#include "modules/administration/contracts/InstallUserView.h"
#include "support/WireSamples.h"

namespace modules::administration {
namespace {

const base::wire::Context& Json() {
  return AdministrationJson::Default();
}

TEST(AdministrationJson, EveryTypeSurvivesWritingAndReading) {
  // The count guards the line below: a type dropped from the declarations would otherwise just go
  // unchecked by the round trip.
  ASSERT_EQ(Json().Declared().size(), 16u);
  EXPECT_THAT(test_support::WireSamples::RoundTripFaults(Json()), testing::IsEmpty());
}

TEST(AdministrationJson, AFullyPopulatedProfileReadsBackEqual) {
  // The values are given by position, so they must follow the order of the fields; swapping two
  // neighbouring strings would still compile.
  const CompanyView company{"Legal",
                            "Trading",
                            "logo.png",
                            AddressView{"1 Quay", "Rotterdam", "ZH", "3011", "NL"},
                            AddressView{"PO 1", "Rotterdam", std::nullopt, "3000", "NL"},
                            true,
                            "+31 10",
                            "SCAC",
                            "123",
                            "MC1",
                            "TAX",
                            "Europe/Amsterdam",
                            "EUR",
                            4,
                            "NLRTM",
                            "billing@example.test",
                            "ops@example.test",
                            "cust-1",
                            base::wire::MakeList<std::optional<std::string>>({"example.test", std::nullopt}),
                            "why",
                            true,
                            base::wire::MakeList<std::optional<std::string>>({"logo"})};
  const std::string written = Json().Serialize(company);
  const CompanyView back = Json().Deserialize<CompanyView>(written);
  // Comparing the two texts covers every written member at once; the checks below compare single
  // fields as values. The domain lists are dereferenced so that their contents are compared.
  EXPECT_EQ(Json().Serialize(back), written);
  EXPECT_EQ(back.Address, company.Address);
  EXPECT_EQ(*back.EmailDomains, *company.EmailDomains) << "a null element comes back null";
  EXPECT_NE(written.find(R"("emailDomains":["example.test",null])"), std::string::npos) << written;
}

TEST(AdministrationJson, ReadsNamesInAnyCaseAndSkipsWhatItDoesNotKnow) {
  const CompanyView lower = Json().Deserialize<CompanyView>(R"({"legalName":"L","fiscalYearStartMonth":4})");
  // The second text gives the month as "4" in quotes, which reads as the number 4. Flags that are
  // absent, as in both texts, read as false.
  for (const char* text : {R"({"LEGALNAME":"L","FISCALYEARSTARTMONTH":4,"extra":{"a":[1]}})",
                           R"({"LegalName":"L","FiscalYearStartMonth":"4","unknown":null})"}) {
    const CompanyView read = Json().Deserialize<CompanyView>(text);
    EXPECT_EQ(read.LegalName, lower.LegalName) << text;
    EXPECT_EQ(read.FiscalYearStartMonth, 4) << text;
    EXPECT_FALSE(read.RemitToIsAddress) << text;
    EXPECT_FALSE(read.IsComplete) << text;
  }
  // A number read from text is written back bare. The comma in the searched text keeps a longer
  // number, such as 40, from matching.
  EXPECT_NE(Json()
                .Serialize(Json().Deserialize<CompanyView>(R"({"fiscalYearStartMonth":"4"})"))
                .find(R"("fiscalYearStartMonth":4,)"),
            std::string::npos);
  // Reading does not check the range of the month: 0 and 13 come through unchanged.
  for (const char* month : {"0", "13"})
    EXPECT_EQ(Json()
                  .Deserialize<CompanyBody>(std::string(R"({"fiscalYearStartMonth":)") + month + "}")
                  .FiscalYearStartMonth,
              std::stoi(month));
}

TEST(AdministrationJson, RefusesValuesOfTheWrongForm) {
  // 2147483648 is one more than a 32-bit signed integer holds. A flag may be absent but not null,
  // and unlike a number it is not read from text. The last two texts are refused for their syntax,
  // a trailing comma and a comment, not for their values.
  for (const char* text : {
           R"({"fiscalYearStartMonth":4.5})",
           R"({"fiscalYearStartMonth":2147483648})",
           R"({"fiscalYearStartMonth":"four"})",
           R"({"isComplete":null})",
           R"({"isComplete":"true"})",
           R"({"legalName":3})",
           R"({"address":"1 Quay"})",
           R"({"emailDomains":{}})",
           R"({"legalName":"L",})",
           R"({/* no */"legalName":"L"})",
       })
    EXPECT_THROW(Json().Deserialize<CompanyView>(text), base::JsonException) << text;
  EXPECT_THROW(Json().Deserialize<InstallUserView>(R"({"firstSeen":"yesterday"})"), base::JsonException);
  // Values of the map must be text or null, so the number 3 fails the whole read.
  EXPECT_THROW(Json().Deserialize<FlatStringMap>(R"({"edition":"customer","uptime":3})"),
               base::JsonException);
}

TEST(AdministrationJson, WritesEveryMemberOfAnEmptyBodyAsNull) {
  // Unset members are written out as null, not left out, and in a fixed order, since the whole
  // text is compared.
  EXPECT_EQ(
      Json().Serialize(CompanyBody{}),
      R"({"legalName":null,"tradingName":null,"logo":null,"address":null,"remitTo":null,"mainPhone":null,)"
      R"("scac":null,"usdot":null,"mc":null,"taxId":null,"timeZone":null,"currency":null,)"
      R"("fiscalYearStartMonth":null,"homePort":null,"billingEmail":null,"operationsEmail":null})");
  EXPECT_EQ(Json().Serialize(AccessBody{"admins", std::nullopt}),
            R"({"adminGroupId":"admins","userGroupId":null})");
  EXPECT_EQ(Json().Serialize(std::optional<CompanyRefusal>()), "null");
}

TEST(AdministrationJson, WritesInstantsWithTheirOffsetAndOnlyTheFractionTheyHave) {
  // Decides how "removedAt", which has no offset, is read. Amsterdam is on winter time on 1 March,
  // hence +01:00; without a fixed zone the result would depend on the machine running the test.
  const base::ScopedTimeZone zone("Europe/Amsterdam");
  const InstallUserView user = Json().Deserialize<InstallUserView>(
      R"({"firstSeen":"2025-03-01T08:30:00Z","lastSeen":"2025-03-01T08:30:00.12+02:00",)"
      R"("removedAt":"2025-03-01T08:30:00"})");
  ASSERT_TRUE(user.FirstSeen && user.LastSeen && user.RemovedAt);
  EXPECT_EQ(user.FirstSeen->OffsetMinutes(), 0);
  // The writer escapes "+" as the web does; any reader turns it back.
  std::string written = Json().Serialize(user);
  // The escape is six characters long and becomes one. The search restarts from the beginning each
  // time and ends because the replacement contains no escape.
  for (std::size_t at; (at = written.find("\\u002B")) != std::string::npos;) written.replace(at, 6, "+");
  EXPECT_NE(written.find(R"("firstSeen":"2025-03-01T08:30:00+00:00")"), std::string::npos) << written;
  // The fraction stays .12, without padding zeros, and the time keeps its own offset instead of
  // being converted to the local one.
  EXPECT_NE(written.find(R"("lastSeen":"2025-03-01T08:30:00.12+02:00")"), std::string::npos) << written;
  EXPECT_NE(written.find(R"("removedAt":"2025-03-01T08:30:00+01:00")"), std::string::npos)
      << "no offset reads at the machine's: " << written;
}

TEST(AdministrationJson, TheHealthMapKeepsKeysExactlyAsWritten) {
  const FlatStringMap health =
      Json().Deserialize<FlatStringMap>(R"({"edition":"customer","Edition":"factory","status":null})");
  ASSERT_TRUE(health);
  ASSERT_EQ(health->size(), 3u);
  // Entries are reached by position, so the map keeps the order of the text, and "edition" and
  // "Edition" stay two entries, although member names of the other types match in any case.
  EXPECT_EQ((*health)[0], (std::pair<std::string, std::optional<std::string>>{"edition", "customer"}));
  EXPECT_EQ((*health)[1].first, "Edition");
  EXPECT_EQ((*health)[2].second, std::nullopt);
  EXPECT_EQ(Json().Serialize(health), R"({"edition":"customer","Edition":"factory","status":null})");
  // A JSON null gives a null map, which differs from an empty one; hence the check for null before
  // the map is used above.
  EXPECT_EQ(Json().Deserialize<FlatStringMap>("null"), nullptr);
}

}  // namespace
}  // namespace modules::administration
