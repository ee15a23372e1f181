#include <gtest/gtest.h>

#include <string>

#include "ChatWorkflowsWiringFixture.h"
#include "modules/chat/contracts/WorkflowData.h"
#include "modules/chat/workflows/WorkflowOrderBound.h"
#include "tirsane/controls/Label.h"

namespace modules::chat {
namespace {

// A stored connection whose order is two billion: the workflow opens with that connection on its
// step's last output, the header says so, and the stored document stays as it was until a save.
TEST_F(ChatWorkflowsWiringTest, AnAbsurdOrderOpensOnTheLastOutputAndIsSaid) {
  auto state = Build();
  const std::string text =
      R"({"version":1,"name":"Four","start":"a","nodes":[{"id":"a","kind":"condition"},)"
      R"({"id":"b","kind":"agent"},{"id":"c","kind":"output","x":300},{"id":"d","kind":"output","y":300}],)"
      R"("edges":[{"id":"e1","from":"a","to":"b","order":2000000000},{"id":"e2","from":"a","to":"c"},)"
      R"({"id":"e3","from":"b","to":"d"}]})";
  WorkflowData stored{"w4", "Four", text, base::DateTime(), base::DateTime()};
  state->Store->SaveWorkflowAsync(stored, {}).GetResult();
  OpenOnFrames(state, "w4");
  wiring_test::Settle(*state);

  auto& page = *state->WorkflowsPage;
  ASSERT_EQ(state->OpenWorkflowId, std::optional<std::string>("w4"));
  const auto a = page.Canvas()->Graph().Node("a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->OutPortCount, WorkflowOrderBound::MostOutputs);
  EXPECT_EQ(page.Canvas()->Graph().Edge("e1")->From.Index, WorkflowOrderBound::MostOutputs - 1);
  EXPECT_NE(page.Status()->Text().find("\u201ce1\u201d had the order 2000000000"), std::string::npos)
      << page.Status()->Text();
  const auto listed = state->Store->ListWorkflowsAsync({}).Result();
  ASSERT_TRUE(listed && listed->size() == 1);
  EXPECT_EQ((*listed)[0].Document, std::optional<std::string>(text));
}

}  // namespace
}  // namespace modules::chat
