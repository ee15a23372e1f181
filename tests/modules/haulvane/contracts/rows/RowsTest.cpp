/*
 * Checks records that join several areas, both in what they compute and in how they travel as
 * JSON. The label tests look up a rate end in the dictionary for its type, and the operated
 * terminals test covers a list derived from a stored one. The wire tests read JSON into a record
 * and write it back, so that defaults, explicit nulls, ignored input and computed members all show
 * in the output text. Null, zero, empty and absent are kept apart throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "modules/haulvane/contracts/WireRewrite.h"
#include "modules/haulvane/contracts/rates/RateEndpoint.h"
#include "modules/haulvane/contracts/rows/ContainerRow.h"
#include "modules/haulvane/contracts/rows/LineChoice.h"
#include "modules/haulvane/contracts/rows/OperationsStatus.h"
#include "modules/haulvane/contracts/rows/OrganizationRow.h"
#include "modules/haulvane/contracts/rows/QuoteCharges.h"
#include "modules/haulvane/contracts/rows/RateChoices.h"
#include "modules/haulvane/contracts/rows/RateEndpointNames.h"
#include "modules/haulvane/contracts/rows/ShippingLineSave.h"
#include "modules/haulvane/contracts/rows/TerminalCataloguePage.h"
#include "modules/haulvane/contracts/rows/YardSaved.h"

// The rows, choices, reach and save records that combine several areas: the end-point label, the
// computed list of operated terminals, and their wire forms.
namespace modules::haulvane {
namespace {

using base::wire::NullableText;
using test::Rewritten;

// The state defaults to an empty string rather than null, so a test that needs a null state has to
// pass std::nullopt itself.
RateEndpoint End(RateEndpointType type, NullableText ref, NullableText state = std::string()) {
  RateEndpoint end;
  end.Type = type;
  end.Ref = std::move(ref);
  end.State = std::move(state);
  return end;
}

// The type picks the dictionary and the ref is the key. A key that is not found gives back the ref
// itself, while a key held with a null value gives an empty label.
TEST(RateEndpointNames, LabelsEachTypeOfEnd) {
  RateEndpointNames names;
  // The second key is lower case on purpose: looking up "USNYC" must miss it and return the code,
  // not "New York".
  names.Ports = base::wire::MakeMap<NullableText>({{"USSAV", "Savannah"}, {"usnyc", "New York"}});
  names.Terminals = base::wire::MakeMap<NullableText>({{"T1", "Garden City"}, {"T2", std::nullopt}});
  // "Site 9" is a zone key with a different text as its value, so a site wrongly looked up here
  // would show up as the wrong label.
  names.Zones = base::wire::MakeMap<NullableText>({{"Z1", "Inland 1"}, {"Site 9", "Zone named like a site"}});
  struct Case {
    const char* what;
    RateEndpoint end;
    const char* label;
  };
  // Cities use no dictionary; they join ref and state with a comma, and drop the comma when the
  // state is null or empty. A site or an unknown type returns its ref even when some dictionary
  // holds that key. A null ref gives an empty label.
  const Case cases[] = {
      {"port held", End(RateEndpointType::Port, "USSAV"), "Savannah"},
      {"port missing", End(RateEndpointType::Port, "USCHS"), "USCHS"},
      {"port key matched ordinally", End(RateEndpointType::Port, "USNYC"), "USNYC"},
      {"port ref not trimmed", End(RateEndpointType::Port, " USSAV"), " USSAV"},
      {"terminal held", End(RateEndpointType::Terminal, "T1"), "Garden City"},
      {"terminal held as null", End(RateEndpointType::Terminal, "T2"), ""},
      {"terminal not looked up among ports", End(RateEndpointType::Terminal, "USSAV"), "USSAV"},
      {"zone held", End(RateEndpointType::Zone, "Z1"), "Inland 1"},
      {"city with state", End(RateEndpointType::City, "Savannah", "GA"), "Savannah, GA"},
      {"city with empty state", End(RateEndpointType::City, "Savannah", ""), "Savannah"},
      {"city without state", End(RateEndpointType::City, "Savannah", std::nullopt), "Savannah"},
      {"site held by a dictionary", End(RateEndpointType::Site, "Site 9"), "Site 9"},
      {"unknown type", End(static_cast<RateEndpointType>(9), "USSAV"), "USSAV"},
      {"port without ref", End(RateEndpointType::Port, std::nullopt), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(names.Label(c.end), c.label) << c.what;
  // In a default record no dictionary has been set, and the lookup must still fall back to the
  // ref.
  EXPECT_EQ(RateEndpointNames{}.Label(End(RateEndpointType::Zone, "Z1")), "Z1") << "no dictionaries";
}

// Callers can go through the result without a null check: a null Operated yields an empty list,
// and a list that is present is handed on as it is.
TEST(OrganizationRow, OperatedTerminalsIsNeverNone) {
  OrganizationRow row;
  ASSERT_TRUE(row.OperatedTerminals());
  EXPECT_TRUE(row.OperatedTerminals()->empty());
  row.Operated = base::wire::MakeList<std::optional<Terminal>>({});
  EXPECT_EQ(row.OperatedTerminals(), row.Operated);  // that same empty list
  Terminal terminal;
  terminal.Id = "T1";
  row.Operated = base::wire::MakeList<std::optional<Terminal>>({terminal});
  EXPECT_EQ(row.OperatedTerminals(), row.Operated);
}

// A member that was not sent stays null, so a sent 0 can still be told from "not known".
TEST(OperationsStatus, ZeroIsACountNotAnAbsence) {
  const auto status = HaulvaneRelayJson::Default().Deserialize<OperationsStatus>(R"({"withoutDriver":0})");
  EXPECT_EQ(status.OnDuty, std::nullopt);
  ASSERT_TRUE(status.WithoutDriver.has_value());
  EXPECT_EQ(*status.WithoutDriver, 0);
}

TEST(HaulvaneRowsWire, MissingMembersTakeTheirDefaultsAndAreWrittenInFull) {
  struct Case {
    const char* type;
    // Each case points at one instantiation of the same template, which lets record types that
    // share no base sit in a single table.
    std::string (*rewrite)(const std::string&);
    const char* input;
    const char* written;
  };
  // Members left out of the input are still written, with their defaults. These differ by member:
  // in LineChoice a missing name becomes null but a missing code becomes "", while a code sent as
  // null stays null. OperatedTerminals and "stored" show that some input is not kept: the sent
  // terminal "x" vanishes, and the list is computed again from the null "operated". The total
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if read as an
  // integer. Dictionary keys differing only in case remain two entries, in the order sent.
  const Case cases[] = {
      {"ContainerRow", &Rewritten<ContainerRow>, R"({"container":{"num":"MSKU1"},"lfdDays":-2,"orders":[]})",
       R"({"container":{"num":"MSKU1","size":null,"steamshipLineOrganizationId":"","mbl":"",)"
       R"("customerOrganizationId":"","terminalId":"","lastFreeDay":null,"perDiem":0,"chassis":"","genset":"",)"
       R"("status":1,"changedAt":null,"priorStatus":null,"outGatedOn":null,"returnBy":null},"line":null,)"
       R"("customer":null,"terminal":null,"lfdDays":-2,"orders":[]})"},
      {"LineChoice", &Rewritten<LineChoice>, R"({"organizationId":"O1","name":"Maersk"})",
       R"({"organizationId":"O1","name":"Maersk","scac":""})"},
      {"LineChoice with a null code", &Rewritten<LineChoice>, R"({"scac":null})",
       R"({"organizationId":null,"name":null,"scac":null})"},
      {"OrganizationRow", &Rewritten<OrganizationRow>,
       R"({"organization":{"id":"O1"},"classes":["Line"],"people":[],"operatedTerminals":[{"id":"x"}]})",
       R"({"organization":{"id":"O1","name":null,"status":0,"address":null,"roles":null,"tradingName":null,)"
       R"("taxId":null,"phone":null,"isVendor":false},"classes":["Line"],"people":[],"line":null,)"
       R"("lineTerminals":0,"operated":null,"driver":null,"operatedTerminals":[]})"},
      {"OperationsStatus", &Rewritten<OperationsStatus>, R"({"onDuty":3})",
       R"({"yard":null,"onDuty":3,"withoutDriver":null})"},
      {"TerminalCataloguePage", &Rewritten<TerminalCataloguePage>,
       R"({"rows":[{"entry":null,"inList":true}],"total":9007199254740993,"inYourList":1})",
       R"({"rows":[{"entry":null,"inList":true,"addsPort":false}],"total":9007199254740993,"inYourList":1})"},
      {"YardSaved", &Rewritten<YardSaved>, R"({"stored":true})", R"({"yard":null,"refusal":null})"},
      {"RateEndpointNames", &Rewritten<RateEndpointNames>,
       R"({"ports":{"USSAV":null,"Ussav":"Savannah"},"zones":{}})",
       R"({"ports":{"USSAV":null,"Ussav":"Savannah"},"terminals":null,"zones":{}})"},
      {"QuoteCharges", &Rewritten<QuoteCharges>, R"({"own":[null]})", R"({"own":[null],"movedAway":null})"},
      {"RateChoices", &Rewritten<RateChoices>, R"({"zones":[]})",
       R"({"tariffs":null,"charges":null,"ports":null,"terminals":null,"zones":[]})"},
      {"ShippingLineSave", &Rewritten<ShippingLineSave>, R"({"terminalIds":["T1",null]})",
       R"({"draft":null,"terminalIds":["T1",null]})"},
  };
  // The comparison is on exact text, so member order and spacing count as much as values do.
  for (const Case& c : cases) EXPECT_EQ(c.rewrite(c.input), c.written) << c.type;
}

TEST(HaulvaneRowsWire, ReadsWhatTheInstallSends) {
  const base::wire::Context& json = HaulvaneRelayJson::Default();
  // 4294967296 is 2^32, one more than an unsigned 32-bit count can hold. The round trip then
  // compares whole records, and the largest 64-bit value marks the upper end.
  const auto page = json.Deserialize<TerminalCataloguePage>(R"({"total":4294967296})");
  EXPECT_EQ(page.Total, 4294967296);
  EXPECT_EQ(json.Deserialize<TerminalCataloguePage>(json.Serialize(page)), page);
  const auto max = json.Deserialize<TerminalCataloguePage>(R"({"total":9223372036854775807})");
  EXPECT_EQ(max.Total, std::numeric_limits<std::int64_t>::max());

  // An empty object is a valid answer that leaves both yard and refusal null. A refusal arrives as
  // text to be read as sent.
  const auto saved = json.Deserialize<YardSaved>(R"({})");
  EXPECT_EQ(saved.Yard, std::nullopt);
  EXPECT_EQ(saved.Refusal, std::nullopt);
  const auto refused = json.Deserialize<YardSaved>(R"({"refusal":"That yard name is taken."})");
  EXPECT_EQ(refused.Refusal, "That yard name is taken.");

  // Keys travel exactly as sent: a capitalised key is not folded into camelCase.
  const auto names = json.Deserialize<RateEndpointNames>(R"({"terminals":{"GardenCity":"Garden City"}})");
  // The assertion ends the test if the dictionary is null, because the next line dereferences it.
  ASSERT_TRUE(names.Terminals);
  EXPECT_EQ(names.Terminals->front().first, "GardenCity");
  EXPECT_EQ(names.Label(End(RateEndpointType::Terminal, "GardenCity")), "Garden City");
}

}  // namespace
}  // namespace modules::haulvane
