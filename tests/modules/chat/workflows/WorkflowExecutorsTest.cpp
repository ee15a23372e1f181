/*
 * Drives single workflow steps, built by the default registry, and checks what they return, send,
 * store or refuse. A test builds a one-step document through ExecutorsOf, runs an executor on a
 * message and compares the result with what went in. HandleOnce does the running; HandleMessage
 * and FailureOf wrap it with a fresh context, while tests that look at sent messages or stored
 * state keep their own MapContext across calls. The order of calls matters for fan-in and
 * approval, where later calls build on what earlier ones left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "application/agents/AgentToolFunction.h"
#include "modules/chat/workflows/WorkflowBuildException.h"
#include "modules/chat/workflows/WorkflowExecutorIds.h"
#include "modules/chat/workflows/WorkflowFixture.h"
#include "modules/chat/workflows/WorkflowRegistry.h"
#include "modules/chat/workflows/WorkflowRunFixture.h"
#include "modules/chat/workflows/executors/ToolNodeExecutor.h"

namespace modules::chat {
namespace {

using ::testing::ElementsAre;
using namespace workflow_test;

// The executors the default registry makes for one step of a document holding just that step.
std::vector<std::shared_ptr<WorkflowExecutor>> ExecutorsOf(const WorkflowNode& node,
                                                           const WorkflowBuildContext& context = {},
                                                           std::vector<WorkflowEdge> edges = {}) {
  WorkflowDocument document;
  document.Nodes = {node};
  document.Edges = std::move(edges);
  return WorkflowRegistry::Default()->Create(node, context, document);
}

// Blocks until the task is done, so a failure inside the executor surfaces here as an exception
// that FailureOf can catch.
std::any HandleOnce(WorkflowExecutor& executor, std::any message, IWorkflowContext& context) {
  return executor.ExecuteAsync(std::move(message), context, {}).Result();
}

// The context lives for this one call, so no stored state carries over to the next. The cast
// throws std::bad_any_cast if the executor returns something other than a WorkflowMessage, which
// fails the test.
WorkflowMessage HandleMessage(WorkflowExecutor& executor, WorkflowMessage message) {
  MapContext context;
  return std::any_cast<WorkflowMessage>(HandleOnce(executor, std::move(message), context));
}

std::string FailureOf(WorkflowExecutor& executor, WorkflowMessage message) {
  MapContext context;
  try {
    HandleOnce(executor, std::move(message), context);
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "(no failure)";
}

TEST(WorkflowExecutors, AgentStepSendsItsPromptBeforeTheTextAndAnswersWithTheReply) {
  auto agents = std::make_shared<ScriptedAgents>();
  ChatDelta tool;
  tool.Tool = ChatToolEvent{"read_file", "a.txt", ChatToolPhase::Started, nullptr};
  // The tool event sits between two pieces of text: the reply is joined across it, Sum + mary =
  // Summary, while the event itself goes to Narrate.
  agents->Scripts["writer"] = {Said("Sum"), tool, Said("mary")};
  std::vector<ChatDelta> narrated;
  WorkflowBuildContext context{agents, {}, "qwen3:8b", [&narrated](ChatDelta delta) {
                                 narrated.push_back(std::move(delta));
                                 return base::CompletedTask();
                               }};
  const WorkflowNode agent = With(Step("a", "agent"), "agentId", "writer");
  WorkflowMessage in = WorkflowMessage("abc").With("x", "1");
  // An empty or blank prompt counts as no prompt, so the agent receives the bare text abc without
  // leading blank lines. The numeric prompt further down is ignored in the same way.
  for (const char* prompt : {"", "   "}) {
    WorkflowNode node = agent;
    node.Properties.Set("prompt", base::JsonValue::String(prompt));
    HandleMessage(*ExecutorsOf(node, context)[0], in);
  }
  WorkflowNode numbered = agent;
  numbered.Properties.Set("prompt", base::JsonValue::Number(3));
  HandleMessage(*ExecutorsOf(numbered, context)[0], in);
  const WorkflowMessage out = HandleMessage(*ExecutorsOf(With(agent, "prompt", "Summarise"), context)[0], in);
  EXPECT_THAT(agents->Prompts(),
              ElementsAre("writer: abc", "writer: abc", "writer: abc", "writer: Summarise\n\nabc"));
  EXPECT_EQ(out.Text, "Summary");
  EXPECT_EQ(out.FromNodeId, "a");
  EXPECT_EQ(out.Vars, in.Vars) << "the variables travel on unchanged";
  ASSERT_EQ(narrated.size(), 4u) << "the tool event of each of the four runs";
  EXPECT_EQ(narrated[3], tool);

  // No script exists for this agent, so it says nothing; the step then answers with empty text and
  // does not pass abc on.
  EXPECT_EQ(HandleMessage(*ExecutorsOf(With(Step("b", "agent"), "agentId", "silent"), context)[0], in).Text,
            "");
  // The default context has no agents. Building the executor still succeeds, as ExecutorsOf runs
  // outside FailureOf's try block; the refusal comes when the step runs.
  EXPECT_EQ(FailureOf(*ExecutorsOf(agent)[0], in), NoWorkflowAgents::Refusal);
}

TEST(WorkflowExecutors, ToolStepCallsTheMountedToolWithItsInputOrTheText) {
  std::vector<std::string> seen;
  auto echo = application::AgentToolFunction::Create(
      "echo", "", {{"input", application::AgentToolParameterKind::Text, true}},
      [&seen](const application::AgentToolArguments& arguments, base::CancellationToken) {
        seen.push_back(*arguments.Text("input"));
        return base::FromResult(std::string());
      });
  // A plain function whose second parameter has a default of its own.
  auto counted = application::AgentToolFunction::Create(
      "counted", "",
      {{"text", application::AgentToolParameterKind::Text, true},
       {"count", application::AgentToolParameterKind::Integer, false}},
      [&seen](const application::AgentToolArguments& arguments, base::CancellationToken) {
        // Without a count argument value_or supplies 5, so the input given is recorded as "given
        // x5".
        seen.push_back(*arguments.Text("text") + " x" +
                       std::to_string(arguments.Integer("count").value_or(5)));
        return base::FromResult(std::string("counted"));
      });
  std::vector<ChatDelta> narrated;
  WorkflowBuildContext context;
  // The third tool has no function behind it, yet its step ends normally and answers with empty
  // text.
  context.Tools = {application::AgentTool::FromFunction(echo),
                   application::AgentTool{"counted", "", counted, std::nullopt, nullptr},
                   application::AgentTool{"nothing", "", nullptr, std::nullopt, nullptr}};
  context.Narrate = [&narrated](ChatDelta delta) {
    narrated.push_back(std::move(delta));
    return base::CompletedTask();
  };
  const WorkflowMessage in("from before");
  EXPECT_EQ(HandleMessage(*ExecutorsOf(With(Step("t1", "tool"), "tool", "echo"), context)[0], in).Text, "");
  // A blank input setting counts as unset, so echo gets the message text here just as it does in
  // the first run.
  EXPECT_EQ(HandleMessage(
                *ExecutorsOf(With(With(Step("t2", "tool"), "tool", "echo"), "input", " "), context)[0], in)
                .Text,
            "");
  const WorkflowMessage out = HandleMessage(
      *ExecutorsOf(With(With(Step("t3", "tool"), "tool", "counted"), "input", "given"), context)[0], in);
  EXPECT_EQ(out.Text, "counted");
  EXPECT_EQ(out.FromNodeId, "t3");
  EXPECT_EQ(HandleMessage(*ExecutorsOf(With(Step("t4", "tool"), "tool", "nothing"), context)[0], in).Text,
            "");
  // Four runs leave three entries, because the tool without a function has nothing that could
  // record a call.
  EXPECT_THAT(seen, ElementsAre("from before", "from before", "given x5"));

  // Two events a run, a start and an end, give 4 × 2 = 8, the run without a function included. The
  // first two runs fill indexes 0 to 3, so 4 and 5 belong to counted: its start carries the input,
  // its end the result.
  ASSERT_EQ(narrated.size(), 8u);
  EXPECT_EQ(narrated[4].Tool, (ChatToolEvent{"counted", "given", ChatToolPhase::Started, nullptr}));
  EXPECT_EQ(narrated[5].Tool, (ChatToolEvent{"counted", "counted", ChatToolPhase::Completed, nullptr}));

  // A tool the settings enable but this run does not have: a folder tool says what it is missing.
  EXPECT_EQ(FailureOf(*ExecutorsOf(With(Step("t5", "tool"), "tool", "gone"), context)[0], in),
            "'gone' is not available to this run.");
  EXPECT_EQ(FailureOf(*ExecutorsOf(With(Step("t6", "tool"), "tool", "list_files"), context)[0], in),
            "'list_files' works on linked folders, and none is linked: link a folder to the chat (Link "
            "folders) and run again.");
  EXPECT_EQ(ToolNodeExecutor::Arguments(*echo, "x").Entries().size(), 1u);
}

TEST(WorkflowExecutors, SetVariableKeepsItsOwnValueEvenWhenEmpty) {
  struct Case {
    std::optional<std::string> Value;
    std::string Stored;
  };
  // Unset and empty differ: without a value setting the variable takes the message text, with an
  // empty one it is stored empty.
  for (const Case& c : {Case{std::nullopt, "the text"}, Case{"", ""}, Case{"fixed", "fixed"}}) {
    WorkflowNode node = With(Step("s", "setVariable"), "name", "verdict");
    // For nullopt the setting is left out entirely; writing an empty string would turn the first
    // case into the second.
    if (c.Value) node.Properties.Set("value", base::JsonValue::String(*c.Value));
    MapContext context;
    const WorkflowMessage in("the text");
    auto out = std::any_cast<WorkflowMessage>(HandleOnce(*ExecutorsOf(node)[0], in, context));
    EXPECT_EQ(out.Vars->at("verdict"), c.Stored);
    EXPECT_TRUE(in.Vars->empty()) << "the message that came in is unchanged";
    // The value is also kept in the run state, under the pair of keys vars and verdict, beside the
    // copy in the outgoing message.
    EXPECT_EQ(std::any_cast<std::string>(context.State.at({"vars", "verdict"})), c.Stored);
  }
}

TEST(WorkflowExecutors, FanInSendsOneMergeOnceEveryBranchArrived) {
  // The three edges into m tell the executor how many messages to wait for, so the third arrival
  // completes the merge.
  const auto edges =
      std::vector<WorkflowEdge>{Link("e1", "a", "m"), Link("e2", "b", "m"), Link("e3", "c", "m")};
  auto fanIn = ExecutorsOf(Step("m", "fanIn"), {}, edges)[0];
  MapContext context;
  // Two branches set who and one sets only_a: the later arrival wins a shared name, and a name
  // from a single branch is kept.
  WorkflowMessage a = WorkflowMessage("A").With("who", "a").With("only_a", "1");
  WorkflowMessage b = WorkflowMessage("B").With("who", "b");
  WorkflowMessage c = WorkflowMessage("C");
  // The return value is empty while branches are outstanding; the merge goes out through
  // context.Sent instead.
  EXPECT_FALSE(HandleOnce(*fanIn, a, context).has_value());
  HandleOnce(*fanIn, b, context);
  EXPECT_TRUE(context.Sent.empty());
  HandleOnce(*fanIn, c, context);
  ASSERT_EQ(context.Sent.size(), 1u);
  const auto merged = std::any_cast<WorkflowMessage>(context.Sent[0]);
  // The merged text is that of the last arrival, not a join of A, B and C. The single texts stay
  // in the branch list, in order of arrival.
  EXPECT_EQ(merged.Text, "C");
  EXPECT_EQ(merged.FromNodeId, "m");
  EXPECT_EQ(*merged.Vars, (WorkflowValues{{"only_a", "1"}, {"who", "b"}}));
  ASSERT_EQ(merged.BranchList().size(), 3u);
  EXPECT_EQ(merged.BranchList()[0].Text, "A");
  // A fourth message merges everything so far.
  HandleOnce(*fanIn, WorkflowMessage("D"), context);
  ASSERT_EQ(context.Sent.size(), 2u);
  EXPECT_EQ(std::any_cast<WorkflowMessage>(context.Sent[1]).BranchList().size(), 4u);
}

TEST(WorkflowExecutors, ApprovalParksTheMessageAndResumesItWithTheAnswer) {
  // One approval step becomes three executors: one that asks, a port under the step's own id, and
  // one that resumes.
  auto made = ExecutorsOf(With(Step("review", "approval"), "question", "Ship it?"));
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0]->Id(), "review.ask");
  EXPECT_EQ(made[1]->Id(), "review");
  EXPECT_EQ(made[2]->Id(), "review.resume");
  MapContext context;
  // The message is parked in the context, so the resume executor below has to get this same
  // context.
  HandleOnce(*made[0], WorkflowMessage("first"), context);
  auto asked =
      std::any_cast<WorkflowApprovalRequest>(HandleOnce(*made[0], WorkflowMessage("second"), context));
  EXPECT_EQ(asked, (WorkflowApprovalRequest{"review", "Ship it?", "second"}));
  auto resumed =
      std::any_cast<WorkflowMessage>(HandleOnce(*made[2], WorkflowApprovalResponse{false}, context));
  EXPECT_EQ(resumed.Text, "second") << "the later message replaced the parked one";
  EXPECT_EQ(resumed.FromNodeId, "review");
  EXPECT_EQ(resumed.Approved, false);

  MapContext empty;
  auto bare = ExecutorsOf(Step("gate", "approval"));
  EXPECT_EQ(
      std::any_cast<WorkflowApprovalRequest>(HandleOnce(*bare[0], WorkflowMessage("x"), empty)).Question,
      "Approve this step?");
  // With nothing parked, resuming does not fail: the message it makes has the step's question as
  // its text.
  MapContext nothingParked;
  auto orphan =
      std::any_cast<WorkflowMessage>(HandleOnce(*made[2], WorkflowApprovalResponse{true}, nothingParked));
  EXPECT_EQ(orphan.Text, "Ship it?");
  EXPECT_EQ(orphan.Approved, true);
  EXPECT_THROW(HandleOnce(*made[2], WorkflowMessage("wrong type"), nothingParked),
               base::InvalidOperationException);
}

TEST(WorkflowExecutors, SubWorkflowAndUnknownKindsAreRefused) {
  // The executor can be created; the refusal comes when it runs.
  EXPECT_EQ(
      FailureOf(*ExecutorsOf(With(Step("sub", "subWorkflow"), "workflowId", "w9"))[0], WorkflowMessage("x")),
      "internal: step 'sub' runs the workflow 'w9', which this build cannot resolve yet. Sub-workflow "
      "execution lands with the run surface.");
  EXPECT_EQ(HandleMessage(*ExecutorsOf(Step("o", "output"))[0], WorkflowMessage("x")).FromNodeId, "o");
  try {
    // Here the registry refuses while the step is being created. Kinds are matched in exact letter
    // case, and the registered one is agent.
    ExecutorsOf(Step("c", "Agent"));
    ADD_FAILURE() << "a kind in another letter case has no factory";
  } catch (const WorkflowBuildException& refused) {
    EXPECT_EQ(
        std::string(refused.what()),
        "internal: no executor is registered for step type 'Agent'. Every executor kind in WorkflowNodeKind "
        "must have a factory here — a kind without one is the workflow equivalent of a dead button.");
  }
}

TEST(WorkflowExecutors, TellsInternalExecutorsFromSteps) {
  // The suffix decides, with its dot and in exact letter case: ".ask" alone counts as internal,
  // "ask" and "review.Ask" do not.
  for (const char* id : {"review.ask", "review.resume", ".ask"})
    EXPECT_TRUE(WorkflowExecutorIds::IsInternal(id)) << id;
  for (const char* id : {"review", "ask", "review.Ask"})
    EXPECT_FALSE(WorkflowExecutorIds::IsInternal(id)) << id;
  WorkflowDocument document;
  document.Nodes = {Step("review", "approval")};
  // The result is the id of a step in the document; internal ids and unknown ones both give
  // nullopt.
  EXPECT_EQ(WorkflowExecutorIds::NodeOf("review", document), "review");
  EXPECT_EQ(WorkflowExecutorIds::NodeOf("review.ask", document), std::nullopt);
  EXPECT_EQ(WorkflowExecutorIds::NodeOf("other", document), std::nullopt);
}

}  // namespace
}  // namespace modules::chat
