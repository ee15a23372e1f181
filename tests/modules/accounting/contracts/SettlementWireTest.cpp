/*
 * Checks the exact JSON of settlement and pricing records, in both directions, through the
 * accounting JSON context. Tests mostly read a literal, look at the object, then write it back and
 * compare text, so member order, nulls and decimal places count as well as values. Several inputs
 * carry wrong figures for computed members, which shows that those members are worked out on
 * writing and not taken from the input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/JsonValue.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"
#include "modules/accounting/contracts/pricing/ChargeCode.h"
#include "modules/accounting/contracts/pricing/ChargeCodeOutcome.h"
#include "modules/accounting/contracts/pricing/RateOutcome.h"
#include "modules/accounting/contracts/pricing/Tariff.h"
#include "modules/accounting/contracts/settlement/OffsettablePair.h"
#include "modules/accounting/contracts/settlement/SettleableDocument.h"
#include "modules/accounting/contracts/settlement/SettlementOutcome.h"

// The settlement and pricing records as the install writes and reads them.
namespace modules::accounting {
namespace {

const base::wire::Context& SettlementJson() {
  return AccountingRelayJson::Default();
}

// The compact text of one member of a written record.
template <class R>
std::string WrittenMember(const R& record, std::string_view name) {
  // The record is written and parsed again so that one member can be compared without pinning its
  // neighbours. The member's text is taken while the parsed document is still alive.
  const base::JsonValue document = SettlementJson().Parse(SettlementJson().Serialize(record));
  const base::JsonValue* member = document.Find(name);
  // A member that is not written gives "(missing)", which stays distinct from one written as null.
  return member ? base::JsonWriter::Serialize(*member) : "(missing)";
}

TEST(SettlementWire, ADocumentWritesWhatIsOpenAndCountsItsOpenLines) {
  // The last four members contradict the lines on purpose. The face is 100 + 50 = 150, the
  // allocations take 30 + 20 = 50, and 100 remains. L1 still has 70 open and L2 50, and the 20
  // without a line closes neither.
  const char* input =
      R"({"id":"INV-1","organizationId":"ORG-1","lines":[{"id":"L1","quantity":1,"unitPrice":100},)"
      R"({"id":"L2","quantity":1,"unitPrice":50}],"allocations":[{"lineId":"L1","amount":30},)"
      R"({"lineId":null,"amount":20}],"face":1,"remaining":2,"isOpen":false,"openLines":[]})";
  const auto document = SettlementJson().Deserialize<SettleableDocument>(input);
  const std::string written = SettlementJson().Serialize(document);
  // An open line is written as an empty object, so the array carries only how many there are.
  EXPECT_NE(written.find(R"("face":150,"remaining":100,"isOpen":true,"openLines":[{},{}]})"),
            std::string::npos)
      << written;
  // Reading the written text back must accept those empty objects, and a second write must give
  // the same text.
  EXPECT_EQ(SettlementJson().Serialize(SettlementJson().Deserialize<SettleableDocument>(written)), written);
  // An allocation of 150 against a face of 100 leaves 0 and not -50, and the document counts as
  // closed.
  const auto over = SettlementJson().Deserialize<SettleableDocument>(
      R"({"lines":[{"id":"L1","quantity":1,"unitPrice":100}],"allocations":[{"lineId":"L1","amount":150}]})");
  EXPECT_EQ(WrittenMember(over, "remaining"), "0");
  EXPECT_EQ(WrittenMember(over, "isOpen"), "false");
  EXPECT_EQ(WrittenMember(over, "openLines"), "[]");
}

TEST(SettlementWire, ALineWritesItsAmountBetweenPriceAndReferencesAndNeverReadsIt) {
  // The amount is 3 x 2.50 = 7.50, and the 100 in the input is ignored.
  const auto line = SettlementJson().Deserialize<DocumentLine>(
      R"({"id":"L1","description":"Haulage","quantity":3,"unitPrice":2.50,"amount":100})");
  EXPECT_EQ(line.Amount().ToString(), "7.50");
  EXPECT_EQ(line.ChargeCodeId, std::nullopt);
  // Members the input lacks are written as null rather than left out.
  EXPECT_EQ(SettlementJson().Serialize(line),
            R"({"id":"L1","description":"Haulage","quantity":3,"unitPrice":2.50,"amount":7.50,)"
            R"("chargeCodeId":null,"accountCode":null})");
}

TEST(SettlementWire, AnAllocationWithoutALineIsDocumentLevelWhateverTheInputSays) {
  // The flag follows from the absent lineId, so the false in the input has no effect.
  const auto allocation = SettlementJson().Deserialize<Allocation>(
      R"({"id":"A1","settlementId":"R1","documentId":"INV-1","amount":5,"at":"2025-03-01","isDocumentLevel":false})");
  EXPECT_TRUE(allocation.IsDocumentLevel());
  EXPECT_EQ(SettlementJson().Serialize(allocation),
            R"({"id":"A1","settlementId":"R1","kind":0,"documentId":"INV-1","lineId":null,"amount":5,)"
            R"("at":"2025-03-01","isDocumentLevel":true})");
}

TEST(SettlementWire, SettlementsWriteTheirSumsAndReadNotReversedByDefault) {
  // The sums given as 5 are ignored: 60 is allocated and 100 - 60 = 40 stays on account.
  const auto receipt = SettlementJson().Deserialize<Receipt>(
      R"({"id":"R1","amount":100,"allocations":[{"amount":60}],"allocated":5,"onAccount":5})");
  EXPECT_FALSE(receipt.IsReversed);
  EXPECT_EQ(WrittenMember(receipt, "allocated"), "60");
  EXPECT_EQ(WrittenMember(receipt, "onAccount"), "40");
  // Unlike the sums, isReversed is stored, so the value given is kept. The unapplied part, 100.00
  // - 60, is written as 40.00 with both decimals.
  const auto offset = SettlementJson().Deserialize<Offset>(
      R"({"funding":[{"amount":100.00}],"applied":[{"amount":60}],"isReversed":true})");
  EXPECT_TRUE(offset.IsReversed);
  EXPECT_NE(SettlementJson().Serialize(offset).find(
                R"("available":100.00,"spent":60,"unapplied":40.00,"isReversed":true})"),
            std::string::npos);
  EXPECT_FALSE(SettlementJson().Deserialize<Payment>("{}").IsReversed);
  // What can be offset is the smaller side, here 0 of 50 and 0, so canOffset turns false whatever
  // was read. The dash in the refusal is expected as a written escape, not as the character
  // itself.
  const auto pair =
      SettlementJson().Deserialize<OffsettablePair>(R"({"receivable":50,"payable":0,"canOffset":true})");
  EXPECT_EQ(
      SettlementJson().Serialize(pair),
      R"({"organizationId":null,"name":null,"receivable":50,"payable":0,"offsettable":0,"canOffset":false,)"
      R"("refusal":"Nothing is owed by you \u2014 an offset needs both sides."})");
}

TEST(SettlementWire, AnOutcomeIsPostedOnlyWhenItCarriesASettlement) {
  // With nothing saved, posted is written as false although the input says true.
  const auto refused = SettlementJson().Deserialize<SettlementOutcome<Offset>>(
      R"({"saved":null,"refusal":"Nothing funds this offset.","posted":true})");
  EXPECT_FALSE(refused.Posted());
  EXPECT_EQ(SettlementJson().Serialize(refused),
            R"({"saved":null,"refusal":"Nothing funds this offset.","posted":false})");
  // Built in memory and not read, so the sums must work without any JSON input: 80.00 - 30 = 50.00
  // on account.
  const SettlementOutcome<Payment> paid{
      .Saved = Payment{.Id = "P1",
                       .Amount = base::Decimal::Parse("80.00"),
                       .Allocations = base::wire::MakeList<std::optional<Allocation>>(
                           {Allocation{.Amount = base::Decimal(30)}})}};
  const std::string written = SettlementJson().Serialize(paid);
  EXPECT_NE(
      written.find(R"("allocated":30,"onAccount":50.00,"isReversed":false},"refusal":null,"posted":true})"),
      std::string::npos)
      << written;
}

TEST(SettlementWire, PricingRecordsWriteTheirNullsInPlace) {
  const Tariff standard{.Id = "T1",
                        .Code = "FRT",
                        .Name = "Freight",
                        .Versions = base::wire::MakeList<std::optional<TariffVersion>>(
                            {TariffVersion{.EffectiveFrom = base::DateOnly(2025, 3, 1),
                                           .Rate = base::Decimal::Parse("12.50"),
                                           .Unit = "hour"}})};
  // A tariff without an organization and a version without an end both keep their members, as
  // null.
  EXPECT_EQ(SettlementJson().Serialize(standard),
            R"({"id":"T1","code":"FRT","name":"Freight","organizationId":null,"organizationName":null,)"
            R"("versions":[{"effectiveFrom":"2025-03-01","effectiveTo":null,"rate":12.50,"unit":"hour"}]})");
  EXPECT_EQ(SettlementJson().Deserialize<TariffVersion>(R"({"effectiveFrom":"2025-03-01"})").EffectiveTo,
            std::nullopt);
  // This outcome has no posted member, unlike the settlement outcome.
  EXPECT_EQ(SettlementJson().Serialize(RateOutcome{.Refusal = "That version overlaps another."}),
            R"({"saved":null,"refusal":"That version overlaps another."})");
  const ChargeCode unnamed{.Id = "C1", .Code = "FRT-20", .Name = std::nullopt};
  const std::string written = SettlementJson().Serialize(ChargeCodeOutcome{.Saved = unnamed});
  EXPECT_EQ(written,
            R"({"saved":{"id":"C1","code":"FRT-20","name":null,"incomeAccount":null,"expenseAccount":null,)"
            R"("isRetired":false,"tariffCount":0},"refusal":null})");
  // The whole record is compared after the round trip, so the null name must come back as no value
  // and not as an empty text.
  EXPECT_EQ(SettlementJson().Deserialize<ChargeCodeOutcome>(written).Saved, unnamed);
}

}  // namespace
}  // namespace modules::accounting
