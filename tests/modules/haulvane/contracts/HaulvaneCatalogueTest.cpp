#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"
#include "base/JsonWriter.h"
#include "base/wire/Context.h"
#include "modules/haulvane/contracts/HaulvaneCatalogueLines.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "support/WireSamples.h"

// The record catalogue of the haulage wire as data: for every record, its members in order with their
// kinds and the defaults a missing member takes, then the members it only writes. Each record's fully
// populated sample must carry exactly these members in this order with values of these kinds; an empty
// object must read as the defaults; and the written-only members must be skipped when read.
namespace modules::haulvane {
namespace {

struct CatalogueMember {
  std::string Name;
  std::string Kind;
  bool Nullable = false;
  std::string Default;  // JSON text; empty when the kind's empty value applies
};

std::vector<CatalogueMember> ParseMembers(std::string_view text) {
  std::vector<CatalogueMember> members;
  while (!text.empty()) {
    const std::size_t comma = text.find(", ");
    std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 2);
    CatalogueMember member;
    const std::size_t space = item.find(' ');
    member.Name = std::string(item.substr(0, space));
    std::string_view kind = item.substr(space + 1);
    if (const std::size_t equals = kind.find('='); equals != std::string_view::npos) {
      member.Default = std::string(kind.substr(equals + 1));
      kind = kind.substr(0, equals);
    }
    if (kind.ends_with('?')) {
      member.Nullable = true;
      kind.remove_suffix(1);
    }
    member.Kind = std::string(kind);
    members.push_back(std::move(member));
  }
  return members;
}

// A read value written again with as few escapes as JSON needs, so that it compares by its content.
std::string Compact(const base::JsonValue& value) {
  std::string text;
  base::JsonWriter writer(text, {.Escaping = base::JsonEscaping::Relaxed});
  writer.WriteValue(value);
  return text;
}

// Whether a written value has the JSON form of the kind; a nullable kind may also be null.
bool HasForm(const base::JsonValue& value, const CatalogueMember& member) {
  using base::JsonValueKind;
  if (value.IsNull()) return member.Nullable;
  const std::string& kind = member.Kind;
  std::int32_t int32 = 0;
  std::int64_t int64 = 0;
  if (kind == "text") return value.Kind() == JsonValueKind::String;
  if (kind == "int" || kind == "enum")
    return value.Kind() == JsonValueKind::Number && value.TryGetInt32(int32);
  if (kind == "long") return value.Kind() == JsonValueKind::Number && value.TryGetInt64(int64);
  if (kind == "decimal" || kind == "number") return value.Kind() == JsonValueKind::Number;
  if (kind == "bool") return value.Kind() == JsonValueKind::True || value.Kind() == JsonValueKind::False;
  if (kind == "record" || kind == "bounds" || kind == "map" || kind == "enummap")
    return value.Kind() == JsonValueKind::Object;
  if (kind == "list" || kind == "slots") return value.Kind() == JsonValueKind::Array;
  if (value.Kind() != JsonValueKind::String) return false;
  static const std::regex date(R"(\d{4}-\d{2}-\d{2})");
  static const std::regex time(R"(\d{2}:\d{2}:\d{2}(\.\d{7})?)");
  static const std::regex instant(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d*[1-9])?[+-]\d{2}:\d{2})");
  const std::string text(value.GetString());
  if (kind == "date") return std::regex_match(text, date);
  if (kind == "time") return std::regex_match(text, time);
  if (kind == "instant") return std::regex_match(text, instant);
  ADD_FAILURE() << "unknown kind " << kind;
  return false;
}

// What a member missing from the object is written as after the read.
std::string EmptyWritten(const CatalogueMember& member) {
  if (!member.Default.empty()) return member.Default;
  if (member.Nullable) return "null";
  static const std::map<std::string, std::string> empty = {
      {"text", "null"},
      {"int", "0"},
      {"long", "0"},
      {"decimal", "0"},
      {"number", "0"},
      {"enum", "0"},
      {"bool", "false"},
      {"date", R"("0001-01-01")"},
      {"time", R"("00:00:00")"},
      {"instant", R"("0001-01-01T00:00:00+00:00")"},
      {"record", "null"},
      {"list", "null"},
      {"map", "null"},
      {"enummap", "null"},
      {"slots", "null"},
      {"bounds", R"({"west":0,"south":0,"east":0,"north":0})"},
  };
  return empty.at(member.Kind);
}

const base::wire::Kind* DeclaredKind(const std::string& name) {
  for (const auto& declared : HaulvaneRelayJson::Default().Declared())
    if (declared.Name == name) return declared.Type;
  return nullptr;
}

// `json` read as the declared record, written again.
std::string Reread(const base::wire::Kind& kind, const std::string& json) {
  const base::wire::Context& context = HaulvaneRelayJson::Default();
  std::unique_ptr<void, void (*)(void*)> value(kind.Make(), kind.Free);
  context.ReadText(json, kind, value.get());
  return context.Serialize(kind, value.get());
}

TEST(HaulvaneCatalogue, EveryRecordIsDeclaredOnceAndTheCatalogueNamesEachOnce) {
  std::map<std::string, int> seen;
  for (const test::CatalogueLine& line : test::CatalogueLines()) ++seen[line.Record];
  EXPECT_EQ(seen.size(), test::CatalogueLines().size());
  for (const auto& [record, count] : seen) {
    EXPECT_EQ(count, 1) << record;
    EXPECT_NE(DeclaredKind(record), nullptr) << record << " is not declared";
  }
}

TEST(HaulvaneCatalogue, EachSampleCarriesTheMembersInOrderWithTheirKinds) {
  const base::wire::Context& json = HaulvaneRelayJson::Default();
  std::map<std::string, std::string> samples;
  for (test_support::WrittenSample& sample : test_support::WireSamples::Written(json))
    samples.emplace(sample.Type, std::move(sample.Json));
  for (const test::CatalogueLine& line : test::CatalogueLines()) {
    SCOPED_TRACE(line.Record);
    std::vector<CatalogueMember> members = ParseMembers(line.Members);
    const std::size_t stored = members.size();
    for (CatalogueMember& member : ParseMembers(line.WrittenOnly)) {
      member.Nullable = true;  // a computation may give none (a caveat that does not apply)
      members.push_back(std::move(member));
    }
    const base::JsonValue written = json.Parse(samples.at(line.Record));
    ASSERT_EQ(written.Kind(), base::JsonValueKind::Object);
    std::vector<std::string> names;
    for (const base::JsonMember& member : written.Members()) names.emplace_back(member.Name);
    std::vector<std::string> expected;
    for (const CatalogueMember& member : members) expected.push_back(member.Name);
    ASSERT_EQ(names, expected);
    for (std::size_t i = 0; i < members.size(); ++i) {
      const base::JsonValue& value = written.Members()[i].Value;
      // Every stored member of a full sample holds a value; only a computation may give null.
      if (i < stored) {
        EXPECT_FALSE(value.IsNull()) << members[i].Name;
      }
      EXPECT_TRUE(HasForm(value, members[i])) << members[i].Name << " written as " << Compact(value);
    }
  }
}

TEST(HaulvaneCatalogue, AMissingMemberTakesItsDefaultAndWrittenOnlyMembersAreNotRead) {
  for (const test::CatalogueLine& line : test::CatalogueLines()) {
    SCOPED_TRACE(line.Record);
    const base::wire::Kind& kind = *DeclaredKind(line.Record);
    const std::string fromEmpty = Reread(kind, "{}");
    const base::JsonValue written = HaulvaneRelayJson::Default().Parse(fromEmpty);
    const std::vector<CatalogueMember> members = ParseMembers(line.Members);
    for (std::size_t i = 0; i < members.size(); ++i)
      EXPECT_EQ(Compact(written.Members()[i].Value), EmptyWritten(members[i])) << members[i].Name;
    // Values a record computes, sent back with nonsense in them, change nothing.
    std::string computed = "{";
    for (const CatalogueMember& member : ParseMembers(line.WrittenOnly))
      computed += (computed.size() > 1 ? ",\"" : "\"") + member.Name + R"(":[{"x":null}])";
    EXPECT_EQ(Reread(kind, computed + "}"), fromEmpty);
  }
}

}  // namespace
}  // namespace modules::haulvane
