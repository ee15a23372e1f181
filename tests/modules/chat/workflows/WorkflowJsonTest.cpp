/*
 * Builds workflow documents in memory, writes them with WorkflowJson::Serialize and reads the text
 * back with Deserialize, comparing both the text and the resulting document. The lookups on the
 * document are checked first, then what is written or dropped, which malformed texts are refused,
 * and a full round trip of a sample graph. Expected strings include indentation and member order,
 * so a change of layout fails here as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/JsonException.h"
#include "modules/chat/contracts/WorkflowNodeKind.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowFixture.h"
#include "modules/chat/workflows/WorkflowJson.h"
#include "support/RunProgram.h"

namespace modules::chat {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace workflow_test;

// Keeps the order of the edges, so ElementsAre checks the sorting as well as the membership.
std::vector<std::string> Ids(const std::vector<const WorkflowEdge*>& edges) {
  std::vector<std::string> ids;
  for (const WorkflowEdge* edge : edges) ids.push_back(edge->Id);
  return ids;
}

TEST(WorkflowDocument, LooksUpStepsAndConnectionsAsEveryConsumerExpects) {
  WorkflowDocument document;
  document.Nodes = {Step("x", "agent", "first"), Step("x", "tool", "second")};
  // EdgesFrom sorts by the last argument, the order, and keeps document order on a tie: b and d
  // have 0, then c has 1 and a has 2. EdgesTo does not sort: c with order 1 stays ahead of d with
  // 0.
  document.Edges = {Link("a", "s", "t", std::nullopt, 2), Link("b", "s", "t", std::nullopt, 0),
                    Link("c", "s", "u", std::nullopt, 1), Link("d", "s", "u", std::nullopt, 0),
                    Link("z", "t", "u")};
  // Both steps have the id x, and the lookup returns the first. Ids are compared with case, and a
  // miss gives a null pointer.
  EXPECT_EQ(document.Node("x")->Title, "first");
  EXPECT_EQ(document.Node("X"), nullptr);
  EXPECT_THAT(Ids(document.EdgesFrom("s")), ElementsAre("b", "d", "c", "a"));
  EXPECT_THAT(Ids(document.EdgesTo("u")), ElementsAre("c", "d", "z"));

  EXPECT_EQ(WorkflowNodeKind::All().size(), 9u);
  EXPECT_EQ(WorkflowNodeKind::Find("fanOut")->DefaultTitle, "Fan out");
  EXPECT_EQ(WorkflowNodeKind::Find("Agent"), nullptr);
  EXPECT_TRUE(WorkflowNodeKind::IsRouting("condition"));
  EXPECT_TRUE(WorkflowNodeKind::IsRouting("fanOut"));
  EXPECT_FALSE(WorkflowNodeKind::IsRouting("fanIn"));
  EXPECT_FALSE(WorkflowNodeKind::IsRouting("Condition"));

  WorkflowProperties settings;
  // Setting names, unlike ids and kinds, ignore case. The second Set replaces the value of the
  // existing entry, whose key keeps its first spelling, agentId.
  settings.Set("agentId", base::JsonValue::String("a"));
  settings.Set("AgentId", base::JsonValue::String("b"));
  ASSERT_EQ(settings.size(), 1u);
  EXPECT_EQ(settings.begin()->first, "agentId");
  EXPECT_EQ(settings.Text("AGENTID"), "b");
  settings.Set("count", base::JsonValue::Number(3));
  EXPECT_EQ(settings.Text("count"), std::nullopt);  // only strings are read as settings
}

TEST(WorkflowJson, WritesOnlyWhatIsNotADefault) {
  // The top-level members are written even when empty; leaving out defaults applies further down,
  // to nodes and edges.
  EXPECT_EQ(WorkflowJson::Serialize(WorkflowDocument{}),
            "{\n  \"version\": 1,\n  \"name\": \"\",\n  \"description\": \"\",\n  \"start\": \"\",\n"
            "  \"inputs\": [],\n  \"nodes\": [],\n  \"edges\": []\n}");

  WorkflowDocument document;
  // An empty title and an empty condition are left out on writing, so they come back as nullopt,
  // not as the empty strings set here.
  document.Nodes = {Step("a", "agent", ""), Step("b", "output")};
  document.Edges = {Link("e1", "a", "b", "")};
  WorkflowInput input;
  input.Name = "count";
  document.Inputs = {input};
  const std::string text = WorkflowJson::Serialize(document);
  EXPECT_THAT(text, HasSubstr("{\n      \"id\": \"a\",\n      \"kind\": \"agent\"\n    }"));
  EXPECT_THAT(text,
              HasSubstr("{\n      \"id\": \"e1\",\n      \"from\": \"a\",\n      \"to\": \"b\"\n    }"));
  EXPECT_THAT(text, HasSubstr("\"name\": \"count\",\n      \"type\": \"text\",\n      \"required\": false,\n"
                              "      \"choices\": []"));

  const WorkflowDocument back = WorkflowJson::Deserialize(text);
  EXPECT_EQ(back.Nodes[0].Title, std::nullopt);
  EXPECT_TRUE(back.Nodes[0].Properties.empty());
  EXPECT_EQ(back.Edges[0].When, std::nullopt);
}

TEST(WorkflowJson, ReadsNamesInAnyCaseAndKeepsSettingsExactly) {
  // Node a repeats one setting in another case and carries unknown members with nested values,
  // which the reader has to skip whole to reach the next member.
  const WorkflowDocument document = WorkflowJson::Deserialize(R"({
    "NODES": [{"ID": "a", "Kind": "agent", "Properties": {"agentId": "x", "AGENTID": "y",
               "shape": {"list": [1, 2.50]}}, "x": 1.5, "extra": {"deep": [[1], {"b": []}]}},
              {"id": "b", "kind": "output", "properties": {}}],
    "Edges": [{"Id": "e", "From": "a", "To": "b", "When": null, "order": 3, "more": [1]}],
    "inputs": [{"name": "n", "choices": ["x", null], "unknown": {"a": [1]}}],
    "whatever": {"x": [[]]}
  })");
  ASSERT_EQ(document.Nodes.size(), 2u);
  const WorkflowNode& a = document.Nodes[0];
  EXPECT_EQ(a.Id, "a");
  // Three names give two entries: agentId and AGENTID are one setting, whose later value y wins,
  // and shape is the other.
  EXPECT_EQ(a.Properties.size(), 2u);
  EXPECT_EQ(a.Properties.Text("agentId"), "y");
  EXPECT_EQ(a.X, 1.5);
  EXPECT_TRUE(document.Nodes[1].Properties.empty());
  EXPECT_EQ(document.Edges[0].Order, 3);
  EXPECT_FALSE(document.Inputs[0].Required);
  EXPECT_EQ(document.Inputs[0].Type, "text");

  const std::string written = WorkflowJson::Serialize(document);
  // The number keeps its own text: 2.50 is not shortened to 2.5.
  EXPECT_THAT(written, HasSubstr("\"properties\": {\n        \"agentId\": \"y\",\n        \"shape\": {\n"
                                 "          \"list\": [\n            1,\n            2.50\n"));
  EXPECT_THAT(written, ::testing::Not(HasSubstr("extra")));
  EXPECT_THAT(written, ::testing::Not(HasSubstr("whatever")));
  EXPECT_THAT(written, ::testing::Not(HasSubstr("unknown")));
  EXPECT_THAT(written, ::testing::Not(HasSubstr("\"properties\": {}")));
  // Unknown members never entered the document, so dropping them does not break equality.
  EXPECT_EQ(WorkflowJson::Deserialize(written), document);
  EXPECT_EQ(WorkflowJson::Deserialize("{}"), WorkflowDocument{});
}

TEST(WorkflowJson, RefusesWhatIsNotAWorkflowWithItsSentence) {
  struct Row {
    const char* Json;
    const char* Message;  // the start of the error's message
  };
  // An order has to be a whole number in 32-bit range, so 1.5 and 3000000000, which is above
  // 2147483647, are both refused; numbers in quotes are not converted either. The last row is
  // cut-off text with an empty expectation that fits any message, so it checks the exception type
  // alone.
  const Row rows[] = {
      {"null", "The document is not a workflow."},
      {R"({"nodes": [1]})", "A workflow node must be an object."},
      {R"({"nodes": [null]})", "A workflow node must be an object."},
      {R"({"nodes": [{"kind": "agent"}]})", "A workflow node is missing its 'id'."},
      {R"({"nodes": [{"id": null}]})", "A workflow node is missing its 'id'."},
      {R"({"nodes": [{"id": ""}]})", "A workflow node is missing its 'id'."},
      {R"({"nodes": [{"id": "a", "properties": []}]})", "'properties' must be an object."},
      {R"({"edges": ["e"]})", "A workflow edge must be an object."},
      {R"({"edges": [{"from": "a", "to": "b"}]})", "A workflow edge is missing its 'id'."},
      {R"({"nodes": [{"id": "a", "x": "1"}]})", "The JSON value of kind String could not be converted"},
      {R"({"edges": [{"id": "e", "order": 1.5}]})", "The JSON value of kind Number could not be converted"},
      {R"({"edges": [{"id": "e", "order": 3000000000}]})",
       "The JSON value of kind Number could not be converted"},
      {R"({"inputs": [{"required": "yes"}]})", "The JSON value of kind String could not be converted"},
      {R"({"version": "1"})", "The JSON value of kind String could not be converted"},
      {R"({"nodes": [)", ""},
  };
  for (const Row& row : rows) {
    try {
      WorkflowJson::Deserialize(row.Json);
      ADD_FAILURE() << row.Json << " was read";
    } catch (const base::JsonException& e) {
      EXPECT_TRUE(e.Message().starts_with(row.Message)) << row.Json << ": " << e.Message();
    }
  }
  // Nesting past 64 levels is refused with a sentence, never a deep recursion.
  const std::string bomb = R"({"nodes": [{"id": "a", "properties": {"p": )" + std::string(100000, '[') +
                           std::string(100000, ']') + "}}]}";
  // The brackets are balanced and the node has an id, so the depth is what gets this text refused.
  EXPECT_THROW(WorkflowJson::Deserialize(bomb), base::JsonException);
}

TEST(WorkflowJson, TheSampleWorkflowSurvivesItsText) {
  WorkflowDocument document = WorkflowDocumentMapper::ToDocument(SampleGraph(), "Digest & <triage> — é");
  WorkflowInput topic = Input("topic", "choice");
  topic.Label = "Topic";
  topic.Required = true;
  topic.Default = "news";
  topic.Choices = {std::string("news"), std::nullopt};
  document.Inputs = {topic, Input("count", "number")};
  document.Description = "Sorts \"mail\"\r\nand digests it.";
  const std::string text = WorkflowJson::Serialize(document);
  EXPECT_THAT(text, HasSubstr(R"("name": "Digest \u0026 \u003Ctriage\u003E \u2014 \u00E9")"));
  const WorkflowDocument back = WorkflowJson::Deserialize(text);
  EXPECT_EQ(back, document);
  // Writing the read document again must reproduce the text exactly, not just an equal document.
  EXPECT_EQ(WorkflowJson::Serialize(back), text);

  // GTEST_SKIP returns from the test, so it stands after the checks that need no Python.
  if (!test_support::HasPython())
    GTEST_SKIP() << "python3 is not installed; the independent check is skipped.";
  EXPECT_EQ(
      test_support::PythonJsonCheck({text, WorkflowJson::Serialize(WorkflowDocument{})}, "workflow-json"), 0);
}

}  // namespace
}  // namespace modules::chat
