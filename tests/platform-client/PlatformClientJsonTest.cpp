/*
 * Checks the JSON that the platform client's records write and read, through the serializer
 * context that PlatformClientJson::Default() returns. Small templates wrap that context: Read
 * turns text into a record, Write turns a record into text, and Again chains the two, so a table
 * row needs little more than a type and a literal. The tests go from the exact text written,
 * through missing, oddly cased and wrongly typed input, to text forms, comparison and the set of
 * declared types. They can run in any order, since each builds its own records and only the
 * context is shared.
 */
#include "platform-client/PlatformClientJson.h"

#include <gtest/gtest.h>

#include <functional>

#include "application/relay/RelayJsonTypes.h"
#include "base/JsonException.h"
#include "platform-client/AppRecords.h"
#include "platform-client/IdentityRecords.h"
#include "platform-client/MakerClient.h"
#include "platform-client/PlatformClientJsonExtensions.h"
#include "platform-client/ReleaseRecords.h"

namespace platform_client {
namespace {

using base::DateTime;
using base::DateTimeKind;
using base::wire::MakeList;
using base::wire::MakeMap;

// Passes on the reference that Default() hands out, so no test copies the context or its
// declarations.
const base::wire::Context& Json() {
  return PlatformClientJson::Default();
}

// The caller has to name T, since it appears only in the result. A refused document leaves as an
// exception, so the tests for bad input wrap this call in a try block.
template <class T>
T Read(std::string_view json) {
  return Json().Deserialize<T>(json);
}

// T is deduced from the argument, so a braced value needs its type spelled out, as in
// Write(NameBody{}).
template <class T>
std::string Write(const T& value) {
  return Json().Serialize(value);
}

// Reads as T and writes back.
template <class T>
std::string Again(std::string_view json) {
  // Members the input left out show up in the result with their defaults, which makes them visible
  // to a plain string comparison.
  return Write(Read<T>(json));
}

// The items are optional so that a list can hold a null entry. Texts({}) is a list without items
// and is written as [], while a TextList of nullptr is written as null. Each call builds a new
// list, which matters where records compare their lists by identity.
TextList Texts(std::vector<std::optional<std::string>> items) {
  return MakeList(std::move(items));
}

// Whole strings are compared, so a renamed, reordered or dropped member fails, and so does added
// white space.
TEST(PlatformClientJson, WritesEveryMemberInOrderUnderItsCamelCaseName) {
  // The Utc kind puts the Z at the end of the written date. A date of no stated zone is written
  // without it, as the workspace row of the next test shows.
  const DateTime may1(2024, 5, 1, 8, 30, 0, DateTimeKind::Utc);
  struct Case {
    std::string label;
    std::string actual;
    std::string expected;
  };
  const Case cases[] = {
      {"me without user id and organisation", Write(MeView{"t", std::nullopt, "n", std::nullopt}),
       R"({"tenantId":"t","userId":null,"userName":"n","organisation":null})"},
      {"enforcement", Write(EnforcementBody{true}), R"({"enforcement":true})"},
      {"create team", Write(CreateTeamBody{"n", "g", "b"}),
       R"({"name":"n","entraGroupId":"g","businessUnitId":"b"})"},
      {"team", Write(TeamView{"i", "n", "b", "g"}),
       R"({"id":"i","name":"n","businessUnitId":"b","entraGroupId":"g"})"},
      {"empty groups", Write(InstallRoleBody{"o", "t", Texts({}), false}),
       R"({"oid":"o","tid":"t","groups":[],"overage":false})"},
      {"missing groups", Write(InstallRoleBody{"o", "t", nullptr, true}),
       R"({"oid":"o","tid":"t","groups":null,"overage":true})"},
      {"role with a kind only", Write(AssignmentView{"a", "t", std::nullopt, RoleRefView{"app"}}),
       R"({"id":"a","teamId":"t","environmentId":null,"role":{"kind":"app","name":null,"appId":null,"roleId":null}})"},
      {"empty body", Write(EmptyBody{}), "{}"},
      {"name body", Write(NameBody{}), R"({"name":null})"},
      {"app row", Write(AppRow{"i", "n", "e", std::nullopt}),
       R"({"id":"i","name":"n","environmentId":"e","currentPublishedVersionId":null})"},
      {"created app", Write(CreatedAppView{"i", "e", "n"}), R"({"id":"i","environmentId":"e","name":"n"})"},
      {"app", Write(AppView{"i", "n", "e", "v"}),
       R"({"id":"i","name":"n","environmentId":"e","currentPublishedVersionId":"v"})"},
      {"put file without base", Write(PutFileBody{"c", std::nullopt}), R"({"content":"c","baseRev":null})"},
      {"put file on 7", Write(PutFileBody{"c", 7}), R"({"content":"c","baseRev":7})"},
      {"files keep their keys",
       Write(FilesBody{MakeMap<std::optional<std::string>>({{"Key", "v"}, {"a.B", {}}})}),
       R"({"files":{"Key":"v","a.B":null}})"},
      {"version", Write(VersionSummary{"main", 3, may1, std::nullopt}),
       R"({"id":"main","number":3,"createdAt":"2024-05-01T08:30:00Z","createdBy":null})"},
      {"half a second",
       Write(ChannelReleaseView{1, std::nullopt, DateTime(may1.Ticks() + 5'000'000, DateTimeKind::Utc)}),
       R"({"version":1,"notes":null,"shippedAt":"2024-05-01T08:30:00.5Z"})"},
      {"no latest, no installs",
       Write(ProductUpdateStatus{"p", true, std::nullopt, MakeList<std::optional<InstalledVersionView>>({}),
                                 false}),
       R"({"productId":"p","channelReachable":true,"latest":null,"installed":[],"updateAvailable":false})"},
      {"missing installs", Write(ProductUpdateStatus{"p", false, std::nullopt, nullptr, false}),
       R"({"productId":"p","channelReachable":false,"latest":null,"installed":null,"updateAvailable":false})"},
      {"update without version", Write(ApplyUpdateBody{}), R"({"version":null,"dryRun":false})"},
      {"release with a null entry",
       Write(ReleaseView{
           "r", 2, std::nullopt,
           MakeList<std::optional<ReleaseEntryView>>({ReleaseEntryView{"a", "A", "v", 1}, std::nullopt}),
           may1, "me"}),
       R"({"id":"r","number":2,"name":null,"entries":[{"appId":"a","appName":"A","versionId":"v","versionNumber":1},null],)"
       R"("createdAt":"2024-05-01T08:30:00Z","createdBy":"me"})"},
      {"release promotion", Write(ReleasePromoteResult{true, 4, "prod", nullptr}),
       R"({"dryRun":true,"release":4,"toEnvironment":"prod","apps":null})"},
      {"a list of text with a null", Write(MintKeyBody{"c", Texts({"p1", std::nullopt}), std::nullopt}),
       R"({"customer":"c","productIds":["p1",null],"notifyWebhookUrl":null})"},
      {"escaping", Write(NameBody{"<\xC3\xA9&>"}), R"({"name":"\u003C\u00E9\u0026\u003E"})"},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports every differing row by its
  // label.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.label;
}

TEST(PlatformClientJson, MissingMembersReadAsEmptyAndAreWrittenBackAsNull) {
  // Again runs while this array is built, so a read that throws ends the test before any row is
  // compared. Plain members fall back to false, 0 or the first day of year 1, and renames becomes
  // [] whether it is missing or null. 4294967296 is 2^32 and needs a 64-bit member.
  // 9007199254740993 is 2^53 + 1, which a double cannot hold: a detour through one would end in
  // 992.
  const std::pair<std::string, std::string> cases[] = {
      {Again<EnvironmentSummary>(R"({"id":"e","name":"Dev","createdAt":"2024-05-01T08:30:00Z"})"),
       R"({"id":"e","name":"Dev","createdAt":"2024-05-01T08:30:00Z","dataTier":null,"type":null,"url":null,)"
       R"("urlIsDefault":false,"urlReason":null})"},
      {Again<ChannelKeyRow>("{}"),
       R"({"id":null,"customer":null,"products":null,"revoked":false,"createdAt":"0001-01-01T00:00:00",)"
       R"("createdBy":null,"notifyWebhook":false})"},
      {Again<SchemaEntityDiffView>(R"({"entity":"e"})"),
       R"({"entity":"e","isNew":false,"attributesAdded":null,"attributesRemoved":null,"suspectedRenames":null,)"
       R"("ownershipNewlyEnabled":false,"renames":[]})"},
      {Again<SchemaEntityDiffView>(R"({"renames":null})"),
       R"({"entity":null,"isNew":false,"attributesAdded":null,"attributesRemoved":null,"suspectedRenames":null,)"
       R"("ownershipNewlyEnabled":false,"renames":[]})"},
      {Again<WorkspaceView>(R"({"slug":"s","name":"n","createdAt":"2024-05-01"})"),
       R"({"slug":"s","name":"n","createdAt":"2024-05-01T00:00:00","solutionId":null,"apps":null})"},
      {Again<PlatformEnvironmentDirectory::Row>("{}"), R"({"id":null,"name":null,"type":null})"},
      {Again<PromoteResultView>(R"({"plan":null,"version":2})"),
       R"({"dryRun":false,"version":2,"toEnvironment":null,"plan":null})"},
      {Again<SecurityConfigView>(R"({"configVersion":4294967296})"),
       R"({"enforcement":false,"bootstrapAdminOid":null,"configVersion":4294967296})"},
      {Again<SecurityConfigView>(R"({"configVersion":"4294967296"})"),
       R"({"enforcement":false,"bootstrapAdminOid":null,"configVersion":4294967296})"},
      {Again<EnvironmentRevokeView>(R"({"revoked":9007199254740993})"),
       R"({"teamId":null,"environmentId":null,"revoked":9007199254740993})"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(PlatformClientJson, ReadsNamesWithoutRegardToCaseAndNumbersFromStrings) {
  // The unknown member "extra" has nested content that must be skipped as a whole for the read to
  // succeed. The organisation has no reason in the text, so that member stays empty.
  const MeView me = Read<MeView>(
      R"({"TENANTID":"t","userid":"u","UserName":"n","ORGANISATION":{"ID":"o","name":"O"},"extra":{"x":[1,{}]}})");
  EXPECT_EQ(me, (MeView{"t", "u", "n", OrganisationView{"o", "O", std::nullopt}}));
  EXPECT_EQ(Read<MeView>("{}"), MeView{});
  EXPECT_FALSE(Read<MeView>(R"({"organisation":null})").Organisation);

  EXPECT_EQ(Read<PublishedVersionView>(R"({"number":"7"})").Number, 7);
  // A plain number that is missing reads as 0, while the optional Version below stays empty, so
  // only the optional one can tell "not given" from a given 0.
  EXPECT_EQ(Read<PublishedVersionView>("{}").Number, 0);
  EXPECT_TRUE(Read<EnforcementBody>(R"({"ENFORCEMENT":true})").Enforcement);
  EXPECT_EQ(Read<ApplyUpdateBody>(R"({"version":"4","dryRun":true})"), (ApplyUpdateBody{4, true}));
  EXPECT_EQ(Read<ApplyUpdateBody>("{}").Version, std::nullopt);
  EXPECT_TRUE(Read<ChannelKeyRow>(R"({"notifyWebhook":true})").NotifyWebhook);

  // A permission read from an organisation's members: nothing matches.
  const GraphStatusView graph = Read<GraphStatusView>(R"({"organisation":{"id":"o","name":"O"}})");
  EXPECT_EQ(graph.Organisation, GraphPermissionView{});

  const MintKeyBody mint = Read<MintKeyBody>(R"({"productIds":["a","b"]})");
  // ASSERT rather than EXPECT, because the next line dereferences the list.
  ASSERT_TRUE(mint.ProductIds);
  EXPECT_EQ(*mint.ProductIds, (std::vector<std::optional<std::string>>{"a", "b"}));

  EXPECT_EQ(Read<EmptyBody>(R"({"a":1,"b":[null]})"), EmptyBody{});
  // A document that is just null gives no record at all, unlike an object without known members,
  // which gives a default one.
  EXPECT_EQ(PlatformClientJsonExtensions::ReadFromJson<EmptyBody>("null"), std::nullopt);

  // An offset in the text gives a Local date, whose clock time depends on the zone of the machine.
  // The test therefore compares after converting to UTC: 10:30 at +02:00 is 08:30, wherever it
  // runs.
  const auto local = Read<PlatformSolutionView>(R"({"createdAt":"2024-05-01T10:30:00+02:00"})").CreatedAt;
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.ToUniversalTime(), DateTime(2024, 5, 1, 8, 30, 0, DateTimeKind::Utc));
}

TEST(PlatformClientJson, RefusesValuesOfTheWrongKindAsAWhole) {
  // The reads are stored as functions so that each throws inside the try block below, not while
  // the table is built. Numbers may come as strings, but booleans may not, hence the refusal of
  // "true" in quotes. 2147483648 is one more than the largest Int32. Array positions in a path
  // count from 0, so the first entry is entries[0].
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { Read<EnvironmentSummary>(R"({"urlIsDefault":null})"); }, "Boolean. Path: $.urlIsDefault."},
      {[] { Read<PublishedVersionView>(R"({"number":null})"); }, "Int32. Path: $.number."},
      {[] { Read<ApplyUpdateBody>(R"({"dryRun":"true"})"); }, "Boolean. Path: $.dryRun."},
      {[] { Read<ChangesetRow>(R"({"files":null})"); }, "Int32. Path: $.files."},
      {[] { Read<ExportChangesetBody>(R"({"files":3})"); }, "Map<String, String>. Path: $.files."},
      {[] { Read<ShipResultView>(R"({"files":{}})"); }, "Int32. Path: $.files."},
      {[] { Read<PromoteResultView>(R"({"plan":[]})"); }, "SchemaPlanView. Path: $.plan."},
      {[] { Read<VersionSummary>(R"({"createdAt":"May 1st"})"); }, "DateTime. Path: $.createdAt."},
      {[] { Read<VersionSummary>(R"({"number":"seven"})"); }, "Int32. Path: $.number."},
      {[] { Read<VersionSummary>(R"({"number":2147483648})"); }, "Int32. Path: $.number."},
      {[] { Read<MeView>(R"({"tenantId":5})"); }, "String. Path: $.tenantId."},
      {[] { Read<ReleaseView>(R"({"entries":[{"versionNumber":1.5}]})"); },
       "Int32. Path: $.entries[0].versionNumber."},
      {[] { Read<MeView>(R"({"tenantId":"t",})"); }, "LineNumber"},
      {[] { Read<MeView>("[]"); }, "MeView. Path: $."},
  };
  for (const auto& [read, message] : cases) {
    try {
      read();
      // Reached only when the read did not throw, which is the failure here.
      ADD_FAILURE() << message << ": read";
    } catch (const base::JsonException& e) {
      // The table holds just the part of the message that names the expected type and the path, so
      // the wording around it may change freely.
      EXPECT_NE(e.Message().find(message), std::string::npos) << e.Message();
    }
  }
}

TEST(PlatformClientJson, TextFormsShowMembersButNeverSecrets) {
  EXPECT_EQ(
      (MeView{"t", "u", "n", OrganisationView{"i", "m", "r"}}).ToString(),
      "MeView { TenantId = t, UserId = u, UserName = n, Organisation = OrganisationView { Id = i, Name = m, "
      "Reason = r } }");
  // An empty member prints as nothing between its equals sign and what follows, which leaves two
  // spaces before the closing brace.
  EXPECT_EQ(MeView{}.ToString(), "MeView { TenantId = , UserId = , UserName = , Organisation =  }");
  EXPECT_EQ(PlatformEnvironmentDirectory::Row{}.ToString(), "Row { Id = , Name = , Type =  }");
  EXPECT_EQ((MakerClient::HealthView{"ok", "p"}).ToString(), "HealthView { Status = ok, Platform = p }");
  // The text form writes the date month first and without a zone, unlike the JSON form of the same
  // value.
  EXPECT_EQ(
      (VersionSummary{"v", 3, DateTime(2024, 5, 1, 8, 30, 0, DateTimeKind::Utc), std::nullopt}).ToString(),
      "VersionSummary { Id = v, Number = 3, CreatedAt = 05/01/2024 08:30:00, CreatedBy =  }");
  // A list shows its type name instead of its items, and a boolean is capitalised.
  EXPECT_EQ((InstallRoleBody{"o", "t", Texts({"g"}), true}).ToString(),
            "InstallRoleBody { Oid = o, Tid = t, Groups = List<String>, Overage = True }");
  EXPECT_EQ(EmptyBody{}.ToString(), "EmptyBody { }");

  const SetConnectorBody connector{"https://c", "X-Key", "s3cr3t"};
  EXPECT_EQ(connector.ToString(), "SetConnectorBody { BaseUrl = https://c, AuthHeaderName = X-Key }");
  // The JSON has to carry the secret, since the receiver needs it; only the text form leaves it
  // out.
  EXPECT_NE(Write(connector).find(R"("secret":"s3cr3t")"), std::string::npos);
  const MintedChannelKey key{"k1", "s3cr3t"};
  EXPECT_EQ(key.ToString(), "MintedChannelKey { Id = k1 }");
  EXPECT_EQ(Write(key), R"({"id":"k1","key":"s3cr3t"})");

  // Nor does a failed read quote them, whatever stops it.
  const std::function<void()> failing[] = {
      [] { Read<SetConnectorBody>(R"({"baseUrl":"b","secret":"s3cr3t","authHeaderName":7})"); },
      [] {
        // The control character stands in an ordinary literal joined to the raw one, because
        // inside a raw literal \x01 would be four plain characters.
        Read<SetConnectorBody>(R"({"secret":"s3cr3t"})"
                               "\x01");
      },
      [] { Read<SetConnectorBody>(R"({"secret":"s3cr3t)"); },
      [] { Read<MintedChannelKey>(R"({"key":"s3cr3t","id":{}})"); },
      [] { Read<MintedChannelKey>(R"({"key":"s3cr3t" "id":"k"})"); },
  };
  // In each document the secret stands before the point where reading stops, or is the unfinished
  // string itself, so a message quoting the nearby input would show it.
  for (const auto& read : failing) {
    try {
      read();
      ADD_FAILURE() << "read";
    } catch (const base::JsonException& e) {
      EXPECT_EQ(e.Message().find("s3cr3t"), std::string::npos) << e.Message();
    }
  }
}

TEST(PlatformClientJson, RecordsCompareByValueButListsByIdentity) {
  // Held in a variable so that two records can share the very same list.
  const TextList apps = Texts({"a"});
  const DateTime at(2024, 5, 1, 8, 30, 0, DateTimeKind::Utc);
  EXPECT_EQ((WorkspaceView{"s", "n", at, std::nullopt, apps}),
            (WorkspaceView{"s", "n", at, std::nullopt, apps}));
  // The second list has equal content but is another object, and that alone makes the records
  // differ.
  EXPECT_NE((WorkspaceView{"s", "n", at, std::nullopt, apps}),
            (WorkspaceView{"s", "n", at, std::nullopt, Texts({"a"})}));
  // Distinct but equal organisations; the same instant marked local.
  EXPECT_EQ((MeView{"t", "u", "n", OrganisationView{"i"}}), (MeView{"t", "u", "n", OrganisationView{"i"}}));
  // WithKind changes the mark and keeps the clock time, so this shows that the kind takes no part
  // in the comparison.
  EXPECT_EQ((PlatformSolutionView{"i", "n", at, at, std::nullopt}),
            (PlatformSolutionView{"i", "n", at.WithKind(DateTimeKind::Local), at, std::nullopt}));
  // Each holds its own empty list of renames.
  EXPECT_NE(SchemaEntityDiffView{}, SchemaEntityDiffView{});
  // The default is a list that exists and has no items, which is why this member is written as []
  // where other missing lists are written as null.
  EXPECT_TRUE(SchemaEntityDiffView{}.Renames && SchemaEntityDiffView{}.Renames->empty());
}

TEST(PlatformClientJson, AnswersForItsDeclaredTypesOnly) {
  EXPECT_EQ(Json().Name(), "PlatformClientJson");
  EXPECT_EQ(PlatformClientJson::Info<MeView>().TypeName, "MeView");
  EXPECT_EQ(PlatformClientJson::Info<RecordList<EnvironmentSummary>>().TypeName, "List<EnvironmentSummary>");
  // A nested type goes by its own short name, without the class around it.
  EXPECT_EQ(PlatformClientJson::Info<PlatformEnvironmentDirectory::Row>().TypeName, "Row");
  EXPECT_NE(Json().Find<std::optional<std::int32_t>>(), nullptr);
  EXPECT_NE(Json().Find<TextMap>(), nullptr);
  // Lookup is by exact type: the RecordList of this record is declared, the bare vector is not.
  // Find answers with a null pointer, while Info throws for an undeclared type.
  EXPECT_EQ(Json().Find<std::vector<EnvironmentSummary>>(), nullptr);
  EXPECT_EQ(Json().Find<double>(), nullptr);
  // A try block instead of EXPECT_THROW, because the text of the message is checked too.
  try {
    PlatformClientJson::Info<double>();
    ADD_FAILURE() << "found";
  } catch (const base::NotSupportedException& e) {
    EXPECT_EQ(e.Message(), "double is not declared in PlatformClientJson; add a [JsonSerializable] for it.");
  }
  // The relay clients of every module look types up the same way.
  EXPECT_EQ(application::RelayJsonTypes::Require<MeView>(Json()).TypeName, "MeView");
  // The relay's lookup reports an undeclared type with its own exception type, not the one Info
  // throws.
  EXPECT_THROW(application::RelayJsonTypes::Require<double>(Json()), base::InvalidOperationException);
  // 74 records, 24 lists of records, the text list and map, 7 plain values.
  EXPECT_EQ(Json().Declared().size(), 74u + 24u + 2u + 7u);
}

}  // namespace
}  // namespace platform_client
