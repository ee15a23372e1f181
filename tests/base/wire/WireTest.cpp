/*
 * Exercises the conversion of records, enumerations, lists and maps to and from JSON, together
 * with their text form and equality. Most tests hand a value or a JSON string to a context and
 * compare the resulting text, value or exception message. They share the fixture's WebContext,
 * while those that need other rules build a Context from their own options. The later tests go
 * beneath that surface: they look up type information with Find, read already parsed values, write
 * through a caller's writer, and walk the declared types through untyped pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/wire/WireFixture.h"

namespace base::wire {
namespace {

using wire_fixture::Alarm;
using wire_fixture::Empty;
using wire_fixture::Grade;
using wire_fixture::Leaf;
using wire_fixture::Level;
using wire_fixture::Node;
using wire_fixture::Sample;
using wire_fixture::WebContext;
using wire_fixture::WebOptions;
using Strings = List<std::optional<std::string>>;

// Reads the text as a Sample and gives back the failure's message. If the read succeeds, the fixed
// "(read)" comes back instead, so a missing failure shows up as a plain mismatch. Exceptions of
// other types pass through and fail the test.
std::string ErrorOf(const Context& context, std::string_view json) {
  try {
    context.Deserialize<Sample>(json);
  } catch (const JsonException& e) {
    return e.Message();
  }
  return "(read)";
}

// Maybe, Tags and Renames are left at their defaults, so the expected texts show absent values
// beside present ones. Doubled is not set either: it follows Small, so 2 comes out as 4.
Sample Filled() {
  Sample sample;
  sample.Title = "t";
  sample.Code = "c";
  sample.Flag = true;
  sample.Small = 2;
  sample.Big = 5;
  sample.Ratio = 1.5;
  sample.At = DateTime(2024, 5, 1, 8, 30, 0, DateTimeKind::Utc);
  sample.Child = Leaf{"n", 1};
  sample.Leaves = MakeList<std::optional<Leaf>>({Leaf{"a", 1}, std::nullopt});
  sample.Files = MakeMap<std::optional<std::string>>({{"Key", "v"}});
  sample.Severity = Level::Error;
  sample.Extra.Value = JsonValue::Array({JsonValue::Number(1)});
  sample.Secret = "hunter2";
  sample.Url = "u";
  return sample;
}

TEST(WireRecord, WritesEveryMemberInOrderWithNullsAsNull) {
  // Code and Renames have non-null defaults, so they appear as "" and [] where their neighbours
  // are null. Url is written as "URL", a name of its own that the camel-case rule would not give.
  EXPECT_EQ(
      WebContext().Serialize(Sample{}),
      R"({"title":null,"code":"","flag":false,"small":0,"doubled":0,"big":0,"maybe":null,"ratio":0,)"
      R"("at":"0001-01-01T00:00:00","child":null,"leaves":null,"tags":null,"files":null,"severity":"Warning",)"
      R"("extra":null,"secret":null,"URL":null,"renames":[]})");
  // The map key stays "Key" although member names are lowered, and the UTC time gains a Z that the
  // default time lacks.
  EXPECT_EQ(
      WebContext().Serialize(Filled()),
      R"({"title":"t","code":"c","flag":true,"small":2,"doubled":4,"big":5,"maybe":null,"ratio":1.5,)"
      R"("at":"2024-05-01T08:30:00Z","child":{"name":"n","count":1},"leaves":[{"name":"a","count":1},null],)"
      R"("tags":null,"files":{"Key":"v"},"severity":"Error","extra":[1],"secret":"hunter2","URL":"u",)"
      R"("renames":[]})");
  EXPECT_EQ(WebContext().Serialize(Empty{}), "{}");
}

TEST(WireContext, OptionsShapeTheWrittenText) {
  struct Case {
    ContextOptions options;
    Leaf leaf;
    std::string expected;
  };
  const Case cases[] = {
      {WebOptions(), Leaf{std::nullopt, 3}, R"({"name":null,"count":3})"},
      {{.Naming = NamingPolicy::AsDeclared}, Leaf{std::nullopt, 3}, R"({"Name":null,"Count":3})"},
      {{.WriteNulls = false}, Leaf{std::nullopt, 3}, R"({"count":3})"},
      {{}, Leaf{"\xC3\xA9<", 0}, R"({"name":"\u00E9\u003C","count":0})"},
      {{.Escaping = JsonEscaping::Relaxed}, Leaf{"\xC3\xA9<", 0}, "{\"name\":\"\xC3\xA9<\",\"count\":0}"},
  };
  for (const auto& c : cases) {
    Context context("Case", c.options);
    EXPECT_EQ(context.Serialize(c.leaf), c.expected);
  }
}

TEST(WireRecord, ReadsMembersByNameUnderTheContextsRules) {
  // The two contexts differ in how strict they are: web ignores the case of member names and takes
  // integers in quotes, and exact does neither.
  Context web("Web", WebOptions());
  Context exact("Exact", {});
  struct Case {
    const Context* context;
    std::string json;
    std::variant<Leaf, std::string> expected;  // the leaf read, or part of the failure
  };
  // A name that does not match is skipped, not refused, so exact reads "NAME" as an unknown member
  // and leaves Name empty. Quoted integers may carry one sign but no space, fraction or second
  // sign, and 2147483648 is one past the Int32 limit. Unquoted 1e2 is refused too, although it
  // equals 100. A repeated member takes its last value. The trailing comma breaks the JSON itself,
  // so that message speaks of a line number.
  const Case cases[] = {
      {&web, R"({"NAME":"a","Count":2})", Leaf{"a", 2}},
      {&exact, R"({"NAME":"a","count":2})", Leaf{std::nullopt, 2}},
      {&web, R"({"count":"7"})", Leaf{std::nullopt, 7}},
      {&web, R"({"count":"+7"})", Leaf{std::nullopt, 7}},
      {&web, R"({"count":"-7"})", Leaf{std::nullopt, -7}},
      {&exact, R"({"count":"7"})", "kind String could not be converted to Int32"},
      {&web, R"({"count":" 7"})", "Int32"},
      {&web, R"({"count":"7.0"})", "Int32"},
      {&web, R"({"count":"+-7"})", "Int32"},
      {&web, R"({"count":"2147483648"})", "Int32"},
      {&web, R"({"count":1.5})", "Int32"},
      {&web, R"({"count":1e2})", "Int32"},
      {&web, R"({"count":null})", "kind Null could not be converted to Int32. Path: $.count."},
      {&web, R"({"name":5})", "kind Number could not be converted to String"},
      {&web, R"({"unknown":{"deep":[1,{"x":null}]},"count":1})", Leaf{std::nullopt, 1}},
      {&web, R"({"count":1,"count":2})", Leaf{std::nullopt, 2}},
      {&web, "{}", Leaf{}},
      {&web, "[]", "kind Array could not be converted to Leaf. Path: $."},
      {&web, R"({"name":"a",})", "LineNumber"},
  };
  for (const auto& c : cases) {
    // The alternative held decides the branch: get_if returns null when the case holds a failure
    // text, and the read must then throw.
    if (const Leaf* leaf = std::get_if<Leaf>(&c.expected)) {
      EXPECT_EQ(c.context->Deserialize<Leaf>(c.json), *leaf) << c.json;
      continue;
    }
    try {
      c.context->Deserialize<Leaf>(c.json);
      ADD_FAILURE() << c.json << " was read";
    } catch (const JsonException& e) {
      // Only a part of the message is compared, so a case such as "Int32" pins the target type and
      // not the wording around it.
      EXPECT_NE(e.Message().find(std::get<std::string>(c.expected)), std::string::npos) << e.Message();
    }
  }
}

TEST(WireRecord, MissingMembersTakeTheirDefaultsAndNullIsTakenOnlyWhereItFits) {
  // With no members present, each one keeps its declared default: Severity is Warning and Renames
  // is an empty list, not a null one.
  const Sample missing = WebContext().Deserialize<Sample>("{}");
  EXPECT_EQ(missing.Severity, Level::Warning);
  EXPECT_EQ(missing.At, DateTime());
  ASSERT_TRUE(missing.Renames);
  EXPECT_TRUE(missing.Renames->empty());

  // Null empties the members that can hold it, but Renames turns null into an empty list, so
  // callers can use it without a null check.
  const Sample nulls = WebContext().Deserialize<Sample>(
      R"({"title":null,"maybe":null,"child":null,"leaves":null,"files":null,"extra":null,"renames":null})");
  EXPECT_FALSE(nulls.Title);
  EXPECT_FALSE(nulls.Maybe);
  EXPECT_FALSE(nulls.Child);
  EXPECT_FALSE(nulls.Leaves);
  EXPECT_FALSE(nulls.Files);
  EXPECT_TRUE(nulls.Extra.Value.IsNull());
  ASSERT_TRUE(nulls.Renames);
  EXPECT_TRUE(nulls.Renames->empty());
  // Each read makes its own list, so two such records differ.
  EXPECT_NE(missing.Renames, nulls.Renames);

  // "url" and "URL" reach the same member here, "4" is taken as a number for the optional Maybe,
  // and the null in tags is kept as an empty element.
  const Sample present =
      WebContext().Deserialize<Sample>(R"({"maybe":"4","tags":["a",null],"url":"x","URL":"y"})");
  EXPECT_EQ(present.Maybe, 4);
  ASSERT_TRUE(present.Tags);
  EXPECT_EQ(*present.Tags, (std::vector<std::optional<std::string>>{"a", std::nullopt}));
  EXPECT_EQ(present.Url, "y");  // matched without regard to case; the last one wins
}

TEST(WireRecord, FailuresNameTheKindTheTypeAndThePath) {
  struct Case {
    std::string json;
    std::string message;
  };
  // Paths use the JSON names: list elements add an index, as in $.leaves[1].count, and a map key
  // containing a dot is put in brackets and quotes so it cannot pass for two steps. Type names
  // leave out optionality, which is why a list of optional leaves is called List<Leaf>. Level
  // refuses a number no member has, just as it refuses an unknown name.
  const Case cases[] = {
      {R"({"code":null})", "The JSON value of kind Null could not be converted to String. Path: $.code."},
      {R"({"flag":null})", "The JSON value of kind Null could not be converted to Boolean. Path: $.flag."},
      {R"({"flag":"true"})",
       "The JSON value of kind String could not be converted to Boolean. Path: $.flag."},
      {R"({"at":null})", "The JSON value of kind Null could not be converted to DateTime. Path: $.at."},
      {R"({"at":"yesterday"})",
       "The JSON value of kind String could not be converted to DateTime. Path: $.at."},
      {R"({"child":[]})", "The JSON value of kind Array could not be converted to Leaf. Path: $.child."},
      {R"({"leaves":[{"count":1},{"count":"x"}]})",
       "The JSON value of kind String could not be converted to Int32. Path: $.leaves[1].count."},
      {R"({"leaves":{}})",
       "The JSON value of kind Object could not be converted to List<Leaf>. Path: $.leaves."},
      {R"({"files":{"a.b":1}})",
       "The JSON value of kind Number could not be converted to String. Path: $.files['a.b']."},
      {R"({"severity":"Fatal"})",
       "The JSON value of kind String could not be converted to Level. Path: $.severity."},
      {R"({"severity":3})",
       "The JSON value of kind Number could not be converted to Level. Path: $.severity."},
      {R"({"ratio":"x"})", "The JSON value of kind String could not be converted to Double. Path: $.ratio."},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(WebContext(), c.json), c.message) << c.json;
}

TEST(WireRecord, DepthBombsAreRefusedWithASentence) {
  // Extra accepts any JSON, so no type mismatch can end the read early. The depth itself must
  // raise a JsonException before 100,000 nested arrays use up the call stack.
  const std::string bomb = R"({"extra":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  EXPECT_THROW(WebContext().Deserialize<Sample>(bomb), JsonException);

  // A document parsed elsewhere, deeper than the context allows, is refused while reading.
  std::string nested = "null";
  // Each turn adds an object and an array, so 40 turns nest 80 levels: over the context's 64, but
  // well under the 1000 given to the parser.
  for (int i = 0; i < 40; ++i) nested = R"({"children":[)" + nested + "]}";
  const JsonValue deep = JsonReader::Parse(nested, {.MaxDepth = 1000});
  const auto* info = WebContext().Find<Node>();
  ASSERT_NE(info, nullptr);
  try {
    // Read starts from a parsed value and so never passes through the context's own parsing. It
    // has to count the depth itself.
    info->Read(deep);
    ADD_FAILURE() << "read";
  } catch (const JsonException& e) {
    EXPECT_NE(e.Message().find("nested deeper than the maximum depth of 64"), std::string::npos)
        << e.Message();
  }
}

TEST(WireRecord, TextFormShowsMembersNestedRecordsAndCollectionNamesButNoSecrets) {
  const std::string text = Filled().ToString();
  // Members appear under their declared names, so it says Url here and not URL. An empty value
  // leaves nothing after the equals sign, lists and maps show only their type, and the date is
  // printed month first. Secret is dropped with its name, not masked.
  EXPECT_EQ(
      text,
      "Sample { Title = t, Code = c, Flag = True, Small = 2, Doubled = 4, Big = 5, Maybe = , Ratio = 1.5, "
      "At = 05/01/2024 08:30:00, Child = Leaf { Name = n, Count = 1 }, Leaves = List<Leaf>, Tags = , "
      "Files = Map<String, String>, Severity = Error, Extra = [1], Url = u, Renames = List<String> }");
  EXPECT_EQ(text.find("hunter2"), std::string::npos);
  EXPECT_EQ(Empty{}.ToString(), "Empty { }");
  EXPECT_EQ(Leaf{}.ToString(), "Leaf { Name = , Count = 0 }");
}

TEST(WireRecord, EqualityComparesValuesButListsByIdentity) {
  Sample a = Filled();
  // Copying the record copies pointers to the same lists, which is why the two are equal at first
  // although lists compare by identity.
  Sample b = a;
  EXPECT_EQ(a, b);
  b.Leaves = MakeList<std::optional<Leaf>>({Leaf{"a", 1}, std::nullopt});
  EXPECT_NE(a, b);  // the same elements in another list
  b.Leaves = a.Leaves;
  b.Child = Leaf{"n", 1};  // a distinct but equal nested record
  // Changing the kind keeps the clock reading, and DateTime equality does not look at the kind.
  b.At = a.At.WithKind(DateTimeKind::Local);
  EXPECT_EQ(a, b);
  b.Secret = "other";
  EXPECT_NE(a, b);                // left out of the text form, not out of equality
  EXPECT_NE(Sample{}, Sample{});  // each holds its own empty list of renames
}

TEST(WireEnum, TravelsAsNamesOrNumbersAsItsTypeDeclares) {
  // Level is written by name but read either way: names in any case, or the number of a member.
  EXPECT_EQ(WebContext().Deserialize<Sample>(R"({"severity":"critical"})").Severity, Level::Critical);
  EXPECT_EQ(WebContext().Deserialize<Sample>(R"({"severity":1})").Severity, Level::Error);

  Context context("Numbers", WebOptions());
  // Grade travels only as a number. Its name is refused on reading even though the text form below
  // shows it, and so is 3, which no member has. The quoted "2" passes because this context uses
  // the web options.
  EXPECT_EQ(context.Serialize(Alarm{Grade::High, std::nullopt}), R"({"severity":2,"previous":null})");
  EXPECT_EQ(context.Deserialize<Alarm>(R"({"severity":"2","previous":1})"), (Alarm{Grade::High, Grade::Low}));
  EXPECT_THROW(context.Deserialize<Alarm>(R"({"severity":"High"})"), JsonException);
  EXPECT_THROW(context.Deserialize<Alarm>(R"({"severity":3})"), JsonException);
  // The two spaces before the brace are right: the empty value leaves the space after the equals
  // sign, and the closing brace brings its own.
  EXPECT_EQ((Alarm{Grade::High, std::nullopt}).ToString(), "Alarm { Severity = High, Previous =  }");
}

TEST(WireMap, KeysTravelUnchangedAndARepeatedKeyKeepsItsFirstPlace) {
  const Sample sample = WebContext().Deserialize<Sample>(R"({"files":{"Key":"a","b.c":null,"Key":"z"}})");
  ASSERT_TRUE(sample.Files);
  using Entry = std::pair<std::string, std::optional<std::string>>;
  // The second "Key" replaces the value in place and does not move to the end, so "z" still comes
  // before "b.c". A key's dot has no special meaning.
  EXPECT_EQ(*sample.Files, (std::vector<Entry>{{"Key", "z"}, {"b.c", std::nullopt}}));
  const std::string json = WebContext().Serialize(sample);
  EXPECT_NE(json.find(R"("files":{"Key":"z","b.c":null})"), std::string::npos) << json;
}

TEST(WireContext, AnswersForDeclaredTypesOnly) {
  const Context& context = WebContext();
  EXPECT_EQ(context.Name(), "FixtureJson");
  ASSERT_NE(context.Find<Sample>(), nullptr);
  EXPECT_EQ(context.Find<Sample>()->TypeName, "Sample");
  // Lookup goes by the exact type. Leaf is declared but its optional form is not, so that yields
  // null, whereas the optional Sample used further down is found.
  EXPECT_EQ(context.Find<Alarm>(), nullptr);
  EXPECT_EQ(context.Find<std::optional<Leaf>>(), nullptr);
  EXPECT_EQ(context.TypeNameOf<Leaf>(), "Leaf");
  // For an undeclared type the name falls back to one qualified with its namespace, while declared
  // types give the short name.
  EXPECT_EQ(context.TypeNameOf<Alarm>(), "wire_fixture::Alarm");
  EXPECT_EQ(context.Find<List<std::optional<Leaf>>>()->TypeName, "List<Leaf>");

  // The type information writes through the caller's writer and reads a parsed value.
  std::string out;
  JsonWriter writer(out);
  // The caller opens and closes the array, and each Write adds one value to it. The writer puts in
  // the comma, so type information can be used in the middle of a larger document.
  writer.WriteStartArray();
  context.Find<Leaf>()->Write(writer, Leaf{"x", 1});
  context.Find<std::int32_t>()->Write(writer, 7);
  writer.WriteEndArray();
  EXPECT_EQ(out, R"([{"name":"x","count":1},7])");
  // The context's rules still apply on this route: "Count" matches without regard to case, and the
  // quoted "3" is taken.
  EXPECT_EQ(context.Find<Leaf>()->Read(JsonReader::Parse(R"({"Count":"3"})")), (Leaf{std::nullopt, 3}));
  // A default JsonValue is null. A plain Leaf cannot take it, but an optional record reads it as
  // empty.
  EXPECT_THROW(context.Find<Leaf>()->Read(JsonValue()), JsonException);
  EXPECT_EQ(context.Find<std::optional<Sample>>()->Read(JsonValue()), std::nullopt);
}

TEST(WireContext, EveryDeclaredTypeSurvivesARoundTripFullyPopulated) {
  const Context& context = WebContext();
  for (const auto& declared : context.Declared()) {
    const Kind& kind = *declared.Type;
    // The type is known only at run time, so Kind makes and destroys the object behind a void
    // pointer. Both calls must come from the same Kind, which is why its Free is the deleter.
    std::unique_ptr<void, void (*)(void*)> original(kind.Make(), kind.Free);
    std::unique_ptr<void, void (*)(void*)> back(kind.Make(), kind.Free);
    // The seed starts again at 0 for each type, so one type's sample does not depend on which
    // types came before it.
    int seed = 0;
    kind.Sample(original.get(), seed);
    const std::string json = context.Serialize(kind, original.get());
    context.ReadInto(context.Parse(json), kind, back.get());
    // Equivalent is needed in place of ==, because the lists read back are new objects and would
    // differ by identity even with equal contents.
    EXPECT_TRUE(kind.Equivalent(original.get(), back.get())) << declared.Name << ": " << json;
    // Writing the copy again must give the same text, a second check that does not rely on
    // Equivalent.
    EXPECT_EQ(context.Serialize(kind, back.get()), json) << declared.Name;
  }
}

TEST(CamelCaseName, LowersTheLeadingCapitals) {
  // A leading run of capitals is lowered up to the one that starts the next word: in URLValue the
  // V is followed by a small letter and stays, giving urlValue, and ETag likewise becomes eTag. IO
  // has no following word and is lowered whole. Empty and already lowered names come back
  // unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"TenantId", "tenantId"},
      {"UrlIsDefault", "urlIsDefault"},
      {"Oid", "oid"},
      {"IsNew", "isNew"},
      {"URLValue", "urlValue"},
      {"IO", "io"},
      {"ETag", "eTag"},
      {"already", "already"},
      {"", ""},
      {"A", "a"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(CamelCaseName(name), expected) << name;
}

}  // namespace
}  // namespace base::wire
