/*
 * Seeds runs, runners and projects straight into a local store, lets a service or registry act on
 * them, and reads the outcome back from the store or from the returned options. The seeding
 * bypasses the services, so the recorded sync calls come from the service under test alone. Time
 * comes from a shared clock that stands at 12:00 until a test moves it, which lets the silence
 * limit be tested to the tick. Runner reach depends on order: a probe answer counts only once
 * RefreshAsync has run, and options asked for earlier show runners as not contacted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include "modules/chat/contracts/IRunnerProbe.h"
#include "modules/chat/contracts/RunLookups.h"
#include "modules/chat/contracts/RunnerReach.h"
#include "modules/chat/services/RunService.h"
#include "modules/chat/services/RunnerRegistry.h"
#include "modules/chat/services/ServiceFixture.h"

namespace modules::chat {
namespace {

using service_test::At;
using service_test::Before;
using service_test::ServiceTest;
using ::testing::ElementsAre;

// Answers with what the test scripted for each runner id; silent for the others.
class ScriptedProbe : public IRunnerProbe {
 public:
  std::map<std::string, RunnerProbeAnswer> Answers;
  // The answer is looked up at call time, so changing or clearing Answers between two refreshes
  // changes what the same registry hears.
  base::Task<RunnerProbeAnswer> ProbeAsync(RunnerData runner, base::CancellationToken) override {
    const auto found = Answers.find(TextOf(runner.Id));
    co_return found != Answers.end() ? found->second : RunnerProbeAnswer{};
  }
};

class RunServiceTest : public ServiceTest {
 protected:
  // The base fixture is constructed first, so the store, sync and clock already exist when this
  // initializer uses them.
  RunService service_{store_, sync_, clock_};

  // Runs belong to runner "box" unless told otherwise; pass std::nullopt for a run that has no
  // runner. The run starts 60 seconds before its last update.
  AgentRunData SaveRun(std::string id, base::DateTime updated, NullableText runnerId = std::string("box")) {
    AgentRunData run =
        AgentRunData::Start(std::move(id), "a1", "Working", Before(updated, 60), AgentRunTrigger::Manual);
    // Start was given the earlier time, so the last update is set by hand; it is the moment from
    // which a runner's silence is measured.
    run.UpdatedUtc = updated;
    run.RunnerId = std::move(runnerId);
    // Filled in so that the tests can see it cleared when a run is closed or stopped.
    run.Activity = "reading";
    store_->SaveRunAsync(run, {}).GetResult();
    return run;
  }
  AgentRunData Run(const std::string& id) {
    const auto runs = store_->ListRunsAsync({}).Result();
    for (const auto& run : *runs)
      if (run.Id == id) return run;
    // ADD_FAILURE marks the test failed without leaving the function, which the fatal ASSERT
    // macros could not do here because the function returns a value. The caller then goes on with
    // an empty run.
    ADD_FAILURE() << "no run " << id;
    return {};
  }
  void SaveRunner(std::string id, std::string name) {
    store_->SaveRunnerAsync(RunnerData{std::move(id), std::move(name), "http://127.0.0.1:8710/"}, {})
        .GetResult();
  }
  void SaveProject(std::string id, std::string name, std::vector<std::string> paths) {
    ChatProjectData project = ChatProjectData::Create(std::move(id), std::move(name), At(1));
    std::vector<LinkedFolder> folders;
    for (auto& path : paths) folders.push_back(LinkedFolder{std::move(path), false});
    project.Folders = base::wire::MakeList(std::move(folders));
    store_->SaveProjectAsync(project, {}).GetResult();
  }
};

TEST_F(RunServiceTest, ClosesOnlyRunsWhoseRunnerIsSilentForLongerThanTenMinutes) {
  const base::DateTime now = clock_->Now();
  // Exactly 600 seconds of silence (11:50:00) is still within the limit; one tick more, as in
  // "late", is over it. The tick is taken off directly because Before counts in seconds.
  SaveRun("edge", Before(now, 600));
  SaveRun("late", base::DateTime(Before(now, 600).Ticks() - 1, base::DateTimeKind::Utc));
  // Five hours without an update, yet it stays open because no runner is expected to report on it.
  SaveRun("local", Before(now, 5 * 3600), std::nullopt);

  // The result is the number of runs closed, here 1 of 3.
  EXPECT_EQ(service_.CloseAbandonedAsync().Result(), 1);
  const AgentRunData late = Run("late");
  EXPECT_EQ(late.Status, AgentRunStatus::Failed);
  EXPECT_EQ(late.Verb, "failed");
  EXPECT_EQ(late.FailingTask, "the runner stopped reporting");
  EXPECT_EQ(late.EndedUtc, now);
  EXPECT_EQ(late.UpdatedUtc, now);
  EXPECT_EQ(late.Activity, std::nullopt);
  EXPECT_TRUE(Run("edge").IsRunning());
  EXPECT_TRUE(Run("local").IsRunning());
  EXPECT_THAT(Calls(), ElementsAre("sync"));

  // The second pass finds nothing to close, so it returns 0 and adds no sync; the single "sync" is
  // still the one from the first pass.
  EXPECT_EQ(service_.CloseAbandonedAsync().Result(), 0);
  EXPECT_THAT(Calls(), ElementsAre("sync"));
}

TEST_F(RunServiceTest, StoppingARunningRunOnce) {
  SaveRun("r1", At(11));
  EXPECT_TRUE(service_.StopAsync("r1").Result());
  const AgentRunData stopped = Run("r1");
  EXPECT_EQ(stopped.Status, AgentRunStatus::Stopped);
  EXPECT_EQ(stopped.Verb, "stopped");
  EXPECT_EQ(stopped.EndedUtc, At(12));
  EXPECT_EQ(stopped.Activity, std::nullopt);
  // Neither a run that has already ended nor an id with no running run behind it is stopped, and
  // neither adds a sync call.
  EXPECT_FALSE(service_.StopAsync("r1").Result());
  EXPECT_FALSE(service_.StopAsync("R1").Result());
  EXPECT_THAT(Calls(), ElementsAre("sync"));
}

TEST(RunnerReach, NormalizesAndContainsByWholeFolders) {
  EXPECT_EQ(RunnerReach::Normalize("  "), std::nullopt);
  EXPECT_EQ(RunnerReach::Normalize(" /data/work/ "), "/data/work");
  // The double slash collapses, "." drops out, "app/.." cancels itself and the trailing slash
  // goes, which leaves /data/work. The root "/" below must keep its slash, or nothing would be
  // left.
  EXPECT_EQ(RunnerReach::Normalize("/data//work/./app/../"), "/data/work");
  EXPECT_EQ(RunnerReach::Normalize("/"), "/");
  char cwd[4096];
  // Fatal on purpose: if getcwd fails, the buffer holds nothing that the next line could read.
  ASSERT_TRUE(::getcwd(cwd, sizeof cwd));
  // A relative path is resolved against the current directory of the process, so the expected
  // value is built from it.
  EXPECT_EQ(RunnerReach::Normalize("rel/dir"), RunnerReach::Normalize(std::string(cwd) + "/rel/dir"));

  struct Case {
    const char* root;
    const char* path;
    bool contains;
  };
  // Containment goes by whole folder names: "/data/workshop" begins with the text "/data/work" but
  // is a sibling, so a plain prefix test would wrongly accept it. Letter case counts, a trailing
  // slash does not, and an empty root or a blank path never matches.
  const Case cases[] = {
      {"/data/work", "/data/work", true},
      {"/data/work", "/data/work/app", true},
      {"/data/work/", "/data/work/app/", true},
      {"/data/work", "/data/workshop", false},
      {"/data/work", "/data/Work/app", false},
      {"/data/work", "/data", false},
      {"/", "/data/work", true},
      {"", "/data/work", false},
      {"/data/work", " ", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RunnerReach::Contains(c.root, c.path), c.contains) << c.root << " " << c.path;
}

TEST(RunnerRegistry, ReachNotes) {
  const auto roots = base::wire::MakeList<std::string>({"/data/work", "/srv/models"});
  EXPECT_EQ(RunnerRegistry::ReachNote(RunnerHealth{"r"}), "Not contacted yet.");
  // A runner that is down may still carry roots from an earlier answer; the note then says the
  // information is old and does not list them.
  EXPECT_EQ(RunnerRegistry::ReachNote(RunnerHealth{"r", RunnerStatus::Down, std::nullopt, roots}),
            "Not answering \u2014 showing what it last reported.");
  EXPECT_EQ(RunnerRegistry::ReachNote(RunnerHealth{"r", RunnerStatus::Up, At(1), roots}),
            "Sees /data/work, /srv/models, as reported by the runner.");
  EXPECT_EQ(RunnerRegistry::ReachNote(RunnerHealth{"r", RunnerStatus::Up, At(1)}),
            "Answering, and reports no reachable folders.");
}

TEST_F(RunServiceTest, RunnerOptionsRefuseARunnerThatCannotReachAProjectFolder) {
  SaveRunner("box", "Build box");
  SaveRunner("new", "New box");
  // One folder lies inside the reported /data/work and one does not, so the refusal has to name
  // /data/workshop alone.
  SaveProject("p1", "Intake", {"/data/work/app", "/data/workshop"});
  // This folder is out of reach too, but p2 is not among the projects asked about, so it must not
  // show up in the refusal.
  SaveProject("p2", "Other", {"/elsewhere"});
  auto probe = std::make_shared<ScriptedProbe>();
  probe->Answers["box"] = RunnerProbeAnswer{true, {"/data/work"}};
  RunnerRegistry registry(store_, probe, clock_);

  // Nothing is known about reach before the first refresh, so no runner is refused.
  const auto before = registry.OptionsAsync({"p1"}).Result();
  EXPECT_THAT(before, ElementsAre(RunnerOption{"box", "Build box", "Not contacted yet.", std::nullopt},
                                  RunnerOption{"new", "New box", "Not contacted yet.", std::nullopt}));

  registry.RefreshAsync().GetResult();
  const auto options = registry.OptionsAsync({"p1"}).Result();
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options[0].ReachNote, "Sees /data/work, as reported by the runner.");
  EXPECT_EQ(options[0].Refusal,
            "Build box cannot run this agent: it has no path to /data/workshop, which Intake is linked to.");
  // "new" has no scripted answer. It counts as not answering, and since it never reported any
  // folders there is nothing to base a refusal on.
  EXPECT_EQ(options[1], (RunnerOption{"new", "New box", "Not answering \u2014 showing what it last reported.",
                                      std::nullopt}));
  // With no projects in question there is no folder to miss, so the same runner is accepted.
  EXPECT_EQ(registry.OptionsAsync({}).Result()[0].Refusal, std::nullopt);

  // Gone silent, the runner keeps what it last reported, so the refusal stands.
  probe->Answers.clear();
  clock_->Set(At(13));
  registry.RefreshAsync().GetResult();
  const auto silent = registry.OptionsAsync({"p1"}).Result();
  EXPECT_EQ(silent[0].ReachNote, "Not answering \u2014 showing what it last reported.");
  EXPECT_TRUE(silent[0].Refusal);
}

// A build without a probe asks nobody: its silence is not a runner gone (the local runner runs work all
// the while), so every runner stays not contacted, without refusals.
TEST_F(RunServiceTest, TheNullProbeLeavesEveryRunnerUncontactedWithoutRefusals) {
  SaveRunner("local", "This machine");
  SaveProject("p1", "Intake", {"/data/workshop"});
  RunnerRegistry registry(store_, NoRunnerProbe::Instance(), clock_);
  registry.RefreshAsync().GetResult();
  EXPECT_THAT(registry.OptionsAsync({"p1"}).Result(),
              ElementsAre(RunnerOption{"local", "This machine", "Not contacted yet.", std::nullopt}));
  // The status stays Unknown even after a refresh; Down would claim that someone had asked and got
  // no answer.
  EXPECT_EQ(registry.HealthOf("local").Status, RunnerStatus::Unknown);
}

TEST_F(RunServiceTest, LookupsBundleTheStoreLists) {
  SaveRunner("box", "Build box");
  SaveProject("p1", "Intake", {});
  const RunLookups lookups = RunLookups::LoadAsync(store_).Result();
  EXPECT_EQ(lookups.Runners->size(), 1u);
  EXPECT_EQ(lookups.Projects->size(), 1u);
  // Kinds with nothing stored come back as empty lists, not null ones, so they can be dereferenced
  // directly.
  EXPECT_TRUE(lookups.Agents->empty() && lookups.Schedules->empty() && lookups.Workflows->empty());
}

}  // namespace
}  // namespace modules::chat
