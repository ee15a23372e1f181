/*
 * Exercises the workflow service against a real store and a fake engine, then the undo history and
 * the run recorder. Workflows travel as documents that the engine turns to text on save and back
 * on open, while the validator's answer is set by the test through the document's name. Saves and
 * deletes that succeed add a "sync" to a call log, which grows through a test and so also shows
 * that a refused save synced nothing. The recorder tests feed workflow steps into an agent run and
 * read the current run back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "base/JsonException.h"
#include "modules/chat/contracts/AgentRunRecorder.h"
#include "modules/chat/contracts/IWorkflowEngine.h"
#include "modules/chat/contracts/StoredRecords.h"
#include "modules/chat/services/ServiceFixture.h"
#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/services/WorkflowRunRecorder.h"
#include "modules/chat/services/WorkflowService.h"
#include "support/HeldClock.h"

namespace modules::chat {
namespace {

using service_test::At;
using service_test::ServiceTest;
using ::testing::ElementsAre;

WorkflowDocument DocumentNamed(std::string name, std::string description) {
  WorkflowDocument document;
  document.Name = std::move(name);
  document.Description = std::move(description);
  return document;
}

// Stands in for the workflow engine: a document is the text "workflow:<name>|<description>", and the
// validator reports what the test put down for the document's name.
class FakeEngine : public IWorkflowEngine {
 public:
  // Keyed by the exact document name; a name with no entry validates without problems.
  std::map<std::string, std::vector<WorkflowProblem>> Problems;

  std::string Serialize(const WorkflowDocument& document) const override {
    return "workflow:" + document.Name + "|" + document.Description;
  }
  WorkflowDocument Deserialize(std::string_view json) const override {
    // Text that opens with a brace is refused with a message alone, other foreign text with a
    // position as well, so callers meet both forms of the exception.
    if (json.starts_with("{")) throw base::JsonException("The document is not a workflow.");
    if (!json.starts_with("workflow:"))
      throw base::JsonException("'x' is an invalid start of a value.", 0, 0);
    // Nine is the length of "workflow:". From "workflow:Good|about" the body is "Good|about" with
    // the bar at 4, giving the name "Good" and the description "about". The text must hold a bar,
    // which Serialize always writes.
    const std::string_view body = json.substr(9);
    const auto bar = body.find('|');
    return DocumentNamed(std::string(body.substr(0, bar)), std::string(body.substr(bar + 1)));
  }
  std::vector<WorkflowProblem> Validate(const WorkflowDocument& document,
                                        const IWorkflowReferenceResolver&) const override {
    const auto found = Problems.find(document.Name);
    return found != Problems.end() ? found->second : std::vector<WorkflowProblem>{};
  }
};

const WorkflowProblem kWarning{"WF020", WorkflowSeverity::Warning, "Step 'b' is never reached.", "b"};
const WorkflowProblem kFirstError{"WF001", WorkflowSeverity::Error, "The workflow has no start.",
                                  std::nullopt};
const WorkflowProblem kSecondError{"WF007", WorkflowSeverity::Error, "Agent 'x' does not exist.", "n2"};

// engine_ must come before service_, which takes it in its initialiser.
class WorkflowServiceTest : public ServiceTest {
 protected:
  std::shared_ptr<FakeEngine> engine_ = std::make_shared<FakeEngine>();
  WorkflowService service_{store_, sync_, engine_, clock_};

  std::vector<WorkflowData> Workflows() { return *store_->ListWorkflowsAsync({}).Result(); }
  // Writes straight to the store, past the service, so no sync is logged and no validation runs.
  void Store(std::string id, std::string name, std::string document) {
    store_
        ->SaveWorkflowAsync(WorkflowData{std::move(id), std::move(name), std::move(document), At(1), At(1)},
                            {})
        .GetResult();
  }
};

TEST_F(WorkflowServiceTest, CreateRefusesANameTakenInAnyCaseAndStoresUnvalidated) {
  Store("w1", "Intake", "workflow:Intake|");
  const WorkflowSaveResult taken = service_.CreateAsync(DocumentNamed("INTAKE", "")).Result();
  EXPECT_FALSE(taken.Ok());
  // The message quotes the name as stored, 'Intake', not the 'INTAKE' that was asked for.
  EXPECT_EQ(taken.Refusal, "A workflow named 'Intake' already exists.");
  EXPECT_TRUE(taken.Problems->empty());
  EXPECT_EQ(Workflows().size(), 1u);
  EXPECT_TRUE(Calls().empty());

  // The warning stands before the errors so that the commit below must pass over it to find its
  // refusal text.
  engine_->Problems["Broken"] = {kWarning, kFirstError, kSecondError};
  const WorkflowSaveResult created = service_.CreateAsync(DocumentNamed("Broken", "desc")).Result();
  ASSERT_TRUE(created.Ok());
  // The engine has three problems ready for this name, but creating neither reports them nor is
  // stopped by them.
  EXPECT_TRUE(created.Problems->empty());
  const WorkflowData& record = *created.Saved;
  EXPECT_EQ(record.Id->size(), 32u);
  EXPECT_EQ(record.Document, "workflow:Broken|desc");
  EXPECT_EQ(record.Description, "desc");
  EXPECT_EQ(record.CreatedUtc, At(12));
  EXPECT_EQ(record.UpdatedUtc, At(12));
  EXPECT_EQ(Workflows().size(), 2u);
  EXPECT_THAT(Calls(), ElementsAre("sync"));

  const WorkflowSaveResult refused =
      service_.CommitAsync(record.Id, DocumentNamed("Broken", "desc2")).Result();
  // The refusal is the message of the first error, WF001, while Problems carries all three
  // findings in the validator's order.
  EXPECT_EQ(refused.Refusal, "The workflow has no start.");
  EXPECT_THAT(*refused.Problems, ElementsAre(kWarning, kFirstError, kSecondError));
  EXPECT_FALSE(refused.Saved);
  // The refused commit left "desc" in place. This record, updated at At(12), is listed ahead of
  // Intake from At(1).
  EXPECT_EQ(Workflows()[0].Document, "workflow:Broken|desc");
  EXPECT_THAT(Calls(), ElementsAre("sync"));
}

TEST_F(WorkflowServiceTest, CommitKeepsTheBirthOfAStoredWorkflow) {
  // A warning alone does not stop a commit; it comes back beside the saved record.
  engine_->Problems["Triage"] = {kWarning};
  const WorkflowSaveResult first = service_.CommitAsync(std::nullopt, DocumentNamed("Triage", "")).Result();
  ASSERT_TRUE(first.Ok());
  EXPECT_THAT(*first.Problems, ElementsAre(kWarning));
  EXPECT_EQ(first.Saved->Id->size(), 32u);
  EXPECT_EQ(first.Saved->CreatedUtc, first.Saved->UpdatedUtc);

  // Moving the clock lets the test tell the kept creation time, 12, from the new update time, 13.
  clock_->Set(At(13));
  const WorkflowSaveResult again =
      service_.CommitAsync(first.Saved->Id, DocumentNamed("Triage 2", "d")).Result();
  EXPECT_EQ(again.Saved->Id, first.Saved->Id);
  EXPECT_EQ(again.Saved->Name, "Triage 2");
  EXPECT_EQ(again.Saved->CreatedUtc, At(12));
  EXPECT_EQ(again.Saved->UpdatedUtc, At(13));

  // An id that is not stored yet is used as given, so this adds a second record rather than
  // replacing the first.
  const WorkflowSaveResult named = service_.CommitAsync("chosen-id", DocumentNamed("Triage", "")).Result();
  EXPECT_EQ(named.Saved->Id, "chosen-id");  // no uniqueness check on commit
  EXPECT_EQ(Workflows().size(), 2u);
  EXPECT_THAT(Calls(), ElementsAre("sync", "sync", "sync"));
}

TEST_F(WorkflowServiceTest, OpenAnswersNothingForAnUnknownOrUnreadableDocument) {
  Store("w1", "Good", "workflow:Good|about");
  Store("w2", "Bad", "not json");
  Store("w3", "Other", "{\"kind\":\"form\"}");
  EXPECT_EQ(service_.OpenAsync("w1").Result(), (DocumentNamed("Good", "about")));
  // Both kinds of parse failure, w2's and w3's, end as an empty answer instead of an exception.
  EXPECT_EQ(service_.OpenAsync("w2").Result(), std::nullopt);
  EXPECT_EQ(service_.OpenAsync("w3").Result(), std::nullopt);
  // Ids match by exact case, unlike the names that CreateAsync compares.
  EXPECT_EQ(service_.OpenAsync("W1").Result(), std::nullopt);
}

TEST_F(WorkflowServiceTest, DeleteLeavesATombstoneAndSyncs) {
  Store("w1", "Good", "workflow:Good|");
  service_.DeleteAsync("w1").GetResult();
  EXPECT_TRUE(Workflows().empty());
  EXPECT_EQ(store_->ListTombstonesAsync({}).Result()->size(), 1u);
  EXPECT_THAT(Calls(), ElementsAre("sync"));
}

TEST_F(WorkflowServiceTest, TheResolverAnswersFromTheStore) {
  ChatAgentData on = ChatAgentData::Create("a1", "On", At(1));
  ChatAgentData off = ChatAgentData::Create("a2", "Off", At(1));
  off.Enabled = false;
  store_->SaveAgentAsync(on, {}).GetResult();
  store_->SaveAgentAsync(off, {}).GetResult();
  Store("w1", "Self", "workflow:Self|");
  Store("w2", "Other", "workflow:Other|");

  // The resolver leaves out the workflow it is made for, so w1 does not count as existing when w1
  // itself refers to it. Without an id, as further down, nothing is left out.
  const auto resolver = service_.ResolverAsync("w1").Result();
  EXPECT_TRUE(resolver->AgentExists("a1"));
  // A disabled agent counts as missing, although it is in the store.
  EXPECT_FALSE(resolver->AgentExists("a2"));
  EXPECT_FALSE(resolver->AgentExists("A1"));
  EXPECT_FALSE(resolver->WorkflowExists("w1"));
  EXPECT_TRUE(resolver->WorkflowExists("w2"));
  EXPECT_FALSE(resolver->WorkflowExists("w9"));
  EXPECT_TRUE(service_.ResolverAsync(std::nullopt).Result()->WorkflowExists("w1"));

  // No settings: the default grants are in effect; a tool no grant covers always mounts.
  EXPECT_TRUE(resolver->ToolEnabled("read_file"));
  EXPECT_FALSE(resolver->ToolEnabled("run_shell"));
  EXPECT_TRUE(resolver->ToolEnabled("monitor_faults"));
  ChatSettingsData settings;
  // Stored grants replace the defaults rather than add to them: run_shell goes on and read_file,
  // on by default, goes off.
  settings.EnabledToolGrants = TextListOf({"run_shell"});
  store_->SaveSettingsAsync(settings, {}).GetResult();
  const auto narrowed = service_.ResolverAsync(std::nullopt).Result();
  EXPECT_TRUE(narrowed->ToolEnabled("run_shell"));
  EXPECT_FALSE(narrowed->ToolEnabled("read_file"));
}

TEST(WorkflowHistory, CoalescesKeyedEditsAndDropsTheRedoTail) {
  WorkflowHistory history;
  EXPECT_EQ(history.Current(), "");
  EXPECT_EQ(history.Undo(), std::nullopt);
  history.Record("A", "k");  // an empty history starts at its first snapshot
  EXPECT_EQ(history.Undo(), std::nullopt);

  // B and C share the key "k", so C takes B's place and the steps are A, C. One undo therefore
  // goes from C straight to A.
  history.Reset("A");
  history.Record("B", "k");
  history.Record("C", "k");
  EXPECT_EQ(history.Undo(), "A");
  EXPECT_TRUE(history.CanRedo());
  history.Record("D", "k");  // the undo forgot the key: a new step
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Redo(), std::nullopt);
  EXPECT_EQ(history.Current(), "D");
  // D followed A as a step of its own, so the undo lands on A and the redo returns to D.
  EXPECT_EQ(history.Undo(), "A");
  EXPECT_EQ(history.Redo(), "D");

  history.Undo();
  history.Record("A", "m");  // unchanged text: nothing recorded, but the redo tail is gone
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Current(), "A");
  history.Record("E", "");
  history.Record("F", "");  // an empty key never coalesces
  EXPECT_EQ(history.Undo(), "E");
}

TEST(WorkflowHistory, KeepsTheNewestHundredSnapshots) {
  WorkflowHistory history;
  history.Reset("0");
  // The reset and 100 records make 101 snapshots, one above the limit, so "0" is dropped. "1" to
  // "100" remain with "100" current, which leaves 99 undos, the last giving "1".
  for (int i = 1; i <= 100; ++i) history.Record(std::to_string(i), "");
  int undone = 0;
  std::optional<std::string> last;
  while (auto snapshot = history.Undo()) {
    last = snapshot;
    ++undone;
  }
  EXPECT_EQ(undone, 99);
  EXPECT_EQ(last, "1");
}

TEST_F(WorkflowServiceTest, TheRunRecorderNamesWorkflowRunsAndTheirSteps) {
  auto runs = std::make_shared<AgentRunRecorder>(store_, test_support::HeldClock::At(At(12)));
  WorkflowRunRecorder recorder(runs);

  // A blank name counts as none, so the verb falls back to "a workflow".
  recorder.StartAsync("w1", " ").GetResult();
  const AgentRunData started = *runs->Current();
  EXPECT_EQ(started.Verb, "Running a workflow");
  EXPECT_EQ(started.WorkflowId, "w1");
  EXPECT_EQ(started.AgentId, "");
  EXPECT_EQ(started.Trigger, AgentRunTrigger::Manual);
  EXPECT_EQ(started.Id->size(), 32u);
  // Steps are tasks; a failed step is done all the same, and a wait records nothing.
  recorder.StartStepAsync("n1", "Fetch").GetResult();
  recorder.WaitingAsync("n2", "Review").GetResult();
  recorder.FailStepAsync("n1", "Fetch", "timeout").GetResult();
  recorder.StartStepAsync("n3", "Draft").GetResult();
  recorder.CompleteStepAsync("n3", "Draft").GetResult();
  recorder.EndAsync(true, std::nullopt, std::nullopt).GetResult();
  const auto tasks = runs->Current()->Tasks;
  // The failed n1 and the completed n3 make two tasks; the wait on n2 adds none.
  ASSERT_EQ(tasks->size(), 2u);
  EXPECT_EQ((*tasks)[0].Name, "Fetch");
  EXPECT_TRUE((*tasks)[0].Done);
  EXPECT_EQ((*tasks)[0].ToolUses, 0);
  EXPECT_EQ((*tasks)[1].Name, "Draft");
  EXPECT_EQ(runs->Current()->Verb, "Ran a workflow");

  // An empty workflow id is kept as no id at all.
  recorder.StartAsync("", "Intake").GetResult();
  EXPECT_EQ(runs->Current()->Verb, "Running Intake");
  EXPECT_EQ(runs->Current()->WorkflowId, std::nullopt);
  recorder.EndAsync(true, std::nullopt, "3 steps").GetResult();
  // A summary takes the place of the name: the run called Intake ends as "Ran · 3 steps".
  EXPECT_EQ(runs->Current()->Verb, "Ran \u00b7 3 steps");
  EXPECT_EQ(runs->Current()->Status, AgentRunStatus::Done);

  recorder.StartAsync("", "").GetResult();
  // The summary is not used when the run fails; the failing step is kept in FailingTask instead.
  recorder.EndAsync(false, "fetch", "ignored").GetResult();
  const auto failed = *runs->Current();
  EXPECT_EQ(failed.Verb, "Workflow failed");
  EXPECT_EQ(failed.Status, AgentRunStatus::Failed);
  EXPECT_EQ(failed.FailingTask, "fetch");
  // Each StartAsync opened a run of its own, so three are stored.
  EXPECT_EQ(store_->ListRunsAsync({}).Result()->size(), 3u);
}

TEST_F(WorkflowServiceTest, TheRunRecorderRecordsARunTheUserStoppedAsStopped) {
  auto runs = std::make_shared<AgentRunRecorder>(store_, test_support::HeldClock::At(At(12)));
  WorkflowRunRecorder recorder(runs);
  base::CancellationTokenSource stop;
  recorder.SetStop(stop.Token());

  // Stopped mid-step the run ends not ok with no step failed; a step may also end quietly as if done.
  for (const bool ok : {false, true}) {
    recorder.StartAsync("w1", "Intake").GetResult();
    recorder.StartStepAsync("n1", "Draft").GetResult();
    stop.Cancel();
    recorder.EndAsync(ok, std::nullopt, "1 step").GetResult();
    const AgentRunData ended = *runs->Current();
    EXPECT_EQ(ended.Status, AgentRunStatus::Stopped) << ok;
    EXPECT_EQ(ended.Verb, "Workflow stopped") << ok;
    EXPECT_EQ(ended.FailingTask, std::nullopt) << ok;
  }

  // A step that failed before the stop took effect still names where the run failed.
  recorder.StartAsync("w1", "Intake").GetResult();
  recorder.EndAsync(false, "fetch", std::nullopt).GetResult();
  EXPECT_EQ(runs->Current()->Status, AgentRunStatus::Failed);
  EXPECT_EQ(runs->Current()->FailingTask, "fetch");
}

}  // namespace
}  // namespace modules::chat
