/*
 * Feeds hand-built documents to WorkflowValidator and checks which problems come back, in which
 * order and with which sentence. Most cases start from the small workflow that Sound() returns,
 * which raises nothing, and change one thing, so that the reported codes can be put down to that
 * change. KnownThings stands in for the lookup of agents, workflows and tools; tests that pass no
 * resolver leave those references unchecked. The rest covers structural faults that end validation
 * early, cancellation, and the Downstream walk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "modules/chat/contracts/IWorkflowReferenceResolver.h"
#include "modules/chat/workflows/WorkflowDocumentIndex.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowFixture.h"
#include "modules/chat/workflows/WorkflowValidator.h"

namespace modules::chat {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace workflow_test;

// Knows exactly one agent, one workflow and one tool, so any other name in a case counts as
// missing. It holds no state and can serve all rows.
class KnownThings : public IWorkflowReferenceResolver {
 public:
  bool AgentExists(const std::string& id) const override { return id == "known"; }
  bool WorkflowExists(const std::string& id) const override { return id == "other"; }
  bool ToolEnabled(const std::string& name) const override { return name == "read_file"; }
};

// Keeps order and repeats, so comparing the result also pins the order in which the validator
// reports.
std::vector<std::string> Codes(const std::vector<WorkflowProblem>& problems) {
  std::vector<std::string> codes;
  for (const WorkflowProblem& problem : problems) codes.push_back(problem.Code);
  return codes;
}

// start → out, the smallest sound workflow, to which a case adds its own steps.
WorkflowDocument Sound() {
  WorkflowDocument document;
  document.Start = "start";
  // Cases reach these by position: index 0 is the start, index 1 the output. The agent id is the
  // one KnownThings accepts.
  document.Nodes = {With(Step("start", "agent"), "agentId", "known"), Step("out", "output", "Result")};
  document.Edges = {Link("e0", "start", "out")};
  return document;
}

TEST(WorkflowValidator, FindsNothingInTheSampleButItsLoop) {
  const WorkflowDocument sample = WorkflowDocumentMapper::ToDocument(SampleGraph(), "Sample");
  // Without a resolver the agents and tools the sample names need not exist.
  const auto problems = WorkflowValidator::Validate(sample, nullptr);
  // quarantine → classify closes a loop; the fan-out reaches one approval.
  ASSERT_THAT(Codes(problems), ElementsAre("WF050"));
  // A loop is reported at the step it returns to, together with the connection that closes it.
  EXPECT_EQ(problems[0].NodeId, "classify");
  EXPECT_EQ(problems[0].EdgeId, "e12");
  // The loop is only a warning and adds nothing to the error count, so the sample can still be
  // run.
  EXPECT_EQ(WorkflowValidator::ErrorCount(problems), 0);
  EXPECT_THAT(WorkflowValidator::Validate(Sound()), IsEmpty());
}

TEST(WorkflowValidator, StopsEarlyOnStructuralFaults) {
  EXPECT_THAT(
      WorkflowValidator::Validate(WorkflowDocument{}),
      ElementsAre(WorkflowProblem{"WF001", WorkflowSeverity::Error,
                                  "This workflow has no steps yet — right-click the canvas to add the first "
                                  "one.",
                                  std::nullopt, std::nullopt}));

  // Holds three faults: a repeated id, a connection to no step, and a blank start. Only the first
  // two are reported; the check of the start is never reached, because the structure has to hold
  // first.
  WorkflowDocument twice = Sound();
  twice.Nodes.push_back(Step("start", "tool"));
  twice.Edges.push_back(Link("e1", "out", "nowhere"));
  twice.Start = "";
  const auto problems = WorkflowValidator::Validate(twice);
  EXPECT_THAT(Codes(problems), ElementsAre("WF003", "WF006"));
  EXPECT_EQ(problems[0].Message, "More than one step is called 'start'. Step ids must be unique.");
  EXPECT_EQ(problems[1].Message, "A connection ends at 'nowhere', which is not a step in this workflow.");
  EXPECT_EQ(problems[1].EdgeId, "e1");

  WorkflowDocument ids = Sound();
  // Wrong twice over: the id begins with a digit, and the type is "Agent" where "agent" is known,
  // as types are compared with their case. Nothing leads to the step either, which gives the last
  // code.
  ids.Nodes.push_back(Step("1abc", "Agent"));
  ids.Nodes.push_back(Step("_x", "output"));
  ids.Nodes.push_back(Step("été2", "output"));
  // Two connections share the id e0, which is WF007. Unlike the faults above, these do not end
  // validation, so the later checks for type and reach still report.
  ids.Edges = {Link("e0", "start", "out"), Link("e0", "start", "_x"), Link("e2", "start", "été2")};
  const auto idProblems = WorkflowValidator::Validate(ids);
  EXPECT_THAT(Codes(idProblems), ElementsAre("WF004", "WF007", "WF005", "WF008"));
  EXPECT_EQ(
      idProblems[0].Message,
      "'1abc' is not a valid step id — use letters, digits and underscores, starting with a letter. The id "
      "becomes the executor name in the run trace.");
  EXPECT_EQ(idProblems[2].Message,
            "'Agent' is not a step type this version knows. It may come from a newer build of "
            "Tirsane.");
  EXPECT_EQ(idProblems[3].Message, "'1abc' can never run — nothing connects it to the start.");
  // Letters are not limited to ASCII.
  EXPECT_TRUE(WorkflowValidator::IsIdentifier("été2"));
  EXPECT_FALSE(WorkflowValidator::IsIdentifier("a-b"));
  EXPECT_FALSE(WorkflowValidator::IsIdentifier(""));
}

TEST(WorkflowValidator, ChecksEachRuleWithItsSentence) {
  // One case of the table: a document, the full list of codes in order, and the sentence of the
  // first problem. An empty Message means that no sentence is compared.
  struct Row {
    const char* Name;
    WorkflowDocument Document;
    std::vector<std::string> Codes;
    std::string Message;  // of the first problem, when given
  };
  std::vector<Row> rows;
  {
    // Each block changes one document step by step. A row stores a copy, so later changes do not
    // reach rows already added.
    WorkflowDocument d = Sound();
    // A start made of spaces counts as none, and gets a different sentence from a start that names
    // a missing step.
    d.Start = " ";
    rows.push_back({"blank start", d, {"WF002", "WF009"}, "No step is marked as the start."});
    d.Start = "gone";
    rows.push_back(
        {"missing start", d, {"WF002", "WF009"}, "The start step 'gone' is not in this workflow."});
  }
  {
    WorkflowDocument d = Sound();
    d.Nodes.insert(d.Nodes.begin(), Step("route", "condition"));
    d.Start = "route";
    // The condition has only this one unconditional connection, which is why WF051 comes along
    // with the complaint about the start.
    d.Edges.push_back(Link("r", "route", "start"));
    rows.push_back(
        {"routing start",
         d,
         {"WF026", "WF051"},
         "'route' cannot be the first step — it only directs messages that reach it. Put a step that "
         "does something first."});
  }
  {
    WorkflowDocument d = Sound();
    // The connection back to the start breaks two rules at once: something follows an output, and
    // a loop is closed.
    d.Edges.push_back(Link("after", "out", "start"));
    rows.push_back({"output with a way out",
                    d,
                    {"WF010", "WF050"},
                    "'Result' is an Output step, so nothing can follow it."});
  }
  {
    WorkflowDocument d = Sound();
    d.Nodes.push_back(Step("c", "condition", "Check"));
    // There is a case but no default. The expression also uses a variable that nothing declares,
    // which accounts for WF011.
    d.Edges = {Link("e0", "start", "c"), Link("yes", "c", "out", "=Local.count > 0")};
    rows.push_back(
        {"condition without default",
         d,
         {"WF012", "WF011"},
         "'Check' has no default branch. Every condition needs one 'otherwise' connection, so a message "
         "that matches no case cannot get stuck."});
    d.Edges.push_back(Link("no", "c", "out"));
    // A condition of spaces is the same as no condition, so this is the second default beside
    // "no".
    d.Edges.push_back(Link("no2", "c", "out", " "));
    rows.push_back({"two defaults",
                    d,
                    {"WF013", "WF011"},
                    "'Check' has 2 default branches. Only one connection may be the 'otherwise'."});
    // Declaring count as an input makes the expression valid, and removing the last connection
    // leaves one case and one default. With both changes nothing is left to report.
    d.Inputs = {Input("count", "number")};
    d.Edges.pop_back();
    rows.push_back({"condition with a case and a default", d, {}, ""});
    d.Edges = {Link("e0", "start", "c"), Link("no", "c", "out")};
    rows.push_back({"default only",
                    d,
                    {"WF051"},
                    "'Check' only has its default branch, so it always goes the same way."});
  }
  {
    WorkflowDocument d = Sound();
    d.Nodes.push_back(Step("gate", "approval"));
    // The answers are compared without regard to case or surrounding spaces, so " Approve " and
    // "deny " are a complete pair.
    d.Edges = {Link("e0", "start", "gate"), Link("a", "gate", "out", " Approve "),
               Link("d", "gate", "out", "deny ")};
    rows.push_back({"approval with both ways", d, {}, ""});
    d.Edges.push_back(Link("a2", "gate", "out", "approve"));
    rows.push_back(
        {"two approves", d, {"WF024"}, "'Approval' has more than one approve or deny connection."});
    // The list is replaced and not extended: only the approve way is left, and the second approve
    // of the row above is gone.
    d.Edges = {Link("e0", "start", "gate"), Link("a", "gate", "out", "approve")};
    rows.push_back(
        {"approve alone",
         d,
         {"WF023"},
         "'Approval' needs both an approve and a deny connection. A denied step has to go somewhere."});
  }
  {
    // start → fan → (g1, g2) → merge → g3 → out, each approval denying to out.
    WorkflowDocument d = Sound();
    // The old steps are copied into the new list before the assignment replaces the vector, so
    // reading d.Nodes inside it is fine.
    d.Nodes = {d.Nodes[0],
               Step("fan", "fanOut"),
               Step("g1", "approval"),
               Step("g2", "approval"),
               Step("merge", "fanIn"),
               Step("g3", "approval"),
               d.Nodes[1]};
    // All approvals that can be reached from the fan-out are counted, g3 after the merge included,
    // which makes 3. The two WF015 come from the approve connections into the merge: an approval
    // that is denied never feeds it.
    d.Edges = {Link("e0", "start", "fan"),
               Link("f1", "fan", "g1"),
               Link("f2", "fan", "g2"),
               Link("a1", "g1", "merge", "approve"),
               Link("d1", "g1", "out", "deny"),
               Link("a2", "g2", "merge", "approve"),
               Link("d2", "g2", "out", "deny"),
               Link("m", "merge", "g3"),
               Link("a3", "g3", "out", "approve"),
               Link("d3", "g3", "out", "deny")};
    rows.push_back(
        {"parallel approvals",
         d,
         {"WF025", "WF015", "WF015"},
         "'Fan out' can reach 3 approval steps at once. This version asks for one approval at a time — "
         "move all but one out of the parallel branches."});
  }
  {
    // start → fan → (inner, b); inner is a routing step with branches of its own, so the run would have
    // no step to start for that branch.
    struct Inner {
      const char* Name;
      const char* Kind;
      const char* Title;
    };
    for (const Inner inner : {Inner{"fan-out into a fan-out", "fanOut", "Spread"},
                              Inner{"fan-out into a condition", "condition", "Check"}}) {
      WorkflowDocument d = Sound();
      d.Nodes.push_back(Step("fan", "fanOut", "Split"));
      d.Nodes.push_back(Step("g", inner.Kind, inner.Title));
      d.Nodes.push_back(With(Step("b", "agent"), "agentId", "known"));
      // The same connections serve both kinds. As a condition, g has one case and one default, so
      // nothing but its place right behind the fan-out is wrong.
      d.Edges = {Link("e0", "start", "fan"),       Link("f1", "fan", "g"), Link("f2", "fan", "b"),
                 Link("g1", "g", "out", "=1 > 0"), Link("g2", "g", "out"), Link("bo", "b", "out")};
      const std::string title = inner.Title;
      rows.push_back({inner.Name,
                      d,
                      {"WF027"},
                      "'Split' leads straight into '" + title +
                          "'. Each branch of a fan-out has to start with a step that does something: connect "
                          "'Split' to the steps after '" +
                          title + "', or put a step between them."});
    }
  }
  {
    // start → fan → (a, merge), a → merge: one of the merge's inputs is the fan-out itself.
    WorkflowDocument d = Sound();
    d.Nodes.push_back(Step("fan", "fanOut", "Split"));
    d.Nodes.push_back(With(Step("a", "agent"), "agentId", "known"));
    d.Nodes.push_back(Step("merge", "fanIn", "Join"));
    // The merge has two inputs, enough to satisfy WF014, so only the direct connection from the
    // fan-out is reported.
    d.Edges = {Link("e0", "start", "fan"), Link("f1", "fan", "a"), Link("f2", "fan", "merge"),
               Link("am", "a", "merge"), Link("mo", "merge", "out")};
    rows.push_back({"fan-in fed from a fan-out",
                    d,
                    {"WF028"},
                    "'Join' is fed straight from 'Split'. A merge waits for the steps of its branches: put a "
                    "step between them, or connect the steps before 'Split' to 'Join'."});
  }
  {
    WorkflowDocument d = Sound();
    d.Nodes.push_back(Step("merge", "fanIn", "Join"));
    d.Edges = {Link("e0", "start", "merge"), Link("m", "merge", "out")};
    rows.push_back(
        {"fan-in of one", d, {"WF014"}, "'Join' waits for branches to merge but only 1 connect to it."});
    // A second connection from the same step brings the inputs to two, so WF014 goes away; its
    // condition now raises WF015 instead.
    d.Edges.push_back(Link("e1", "start", "merge", "=1 > 0"));
    rows.push_back(
        {"conditional merge",
         d,
         {"WF015"},
         "A conditional connection feeds 'Join'. A merge step waits for EVERY branch that connects to it, "
         "so if this condition is false the workflow stops there and produces nothing — without "
         "reporting an error. Route the condition before the branch splits, or connect this one "
         "unconditionally."});
  }
  {
    WorkflowDocument d = Sound();
    d.Nodes[0].Properties = WorkflowProperties();
    rows.push_back({"agent without agent", d, {"WF016"}, "'Agent' has no agent chosen."});
    d.Nodes[0] = With(Step("start", "agent"), "agentId", "gone");
    rows.push_back({"agent that is gone", d, {"WF017"}, "'Agent' uses an agent that no longer exists."});
    d.Nodes[0] = Step("start", "tool");
    // A value that is not a string counts as no choice at all, the same as a missing one.
    d.Nodes[0].Properties.Set("tool", base::JsonValue::Number(7));
    rows.push_back({"tool as a number", d, {"WF018"}, "'Tool' has no tool chosen."});
    // The property is written "Tool" and is still found: the code is WF019 for a tool that is not
    // enabled, not WF018 for none chosen.
    d.Nodes[0] = With(Step("start", "tool"), "Tool", "run_shell");
    rows.push_back(
        {"tool not enabled", d, {"WF019"}, "'Tool' uses 'run_shell', which your settings do not enable."});
    // A blank title is not shown; the sentence falls back to the name of the step type.
    d.Nodes[0] = With(Step("start", "setVariable", " "), "value", "plain text");
    rows.push_back({"variable without name", d, {"WF020"}, "'Set variable' has no variable name."});
    // The name is given here, so the value is what gets checked. "=" marks an expression, and
    // after trimming nothing follows it; "plain text" in the row above was taken as it stands.
    d.Nodes[0] = With(With(Step("start", "setVariable", "Keep"), "name", "v"), "value", " =");
    rows.push_back({"variable value of '=' alone",
                    d,
                    {"WF011"},
                    "'Keep' has an invalid value: '=' on its own is not an expression."});
    d.Nodes[0] = Step("start", "subWorkflow", "Nightly");
    rows.push_back({"sub-workflow without workflow", d, {"WF021"}, "'Nightly' has no workflow chosen."});
    // KnownThings accepts only "other", so "self" counts as a workflow that is gone. The code is
    // the same as for none chosen; only the sentence differs.
    d.Nodes[0] = With(Step("start", "subWorkflow", "Nightly"), "workflowId", "self");
    rows.push_back(
        {"sub-workflow that is gone", d, {"WF021"}, "'Nightly' uses a workflow that no longer exists."});
  }
  {
    WorkflowDocument d = Sound();
    d.Nodes.push_back(With(Step("a", "agent"), "agentId", "known"));
    d.Nodes.push_back(With(Step("b", "agent", "B"), "agentId", "known"));
    // Two loops: a and b lead to each other, and b leads to itself. Each gives one warning, and
    // the first names a, the step the loop returns to, by its type because it has no title.
    d.Edges = {Link("e0", "start", "a"), Link("ab", "a", "b"), Link("ba", "b", "a"), Link("bb", "b", "b"),
               Link("out", "b", "out")};
    rows.push_back(
        {"loops",
         d,
         {"WF050", "WF050"},
         "'Agent' is part of a loop. That is allowed, but check something eventually routes out of it — a "
         "loop that never exits runs until the step limit stops it."});
  }
  const KnownThings resolver;
  for (const Row& row : rows) {
    const auto problems = WorkflowValidator::Validate(row.Document, &resolver);
    EXPECT_EQ(Codes(problems), row.Codes) << row.Name;
    // The check for an empty list keeps problems[0] valid when a case that should report something
    // reports nothing; the comparison of codes has already failed by then.
    if (!row.Message.empty() && !problems.empty()) {
      EXPECT_EQ(problems[0].Message, row.Message) << row.Name;
    }
  }
}

// A Stop ends the checks of a large document where they are, not after them.
TEST(WorkflowValidator, EndsAtAStop) {
  WorkflowDocument wide = Sound();
  for (int i = 0; i < 5'000; ++i) {
    const std::string id = "b" + std::to_string(i);
    wide.Nodes.push_back(With(Step(id, "agent"), "agentId", "known"));
    wide.Edges.push_back(Link("to_" + id, "start", id));
    wide.Edges.push_back(Link("from_" + id, id, "out"));
  }
  // The index is built before the cancellation, so the exception expected below can only come from
  // the checks themselves.
  const WorkflowDocumentIndex index(wide);
  base::CancellationTokenSource stop;
  stop.Cancel();
  EXPECT_THROW(WorkflowValidator::Validate(index, nullptr, stop.Token()), base::OperationCanceledException);
  // The same index without a token raises nothing, which shows that the exception was due to the
  // token and not to the document.
  EXPECT_THAT(WorkflowValidator::Validate(index), IsEmpty());
}

TEST(WorkflowValidator, LeavesReferencesToItsResolver) {
  WorkflowDocument d = Sound();
  // KnownThings would reject this agent. With no resolver the reference is left unjudged and not
  // treated as missing.
  d.Nodes[0] = With(Step("start", "agent"), "agentId", "anything");
  EXPECT_THAT(WorkflowValidator::Validate(d, nullptr), IsEmpty());
  d.Nodes[0] = With(Step("start", "subWorkflow"), "workflowId", "other");
  const KnownThings resolver;
  EXPECT_THAT(WorkflowValidator::Validate(d, &resolver), IsEmpty());

  // The loop warning names both ends, and a self-loop the step itself.
  d = Sound();
  d.Edges.push_back(Link("self", "start", "start"));
  const auto problems = WorkflowValidator::Validate(d, nullptr);
  ASSERT_THAT(Codes(problems), ElementsAre("WF050"));
  EXPECT_EQ(problems[0].NodeId, "start");
  EXPECT_EQ(problems[0].EdgeId, "self");
  // The step asked about is not part of its own result, even with a connection to itself.
  EXPECT_THAT(WorkflowValidator::Downstream(d, "start"), ElementsAre("out"));
}

TEST(WorkflowValidator, DownstreamGoesThroughEndsThatNameNoStepYet) {
  // A document still being drawn: a connection to an id no step has, and one on from it.
  WorkflowDocument d = Sound();
  d.Edges.push_back(Link("toGhost", "out", "ghost"));
  d.Edges.push_back(Link("fromGhost", "ghost", "later"));
  // The walk follows connections by id and does not need the steps to exist, so "ghost" is listed
  // and leads on to "later". An id without connections gives an empty list, not an error.
  EXPECT_THAT(WorkflowValidator::Downstream(d, "start"), ElementsAre("out", "ghost", "later"));
  EXPECT_THAT(WorkflowValidator::Downstream(d, "ghost"), ElementsAre("later"));
  EXPECT_THAT(WorkflowValidator::Downstream(d, "nowhere"), IsEmpty());
}

}  // namespace
}  // namespace modules::chat
