/*
 * Runs small workflow documents through WorkflowRun and checks two records of the same run: the
 * streamed reply, flattened to text lines, and the calls a recording sink received. Helpers build
 * a document, RunHost supplies the scripted agents and the sink that both the run and the
 * assertions hold, and Drive pulls the stream to its end and answers approvals on the way. Mode,
 * inputs, workflow id and work cap are set on the run before it is driven. The tests cover
 * refusals before the start, step order, approvals, fan-out and merge, failures, runaway loops and
 * cancellation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "application/agents/AgentToolFunction.h"
#include "base/ThreadPool.h"
#include "modules/chat/ChatStreamFixture.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowFixture.h"
#include "modules/chat/workflows/WorkflowRegistry.h"
#include "modules/chat/workflows/WorkflowRun.h"
#include "modules/chat/workflows/WorkflowRunFixture.h"
#include "modules/chat/workflows/WorkflowValidator.h"

namespace modules::chat {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace workflow_test;

// A reply as lines: "started X", "completed X", "failed X: message", "tool X: detail" (a narrated tool
// of a step), "text: ...", "approval: question", "stop"; "error: ..." when the stream failed.
using DecideFn = std::function<void(ChatApproval&)>;

// The default answer in Drive, so that tests which do not care about approvals never leave a run
// waiting for one.
void ApproveAll(ChatApproval& approval) {
  approval.Approve();
}

// Takes the stream and the callback by value: a coroutine may suspend and outlive the caller's
// temporaries, and both then live in its own frame. The result is the lines collected so far even
// when the stream throws.
base::Task<std::vector<std::string>> DriveAsync(base::AsyncGenerator<ChatDelta> stream, DecideFn decide) {
  std::vector<std::string> lines;
  try {
    while (co_await stream.MoveNextAsync()) {
      const ChatDelta& delta = stream.Current();
      if (delta.Tool) {
        const ChatToolEvent& tool = *delta.Tool;
        // A phase that is neither Started nor Completed reads as "failed ", so a phase added to
        // the enum would show up here as a failure.
        const char* phase = tool.Phase == ChatToolPhase::Started     ? "started "
                            : tool.Phase == ChatToolPhase::Completed ? "completed "
                                                                     : "failed ";
        // The detail brings its own separator: read_file completed with "notes.md" gives
        // "completed read_file: notes.md", while a step without detail gives just "completed
        // Write".
        lines.push_back(phase + tool.Name + (tool.Detail.empty() ? "" : ": " + tool.Detail));
      }
      if (delta.TextDelta) lines.push_back("text: " + *delta.TextDelta);
      if (delta.FinishReason) lines.push_back(*delta.FinishReason);
      if (delta.Approval) {
        lines.push_back("approval: " + delta.Approval->Question());
        // The answer is given before the next pull, and after the question was recorded. A
        // callback that leaves the approval unanswered makes that next pull wait, which the
        // cancellation test relies on.
        decide(*delta.Approval);
      }
    }
  } catch (const std::exception& failure) {
    // Cancellation arrives here too, as an exception. It becomes the last line, in the place where
    // a normal reply has "stop".
    lines.push_back(std::string("error: ") + failure.what());
  }
  co_return lines;
}

// Sends one user message and blocks the test's thread until the stream has ended, so the lines and
// the sink can be read as soon as it returns. The run is only borrowed and has to outlive the
// call.
std::vector<std::string> Drive(WorkflowRun& run, DecideFn decide = ApproveAll, std::string text = "hello",
                               base::CancellationToken token = {}) {
  auto stream = run.StreamAsync(test::Request({test::Message(ChatRole::User, std::move(text))}), token);
  return DriveAsync(std::move(stream), std::move(decide)).Result();
}

// An empty agentId is still stored as a property; the refusal test uses that to make a step with
// no agent chosen.
WorkflowNode AgentStep(std::string id, std::string agentId, std::optional<std::string> title = std::nullopt) {
  return With(Step(std::move(id), "agent", std::move(title)), "agentId", std::move(agentId));
}

// Joins the steps in the order given and starts at the first: a, b, out give the connections e0 (a
// to b) and e1 (b to out). The list must not be empty, because front() of an empty vector is
// undefined.
WorkflowDocument ChainOf(std::vector<WorkflowNode> nodes) {
  WorkflowDocument document;
  document.Name = "ChainOf";
  document.Start = nodes.front().Id;
  // Written as i + 1 < size() rather than i < size() - 1, which would wrap round for an unsigned
  // size of zero.
  for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
    document.Edges.push_back(Link("e" + std::to_string(i), nodes[i].Id, nodes[i + 1].Id));
  // Moved last, since the start and the connections are read from the ids in this vector.
  document.Nodes = std::move(nodes);
  return document;
}

// write (agent) → review (approval) → approve: publish (output "Published"), deny: held (output "Held").
WorkflowDocument Reviewed() {
  WorkflowDocument document;
  document.Name = "Reviewed";
  document.Start = "write";
  // The order matters to the cancellation test, which replaces the third step, publish, by its
  // index.
  document.Nodes = {AgentStep("write", "writer", "Write"),
                    With(Step("review", "approval", "Review"), "question", "Publish this?"),
                    Step("publish", "output", "Published"), Step("held", "output", "Held")};
  document.Edges = {Link("e1", "write", "review"), Link("e2", "review", "publish", "approve"),
                    Link("e3", "review", "held", "deny")};
  return document;
}

// What one test shares with its runs. Both members are shared pointers, so the prompts and sink
// calls stay readable after a run, and two runs made from one host add to the same records.
struct RunHost {
  std::shared_ptr<ScriptedAgents> Agents = std::make_shared<ScriptedAgents>();
  std::shared_ptr<RecordingSink> Sink = std::make_shared<RecordingSink>();
  // Builds a new context on each call around the same Agents. A test that needs tools takes a copy
  // and sets Tools on it.
  WorkflowBuildContext Context() const { return {Agents, {}, "model", nullptr}; }
};

// A refusal is an ordinary reply: one text that says why, then "stop", with no step lines and
// nothing told to the sink.
TEST(WorkflowRun, RefusesPlanModeWithApprovalsAndSubWorkflowsBeforeStarting) {
  RunHost host;
  const std::string plan =
      "text: This workflow asks for approval, and plan mode answers no to everything — so it would take "
      "every "
      "deny branch without asking you. Switch to manual or auto mode (Shift+Tab) and run it again.";
  WorkflowRun planned(Reviewed(), host.Context(), host.Sink);
  planned.SetMode(ChatInteractionMode::Plan);
  EXPECT_THAT(Drive(planned), ElementsAre(plan, "stop"));

  const std::string tail =
      "' runs another workflow as a step, which this build cannot do yet. Remove that step to run the rest, "
      "or "
      "run the other workflow on its own.";
  struct Case {
    std::optional<std::string> Title;
    std::string Quoted;
  };
  // The name in the message is the title when there is one, even an empty one, and the step's id
  // otherwise: no title gives 'sub', an empty title gives ''.
  for (const Case& c : {Case{"Nightly", "Nightly"}, Case{std::nullopt, "sub"}, Case{"", ""}}) {
    WorkflowRun nested(
        ChainOf({Assign("s", "v", "1"), With(Step("sub", "subWorkflow", c.Title), "workflowId", "w2"),
                 Step("out", "output")}),
        host.Context(), host.Sink);
    // Plan mode is on here as well, but the workflow has no approval, so the sub-workflow is the
    // reason that must be given.
    nested.SetMode(ChatInteractionMode::Plan);
    EXPECT_THAT(Drive(nested), ElementsAre("text: '" + c.Quoted + tail, "stop"));
  }

  // The empty agent id is a validation error. The message names the untitled step by its type,
  // 'Agent', and not by its id.
  WorkflowRun invalid(ChainOf({AgentStep("a", ""), Step("out", "output")}), host.Context(), host.Sink);
  EXPECT_THAT(
      Drive(invalid),
      ElementsAre("text: This workflow cannot run yet: 'Agent' has no agent chosen. (1 problem(s) to fix.)",
                  "stop"));
  // Covers all the refused runs above, which share this sink. It has to stay ahead of the next
  // run, which does start and writes to it.
  EXPECT_THAT(host.Sink->Calls(), IsEmpty());

  // Plan mode is fine for a workflow that asks nothing.
  WorkflowRun quiet(ChainOf({Assign("s", "v", "1"), Step("out", "output")}), host.Context(), host.Sink);
  quiet.SetMode(ChatInteractionMode::Plan);
  // Setting a variable leaves the message alone: the output prints the user's "hello" and not the
  // assigned "1".
  EXPECT_THAT(Drive(quiet),
              ElementsAre("started s", "completed s", "started out", "text: hello", "completed out", "stop"));
}

TEST(WorkflowRun, ReportsEachStepAndTheOutputAsTheyHappen) {
  RunHost host;
  ChatDelta looked;
  // A tool the agent itself used, placed between two pieces of its text to show where it lands in
  // the reply.
  looked.Tool = ChatToolEvent{"read_file", "notes.md", ChatToolPhase::Completed, nullptr};
  host.Agents->Scripts["writer"] = {Said("Draft "), looked, Said("ready")};
  WorkflowRun run(ChainOf({AgentStep("write", "writer", "Write"), Step("out", "output", "Result")}),
                  host.Context(), host.Sink);
  // The id appears in the sink's start call, "start w1 ChainOf". Runs without one leave its place
  // empty, hence the two spaces in "start  Reviewed" in other tests.
  run.SetWorkflowId("w1");
  // The agent's text is not streamed while its step runs. "Draft " and "ready" are joined and come
  // out once, at the output step, whereas the agent's tool is narrated inside the step.
  EXPECT_THAT(Drive(run), ElementsAre("started Write", "completed read_file: notes.md", "completed Write",
                                      "started Result", "text: Draft ready", "completed Result", "stop"));
  // The sink hears of the workflow's steps only; the agent's read_file has no row. The end call
  // names the output that was reached.
  EXPECT_THAT(host.Sink->Calls(), ElementsAre("start w1 ChainOf", "step write Write", "done write Write",
                                              "step out Result", "done out Result", "end ok - Result"));
  EXPECT_THAT(host.Agents->Prompts(), ElementsAre("writer: hello"));

  // Without a user message the workflow starts from empty text; the inputs become its variables.
  WorkflowRun vars(ChainOf({With(AgentStep("a", "echo"), "prompt", "P"), Step("out", "output")}),
                   host.Context());
  vars.SetInputs({{"topic", "ships"}});
  // Drive would send a user message, so the stream is opened by hand with an assistant message
  // alone.
  auto stream = vars.StreamAsync(test::Request({test::Message(ChatRole::Assistant, "hi")}), {});
  DriveAsync(std::move(stream), ApproveAll).Result();
  // The step's prompt and the incoming message are joined by a blank line; as the message is
  // empty, "P" is followed by two line breaks and nothing else. The last prompt is read because
  // the first run already added one to this host.
  EXPECT_EQ(host.Agents->Prompts().back(), "echo: P\n\n");
}

TEST(WorkflowRun, AsksAtAnApprovalStepAndFollowsTheAnswer) {
  RunHost host;
  host.Agents->Scripts["writer"] = {Said("the draft")};
  WorkflowRun approved(Reviewed(), host.Context(), host.Sink);
  // The question comes between the start and the completion of the step, with the step's title in
  // front. The approval passes on the message it received, so the output still prints the draft.
  EXPECT_THAT(
      Drive(approved),
      ElementsAre("started Write", "completed Write", "started Review", "approval: Review: Publish this?",
                  "completed Review", "started Published", "text: the draft", "completed Published", "stop"));
  EXPECT_THAT(host.Sink->Calls(),
              ElementsAre("start  Reviewed", "step write Write", "done write Write", "step review Review",
                          "wait review Review", "done review Review", "step publish Published",
                          "done publish Published", "end ok - Published"));

  // A sink of its own, so that its last call can only belong to the denied run.
  auto sink = std::make_shared<RecordingSink>();
  WorkflowRun denied(Reviewed(), host.Context(), sink);
  EXPECT_THAT(
      Drive(denied, [](ChatApproval& approval) { approval.Deny(); }),
      ElementsAre("started Write", "completed Write", "started Review", "approval: Review: Publish this?",
                  "completed Review", "started Held", "text: the draft", "completed Held", "stop"));
  // A denial is a regular outcome and not a failure: the run ends "ok", but the summary names the
  // step that was denied instead of the output reached.
  EXPECT_EQ(sink->Calls().back(), "end ok - denied at Review");
}

TEST(WorkflowRun, ContinuesOnceAfterEveryFannedOutBranchArrived) {
  RunHost host;
  WorkflowDocument document;
  document.Name = "Fan";
  document.Start = "s";
  document.Nodes = {Assign("s", "v", "s"),       Step("f", "fanOut"),        Assign("b1", "one", "1"),
                    Assign("b2", "two", "2"),    Assign("b3", "three", "3"), Step("m", "fanIn", "Merge"),
                    Step("out", "output", "Out")};
  // One message leaves s, three leave the fan-out, and the merge has to turn them back into one.
  document.Edges = {Link("e1", "s", "f"),  Link("e2", "f", "b1"), Link("e3", "f", "b2"),
                    Link("e4", "f", "b3"), Link("e5", "b1", "m"), Link("e6", "b2", "m"),
                    Link("e7", "b3", "m"), Link("e8", "m", "out")};
  WorkflowRun run(document, host.Context(), host.Sink);
  const auto lines = Drive(run);
  // A merge that passed on each arrival would start the output three times and print "hello" three
  // times.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "started Out"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "text: hello"), 1);
  // The merge takes the branches one by one; only the last one goes on.
  const auto firstMerge = std::find(lines.begin(), lines.end(), "started Merge");
  // A branch that never completed gives end(), which is not before the merge, so a missing line
  // fails this check as well.
  for (const char* branch : {"completed b1", "completed b2", "completed b3"})
    EXPECT_LT(std::find(lines.begin(), lines.end(), branch), firstMerge) << branch;
  EXPECT_EQ(lines.back(), "stop");
  EXPECT_EQ(host.Sink->Calls().back(), "end ok - Out");

  // A failing branch holds the merge back and fails the run once.
  auto sink = std::make_shared<RecordingSink>();
  // Replaces b2 under the same id, so the connections into and out of it still hold. The run above
  // has already ended and is not affected.
  document.Nodes[3] = With(Step("b2", "tool", "Broken"), "tool", "explode");
  WorkflowBuildContext context = host.Context();
  context.Tools = {application::AgentTool{
      "explode", "",
      application::AgentToolFunction::Create(
          "explode", "", std::vector<application::AgentToolParameter>{},
          [](const application::AgentToolArguments&, base::CancellationToken) {
            // The failure comes back as a failed task, as from a tool that breaks while it works,
            // and not as an exception thrown by the call itself.
            return base::FromException<std::string>(
                std::make_exception_ptr(base::InvalidOperationException("the disk is full")));
          }),
      std::nullopt, nullptr}};
  WorkflowRun failing(document, context, sink);
  const auto failed = Drive(failing);
  EXPECT_EQ(std::count(failed.begin(), failed.end(), "failed Broken: the disk is full"), 1);
  EXPECT_EQ(std::count(failed.begin(), failed.end(), "started Out"), 0);
  const auto calls = sink->Calls();
  EXPECT_EQ(
      std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("fail "); }),
      1);
  EXPECT_EQ(
      std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("end "); }),
      1);
  // After a failure the end call names the step that failed, where a good run names its output.
  EXPECT_EQ(calls.back(), "end failed Broken -");
}

TEST(WorkflowRun, RunsTheSampleThroughBothBranchesOfItsFanOut) {
  // The designer's sample: a clean verdict leads through the fan-out to both the tool and the second
  // agent, whose merge passes the publish gate to the output.
  RunHost host;
  // Scripted under the one agent id that both agent steps of the sample use; the two prompts
  // counted at the end are theirs.
  host.Agents->Scripts["gemma4-27b-it"] = {Said("digest")};
  WorkflowBuildContext context = host.Context();
  context.Tools = {
      application::AgentTool{"read_file", "",
                             application::AgentToolFunction::Create(
                                 "read_file", "", std::vector<application::AgentToolParameter>{},
                                 [](const application::AgentToolArguments&, base::CancellationToken) {
                                   return base::FromResult(std::string("source"));
                                 }),
                             std::nullopt, nullptr}};
  WorkflowRun run(WorkflowDocumentMapper::ToDocument(SampleGraph(), "Sample"), context, host.Sink);
  // The input becomes the variable the sample's condition looks at. With "clean" the run takes the
  // way to the fan-out, and Quarantine is never started.
  run.SetInputs({{"verdict", "clean"}});
  const auto lines = Drive(run);
  // The steps are counted and not compared as a sequence, so the order in which the two branches
  // interleave does not matter.
  for (const char* step : {"completed Classify", "completed Read source", "completed Summarise",
                           "completed Publish gate", "completed Digest out"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), step), 1) << step;
  // The merge takes each branch's message in turn and runs once, when it goes on after the second.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "completed Merge"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "approval: Publish gate: approve \u00b7 deny"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "started Quarantine"), 0);
  EXPECT_EQ(lines.back(), "stop");
  EXPECT_EQ(host.Sink->Calls().back(), "end ok - Digest out");
  EXPECT_EQ(host.Agents->Prompts().size(), 2u) << "classify and summarise each asked once";
}

// A failed step ends the reply with "stop" like any other; the "error: " line is kept for a stream
// that throws.
TEST(WorkflowRun, ReportsAFailedStepWithItsMessageOrFailed) {
  for (const char* message : {"no route to host", ""}) {
    RunHost host;
    WorkflowBuildContext context = host.Context();
    context.Tools = {application::AgentTool{
        "fetch", "",
        application::AgentToolFunction::Create(
            "fetch", "", std::vector<application::AgentToolParameter>{},
            [message](const application::AgentToolArguments&, base::CancellationToken) {
              // The pointer is captured by value and points to a string literal, so it stays valid
              // however late the tool runs.
              return base::FromException<std::string>(std::make_exception_ptr(base::Exception(message)));
            }),
        std::nullopt, nullptr}};
    WorkflowRun run(ChainOf({With(Step("t", "tool", "Fetch"), "tool", "fetch"), Step("out", "output")}),
                    context, host.Sink);
    // An exception with an empty message would leave nothing after the colon, so the word "failed"
    // is expected in its place.
    const std::string shown = *message ? message : "failed";
    // Two starts appear: the step under its title "Fetch", and the tool under its own name with
    // the message it was given. The failure is reported once, for the step, and the output never
    // starts.
    EXPECT_THAT(Drive(run),
                ElementsAre("started Fetch", "started fetch: hello", "failed Fetch: " + shown, "stop"));
    EXPECT_THAT(host.Sink->Calls(), ElementsAre("start  ChainOf", "step t Fetch", "fail t Fetch: " + shown,
                                                "end failed Fetch -"));
  }
}

// The reply and the sink's end of a run stopped as a runaway after `steps`.
void ExpectStoppedAfter(int steps, const std::vector<std::string>& lines, const RecordingSink& sink) {
  // Guards the index below, since size() - 2 would wrap for a shorter list. A failed ASSERT leaves
  // only this helper; the calling test goes on.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "text: This workflow was still going after " + std::to_string(steps) +
                                         " steps, so it was stopped. A step that routes back to an earlier "
                                         "one needs a condition that eventually sends the message out.");
  EXPECT_EQ(lines.back(), "stop");
  EXPECT_EQ(sink.Calls().back(), "end failed stopped after " + std::to_string(steps) + " steps -");
}

TEST(WorkflowRun, StopsARunawayLoopAtTheStepLimit) {
  RunHost host;
  WorkflowDocument document;
  document.Name = "Loop";
  document.Start = "a";
  document.Nodes = {Assign("a", "x", "again"), Step("c", "condition"), Step("out", "output")};
  // x is set to "again" in each round, so the condition for "out" never holds and the
  // unconditional connection leads back to a.
  document.Edges = {Link("e1", "a", "c"), Link("e2", "c", "out", "=Local.x = \"done\""),
                    Link("e3", "c", "a")};
  WorkflowRun run(document, host.Context(), host.Sink);
  const auto lines = Drive(run);
  // One round starts a once, and the condition between rounds adds nothing to the count. The limit
  // is checked both as the constant and as the literal 200 in the message, so a changed default
  // has to be changed here too.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "started a"), WorkflowRun::DefaultMaxSteps);
  ExpectStoppedAfter(200, lines, *host.Sink);
}

// A loop through a fan-out doubles its messages every round: it is stopped by the steps it has run,
// long before it completes 200 super steps.
TEST(WorkflowRun, StopsADoublingLoopByTheWorkItHasDone) {
  RunHost host;
  WorkflowDocument document;
  document.Name = "Doubling";
  document.Start = "s";
  document.Nodes = {Assign("s", "x", "start"), Step("f", "fanOut"),    Assign("a", "x", "left"),
                    Assign("b", "x", "right"), Step("c", "condition"), Step("out", "output")};
  // Both ways out of the fan-out lead back to it, a by way of the condition and b directly, so one
  // message becomes 2, then 4, then 8. Counting a and b alone, eight rounds make 2 + 4 + … + 256 =
  // 510 steps, already more than the cap of 500.
  document.Edges = {Link("e0", "s", "f"), Link("e1", "f", "a"), Link("e2", "f", "b"),
                    Link("e3", "a", "c"), Link("e4", "b", "f"), Link("e5", "c", "out", "=Local.x = \"done\""),
                    Link("e6", "c", "f")};
  // The document has no errors, so validation lets it run and only the cap can end it.
  const auto problems = WorkflowValidator::Validate(document, nullptr);
  EXPECT_TRUE(std::none_of(problems.begin(), problems.end(),
                           [](const WorkflowProblem& p) { return p.Severity == WorkflowSeverity::Error; }));
  WorkflowRun run(document, host.Context(), host.Sink);
  run.SetMaxWork(500);
  const auto lines = Drive(run);
  EXPECT_LE(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("started"); }),
            500);
  // The message gives the work cap that was hit, not the number of rounds or the default step
  // limit.
  ExpectStoppedAfter(500, lines, *host.Sink);
}

// s → b0 … b<branches - 1> → m (fanIn, "Merge") → out ("Out"): every branch feeds the one merge.
WorkflowDocument MergeOf(int branches) {
  WorkflowDocument document;
  document.Name = "Wide";
  document.Start = "s";
  document.Nodes = {Assign("s", "v", "s"), Step("m", "fanIn", "Merge"), Step("out", "output", "Out")};
  document.Edges = {Link("e", "m", "out")};
  // The branches leave s directly, without a fan-out step. MergeOf(3) has 6 steps and 7
  // connections: one from the merge to the output and two for each branch.
  for (int i = 0; i < branches; ++i) {
    const std::string id = "b" + std::to_string(i);
    document.Nodes.push_back(Assign(id, "v", id));
    document.Edges.push_back(Link("to_" + id, "s", id));
    document.Edges.push_back(Link("from_" + id, id, "m"));
  }
  return document;
}

// More steps than the work cap allows, yet every connection carries one message: it is no loop and runs
// to its end.
TEST(WorkflowRun, AMergeOfManyBranchesRunsToItsEnd) {
  constexpr int branches = 300;
  RunHost host;
  WorkflowRun run(MergeOf(branches), host.Context(), host.Sink);
  // With s, the merge and the output, 303 steps run against a cap of 300. Passing the cap is
  // therefore not enough to be stopped; the loop above is, because its connections carry message
  // after message.
  run.SetMaxWork(branches);
  const auto lines = Drive(run);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "completed Merge"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "text: hello"), 1);
  EXPECT_EQ(lines.back(), "stop");
  EXPECT_EQ(host.Sink->Calls().back(), "end ok - Out");
}

// How often each step ran, by title: from the sink's opened and closed rows (what the run pane, the
// events and the stored run show) and from the reply's step lines, which must agree.
struct StepRuns {
  // Compared as whole maps, so a step with an unexpected row fails a case just as a wrong count
  // does.
  std::map<std::string, int> Started, Closed, Narrated;
};

StepRuns CountRuns(const std::vector<std::string>& lines, const RecordingSink& sink) {
  StepRuns runs;
  for (const std::string& call : sink.Calls()) {
    // Both prefixes are five characters long, so the search for the next space begins at the
    // step's id: "step tick Tick" finds the space after "tick" and leaves "Tick". Start, wait,
    // fail and end calls are skipped.
    const bool started = call.starts_with("step "), done = call.starts_with("done ");
    if (!started && !done) continue;
    // "step <node> <title>": the title is what the rows show.
    const std::string title = call.substr(call.find(' ', 5) + 1);
    ++(started ? runs.Started : runs.Closed)[title];
  }
  // Cuts off the eight characters of "started ". A tool's start line would be counted too, so the
  // cases here use no tools.
  for (const std::string& line : lines)
    if (line.starts_with("started ")) ++runs.Narrated[line.substr(8)];
  return runs;
}

// A step's row appears once for each time it ran: a merge that takes several branches' messages ran
// once, a step a loop passes twice ran twice.
TEST(WorkflowRun, ShowsEachStepOncePerTimeItRan) {
  WorkflowDocument fan;
  fan.Name = "Fan";
  fan.Start = "s";
  fan.Nodes = {Assign("s", "v", "s"),    Step("f", "fanOut"),         Assign("b1", "one", "1"),
               Assign("b2", "two", "2"), Step("m", "fanIn", "Merge"), Step("out", "output", "Out")};
  fan.Edges = {Link("e1", "s", "f"),  Link("e2", "f", "b1"), Link("e3", "f", "b2"),
               Link("e4", "b1", "m"), Link("e5", "b2", "m"), Link("e6", "m", "out")};
  // s → Tick → Again?; the first pass goes round by b, which marks it done; the second goes out.
  WorkflowDocument loop;
  loop.Name = "Loop";
  loop.Start = "s";
  loop.Nodes = {Assign("s", "x", "go"), Assign("tick", "seen", "1"), Step("c", "condition"),
                Assign("b", "x", "done"), Step("out", "output", "Out")};
  loop.Nodes[1].Title = "Tick";
  // x is "go" at the first check, so the default leads to b, which sets it to "done"; the second
  // check leads out. Tick therefore runs twice and b once.
  loop.Edges = {Link("e1", "s", "tick"), Link("e2", "tick", "c"),
                Link("e3", "c", "out", "=Local.x = \"done\""), Link("e4", "c", "b"), Link("e5", "b", "tick")};
  struct Case {
    const char* Name;
    WorkflowDocument Document;
    std::map<std::string, int> Runs;
  };
  // Fan-outs and conditions are missing from the expected counts because they only route: they get
  // no row in the sink and no line in the reply.
  const Case cases[] = {
      {"a fan-out joined by a merge", fan, {{"s", 1}, {"b1", 1}, {"b2", 1}, {"Merge", 1}, {"Out", 1}}},
      {"three branches into one merge",
       MergeOf(3),
       {{"s", 1}, {"b0", 1}, {"b1", 1}, {"b2", 1}, {"Merge", 1}, {"Out", 1}}},
      {"a linear graph",
       ChainOf({Assign("a", "v", "1"), Assign("b", "v", "2"), Step("out", "output", "Out")}),
       {{"a", 1}, {"b", 1}, {"Out", 1}}},
      {"a loop that goes round once", loop, {{"s", 1}, {"Tick", 2}, {"b", 1}, {"Out", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new host for each case, or the sink's calls would add up across cases.
    RunHost host;
    WorkflowRun run(c.Document, host.Context(), host.Sink);
    const auto lines = Drive(run);
    const StepRuns runs = CountRuns(lines, *host.Sink);
    EXPECT_EQ(runs.Started, c.Runs);
    EXPECT_EQ(runs.Closed, c.Runs);
    EXPECT_EQ(runs.Narrated, c.Runs);
    EXPECT_EQ(host.Sink->Calls().back(), "end ok - Out");
  }
}

// A Stop while a large document is put together ends the build there: the steps after it are never
// made, and the reply ends with the cancellation before the sink hears of a start.
TEST(WorkflowRun, ACancelDuringTheBuildEndsItThere) {
  auto cancel = std::make_shared<base::CancellationTokenSource>();
  auto made = std::make_shared<std::atomic<int>>(0);
  auto registry = WorkflowRegistry::CreateDefault();
  // The replaced factory passes on to this separate default registry. Asking the changed one would
  // lead straight back into the factory.
  const std::shared_ptr<const WorkflowRegistry> plain = WorkflowRegistry::Default();
  registry->Register("setVariable",
                     [cancel, made, plain](const WorkflowNode& node, const WorkflowBuildContext& context,
                                           const WorkflowDocument& document) {
                       // Compared with exactly 10, so the source is cancelled once, in the middle
                       // of the build.
                       if (++*made == 10) cancel->Cancel();
                       return plain->Create(node, context, document);
                     });
  RunHost host;
  WorkflowRun run(MergeOf(2'000), host.Context(), host.Sink, registry);
  const auto lines = Drive(run, ApproveAll, "hello", cancel->Token());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("error: ") && lines[0].ends_with(" canceled.")) << lines[0];
  // The document has 2,001 such steps. The bound leaves room for a few more to be made before the
  // cancellation is noticed, yet is far below a full build.
  EXPECT_LT(made->load(), 100);
  EXPECT_THAT(host.Sink->Calls(), IsEmpty());
}

// The reply ends only after the sink was told the end, whether the consumer cancels before its next
// pull or while that pull waits: whoever reads the run's record when the reply ends finds it ended.
TEST(WorkflowRun, CancellingWhileAnApprovalWaitsStopsTheRunThere) {
  using Source = std::shared_ptr<base::CancellationTokenSource>;
  // Neither way answers the approval, so the only thing that can end the wait is the cancellation.
  const std::vector<std::pair<const char*, std::function<void(Source)>>> cancels = {
      {"before the next pull", [](Source cancel) { cancel->Cancel(); }},
      {"while the next pull waits",
       [](Source cancel) {
         // The delay lets the next pull begin first. The callback keeps its own share of the
         // source, so the source exists when the timer fires.
         base::ThreadPool::Schedule(std::chrono::milliseconds(5), [cancel] { cancel->Cancel(); });
       }},
  };
  for (const auto& [when, cancelling] : cancels) {
    SCOPED_TRACE(when);
    RunHost host;
    host.Agents->Scripts["writer"] = {Said("draft")};
    WorkflowDocument document = Reviewed();
    // Puts an agent behind the approval: had the run gone past it, a second prompt would be on
    // record.
    document.Nodes[2] = AgentStep("publish", "publisher", "Publish");
    document.Nodes.push_back(Step("done", "output"));
    document.Edges.push_back(Link("e4", "publish", "done"));
    auto cancel = std::make_shared<base::CancellationTokenSource>();
    WorkflowRun run(document, host.Context(), host.Sink);
    const auto lines = Drive(
        run, [&cancel, &cancelling](ChatApproval&) { cancelling(cancel); }, "go", cancel->Token());
    // Read at once: no waiting for the sink here.
    const std::vector<std::string> calls = host.Sink->Calls();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "approval: Review: Publish this?");
    EXPECT_EQ(lines.back(), "error: The operation was canceled.");
    // The approval step has a wait and no done, and the end call names neither an output nor a
    // failed step.
    EXPECT_THAT(calls, ElementsAre("start  Reviewed", "step write Write", "done write Write",
                                   "step review Review", "wait review Review", "end failed - -"));
    EXPECT_THAT(host.Agents->Prompts(), ElementsAre("writer: go")) << "nothing ran after the approval";
  }
}

}  // namespace
}  // namespace modules::chat
