/*
 * Pins the JSON of the haulage records by comparing exact text, so member order, number spelling
 * and escapes all count. The first test sends each input through Rewritten, which reads and writes
 * it with the default context, and compares the result with a complete expected document. The
 * second stops after reading and looks at the C++ values, because a round trip alone would not
 * show that a number became the right enumerator. The tests share only the default context and
 * constant text, so neither depends on the other having run.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "modules/haulvane/contracts/WireRewrite.h"
#include "modules/haulvane/contracts/charges/Charge.h"
#include "modules/haulvane/contracts/charges/ChargeCodeSummary.h"
#include "modules/haulvane/contracts/charges/ChargeLineInput.h"
#include "modules/haulvane/contracts/charges/RatedLine.h"
#include "modules/haulvane/contracts/lanes/LaneRow.h"
#include "modules/haulvane/contracts/lanes/LaneSaved.h"
#include "modules/haulvane/contracts/lines/LineTerminal.h"
#include "modules/haulvane/contracts/lines/ShippingLineDraft.h"
#include "modules/haulvane/contracts/lines/ShippingLineSaved.h"
#include "modules/haulvane/contracts/rates/RateRow.h"
#include "modules/haulvane/contracts/rates/RateSaved.h"
#include "modules/haulvane/contracts/rates/TariffDraft.h"
#include "modules/haulvane/contracts/rates/TariffRow.h"

// Charges and their rating, rates, tariffs, shipping lines and lanes as the haulage wire carries them.
namespace modules::haulvane {
namespace {

using test::Rewritten;

// This is the context Rewritten uses too, so both tests exercise the same reading and writing
// rules.
const base::wire::Context& RatingJson() {
  return HaulvaneRelayJson::Default();
}

// Used by the Rate case and again inside a RateSaved case, so a change to the members of Rate is
// made here once. Only the id was given: the nested origin, destination, price and return are
// written as null, neither dropped nor filled with empty records.
constexpr const char* kRateOfIdOnly =
    R"({"id":"R-1","tariffId":null,"chargeCode":null,"origin":null,"destination":null,"price":null,"from":null,)"
    R"("to":null,"return":null,"changedAt":null})";

// A missing member and a null one are different. From "{}" a Charge gets provenance "Unrated",
// while the next row sends provenance null and gets null back. Defaults also differ by record: a
// missing qty becomes 1 in Charge but 0 in ChargeLineInput. Decimals keep their written digits, so
// 30.50 does not shrink to 30.5.
TEST(HaulvaneRatingWire, MissingMembersTakeTheirDefaultsAndAreWrittenInFull) {
  // The function pointer lets records of unrelated types share one table. The type text only
  // labels a failure, which is why it can carry a remark such as "without a rate". The expected
  // text is a std::string because one row joins it from pieces around kRateOfIdOnly.
  struct Case {
    const char* type;
    std::string (*rewrite)(const std::string&);
    const char* input;
    std::string written;
  };
  // Several inputs give a computed member a false value, to show that reading ignores it and
  // writing works it out again. RatedLine claims needsPick beside a rate of 5 and gets false; with
  // two candidates and no rate it gets true, even if both are null. TariffRow claims 9 rates but
  // has three lines, the null one counted, so 3 is written. RateEndpoint trims and upper-cases
  // only for its key: ref stays " dock 4 " while the key is "Site:DOCK 4". A Lane of
  // destinationKind 1 turns serviceType "CY" into "SD".
  const Case cases[] = {
      {"Charge", &Rewritten<Charge>, "{}",
       R"({"id":null,"ownerKind":0,"ownerRef":null,"line":0,"chargeCodeId":null,"scope":0,"direction":0,)"
       R"("amount":0,"state":0,"provenance":"Unrated","movedFrom":null,"description":"","qty":1,"unit":"",)"
       R"("rate":0,"invoiceId":null,"payeeId":"","containerLineId":""})"},
      {"Charge of an expense per container", &Rewritten<Charge>,
       R"({"direction":1,"scope":1,"amount":30.50,"provenance":null})",
       R"({"id":null,"ownerKind":0,"ownerRef":null,"line":0,"chargeCodeId":null,"scope":1,"direction":1,)"
       R"("amount":30.50,"state":0,"provenance":null,"movedFrom":null,"description":"","qty":1,"unit":"",)"
       R"("rate":0,"invoiceId":null,"payeeId":"","containerLineId":""})"},
      {"ChargeLineInput", &Rewritten<ChargeLineInput>, "{}",
       R"({"id":null,"chargeCodeId":null,"description":null,"qty":0,"unit":null,"rate":0,"direction":0,)"
       R"("payeeId":"","scope":0,"containerLineId":"","provenance":null})"},
      {"ChargeCodeSummary", &Rewritten<ChargeCodeSummary>, R"({"id":"C-1","isRetired":true})",
       R"({"id":"C-1","code":null,"name":null,"isRetired":true,"incomeAccount":"","expenseAccount":""})"},
      {"RatedLine with a rate", &Rewritten<RatedLine>, R"({"rate":5,"candidates":[{},{}],"needsPick":true})",
       R"({"key":null,"rate":5,"provenance":null,"refusal":null,"candidates":[)"
       R"({"rateId":null,"tariffId":null,"rank":0,"matchedEnd":null,"basis":0,"amount":0,"origin":null,)"
       R"("destination":null,"from":null,"to":null},)"
       R"({"rateId":null,"tariffId":null,"rank":0,"matchedEnd":null,"basis":0,"amount":0,"origin":null,)"
       R"("destination":null,"from":null,"to":null}],"needsPick":false})"},
      {"RatedLine without a rate", &Rewritten<RatedLine>, R"({"candidates":[null,null]})",
       R"({"key":null,"rate":null,"provenance":null,"refusal":null,"candidates":[null,null],"needsPick":true})"},
      {"RatePrice without a scale", &Rewritten<RatePrice>, R"({"basis":2,"perMile":3.25,"scaleList":[{}]})",
       R"({"basis":2,"flat":null,"scale":null,"perMile":3.25,"minimum":null,"scaleList":[]})"},
      {"RatePrice with a scale", &Rewritten<RatePrice>,
       R"({"basis":1,"scale":[{"equipment":"40HC","amount":1200.00},{"equipment":"20GP","amount":900}]})",
       R"({"basis":1,"flat":null,"scale":[{"equipment":"40HC","amount":1200.00},{"equipment":"20GP","amount":900}],)"
       R"("perMile":null,"minimum":null,"scaleList":[{"equipment":"40HC","amount":1200.00},)"
       R"({"equipment":"20GP","amount":900}]})"},
      {"RateEndpoint of a site", &Rewritten<RateEndpoint>,
       R"({"type":4,"ref":" dock 4 ","complete":false,"key":"x"})",
       R"({"type":4,"ref":" dock 4 ","state":"","complete":true,"key":"Site:DOCK 4"})"},
      {"RateEndpoint of a city", &Rewritten<RateEndpoint>, R"({"type":3,"ref":"Joliet","state":null})",
       R"({"type":3,"ref":"Joliet","state":null,"complete":false,"key":"City::JOLIET"})"},
      {"RateEndpoint with a none reference", &Rewritten<RateEndpoint>, "{}",
       R"({"type":0,"ref":null,"state":"","complete":false,"key":"Port:"})"},
      {"RateReturn", &Rewritten<RateReturn>, R"({"type":3})", R"({"type":3,"ref":""})"},
      {"Rate", &Rewritten<Rate>, R"({"id":"R-1"})", kRateOfIdOnly},
      {"RateSaved with a rate and a refusal", &Rewritten<RateSaved>,
       R"({"rate":{"id":"R-1"},"refusal":"Checked.","stored":false})",
       std::string(R"({"rate":)") + kRateOfIdOnly + R"(,"refusal":"Checked.","stored":true})"},
      {"RateSaved", &Rewritten<RateSaved>, R"({"stored":true})",
       R"({"rate":null,"refusal":null,"stored":false})"},
      {"RateRow", &Rewritten<RateRow>, R"({"partyName":"Acme","party":"x"})",
       R"({"rate":null,"tariff":null,"originLabel":null,"destinationLabel":null,"returnLabel":"","partyName":"Acme",)"
       R"("party":"\u2014"})"},
      {"RateRow of a party without a name", &Rewritten<RateRow>,
       R"({"tariff":{"id":"T","partyOrganizationId":"O-4"}})",
       R"({"rate":null,"tariff":{"id":"T","direction":0,"partyOrganizationId":"O-4","market":"","note":"",)"
       R"("from":null,"to":null,"status":1,"changedAt":null,"isStandard":false},"originLabel":null,)"
       R"("destinationLabel":null,"returnLabel":"","partyName":"","party":"O-4"})"},
      {"Tariff", &Rewritten<Tariff>, R"({"id":"T-1","direction":1,"isStandard":false})",
       R"({"id":"T-1","direction":1,"partyOrganizationId":null,"market":"","note":"","from":null,"to":null,)"
       R"("status":1,"changedAt":null,"isStandard":true})"},
      {"Tariff of an empty party", &Rewritten<Tariff>, R"({"partyOrganizationId":"","status":0})",
       R"({"id":null,"direction":0,"partyOrganizationId":"","market":"","note":"","from":null,"to":null,)"
       R"("status":0,"changedAt":null,"isStandard":true})"},
      {"TariffDraft", &Rewritten<TariffDraft>, R"({"direction":null})",
       R"({"id":null,"direction":null,"partyOrganizationId":null,"market":null,"from":null,"to":null,"note":null})"},
      {"TariffRow of three lines", &Rewritten<TariffRow>, R"({"lines":[{"pair":"a"},null,{}],"rates":9})",
       R"({"tariff":null,"party":null,"lines":[{"rate":null,"pair":"a"},null,{"rate":null,"pair":null}],"rates":3})"},
      {"TariffRow without lines", &Rewritten<TariffRow>, R"({"lines":[]})",
       R"({"tariff":null,"party":null,"lines":[],"rates":0})"},
      {"TariffRow of none", &Rewritten<TariffRow>, R"({"lines":null})",
       R"({"tariff":null,"party":null,"lines":null,"rates":0})"},
      {"LineTerminal", &Rewritten<LineTerminal>,
       R"({"lineOrganizationId":"ORG-1","terminalId":"T-9","id":"x"})",
       R"({"lineOrganizationId":"ORG-1","terminalId":"T-9","services":"","empties":"","freeTime":"",)"
       R"("chassisPool":"","appointmentSystem":"","dualTransactions":null,"id":"ORG-1:T-9"})"},
      {"ShippingLine", &Rewritten<ShippingLine>, R"({"organizationId":"ORG-1","scac":"MAEU"})",
       R"({"organizationId":"ORG-1","scac":"MAEU","deskContactId":"","perDiem":null})"},
      {"ShippingLineDraft", &Rewritten<ShippingLineDraft>,
       R"({"perDiem":{"freeDays":4,"tiers":[{"sizeGroup":"20GP","fromDay":1,"dailyRate":12.50}]}})",
       R"({"organizationId":null,"newOrganizationName":null,"scac":null,"deskContactId":"","isNew":true,)"
       R"("perDiem":{"freeDays":4,"tiers":[{"sizeGroup":"20GP","fromDay":1,"toDay":null,"dailyRate":12.50}]}})"},
      {"ShippingLineSaved", &Rewritten<ShippingLineSaved>, R"({"stored":true})",
       R"({"line":null,"refusal":null,"createdOrganizationId":null,"stored":false})"},
      {"Lane", &Rewritten<Lane>, R"({"code":"L-1","destinationKind":1,"serviceType":"CY"})",
       R"({"code":"L-1","name":null,"portLocode":null,"originTerminalId":null,"destinationKind":1,)"
       R"("destinationRef":null,"miles":null,"serviceType":"SD"})"},
      {"LaneRow", &Rewritten<LaneRow>,
       R"({"lane":{"originTerminalId":"T-1","destinationRef":""},"originName":"x"})",
       R"({"lane":{"code":null,"name":null,"portLocode":null,"originTerminalId":"T-1","destinationKind":0,)"
       R"("destinationRef":"","miles":null,"serviceType":"CY"},"origin":null,"destination":null,"port":null,)"
       R"("activeRates":0,"originName":"terminal gone","destinationName":"terminal gone"})"},
      {"LaneRow without a lane", &Rewritten<LaneRow>, "{}",
       R"({"lane":null,"origin":null,"destination":null,"port":null,"activeRates":0,"originName":null,)"
       R"("destinationName":null})"},
      {"LaneSaved", &Rewritten<LaneSaved>, R"({"refusal":"No.","stored":true})",
       R"({"lane":null,"refusal":"No.","stored":false})"},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every record whose text has
  // changed.
  for (const Case& c : cases) EXPECT_EQ(c.rewrite(c.input), c.written) << c.type;
}

TEST(HaulvaneRatingWire, ReadValuesAreTheStoredOnes) {
  const auto charge = RatingJson().Deserialize<Charge>(R"({"qty":2.500,"state":1,"ownerKind":2})");
  // Decimals compare by value, so 2.500 equals 2.5 here. Trailing zeros are therefore checked only
  // by the text comparisons above.
  EXPECT_EQ(charge.Qty, base::Decimal::Parse("2.5"));
  // Enumerations travel as numbers. Renumbering the enumerators would change the meaning of JSON
  // already written, so 1 is held to Invoiced and 2 to Order.
  EXPECT_EQ(charge.State, ChargeState::Invoiced);
  EXPECT_EQ(charge.OwnerKind, ChargeOwnerKind::Order);
  const auto draft = RatingJson().Deserialize<TariffDraft>(R"({"direction":1})");
  EXPECT_EQ(draft.Direction, TariffDirection::Cost);
  // A draft can have no direction at all: null reads as nullopt and not as the enumerator with
  // value 0.
  EXPECT_EQ(RatingJson().Deserialize<TariffDraft>(R"({"direction":null})").Direction, std::nullopt);
  // A missing isNew gives true, as the table shows, so only an explicit false proves that the
  // member is really read.
  EXPECT_FALSE(RatingJson().Deserialize<ShippingLineDraft>(R"({"isNew":false})").IsNew);
  // Unlike the rates count of TariffRow, this count is taken from the JSON and not worked out from
  // other members.
  EXPECT_EQ(RatingJson().Deserialize<LaneRow>(R"({"activeRates":4})").ActiveRates, 4);
  EXPECT_EQ(RatingJson().Deserialize<Lane>(R"({"miles":212})").Miles, 212);
  const auto saved = RatingJson().Deserialize<ShippingLineSaved>(R"({"line":{"scac":"MAEU"},"refusal":"x"})");
  // Stored() follows from the line being there, and the refusal beside it does not change that. In
  // the table, ShippingLineSaved without a line writes stored as false although its input said
  // true.
  EXPECT_TRUE(saved.Stored());
  // The nested record applies its own defaults: deskContactId was missing inside line, so it is
  // empty text and not null.
  EXPECT_EQ(saved.Line->DeskContactId, "");
}

}  // namespace
}  // namespace modules::haulvane
