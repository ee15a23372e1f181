#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "modules/chat/contracts/WorkflowNodeKind.h"
#include "modules/chat/workflows/WorkflowDocumentIndex.h"
#include "modules/chat/workflows/WorkflowFixture.h"
#include "modules/chat/workflows/WorkflowShapes.h"
#include "modules/chat/workflows/WorkflowValidator.h"
#include "modules/chat/workflows/WorkflowValidatorTestApi.h"

namespace modules::chat {
namespace {

using namespace workflow_test;

struct Shape {
  const char* Name;
  std::function<WorkflowDocument(std::size_t)> Make;
  // How many WF025 a shape of 20,000 steps reports: the approval check still finds what it found.
  std::size_t Wf025At20000;
};

std::size_t CountOf(const std::vector<WorkflowProblem>& problems, const char* code) {
  return static_cast<std::size_t>(std::count_if(problems.begin(), problems.end(),
                                                [&](const WorkflowProblem& p) { return p.Code == code; }));
}

// The validator's work counted, not timed: per step and connection it looks at a bounded number of
// things whatever the shape, so ten times the steps is at most ten times (and a little) the work. Walking
// downstream of every fan-out, as the approval check once did, made these shapes fan-outs × steps.
TEST(WorkflowValidatorWork, IsLinearInStepsAndConnectionsForEveryShape) {
  const std::vector<Shape> shapes = {
      {"a loop through every fan-out", workflow_shapes::Ring, 6666},
      {"a sound chain of fan-out, two branches and a merge", workflow_shapes::Chain, 0},
      {"fan-outs nested deep", workflow_shapes::Nested, 3961},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.Name);
    const WorkflowDocument small = shape.Make(2000), large = shape.Make(20000);
    const auto few = WorkflowValidatorTestApi::Validate(small);
    const auto many = WorkflowValidatorTestApi::Validate(large);
    const std::uint64_t parts = large.Nodes.size() + large.Edges.size();
    EXPECT_LE(many.Looked, 16 * parts) << "looked at " << many.Looked << " for " << parts;
    EXPECT_LE(many.Looked, 11 * few.Looked);
    EXPECT_EQ(CountOf(many.Problems, "WF025"), shape.Wf025At20000);
  }
}

TEST(WorkflowValidatorWork, TheSoundChainHasNothingToReport) {
  EXPECT_THAT(WorkflowValidator::Validate(workflow_shapes::Chain(20002)), ::testing::IsEmpty());
  EXPECT_EQ(workflow_shapes::Chain(20002).Nodes.size(), 20002u);
}

TEST(WorkflowValidatorWork, AStopEndsTheWalksOfALargeWorkflow) {
  const WorkflowDocument ring = workflow_shapes::Ring(30000);
  base::CancellationTokenSource stop;
  stop.Cancel();
  EXPECT_THROW(WorkflowValidator::Validate(WorkflowDocumentIndex(ring), nullptr, stop.Token()),
               base::OperationCanceledException);
}

// The approval check against a plain walk on random graphs: for each reachable fan-out, the
// approvals among its Downstream, WF025 when there are two or more.
TEST(WorkflowValidatorWork, CountsTheApprovalsDownstreamOfEachFanOutAsAWalkFromItDoes) {
  std::mt19937 random(156);
  const char* kinds[] = {"fanOut", "approval", "agent", "fanIn", "fanOut", "approval"};
  for (int round = 0; round < 300; ++round) {
    WorkflowDocument document;
    const int steps = 2 + static_cast<int>(random() % 40);
    for (int i = 0; i < steps; ++i)
      document.Nodes.push_back(Step("s" + std::to_string(i), kinds[random() % std::size(kinds)]));
    document.Nodes[0].Kind = "agent";
    document.Start = "s0";
    const int edges = static_cast<int>(random() % (3 * steps));
    for (int e = 0; e < edges; ++e)
      document.Edges.push_back(Link("e" + std::to_string(e), "s" + std::to_string(random() % steps),
                                    "s" + std::to_string(random() % steps)));
    std::map<std::string, std::size_t> expected;
    const auto reachable = WorkflowValidator::Downstream(document, "s0");
    for (const std::string& id : reachable) {
      const WorkflowNode* node = document.Node(id);
      if (node->Kind != WorkflowNodeKind::FanOut) continue;
      std::size_t approvals = 0;
      for (const std::string& after : WorkflowValidator::Downstream(document, id))
        if (document.Node(after)->Kind == WorkflowNodeKind::Approval) ++approvals;
      if (approvals >= 2) expected[id] = approvals;
    }
    std::map<std::string, std::size_t> found;
    for (const WorkflowProblem& problem : WorkflowValidator::Validate(document)) {
      if (problem.Code != "WF025") continue;
      const std::string label = "' can reach ";
      const auto at = problem.Message.find(label) + label.size();
      found[*problem.NodeId] = std::stoul(problem.Message.substr(at));
    }
    EXPECT_EQ(found, expected) << "round " << round;
  }
}

}  // namespace
}  // namespace modules::chat
