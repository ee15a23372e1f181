#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowJson.h"
#include "modules/chat/workflows/WorkflowOrderBound.h"

namespace modules::chat {
namespace {

// Four steps; a condition's connections leave it with the order under test and with order 1.
std::string FourSteps(std::int64_t order) {
  return R"({"version":1,"name":"Four","start":"a","nodes":[{"id":"a","kind":"condition"},)"
         R"({"id":"b","kind":"agent","properties":{"agentId":"x","note":2.50}},{"id":"c","kind":"output"},)"
         R"({"id":"d","kind":"output","x":40}],"edges":[{"id":"e1","from":"a","to":"b","order":)" +
         std::to_string(order) +
         R"(},{"id":"e2","from":"a","to":"c","when":"=true","order":1},)"
         R"({"id":"e3","from":"b","to":"d"}]})";
}

// An order outside a step's outputs is moved to the nearest one when the document is read for the
// designer, with a sentence naming the connection; an order inside them, and everything else of the
// document, is left as it was.
TEST(WorkflowOrderBoundTest, AnOrderOutsideTheOutputsIsMovedToTheNearestAndSaid) {
  constexpr std::int32_t last = WorkflowOrderBound::MostOutputs - 1;
  struct Row {
    std::int64_t Stored;
    std::int32_t Read;
  };
  const Row rows[] = {
      {-1, 0}, {INT32_MIN, 0}, {2000000000, last}, {INT32_MAX, last}, {last + 1, last}, {last, last},
      {0, 0},  {5, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Stored);
    WorkflowDocument document = WorkflowJson::Deserialize(FourSteps(row.Stored));
    const std::optional<std::string> said = WorkflowOrderBound::Clamp(document);
    EXPECT_EQ(document.Edges[0].Order, row.Read);
    const WorkflowDocument expected = WorkflowJson::Deserialize(FourSteps(row.Read));
    EXPECT_EQ(WorkflowJson::Serialize(document), WorkflowJson::Serialize(expected));
    if (row.Read == row.Stored) {
      EXPECT_FALSE(said);
      continue;
    }
    ASSERT_TRUE(said);
    EXPECT_NE(said->find("\u201ce1\u201d"), std::string::npos) << *said;
    EXPECT_NE(said->find(std::to_string(row.Stored)), std::string::npos) << *said;
    EXPECT_LE(WorkflowDocumentMapper::ToGraph(document).Nodes[0]->OutPortCount,
              WorkflowOrderBound::MostOutputs);
  }
}

TEST(WorkflowOrderBoundTest, SeveralOrdersOutsideAreCountedInOneSentence) {
  WorkflowDocument document = WorkflowJson::Deserialize(FourSteps(-7));
  document.Edges[2].Order = 900;
  const auto said = WorkflowOrderBound::Clamp(document);
  ASSERT_TRUE(said);
  EXPECT_EQ(said->rfind("2 connections", 0), 0u) << *said;
  EXPECT_EQ(document.Edges[2].Order, WorkflowOrderBound::MostOutputs - 1);
  EXPECT_EQ(document.Edges[1].Order, 1);
}

}  // namespace
}  // namespace modules::chat
