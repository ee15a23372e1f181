/*
 * Turns workflow documents into runnable workflows and checks the wiring, by looking at the routes
 * and by running them. BuildRefusal handles documents that are turned away; OutputsFor runs
 * accepted ones to their end and collects what reaches the output steps. Condition and fan-out
 * steps get no executor and live on as routes between their neighbours, while an approval becomes
 * several executors. Steps set variables along the way, so the value that arrives tells which path
 * a message took.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "modules/chat/workflows/WorkflowBuildException.h"
#include "modules/chat/workflows/WorkflowFixture.h"
#include "modules/chat/workflows/WorkflowInterpreter.h"
#include "modules/chat/workflows/WorkflowMessage.h"
#include "modules/chat/workflows/WorkflowRegistry.h"
#include "modules/chat/workflows/WorkflowRunFixture.h"
#include "modules/chat/workflows/WorkflowValidator.h"
#include "modules/chat/workflows/engine/WorkflowStreamingRun.h"

namespace modules::chat {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using namespace workflow_test;

// Returns the refusal text, or a marker when the build succeeds. Other exception types pass
// through and fail the test. With a null registry the default one is used.
std::string BuildRefusal(const WorkflowDocument& document,
                         std::shared_ptr<const WorkflowRegistry> registry = nullptr) {
  try {
    WorkflowInterpreter::Build(document, {}, std::move(registry));
  } catch (const WorkflowBuildException& refused) {
    return refused.what();
  }
  return "(built)";
}

// What the output steps of a built document produce for a first message with these variables, as
// "<output id>: <variable v>" (the text when v is unset), approvals answered with `approve`.
std::vector<std::string> OutputsFor(const WorkflowDocument& document, WorkflowValues vars,
                                    bool approve = true) {
  // The lambda is called on the spot, so the first message has its variables before std::any wraps
  // it. They are moved out of vars, which must not be read afterwards.
  auto run = WorkflowStreamingRun::Start(WorkflowInterpreter::Build(document, {}), std::any([&] {
                                           WorkflowMessage first("go");
                                           first.Vars =
                                               std::make_shared<const WorkflowValues>(std::move(vars));
                                           return first;
                                         }()));
  std::vector<std::string> outputs;
  // Waits for each event in turn; an empty result marks the end of the run.
  while (auto event = run->ReadEventAsync().Result()) {
    if (event->Type == WorkflowEvent::Kind::Output) {
      const auto& message = std::any_cast<const WorkflowMessage&>(event->Data);
      auto v = message.Vars->find("v");
      outputs.push_back(event->ExecutorId + ": " + (v == message.Vars->end() ? message.Text : v->second));
    }
    // Requests are answered inside the loop, because the steps behind an approval get their
    // message from its response.
    if (event->Type == WorkflowEvent::Kind::RequestInfo)
      run->SendResponse(*event->Request, WorkflowApprovalResponse{approve});
  }
  return outputs;
}

TEST(WorkflowInterpreter, RefusesADocumentWithErrorsNamingTheFirstAndTheirCount) {
  WorkflowDocument document;
  document.Start = "a";
  // The step bad has no agentId, which is the one error in this document.
  document.Nodes = {With(Step("a", "agent"), "agentId", "k"), Step("c", "condition"), Assign("s", "v", "1"),
                    Step("bad", "agent", "Bad"), Step("out", "output")};
  document.Edges = {Link("e1", "a", "c"),   Link("e2", "c", "s"),   Link("e3", "s", "a"),
                    Link("e4", "s", "out"), Link("e5", "a", "bad"), Link("e6", "bad", "out")};
  const auto problems = WorkflowValidator::Validate(document);
  ASSERT_EQ(problems.size(), 3u) << "one error and two warnings";
  ASSERT_EQ(WorkflowValidator::ErrorCount(problems), 1);
  // The refusal counts errors and leaves warnings out: three problems were found, yet it speaks of
  // one.
  EXPECT_EQ(BuildRefusal(document),
            "This workflow cannot run yet: 'Bad' has no agent chosen. (1 problem(s) to fix.)");
}

// s → fan-out f → fan-out g → (a, b) → out: the run is refused with the sentence that names the two
// steps, before anything is wired to a step that has no executor.
TEST(WorkflowInterpreter, RefusesAFanOutIntoAFanOutBeforeWiringIt) {
  WorkflowDocument document;
  document.Start = "s";
  document.Nodes = {Assign("s", "v", "s"), Step("f", "fanOut"),   Step("g", "fanOut", "Inner"),
                    Assign("a", "v", "a"), Assign("b", "v", "b"), Step("out", "output")};
  document.Edges = {Link("e1", "s", "f"), Link("e2", "f", "g"),   Link("e3", "g", "a"),
                    Link("e4", "g", "b"), Link("e5", "a", "out"), Link("e6", "b", "out")};
  // A step without a title is named after its kind, so f appears as 'Fan out' while g appears
  // under its title.
  EXPECT_EQ(BuildRefusal(document),
            "This workflow cannot run yet: 'Fan out' leads straight into 'Inner'. Each branch of a fan-out "
            "has to start with a step that does something: connect 'Fan out' to the steps after 'Inner', "
            "or put a step between them. (1 problem(s) to fix.)");
}

TEST(WorkflowInterpreter, BindsAnApprovalStepAsAskPortAndResume) {
  WorkflowDocument document;
  // The condition and the fan-out get no binding, so the five keys come from the approval, with
  // four, and from s.
  document.Nodes = {Step("review", "approval"), Step("c", "condition"), Step("f", "fanOut"),
                    Assign("s", "v", "1")};
  const auto bindings = WorkflowInterpreter::Bind(document, {}, *WorkflowRegistry::Default());
  std::vector<std::string> keys;
  // The step's own id leads to the ask executor, and the port is found under review#port. Keys
  // come out sorted, where '#' stands before '.'.
  for (const auto& [key, binding] : bindings) keys.push_back(key + "=" + binding->Id());
  EXPECT_THAT(keys, ElementsAre("review=review.ask", "review#port=review", "review.ask=review.ask",
                                "review.resume=review.resume", "s=s"));

  // An edge into the step enters its ask executor; approve and deny leave from its resume executor.
  document.Start = "s";
  document.Nodes = {Assign("s", "v", "1"), With(Step("review", "approval"), "question", "Ok?"),
                    Step("yes", "output"), Step("no", "output")};
  // Answers are matched after trimming and in any letter case, so " APPROVE " still leads to yes.
  document.Edges = {Link("e1", "s", "review"), Link("e2", "review", "yes", " APPROVE "),
                    Link("e3", "review", "no", "deny")};
  auto workflow = WorkflowInterpreter::Build(document, {});
  ASSERT_EQ(workflow->RoutesFrom("s").size(), 1u);
  EXPECT_EQ(workflow->RoutesFrom("s")[0].Targets, std::vector<std::string>{"review.ask"});
  // Both answers leave from the resume executor as separate routes; the two runs below show that
  // each answer takes its own.
  EXPECT_EQ(workflow->RoutesFrom("review.resume").size(), 2u);
  EXPECT_THAT(OutputsFor(document, {}, true), ElementsAre("yes: 1"));
  EXPECT_THAT(OutputsFor(document, {}, false), ElementsAre("no: 1"));
}

TEST(WorkflowInterpreter, TestsConditionCasesInTheirOrderThenTheDefault) {
  WorkflowDocument document;
  document.Start = "s";
  document.Inputs = {Input("x", "number")};
  document.Nodes = {Assign("s", "v", "n"), Step("c", "condition"), Step("two", "output"),
                    Step("one", "output"), Step("other", "output")};
  // List order and order numbers disagree here. For x = 5 both cases hold, and the one with order
  // 1 wins although it stands later in the list.
  document.Edges = {Link("e1", "s", "c"), Link("e2", "c", "two", "=Local.x > 1", 2),
                    Link("e3", "c", "one", "=Local.x > 0", 1), Link("e4", "c", "other", std::nullopt, 3)};
  EXPECT_THAT(OutputsFor(document, {{"x", "5"}}), ElementsAre("one: n"));
  EXPECT_THAT(OutputsFor(document, {{"x", "-1"}}), ElementsAre("other: n"));
  // Text that is no number makes both comparisons false without stopping the run, so the default
  // takes the message.
  EXPECT_THAT(OutputsFor(document, {{"x", "not a number"}}), ElementsAre("other: n"));
}

TEST(WorkflowInterpreter, WiresRoutingStepsIntoTheEdgesAroundThem) {
  // s → fan-out (when x > 10) → a, b; a and b both feed one condition, whose default is out.
  WorkflowDocument document;
  document.Start = "s";
  document.Inputs = {Input("x", "number")};
  document.Nodes = {Assign("s", "v", "s"), Step("f", "fanOut"),    Assign("a", "v", "a"),
                    Assign("b", "v", "b"), Step("c", "condition"), Step("out", "output")};
  // The condition sits on the edge into the fan-out and so has to guard both branches: x = 5
  // starts neither a nor b, x = 20 starts both.
  document.Edges = {Link("e1", "s", "f", "=Local.x > 10"),
                    Link("e2", "f", "a"),
                    Link("e3", "f", "b"),
                    Link("e4", "a", "c"),
                    Link("e5", "b", "c"),
                    Link("e6", "c", "out")};
  EXPECT_THAT(OutputsFor(document, {{"x", "5"}}), IsEmpty())
      << "a false condition reaches none of the targets";
  EXPECT_THAT(OutputsFor(document, {{"x", "20"}}), UnorderedElementsAre("out: a", "out: b"))
      << "the condition step routes what both of its sources send";
}

TEST(WorkflowInterpreter, AConditionRoutesTheMessagesOfEveryStepThatLeadsIntoIt) {
  // s → fan-out → a, b; both feed the condition c, whose case sends b's message to "bee" and whose default
  // takes a's to "out". b has two connections into c and still sends its message once.
  WorkflowDocument document;
  document.Start = "s";
  document.Nodes = {Assign("s", "v", "s"), Step("f", "fanOut"),    Assign("a", "v", "a"),
                    Assign("b", "v", "b"), Step("c", "condition"), Step("out", "output"),
                    Step("bee", "output")};
  // Wiring e5 and e6 as two routes would send b's message to bee twice, so connections between the
  // same two steps have to be merged.
  document.Edges = {Link("e1", "s", "f"),
                    Link("e2", "f", "a"),
                    Link("e3", "f", "b"),
                    Link("e4", "a", "c"),
                    Link("e5", "b", "c"),
                    Link("e6", "b", "c", std::nullopt, 1),
                    Link("e7", "c", "bee", "=Local.v = \"b\""),
                    Link("e8", "c", "out", std::nullopt, 1)};
  ASSERT_THAT(WorkflowValidator::ErrorCount(WorkflowValidator::Validate(document)), 0);
  const auto workflow = WorkflowInterpreter::Build(document, {});
  for (const char* source : {"a", "b"}) {
    // A single route from each source holds both targets, the case first and the default last;
    // which one gets a message is decided by its variables during the run.
    ASSERT_EQ(workflow->RoutesFrom(source).size(), 1u) << source;
    EXPECT_EQ(workflow->RoutesFrom(source)[0].Targets, (std::vector<std::string>{"bee", "out"})) << source;
  }
  EXPECT_THAT(OutputsFor(document, {}), UnorderedElementsAre("out: a", "bee: b"));
}

TEST(WorkflowInterpreter, ACaseIntoAFanOutReachesEveryBranch) {
  // s → condition: x > 0 → fan-out → a, b → join → out; default → other. A case that leads into a
  // fan-out must start all of its branches, or the join never gets its second message.
  WorkflowDocument document;
  document.Start = "s";
  document.Inputs = {Input("x", "number")};
  // The branches write different variables, so the joined message shows both p and q, and a lost
  // branch would show as a dash.
  document.Nodes = {Assign("s", "v", "s"), Step("c", "condition"), Step("f", "fanOut"),
                    Assign("a", "p", "a"), Assign("b", "q", "b"),  Step("j", "fanIn"),
                    Step("out", "output"), Step("other", "output")};
  document.Edges = {Link("e1", "s", "c"),     Link("e2", "c", "f", "=Local.x > 0"),
                    Link("e3", "c", "other"), Link("e4", "f", "a"),
                    Link("e5", "f", "b"),     Link("e6", "a", "j"),
                    Link("e7", "b", "j"),     Link("e8", "j", "out")};
  ASSERT_THAT(WorkflowValidator::ErrorCount(WorkflowValidator::Validate(document)), 0);
  const auto switches = WorkflowInterpreter::Build(document, {})->RoutesFrom("s");
  ASSERT_EQ(switches.size(), 1u);
  // The fan-out is replaced by its branches: a and b stand for the case and other for the default,
  // all within one route from s.
  EXPECT_EQ(switches[0].Targets, (std::vector<std::string>{"a", "b", "other"}));

  struct Case {
    const char* X;
    std::vector<std::string> Outputs;
  };
  // For x = 5 the output gets the join of two branches. For x = -1 the default passes the message
  // on directly, with neither variable set and no branches.
  const Case cases[] = {{"5", {"out: p=a q=b branches=2"}}, {"-1", {"other: p=- q=- branches=0"}}};
  for (const Case& c : cases) {
    // OutputsFor reports one variable, so the run is driven here to read p, q and the number of
    // branches.
    auto run = WorkflowStreamingRun::Start(
        WorkflowInterpreter::Build(document, {}), std::any([&] {
          WorkflowMessage first("go");
          first.Vars = std::make_shared<const WorkflowValues>(WorkflowValues{{"x", c.X}});
          return first;
        }()));
    std::vector<std::string> outputs;
    while (auto event = run->ReadEventAsync().Result()) {
      if (event->Type != WorkflowEvent::Kind::Output) continue;
      const auto& message = std::any_cast<const WorkflowMessage&>(event->Data);
      auto var = [&](const char* name) {
        auto found = message.Vars->find(name);
        return found == message.Vars->end() ? std::string("-") : found->second;
      };
      outputs.push_back(event->ExecutorId + ": p=" + var("p") + " q=" + var("q") +
                        " branches=" + std::to_string(message.Branches ? message.Branches->size() : 0));
    }
    EXPECT_EQ(outputs, c.Outputs) << "x = " << c.X;
  }
}

TEST(WorkflowInterpreter, ReadsApproveAndDenyAsTheAnswerAndAnythingElseAsAnExpression) {
  WorkflowMessage approved("x"), denied("x"), unanswered("x");
  approved.Approved = true;
  denied.Approved = false;
  // With returns a changed copy, and the answer has to survive it, or the approve rows below would
  // fail.
  approved = approved.With("n", "3");
  struct Case {
    const char* Condition;
    const WorkflowMessage* Message;
    bool Holds;
  };
  // The words approve and deny are compared with the recorded answer; without an answer neither
  // holds, while an empty condition still does. An expression that cannot be parsed, or that
  // yields no true value, such as =1, does not hold. A null message fails both the word and the
  // comparison.
  const Case cases[] = {
      {"approve", &approved, true},     {" Approve\t", &approved, true}, {"DENY", &denied, true},
      {"deny", &approved, false},       {"approve", &unanswered, false}, {"deny", &unanswered, false},
      {"approve", nullptr, false},      {"", &unanswered, true},         {"=Local.n = 3", &approved, true},
      {"=Local.n = 3", nullptr, false}, {"=(((", &approved, false},      {"=1", &approved, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WorkflowInterpreter::Holds(c.Condition, c.Message, {}), c.Holds) << "'" << c.Condition << "'";
}

TEST(WorkflowInterpreter, RefusesAKindWithoutAFactoryBeforeBuilding) {
  WorkflowDocument document;
  document.Start = "s";
  document.Nodes = {Assign("s", "v", "1"), Step("out", "output")};
  document.Edges = {Link("e1", "s", "out")};
  // This registry knows setVariable alone and passes its creation on to the default one, so the
  // output step is left without a factory.
  auto partial = std::make_shared<WorkflowRegistry>();
  partial->Register("setVariable", [](const WorkflowNode& node, const WorkflowBuildContext& context,
                                      const WorkflowDocument& owner) {
    return WorkflowRegistry::Default()->Create(node, context, owner);
  });
  EXPECT_EQ(
      BuildRefusal(document, partial),
      "internal: no executor is registered for step type 'output'. Every executor kind in WorkflowNodeKind "
      "must have a factory here — a kind without one is the workflow equivalent of a dead button.");
  // The same document builds with the default registry, which shows that the refusal came from the
  // registry and not from the document.
  EXPECT_EQ(BuildRefusal(document), "(built)");
}

}  // namespace
}  // namespace modules::chat
