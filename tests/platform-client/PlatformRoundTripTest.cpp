/*
 * Fills a sample of each type the JSON context declares and checks three things: reading the text
 * back gives an equal value, an independent reader accepts the text, and the member names in use
 * match a fixed list. Loops over Declared() find the types and handle them through their Kind,
 * whose Make, Sample, Equivalent and Free work on void pointers. WrittenSamples produces the texts
 * for the last two tests, while the first keeps the original objects because it compares them. A
 * newly declared type is covered without a change here, unless it brings a new member name, which
 * the list must then gain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "platform-client/PlatformClientJson.h"
#include "support/RunProgram.h"

namespace platform_client {
namespace {

using Value = std::unique_ptr<void, void (*)(void*)>;

// Every declared type filled in every member (lists of two, text with characters the writer escapes,
// 64-bit numbers beyond 32 bits, fractions of a second), each written once.
std::vector<std::pair<std::string, std::string>> WrittenSamples() {
  const base::wire::Context& json = PlatformClientJson::Default();
  std::vector<std::pair<std::string, std::string>> documents;
  // The documents come out in the order of Declared(), one for each declaration, with the declared
  // name beside the text.
  for (const auto& declared : json.Declared()) {
    const base::wire::Kind& kind = *declared.Type;
    // A void pointer does not know its type, so the object must be released by the Free of the
    // same kind that made it. Holding the two together also releases it when writing throws.
    Value original(kind.Make(), kind.Free);
    // Starts again at 0 for each type, so no count carries over from the type before and a sample
    // does not depend on the order of the declarations.
    int seed = 0;
    kind.Sample(original.get(), seed);
    // The kind goes along with the pointer, since it is the only thing that tells the serializer
    // how to walk the object.
    documents.emplace_back(declared.Name, json.Serialize(kind, original.get()));
  }
  return documents;
}

TEST(PlatformRoundTrip, EveryDeclaredTypeSurvivesWritingAndReadingFullyPopulated) {
  const base::wire::Context& json = PlatformClientJson::Default();
  for (const auto& declared : json.Declared()) {
    const base::wire::Kind& kind = *declared.Type;
    Value original(kind.Make(), kind.Free);
    // A second, separate object of the same kind. It is never sampled, so whatever it holds beyond
    // its defaults came from the text.
    Value back(kind.Make(), kind.Free);
    int seed = 0;
    kind.Sample(original.get(), seed);

    const std::string text = json.Serialize(kind, original.get());
    // A member left empty would be null on both sides and pass the comparison without proving
    // anything. The search covers the whole text, so a sample value containing these four letters
    // would fail as well.
    EXPECT_EQ(text.find("null"), std::string::npos) << declared.Name << " left a member empty: " << text;
    // Reading takes two steps here, first text to a JSON value and then that value into the
    // object, because the type is known only at run time.
    json.ReadInto(json.Parse(text), kind, back.get());
    // Records compare their lists by identity, and the lists just read are new objects, so ==
    // would fail for a correct read. Equivalent is used in its place.
    EXPECT_TRUE(kind.Equivalent(original.get(), back.get())) << declared.Name << ": " << text;
    // Writing the copy again must give the same text to the last character, which also reveals a
    // difference that Equivalent might let pass.
    EXPECT_EQ(json.Serialize(kind, back.get()), text) << declared.Name;
  }
}

// Python's json module is a reader written by other people: it must take every document as strict
// UTF-8 JSON. It also counts the documents, so an empty folder cannot pass.
TEST(PlatformRoundTrip, AnIndependentJsonReaderAcceptsEveryWrittenDocument) {
  if (!test_support::HasPython())
    GTEST_SKIP() << "python3 is not installed; the independent check is skipped.";
  // The checker takes bare texts, so the type names are dropped here.
  std::vector<std::string> documents;
  for (const auto& [name, text] : WrittenSamples()) documents.push_back(text);
  // A result of 0 stands for acceptance of the whole batch; any other value fails the test.
  EXPECT_EQ(test_support::PythonJsonCheck(documents, "platform-round-trip"), 0)
      << "Python refused a written document";
}

// Collects every member name of every object in `value`; the keys of maps are the sample's own
// ("Key.1") and carry a dot, which no member name does.
void CollectNames(const base::JsonValue& value, std::set<std::string>& names) {
  // An array has no names of its own, but the records in it do, so its items are visited one by
  // one.
  if (value.Kind() == base::JsonValueKind::Array)
    for (const auto& item : value.Items()) CollectNames(item, names);
  // Text, numbers, booleans and null end the recursion here, as does an array once its items are
  // done.
  if (value.Kind() != base::JsonValueKind::Object) return;
  for (const auto& member : value.Members()) {
    // Only the name is skipped for a map key; the value beneath is still visited. For
    // {"files":{"Key.1":"v"}} the set gains "files" and nothing else.
    if (member.Name.find('.') == std::string::npos) names.insert(member.Name);
    CollectNames(member.Value, names);
  }
}

// The platform's own list of the member names its records use, as it publishes them: every declared
// record together must use exactly these, no more and no fewer.
TEST(PlatformRoundTrip, TheRecordsUseExactlyThePlatformsMemberNames) {
  // The set sorts the names itself, so the order of the lines has no effect. A name used by many
  // records, such as "id", is listed once.
  const std::set<std::string> expected = {"app",
                                          "appId",
                                          "appName",
                                          "apps",
                                          "attributes",
                                          "attributesAdded",
                                          "attributesRemoved",
                                          "authHeaderName",
                                          "baseRev",
                                          "baseUrl",
                                          "body",
                                          "bootstrapAdminOid",
                                          "businessUnitId",
                                          "changesetIds",
                                          "channelReachable",
                                          "code",
                                          "collection",
                                          "collectionsToCreate",
                                          "configured",
                                          "configVersion",
                                          "connectors",
                                          "consentUrl",
                                          "content",
                                          "createdAt",
                                          "createdBy",
                                          "currentPublishedVersionId",
                                          "customer",
                                          "database",
                                          "dataTier",
                                          "defaultUrl",
                                          "detail",
                                          "dryRun",
                                          "enabled",
                                          "enforcement",
                                          "entities",
                                          "entitiesRemoved",
                                          "entity",
                                          "entraGroupId",
                                          "entries",
                                          "environment",
                                          "environmentId",
                                          "error",
                                          "fields",
                                          "fileCount",
                                          "files",
                                          "forms",
                                          "granted",
                                          "groups",
                                          "id",
                                          "indexesToEnsure",
                                          "installed",
                                          "isNew",
                                          "key",
                                          "keyId",
                                          "kind",
                                          "lastEnvironmentId",
                                          "latest",
                                          "latestVersion",
                                          "lists",
                                          "message",
                                          "name",
                                          "notes",
                                          "notifyWebhook",
                                          "notifyWebhookUrl",
                                          "number",
                                          "oid",
                                          "ok",
                                          "organisation",
                                          "overage",
                                          "ownership",
                                          "ownershipNewlyEnabled",
                                          "parentId",
                                          "path",
                                          "permission",
                                          "plan",
                                          "platform",
                                          "product",
                                          "productId",
                                          "productIds",
                                          "products",
                                          "reason",
                                          "recentSolutions",
                                          "registered",
                                          "release",
                                          "removed",
                                          "renames",
                                          "reportedAt",
                                          "rev",
                                          "revoked",
                                          "role",
                                          "roleId",
                                          "roles",
                                          "rolledUp",
                                          "secret",
                                          "shippedAt",
                                          "shippedBy",
                                          "slug",
                                          "solutionId",
                                          "stagingEnvironment",
                                          "status",
                                          "suspectedRenames",
                                          "suspended",
                                          "teamId",
                                          "tenantId",
                                          "tid",
                                          "toEnvironment",
                                          "toEnvironmentId",
                                          "type",
                                          "unique",
                                          "updateAvailable",
                                          "updatedAt",
                                          "updatedBy",
                                          "url",
                                          "urlIsDefault",
                                          "urlReason",
                                          "userId",
                                          "userName",
                                          "version",
                                          "versionId",
                                          "versionNumber",
                                          "versions",
                                          "warnings"};
  // A set drops duplicates silently, so the count catches a name entered twice as well as a line
  // lost. Adding or removing a name means changing this number too, and ASSERT stops the test
  // before it compares against a damaged list.
  ASSERT_EQ(expected.size(), 122u);

  std::set<std::string> names;
  // The names are taken from the written text, not from the declarations, so they are the ones a
  // receiver sees. This relies on the samples being full: an empty list or a missing nested record
  // would hide the names inside it.
  for (const auto& [type, document] : WrittenSamples())
    CollectNames(PlatformClientJson::Default().Parse(document), names);
  std::vector<std::string> extra, missing;
  // set_difference needs both ranges sorted in the same order, which two sets of strings give.
  // Names written but not listed go to extra.
  std::set_difference(names.begin(), names.end(), expected.begin(), expected.end(),
                      std::back_inserter(extra));
  // The same call with the ranges swapped gives the names listed but never written. If a record
  // wrote "title" in place of "name" and no other record used "name", the first list would hold
  // "title" and this one "name".
  std::set_difference(expected.begin(), expected.end(), names.begin(), names.end(),
                      std::back_inserter(missing));
  // Both lists are printed in full, so a renamed member shows its new and its old spelling in one
  // run.
  EXPECT_TRUE(extra.empty()) << "not the platform's: " << testing::PrintToString(extra);
  EXPECT_TRUE(missing.empty()) << "never written: " << testing::PrintToString(missing);
}

}  // namespace
}  // namespace platform_client
