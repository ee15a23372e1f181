/*
 * Checks how directory records move between C++ values and JSON, and how their computed members
 * follow the stored ones. A table of input and expected output covers defaults and nulls through
 * Rewritten; the later tests work on the records themselves, calling computed members and
 * comparing whole values. Wire() supplies the one context used for reading and writing where a
 * test needs the record and not just its text. The tests share no changing state, so their order
 * does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "base/EnumText.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "modules/haulvane/contracts/WireRewrite.h"
#include "modules/haulvane/contracts/parties/ContactRecord.h"
#include "modules/haulvane/contracts/parties/ContactRow.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/parties/PartyContact.h"
#include "modules/haulvane/contracts/parties/RecordParty.h"
#include "modules/haulvane/contracts/places/CityPostalCode.h"
#include "modules/haulvane/contracts/places/IsoCountry.h"
#include "modules/haulvane/contracts/places/LocodeEntry.h"
#include "modules/haulvane/contracts/places/LocodeQuery.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/places/PlaceSaved.h"
#include "modules/haulvane/contracts/places/PostalCity.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminalPage.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminalRow.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/contracts/terminals/TerminalRow.h"
#include "modules/haulvane/contracts/terminals/TerminalSaved.h"

// The parties, places, reference directories and terminals as the haulage wire carries them.
namespace modules::haulvane {
namespace {

const base::wire::Context& Wire() {
  return HaulvaneRelayJson::Default();
}

using test::Rewritten;

// An absent member and a null one are different things on this wire. CityPostalCode without a
// method writes "", but a method of null stays null. LocodeQuery keeps them apart for excluding:
// absent gives null, and [] stays []. An unknown member, such as extra on PartyContact, is dropped
// without an error. Nested records are filled in as well, so an address of {} comes back with six
// empty strings.
TEST(HaulvaneDirectoryWire, MissingMembersTakeTheirDefaultsAndAreWrittenInFull) {
  struct Case {
    const char* type;
    std::string (*rewrite)(const std::string&);
    // Pointers are enough here, since the rows are plain literals that last for the whole program;
    // the call below makes a temporary std::string from each.
    const char* input;
    const char* written;
  };
  // Derived members are worked out again and the incoming value is dropped. IsoCountry receives
  // composedLabel "x" and writes its code and name joined by a middle dot. PostalCity receives
  // postalCodes 5 with null codes and writes 0. LocodeEntry turns isPort false into true because
  // functions is 3. PlaceSaved writes stored true when a place is present, even beside a refusal,
  // and false when place is null. TerminalRow writes lineCalls and lines as [] although calls and
  // linesCalling are null.
  const Case cases[] = {
      {"CatalogueTerminal", &Rewritten<CatalogueTerminal>,
       R"({"id":"1","locode":"USLAX","code":"APM","name":"Pier 400","operator":""})",
       R"({"id":"1","locode":"USLAX","code":"APM","name":"Pier 400","operator":"","address":"","latitude":null,)"
       R"("longitude":null})"},
      {"CityPostalCode", &Rewritten<CityPostalCode>,
       R"({"country":"US","postalCode":"90001","state":"CA","city":"Los Angeles"})",
       R"({"country":"US","postalCode":"90001","state":"CA","city":"Los Angeles","cityLsad":null,"placeGeoid":null,)"
       R"("isCdp":null,"method":"","overlapPct":null,"edition":""})"},
      {"CityPostalCode with a null method", &Rewritten<CityPostalCode>, R"({"method":null})",
       R"({"country":null,"postalCode":null,"state":null,"city":null,"cityLsad":null,"placeGeoid":null,)"
       R"("isCdp":null,"method":null,"overlapPct":null,"edition":""})"},
      {"ContactRow", &Rewritten<ContactRow>,
       R"({"contact":{"id":"C1","name":"Ana","email":"a@x","phone":"1","isArchived":false},)"
       R"("at":{"organizationId":"O1","organizationName":"Acme","role":"","isPrimary":true},"nominations":[]})",
       R"({"contact":{"id":"C1","name":"Ana","email":"a@x","phone":"1","isArchived":false},)"
       R"("at":{"organizationId":"O1","organizationName":"Acme","role":"","isPrimary":true},"organization":null,)"
       R"("nominations":[]})"},
      {"ContactRecord", &Rewritten<ContactRecord>, R"({"actsFor":[]})", R"({"contact":null,"actsFor":[]})"},
      {"IsoCountry", &Rewritten<IsoCountry>, R"({"code":"US","name":"United States","composedLabel":"x"})",
       R"({"code":"US","name":"United States","composedLabel":"US \u00B7 United States"})"},
      {"LocodeEntry", &Rewritten<LocodeEntry>, R"({"locode":"USLAX","name":"Los Angeles","country":"US"})",
       R"({"locode":"USLAX","name":"Los Angeles","country":"US","subdivision":null,"latitude":null,"longitude":null,)"
       R"("functions":0,"isPort":false,"composedLabel":"USLAX \u00B7 Los Angeles"})"},
      {"LocodeEntry with functions", &Rewritten<LocodeEntry>,
       R"({"locode":"X","name":"","functions":3,"isPort":false,"composedLabel":"y"})",
       R"({"locode":"X","name":"","country":null,"subdivision":null,"latitude":null,"longitude":null,)"
       R"("functions":3,"isPort":true,"composedLabel":"X \u00B7 "})"},
      {"LocodeQuery", &Rewritten<LocodeQuery>, "{}",
       R"({"text":null,"firstCountry":null,"country":null,"kind":0,"excluding":null})"},
      {"LocodeQuery excluding none", &Rewritten<LocodeQuery>, R"({"excluding":[]})",
       R"({"text":null,"firstCountry":null,"country":null,"kind":0,"excluding":[]})"},
      {"PartyContact", &Rewritten<PartyContact>, R"({"id":"P1","extra":1})",
       R"({"id":"P1","name":null,"title":null,"phone":null,"email":null})"},
      {"OrganizationAddress", &Rewritten<OrganizationAddress>, "{}",
       R"({"line1":"","line2":"","city":"","state":"","postalCode":"","country":""})"},
      {"OrganizationSummary", &Rewritten<OrganizationSummary>,
       R"({"id":"O1","name":"Acme","status":1,"address":{},"roles":[0,1],"isVendor":false})",
       R"({"id":"O1","name":"Acme","status":1,"address":{"line1":"","line2":"","city":"","state":"",)"
       R"("postalCode":"","country":""},"roles":[0,1],"tradingName":null,"taxId":null,"phone":null,"isVendor":true})"},
      {"OrganizationSummary without roles", &Rewritten<OrganizationSummary>, R"({"roles":null})",
       R"({"id":null,"name":null,"status":0,"address":null,"roles":null,"tradingName":null,"taxId":null,)"
       R"("phone":null,"isVendor":false})"},
      {"Place", &Rewritten<Place>, R"({"locode":"USLAX","name":"Los Angeles","composedLabel":"x"})",
       R"({"locode":"USLAX","name":"Los Angeles","kind":0,"authority":"","country":"","timeZone":"",)"
       R"("composedLabel":"USLAX \u00B7 Los Angeles"})"},
      {"PlaceSaved", &Rewritten<PlaceSaved>,
       R"({"place":{"locode":"A","name":"B"},"refusal":"No.","stored":false})",
       R"({"place":{"locode":"A","name":"B","kind":0,"authority":"","country":"","timeZone":"",)"
       R"("composedLabel":"A \u00B7 B"},"refusal":"No.","referenceEntry":null,"stored":true})"},
      {"PlaceSaved refused", &Rewritten<PlaceSaved>, R"({"place":null,"refusal":"No."})",
       R"({"place":null,"refusal":"No.","referenceEntry":null,"stored":false})"},
      {"PostalCity", &Rewritten<PostalCity>, R"({"codes":[]})",
       R"({"country":null,"state":null,"city":null,"placeGeoid":null,"codes":[],"edition":"","postalCodes":0})"},
      {"PostalCity with null codes", &Rewritten<PostalCity>, R"({"codes":null,"postalCodes":5})",
       R"({"country":null,"state":null,"city":null,"placeGeoid":null,"codes":null,"edition":"","postalCodes":0})"},
      {"RecordParty", &Rewritten<RecordParty>, R"({"role":"billTo","organizationId":"O1"})",
       R"({"role":"billTo","organizationId":"O1","contactId":""})"},
      {"Terminal", &Rewritten<Terminal>, R"({"id":"T1","name":"Pier 400","operatorOrganizationId":"O1"})",
       R"({"id":"T1","name":"Pier 400","operatorOrganizationId":"O1","firms":"","kind":0,"portLocode":"",)"
       R"("gate":"","appointmentSystem":"","chassisPool":"","dualTransactions":null,"gateContactId":"",)"
       R"("timeZone":"","catalogueId":"","smdg":"","address":"","latitude":null,"longitude":null,)"
       R"("fromCatalogue":false})"},
      {"TerminalRow", &Rewritten<TerminalRow>,
       R"({"terminal":null,"operator":null,"port":null,"alsoOperates":[]})",
       R"({"terminal":null,"operator":null,"port":null,"alsoOperates":[],"gateContact":null,"linesCalling":null,)"
       R"("calls":null,"lineCalls":[],"lines":[]})"},
      {"TerminalSaved", &Rewritten<TerminalSaved>,
       R"({"terminal":{"id":"T1","name":"N","operatorOrganizationId":""}})",
       R"({"terminal":{"id":"T1","name":"N","operatorOrganizationId":"","firms":"","kind":0,"portLocode":"",)"
       R"("gate":"","appointmentSystem":"","chassisPool":"","dualTransactions":null,"gateContactId":"",)"
       R"("timeZone":"","catalogueId":"","smdg":"","address":"","latitude":null,"longitude":null,)"
       R"("fromCatalogue":false},"refusal":null,"stored":true})"},
  };
  // The left side is a std::string, so the texts are compared by content and not by pointer. A
  // change in member order fails just as a changed value does.
  for (const Case& c : cases) EXPECT_EQ(c.rewrite(c.input), c.written) << c.type;
}

TEST(HaulvaneDirectoryWire, ComputedMembersFollowTheStoredOnes) {
  // "fromCatalogue" is never read: without a catalogue id, or with a null one, it is false.
  EXPECT_FALSE(Wire().Deserialize<Terminal>(R"({"fromCatalogue":true})").FromCatalogue());
  // An explicit null leaves the id in a different state from an absent member, whose default is
  // "", and both must count as having no catalogue.
  EXPECT_FALSE(Wire().Deserialize<Terminal>(R"({"catalogueId":null})").FromCatalogue());
  EXPECT_TRUE(Wire().Deserialize<Terminal>(R"({"catalogueId":"SMDG-7"})").FromCatalogue());
  // Enumerations arrive as numbers, so renumbering TerminalKind would change what the same JSON
  // means.
  EXPECT_EQ(Wire().Deserialize<Terminal>(R"({"kind":3})").Kind, TerminalKind::Cfs);
  // The row's lists stand in for their missing sources and repeat present ones in order.
  const auto row = Wire().Deserialize<TerminalRow>(
      R"({"calls":[{"line":"Maersk","services":"TP1","empties":"","freeTime":"4 days"},null]})");
  // The input list holds a null after its one call. The computed list has to keep that null in
  // place, neither skipping it nor failing on it.
  EXPECT_EQ(row.LineCalls(), row.Calls);
  // Searches for a fragment because the row writes other members too; find gives npos when the
  // text is absent.
  EXPECT_NE(Wire().Serialize(row).find(R"("lineCalls":[{"line":"Maersk","services":"TP1","empties":"",)"
                                       R"("freeTime":"4 days"},null])"),
            std::string::npos);
  // "isVendor" asks for the Vendor role alone.
  using Roles = std::vector<OrganizationRole>;
  // Sets nothing but Roles, so the result can depend on that list alone.
  const auto vendor = [](Roles roles) {
    return OrganizationSummary{.Roles = base::wire::MakeList(std::move(roles))}.IsVendor();
  };
  // Vendor counts wherever it stands in the list; here it comes second, after Customer.
  EXPECT_TRUE(vendor({OrganizationRole::Customer, OrganizationRole::Vendor}));
  EXPECT_FALSE(vendor({OrganizationRole::Customer}));
  // An empty list and, on the next line, a summary built without one must both give false, so
  // IsVendor has to cope with either.
  EXPECT_FALSE(vendor({}));
  EXPECT_FALSE(OrganizationSummary{}.IsVendor());
}

TEST(HaulvaneDirectoryWire, DirectoryLabelsAndFlags) {
  EXPECT_EQ((IsoCountry{.Code = "US", .Name = "United States"}.ComposedLabel()), "US \xC2\xB7 United States");
  EXPECT_EQ((IsoCountry{.Code = "US", .Name = ""}.ComposedLabel()), "US \xC2\xB7 ");
  // A name of nullopt gives the same label as an empty one: the separator stays, with nothing
  // after it.
  EXPECT_EQ((Place{.Locode = "USLAX", .Name = std::nullopt}.ComposedLabel()), "USLAX \xC2\xB7 ");
  // The value is a set of bits. 3 is 1 + 2 and 6 is 2 + 4, so the bit that decides is 1; testing
  // for any non-zero value would let 6 through on the next line.
  EXPECT_TRUE(LocodeEntry{.Functions = static_cast<LocodeFunctions>(3)}.IsPort());
  EXPECT_FALSE(LocodeEntry{.Functions = static_cast<LocodeFunctions>(6)}.IsPort());
  // Set bits are named one by one, joined by a comma and a space, while zero has a name of its
  // own.
  EXPECT_EQ(base::EnumToString(static_cast<LocodeFunctions>(3)), "Port, Rail");
  EXPECT_EQ(base::EnumToString(LocodeFunctions::None), "None");
  // The count is taken from Codes, so it is 0 for an empty list and 2 for the two codes below.
  EXPECT_EQ(PostalCity{.Codes = base::wire::EmptyList<base::wire::NullableText>()}.PostalCodes(), 0);
  EXPECT_EQ(
      PostalCity{.Codes = base::wire::MakeList<base::wire::NullableText>({"90001", "90002"})}.PostalCodes(),
      2);
}

TEST(HaulvaneDirectoryWire, ValuesTravelUnchanged) {
  // 2 to the power 40 is 1099511627776, beyond any 32-bit integer, so a narrowed Total would show.
  // The 1 has to be std::int64_t before the shift, as shifting a 32-bit int by 40 is undefined.
  const std::int64_t beyond = std::int64_t{1} << 40;
  const auto page = Wire().Deserialize<CatalogueTerminalPage>(
      Wire().Serialize(CatalogueTerminalPage{.Entries = nullptr, .Total = beyond}));
  EXPECT_EQ(page.Total, beyond);
  // A null list must come back null and not as an empty one; the two texts below keep the same
  // distinction.
  EXPECT_EQ(page.Entries, nullptr);
  // 5000000000 is above the unsigned 32-bit limit of 4294967295, and it must be written as plain
  // digits, without quotes or an exponent.
  EXPECT_EQ(Rewritten<CatalogueTerminalPage>(R"({"entries":[],"total":5000000000})"),
            R"({"entries":[],"total":5000000000})");
  EXPECT_EQ(Rewritten<CatalogueTerminalPage>(R"({"entries":null,"total":0})"),
            R"({"entries":null,"total":0})");
  // Address is not set and must still be written, as "". InList and AddsPort differ, so swapping
  // the two would show. 33.7 has no exact binary form, so the text below also checks that a double
  // is written in its short form.
  const CatalogueTerminalRow row{.Entry = CatalogueTerminal{.Id = "1",
                                                            .Locode = "USLAX",
                                                            .Code = "APM",
                                                            .Name = "Pier 400",
                                                            .Operator = "APM",
                                                            .Latitude = 33.7,
                                                            .Longitude = -118.25},
                                 .InList = true,
                                 .AddsPort = false};
  EXPECT_EQ(
      Wire().Serialize(row),
      R"({"entry":{"id":"1","locode":"USLAX","code":"APM","name":"Pier 400","operator":"APM","address":"",)"
      R"("latitude":33.7,"longitude":-118.25},"inList":true,"addsPort":false})");
  // Compares whole records, so a member that is written correctly but not read back fails here
  // even when the text above matches.
  EXPECT_EQ(Wire().Deserialize<CatalogueTerminalRow>(Wire().Serialize(row)), row);
  // Three members are set and the rest keep their C++ defaults. Those must agree with what the
  // reader fills in for absent members, or the second comparison below fails; the first shows that
  // a full round trip keeps them.
  const Terminal terminal{.Id = "T1", .Name = "Pier 400", .OperatorOrganizationId = "O1"};
  EXPECT_EQ(Wire().Deserialize<Terminal>(Wire().Serialize(terminal)), terminal);
  EXPECT_EQ(Wire().Deserialize<Terminal>(R"({"id":"T1","name":"Pier 400","operatorOrganizationId":"O1"})"),
            terminal);
  const auto party = Wire().Deserialize<RecordParty>(R"({"role":"customer","organizationId":"O1"})");
  // ContactId is given on neither side, so equality also needs the reader and the C++ initialiser
  // to default it alike.
  EXPECT_EQ(party, (RecordParty{.Role = "customer", .OrganizationId = "O1"}));
  EXPECT_EQ(party.ContactId, "");  // names the organisation alone
  const auto query = Wire().Deserialize<LocodeQuery>("{}");
  // An empty object must read as the same query that default construction gives, so a default
  // changed in one place alone fails here.
  EXPECT_EQ(query, LocodeQuery{});
  EXPECT_EQ(query.Text, std::nullopt);
  // All is the zero value, in line with the "kind":0 that the table above expects for an empty
  // query.
  EXPECT_EQ(query.Kind, LocodeKind::All);
}

}  // namespace
}  // namespace modules::haulvane
