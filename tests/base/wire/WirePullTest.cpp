// Reading straight from text agrees with reading from the parsed document: the same values where the
// document reads, a failure wherever it fails.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "base/JsonException.h"
#include "base/TimeOnly.h"
#include "base/wire/ContextTestAccess.h"
#include "base/wire/OpaquePair.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/WireFixture.h"

namespace pull_fixture {

// A computed member that travels under a stored member's name ("total" under camelCase; the same
// letters in another case as declared).
struct Tally {
  QX_WIRE_RECORD(Tally);
  QX_COMPUTED(TOTAL);
  QX_MEMBER(std::int32_t, Total) = 0;
  QX_COMPUTED(Half);

  std::int32_t TOTAL() const { return Total * 10; }
  std::int32_t Half() const { return Total / 2; }
};

// Names whose keys (quoted, with the colon) fill a 16-byte chunk, or run one or two bytes past it or
// past two, one the prefix of the next, a short one, and one that holds quotes, which no key can match.
struct Spelled {
  QX_WIRE_RECORD(Spelled);
  QX_MEMBER(std::optional<std::string>, Abcdefghijklm);
  QX_MEMBER(std::optional<std::string>, Abcdefghijklmn);
  QX_MEMBER(std::int32_t, AbcdefghijklmnopqrstuvwxyzABC) = 0;
  QX_MEMBER(std::int32_t, AbcdefghijklmnopqrstuvwxyzABCD) = 0;
  QX_MEMBER(std::string, Quoted, Named("say \"hi\""));
  QX_MEMBER(std::optional<std::string>, Ab);
};

// Its kind reads it its own way: the word in capitals.
struct Shouted {
  QX_WIRE_RECORD(Shouted);
  QX_MEMBER(std::string, Word);
};

}  // namespace pull_fixture

template <>
struct base::wire::ValueKind<pull_fixture::Shouted> : RecordKind<pull_fixture::Shouted> {
  static void Read(ReadState& state, const JsonValue& json, pull_fixture::Shouted& value) {
    RecordKind::Read(state, json, value);
    for (char& c : value.Word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
};

namespace pull_fixture {

using Pair = base::wire::OpaquePair<base::wire::NullableText, base::TimeOnly>;

// Members whose kinds read from a parsed value: any JSON, kept raw, a pair read from any object, a
// record read its own way; and a list held by value.
struct Envelope {
  QX_WIRE_RECORD_OWN_EQUALITY(Envelope);
  QX_MEMBER(std::optional<base::JsonValue>, Value);
  QX_MEMBER(base::wire::RawJson, Raw);
  QX_MEMBER(Pair, Key);
  QX_MEMBER(base::wire::List<std::optional<Shouted>>, Words);
  QX_MEMBER(std::optional<Shouted>, Word);
  QX_MEMBER(std::vector<std::int32_t>, Counts);
};

}  // namespace pull_fixture

namespace base::wire {
namespace {

using pull_fixture::Envelope;
using pull_fixture::Spelled;
using pull_fixture::Tally;
using wire_fixture::Leaf;
using wire_fixture::Node;
using wire_fixture::Sample;
using wire_fixture::WebContext;
using wire_fixture::WebOptions;
using Leaves = List<std::optional<Leaf>>;
using Value = std::unique_ptr<void, void (*)(void*)>;

// Reads `json` both ways and compares: both read, to equivalent values that write the same text, or
// both fail. Answers whether it read.
bool ExpectPullsAsRead(const Context& context, const Kind& kind, std::string_view json) {
  const Value pulled(kind.Make(), kind.Free);
  const Value read(kind.Make(), kind.Free);
  const bool pulledAll = ContextTestAccess::TryPull(context, json, kind, pulled.get());
  std::string failure;
  try {
    context.ReadInto(context.Parse(json), kind, read.get());
  } catch (const JsonException& e) {
    failure = e.Message();
  }
  const std::string shown = testing::PrintToString(std::string(json.substr(0, 120)));
  EXPECT_EQ(pulledAll, failure.empty()) << shown << ": " << failure;
  if (!pulledAll || !failure.empty()) return false;
  EXPECT_TRUE(kind.Equivalent(pulled.get(), read.get())) << shown;
  EXPECT_EQ(context.Serialize(kind, pulled.get()), context.Serialize(kind, read.get())) << shown;
  return true;
}

template <class T>
bool ExpectPullsAsRead(const Context& context, std::string_view json) {
  return ExpectPullsAsRead(context, KindOf<T>(), json);
}

const Context& PullContext() {
  static const Context& context = []() -> const Context& {
    static Context built("PullJson", {});
    built.Declare<Tally, Envelope, std::optional<Envelope>, List<std::optional<Tally>>>();
    return built;
  }();
  return context;
}

std::string NodesDeep(int depth) {
  std::string nested = "null";
  for (int i = 0; i < depth; ++i) nested = R"({"children":[)" + nested + "]}";
  return nested;
}

TEST(WirePull, EveryDeclaredTypeReadsFromTextAsFromItsDocument) {
  for (const Context* context : {&WebContext(), &PullContext()}) {
    for (const auto& declared : context->Declared()) {
      SCOPED_TRACE(declared.Name);
      const Kind& kind = *declared.Type;
      const Value original(kind.Make(), kind.Free);
      int seed = 0;
      kind.Sample(original.get(), seed);
      EXPECT_TRUE(ExpectPullsAsRead(*context, kind, context->Serialize(kind, original.get())));
    }
  }
}

// Missing, null, extra, repeated and differently cased members; every kind of member; texts that fail
// in their values, in their syntax, or in their values before a fault of syntax further on.
TEST(WirePull, MembersReadAndFailAsFromTheDocument) {
  const Context exact("Exact", {});
  const char* samples[] = {
      "{}",
      R"({"title":null,"maybe":null,"child":null,"leaves":null,"files":null,"extra":null,"renames":null})",
      R"({"Title":"t","CODE":"c","flag":true,"small":"2","big":5,"maybe":"4","ratio":"1.5","at":"2024-05-01T08:30:00Z"})",
      R"({"unknown":{"deep":[1,{"x":null}]},"small":1,"also":[[{}]],"more":"x"})",
      R"({"small":1,"small":2,"child":{"name":"a"},"child":{"count":2}})",
      R"({"leaves":[{"count":1},null,{"name":"b"}],"tags":["a",null],"files":{"Key":"a","b.c":null,"Key":"z"}})",
      R"({"extra":{"a":[1,2.50,{"b":null}]},"secret":"s"})",
      R"({"extra":[1],"url":"x","URL":"y"})",
      R"({"extra":"s","renames":["r"]})",
      R"({"extra":12.50,"renames":null})",
      R"({"severity":"critical","doubled":99,"small":3})",
      R"({"severity":5})",
      R"({"code":null})",
      R"({"flag":"true"})",
      R"({"leaves":{}})",
      R"({"leaves":[{"count":1},{"count":"x"}]})",
      R"({"child":[]})",
      R"({"files":{"a.b":1}})",
      R"({"severity":"Fatal"})",
      R"({"at":"yesterday"})",
      "[]",
      "null",
      R"({"title":"a",})",
      R"({"small":1} x)",
      R"({"small":1,"extra":[1,})",
      R"({"code":5,"then":tru})",
      R"({"small":1,"extra":{"a":[1}})",
      "{\"title\":\"\\u00e9\\n\",\"code\":\"caf\xC3\xA9\"}",
      "{\"title\":\"ab\xC3\x28\"}",
      R"({"code":"a\nb","title":"\"q\""})",
      "{\"code\":\"ab\xC3\x28\"}",
      R"({"code":7})",
      R"({"code":[]})",
  };
  for (const char* json : samples) ExpectPullsAsRead<Sample>(WebContext(), json);
  for (const char* json : samples) ExpectPullsAsRead<std::optional<Sample>>(exact, json);
  for (const char* json : {R"({"NAME":"a","Count":2})", R"({"count":"7"})", R"({"count":1e2})", "{}"}) {
    ExpectPullsAsRead<Leaf>(WebContext(), json);
    ExpectPullsAsRead<Leaf>(exact, json);
  }
  // Nested to the context's depth and one deeper.
  EXPECT_TRUE(ExpectPullsAsRead<Node>(WebContext(), NodesDeep(32)));
  EXPECT_FALSE(ExpectPullsAsRead<Node>(WebContext(), NodesDeep(33)));
}

TEST(WirePull, AFailedReadLeavesTheValueAsItWas) {
  Leaf leaf{"kept", 9};
  EXPECT_FALSE(
      ContextTestAccess::TryPull(WebContext(), R"({"name":"new","count":"x"})", KindOf<Leaf>(), &leaf));
  EXPECT_EQ(leaf, (Leaf{"kept", 9}));
  // The read from the document then fails as it always has, naming the value.
  try {
    WebContext().Deserialize<Leaf>(R"({"name":"new","count":"x"})");
    ADD_FAILURE() << "read";
  } catch (const JsonException& e) {
    EXPECT_EQ(e.Message(), "The JSON value of kind String could not be converted to Int32. Path: $.count.");
  }
}

// A computed member is skipped on reading, yet a stored member that shares its name is read.
TEST(WirePull, ComputedMembersNamedLikeStoredOnesStillLetThoseRead) {
  const Context exact("Exact", {});
  const Context folded("Folded", {.CaseInsensitive = true});
  const Context declared("Declared", {.Naming = NamingPolicy::AsDeclared});
  const Context declaredFolded("DeclaredFolded",
                               {.Naming = NamingPolicy::AsDeclared, .CaseInsensitive = true});
  EXPECT_EQ(exact.Serialize(Tally{7}), R"({"total":70,"total":7,"half":3})");
  EXPECT_EQ(declared.Serialize(Tally{7}), R"({"TOTAL":70,"Total":7,"Half":3})");
  struct Case {
    const Context* context;
    std::string json;
    std::int32_t total;
  };
  const Case cases[] = {
      {&exact, R"({"total":70,"total":7,"half":3})", 7},
      {&exact, R"({"half":3,"total":5})", 5},
      {&folded, R"({"TOTAL":70,"Total":7,"HALF":3})", 7},
      {&declared, R"({"TOTAL":70,"Total":7,"Half":3})", 7},
      {&declared, R"({"TOTAL":70})", 0},
      {&declaredFolded, R"({"TOTAL":70})", 70},
      {&declaredFolded, R"({"half":1,"TOTAL":70,"total":8})", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_TRUE(ExpectPullsAsRead<Tally>(*c.context, c.json));
    EXPECT_EQ(c.context->Deserialize<Tally>(c.json).Total, c.total);
  }
}

// Names found straight from the text pick the member the lookup picks, however the text writes them:
// in member order or not, escaped, with blanks, repeated, or as a name that a key cannot hold.
TEST(WirePull, MembersFoundByTheirWrittenNamesAreTheOnesTheLookupFinds) {
  const Context exact("Exact", {});
  const Context declared("Declared", {.Naming = NamingPolicy::AsDeclared});
  const Spelled sample{"m", "n", 29, 30, "q\"uote", "b"};
  const std::string texts[] = {
      exact.Serialize(sample),
      declared.Serialize(sample),
      R"({"ab":"b","say \"hi\"":"q\"uote","abcdefghijklmnopqrstuvwxyzABCD":30,)"
      R"("abcdefghijklmnopqrstuvwxyzABC":29,"abcdefghijklmn":"n","abcdefghijklm":"m"})",
      R"({"abcdefghijklm\u006e":"escaped","abcdefghijklm" : "blank", "ab":"1","ab":"2","other":[{"ab":3}]})",
      R"({"abcdefghijklmnopqrstuvwxyzABC":1,"abcdefghijklmnopqrstuvwxyzABCDE":2,"abcdefghijklmnopqrstuvwxyzAB":3})",
      R"({"abcdefghijklm":"m","abcdefghijklmn":null,"say \"hi\"":null})",
      R"({"abcdefghijklm":"m","abcdefghijklmn")",
      R"({"ab":"\ud83d\ude00","say \"hi\"":"tab\there","abcdefghijklm":"caf\u00e9"})",
      "{\"ab\":\"ab\xC3\x28\"}",
      "{\"say \\\"hi\\\"\":\"ab\xC3\x28\"}",
      R"({"say \"hi\"":5})",
      R"({"say \"hi\"":{}})",
  };
  for (const Context* context : {&exact, &declared})
    for (const std::string& json : texts) ExpectPullsAsRead<Spelled>(*context, json);

  const Spelled read = exact.Deserialize<Spelled>(texts[3]);
  EXPECT_EQ(read.Abcdefghijklmn, "escaped");
  EXPECT_EQ(read.Abcdefghijklm, "blank");
  EXPECT_EQ(read.Ab, "2");
  EXPECT_EQ(exact.Deserialize<Spelled>(texts[7]).Quoted, "tab\there");
  EXPECT_EQ(exact.Deserialize<Spelled>(texts[2]), sample);
}

// Kinds that read from a parsed value get one, from a document of its own that outlives the read; a
// kind made from the record kind with a Read of its own is read through it.
TEST(WirePull, KindsThatReadParsedValuesGetThemFromTheText) {
  const char* texts[] = {
      (R"({"value":{"page":[{"id":"a\n","n":1.50},null,[true]]},"raw":[1,"x"],"key":{"item1":"t"},)"
       R"("words":[{"word":"quiet"},null,{"word":"still"}],"word":{"word":"hush"},"counts":[3,1,2]})"),
      R"({"value":"text","raw":7,"key":{},"words":[],"counts":[]})",
      R"({"value":null,"raw":null,"word":null})",
      R"({"key":null})",
      R"({"key":[]})",
      R"({"counts":null})",
      R"({"words":[{"word":5}]})",
      R"({"value":{"a":[1,}})",
  };
  for (const char* json : texts) ExpectPullsAsRead<Envelope>(PullContext(), json);

  Envelope envelope;
  ASSERT_TRUE(ContextTestAccess::TryPull(PullContext(), texts[0], KindOf<Envelope>(), &envelope));
  ASSERT_TRUE(envelope.Value);
  EXPECT_EQ(envelope.Value->Find("page")->Items()[0].Find("id")->GetString(), "a\n");
  EXPECT_EQ(envelope.Value->Find("page")->Items()[0].Find("n")->GetNumberText(), "1.50");
  EXPECT_EQ(JsonWriter::Serialize(envelope.Raw.Value), R"([1,"x"])");
  ASSERT_TRUE(envelope.Words);
  EXPECT_EQ(envelope.Words->at(2)->Word, "STILL");
  EXPECT_EQ(envelope.Word->Word, "HUSH");
  EXPECT_EQ(envelope.Counts, (std::vector<std::int32_t>{3, 1, 2}));
}

// Lists of any length and of elements of any size read in full and keep no more room than a few
// elements beyond their length, at the top of the text and inside it.
TEST(WirePull, ListsReadWholeWhateverTheirLength) {
  const auto leaf = [](int i, std::size_t nameLength) {
    return R"({"name":")" + std::string(nameLength, 'n') + std::to_string(i) + R"(","count":)" +
           std::to_string(i) + "}";
  };
  const auto list = [](int count, const auto& element) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + element(i);
    return text + "]";
  };
  const std::string texts[] = {
      list(0, [&](int i) { return leaf(i, 3); }),
      list(16, [&](int i) { return leaf(i, 3); }),
      list(17, [&](int i) { return leaf(i, 3); }),
      list(3000, [&](int i) { return leaf(i, 3); }),
      // First elements much shorter than the rest, or much longer.
      list(600, [&](int i) { return i < 16 ? std::string("null") : leaf(i, 200); }),
      list(600, [&](int i) { return i < 16 ? leaf(i, 400) : std::string("null"); }),
      list(40, [&](int i) { return i < 16 ? std::string("{}") : leaf(i, 900); }),
      list(5000, [&](int i) { return i % 3 ? leaf(i, i % 50) : std::string("null"); }),
  };
  for (const std::string& json : texts) {
    ASSERT_TRUE(ExpectPullsAsRead<Leaves>(WebContext(), json));
    Leaves pulled;
    ASSERT_TRUE(ContextTestAccess::TryPull(WebContext(), json, KindOf<Leaves>(), &pulled));
    EXPECT_LE(pulled->capacity(), pulled->size() + pulled->size() / 8 + 16);
    const std::string inside = R"({"leaves":)" + json + "}";
    ASSERT_TRUE(ExpectPullsAsRead<Sample>(WebContext(), inside));
    Sample sample;
    ASSERT_TRUE(ContextTestAccess::TryPull(WebContext(), inside, KindOf<Sample>(), &sample));
    EXPECT_LE(sample.Leaves->capacity(), sample.Leaves->size() + sample.Leaves->size() / 8 + 16);
  }
}

}  // namespace
}  // namespace base::wire
