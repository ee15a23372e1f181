/*
 * Checks how drafts become stored schedules, which intervals the policy refuses, which runs count
 * as skipped windows and how such a run is retried by hand. SaveAsync either returns a refusal or
 * stores the schedule and syncs. RetryAsync goes from the run to its schedule through ScheduleId,
 * hands that schedule to the launcher and marks the run as retried only if the launcher reports no
 * refusal. Two launchers cover both outcomes, one that cannot start anything and one that starts
 * whatever it gets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>

#include "modules/chat/contracts/IRunLauncher.h"
#include "modules/chat/contracts/SchedulePolicy.h"
#include "modules/chat/services/ScheduleService.h"
#include "modules/chat/services/ServiceFixture.h"

namespace modules::chat {
namespace {

using service_test::At;
using service_test::Same;
using service_test::ServiceTest;
using ::testing::ElementsAre;

// Starts every schedule it is asked to and remembers which.
class StartingLauncher : public IRunLauncher {
 public:
  std::vector<std::string> Launched;
  base::Task<std::optional<std::string>> LaunchAsync(ChatScheduleData schedule,
                                                     base::CancellationToken) override {
    Launched.push_back(TextOf(schedule.Id));
    // An empty result means no refusal, which RetryAsync takes as started.
    co_return std::nullopt;
  }
};

// Compared in full with the returned refusal, so any change of wording in the service, the dash
// included, must be repeated here.
constexpr const char* kManual =
    "A schedule cannot ask for approval on every call \u2014 nobody is watching when it runs. Choose Auto or "
    "Plan.";
constexpr const char* kNoPrompt = "A schedule needs a prompt: there is nobody to type one when it fires.";

class ScheduleServiceTest : public ServiceTest {
 protected:
  // Builds a service over the fixture's own store, sync and clock, so a test can swap the launcher
  // and still see the same records.
  ScheduleService With(std::shared_ptr<IRunLauncher> launcher) {
    return ScheduleService(store_, sync_, launcher, clock_);
  }
  // Calling a member function from this initializer works because With reads base members only,
  // and those are constructed before this field.
  ScheduleService service_ = With(NoRunLauncher::Instance());

  // A draft that passes as it stands, so a case has to change just the part it is about. It has no
  // id, which makes a save create a new schedule.
  static ScheduleDraft Draft(std::string prompt = "Tidy the inbox") {
    ScheduleDraft draft;
    draft.AgentId = "a1";
    draft.Name = "Nightly";
    draft.Prompt = std::move(prompt);
    return draft;
  }
  // Returns a copy, so the result stays valid after the store's list is gone.
  std::vector<ChatScheduleData> Schedules() { return *store_->ListSchedulesAsync({}).Result(); }
  // Pass std::nullopt as scheduleId for a run with no schedule behind it, or an id that was never
  // saved for one whose schedule is gone.
  AgentRunData SaveRun(std::string id, AgentRunStatus status, NullableText failingTask,
                       NullableText scheduleId = std::string("s1")) {
    AgentRunData run = AgentRunData::Start(std::move(id), "a1", "", At(3), AgentRunTrigger::Schedule);
    run.Status = status;
    run.FailingTask = std::move(failingTask);
    run.ScheduleId = std::move(scheduleId);
    store_->SaveRunAsync(run, {}).GetResult();
    return run;
  }
};

TEST_F(ScheduleServiceTest, SaveRefusesOrFixesTheDraft) {
  struct Case {
    const char* label;
    std::function<void(ScheduleDraft&)> edit;
    const char* refusal;
    std::function<void(const ChatScheduleData&)> check;
  };
  // A null refusal marks a draft that must be saved, after which check looks at the stored
  // schedule. The first case breaks two rules and expects the message about approval, so the mode
  // is judged before the prompt. Intervals below 1 are raised to 1 instead of refused, even under
  // a daily cadence: 0 and -5 both end as 1.
  const Case cases[] = {
      {"manual, prompt empty too",
       [](ScheduleDraft& d) { d.Mode = ChatInteractionMode::Manual, d.Prompt = ""; },
       kManual,
       {}},
      {"blank prompt", [](ScheduleDraft& d) { d.Prompt = " \t "; }, kNoPrompt, {}},
      {"interval of 0", [](ScheduleDraft& d) { d.IntervalMinutes = 0; }, nullptr,
       [](const ChatScheduleData& s) { EXPECT_EQ(s.IntervalMinutes, 1); }},
      {"daily with -5", [](ScheduleDraft& d) { d.Cadence = ScheduleCadence::Daily, d.IntervalMinutes = -5; },
       nullptr, [](const ChatScheduleData& s) { EXPECT_EQ(s.IntervalMinutes, 1); }},
      {"blank name, padded prompt", [](ScheduleDraft& d) { d.Name = "  ", d.Prompt = "  Go  "; }, nullptr,
       [](const ChatScheduleData& s) {
         // A blank name falls back to a default, while a blank prompt is refused; a prompt with
         // text in it is trimmed.
         EXPECT_EQ(s.Name, "Schedule");
         EXPECT_EQ(s.Prompt, "Go");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ScheduleDraft draft = Draft();
    c.edit(draft);
    const ScheduleSaveResult result = service_.SaveAsync(draft).Result();
    if (c.refusal) {
      EXPECT_EQ(result.Refusal, c.refusal);
      EXPECT_FALSE(result.Ok());
      EXPECT_FALSE(result.Saved);
    } else {
      // Fatal, because the next line dereferences Saved, which is empty after a refusal.
      ASSERT_TRUE(result.Ok());
      c.check(*result.Saved);
    }
  }
  // Of five drafts two are refused. The other three carry no id, so they become three separate
  // schedules with one sync for each, and refusals cause none.
  EXPECT_EQ(Schedules().size(), 3u);
  EXPECT_EQ(Calls().size(), 3u);
}

TEST_F(ScheduleServiceTest, AnUnknownIdIsStoredUnderItAndAnExistingScheduleKeepsItsStateAndBirth) {
  ScheduleDraft draft = Draft();
  // Nothing is stored under this id yet, so the first save creates the schedule under it instead
  // of failing or picking another id.
  draft.Id = "s1";
  draft.ProjectId = "p1";
  draft.RunnerId = "box";
  const ChatScheduleData created = *service_.SaveAsync(draft).Result().Saved;
  EXPECT_EQ(created.Id, "s1");
  EXPECT_TRUE(created.Enabled);
  EXPECT_EQ(created.CreatedUtc, At(12));
  EXPECT_EQ(created.UpdatedUtc, At(12));
  EXPECT_EQ(created.ProjectId, "p1");
  EXPECT_EQ(created.RunnerId, "box");

  // The schedule is switched off directly in the store and the same draft is saved again two hours
  // later. The save must take Enabled and CreatedUtc from the stored record, or editing a schedule
  // would silently switch it back on; UpdatedUtc moves from 12:00 to 14:00.
  ChatScheduleData disabled = created;
  disabled.Enabled = false;
  store_->SaveScheduleAsync(disabled, {}).GetResult();
  clock_->Set(At(14));
  const ChatScheduleData resaved = *service_.SaveAsync(draft).Result().Saved;
  EXPECT_FALSE(resaved.Enabled);
  EXPECT_EQ(resaved.CreatedUtc, At(12));
  EXPECT_EQ(resaved.UpdatedUtc, At(14));
  // One element shows that the second save replaced the record and did not add another.
  EXPECT_THAT(Schedules(), ElementsAre(resaved));

  const ChatScheduleData fresh = *service_.SaveAsync(Draft()).Result().Saved;
  EXPECT_EQ(fresh.Id->size(), 32u);
}

TEST(SchedulePolicy, RefusesAnIntervalBelowAMinuteBuiltElsewhere) {
  ChatScheduleData schedule{"s1", "a1", "Go", ScheduleCadence::Interval, At(1), At(1)};
  // Set by hand because SaveAsync would raise it to 1; the policy is what catches records that did
  // not come through there.
  schedule.IntervalMinutes = 0;
  EXPECT_EQ(SchedulePolicy::Refusal(schedule),
            "An interval of less than a minute would make every check due at once.");
  // The same 0 is accepted under a weekly cadence, where the interval does not decide when the
  // schedule is due.
  schedule.Cadence = ScheduleCadence::Weekly;
  EXPECT_EQ(SchedulePolicy::Refusal(schedule), std::nullopt);
}

TEST(ScheduleService, IsSkip) {
  struct Case {
    AgentRunStatus status;
    NullableText task;
    bool skip;
  };
  const Case cases[] = {
      {AgentRunStatus::Failed, "skipped \u00b7 ", true},
      {AgentRunStatus::Failed, "skipped \u00b7 machine asleep", true},
      {AgentRunStatus::Failed, "skipped \u00b7", false},  // nine characters
      {AgentRunStatus::Failed, "Skipped \u00b7 asleep", false},
      {AgentRunStatus::Done, "skipped \u00b7 asleep", false},
      {AgentRunStatus::Failed, "skipped \u00b7 asleep \u00b7 retried by hand", false},
      {AgentRunStatus::Failed, std::nullopt, false},
  };
  for (const auto& c : cases) {
    AgentRunData run = AgentRunData::Start("r1", "a1", "", At(1), AgentRunTrigger::Schedule);
    run.Status = c.status;
    run.FailingTask = c.task;
    EXPECT_EQ(ScheduleService::IsSkip(run), c.skip) << TextOf(c.task);
  }
}

TEST_F(ScheduleServiceTest, RetryRefusalsLeaveTheRunAlone) {
  store_->SaveScheduleAsync(ChatScheduleData{"s1", "a1", "Go", ScheduleCadence::Daily, At(1), At(1)}, {})
      .GetResult();
  // The one run that passes each check up to the launcher; the copy is kept to prove later that
  // the stored run did not change.
  const AgentRunData skip = SaveRun("r1", AgentRunStatus::Failed, "skipped \u00b7 asleep");
  SaveRun("r2", AgentRunStatus::Failed, "boom");
  SaveRun("r3", AgentRunStatus::Failed, "skipped \u00b7 asleep", std::nullopt);
  SaveRun("r4", AgentRunStatus::Failed, "skipped \u00b7 asleep", "gone");

  // One message serves three causes: a failure of another kind, a skip without a schedule id and a
  // run id that is not stored.
  const RetryResult notSkip{false, "That run was not a skipped window."};
  EXPECT_EQ(service_.RetryAsync("r2").Result(), notSkip);
  EXPECT_EQ(service_.RetryAsync("r3").Result(), notSkip);
  EXPECT_EQ(service_.RetryAsync("nope").Result(), notSkip);
  EXPECT_EQ(service_.RetryAsync("r4").Result(),
            (RetryResult{false, "The schedule behind that run no longer exists."}));
  // The run and its schedule are both fine here, so the refusal comes from the launcher, the last
  // step.
  EXPECT_EQ(service_.RetryAsync("r1").Result(),
            (RetryResult{false, "This build has no runner configured, so nothing can start it."}));
  const auto runs = store_->ListRunsAsync({}).Result();
  const auto r1 = std::find_if(runs->begin(), runs->end(), [](const AgentRunData& r) { return r.Id == "r1"; });
  // The whole record is compared, so even a moved UpdatedUtc would show that a refused retry had
  // written to the run.
  EXPECT_TRUE(Same(*r1, skip));
  EXPECT_TRUE(Calls().empty());
}

TEST_F(ScheduleServiceTest, ARetryThatStartsMarksTheRunRetried) {
  store_->SaveScheduleAsync(ChatScheduleData{"s1", "a1", "Go", ScheduleCadence::Daily, At(1), At(1)}, {})
      .GetResult();
  SaveRun("r1", AgentRunStatus::Failed, "skipped \u00b7 asleep");
  auto launcher = std::make_shared<StartingLauncher>();
  ScheduleService service = With(launcher);

  EXPECT_EQ(service.RetryAsync("r1").Result(), (RetryResult{true, std::nullopt}));
  EXPECT_THAT(launcher->Launched, ElementsAre("s1"));
  const AgentRunData run = store_->ListRunsAsync({}).Result()->front();
  // The mark is added to the end of the old text, which keeps the reason for the skip, and the run
  // stays Failed: the retry does not rewrite what happened to it.
  EXPECT_EQ(run.FailingTask, "skipped \u00b7 asleep \u00b7 retried by hand");
  EXPECT_EQ(run.Status, AgentRunStatus::Failed);
  EXPECT_EQ(run.UpdatedUtc, At(12));
  EXPECT_FALSE(ScheduleService::IsSkip(run));
  // The mark makes IsSkip false, so the same window cannot be started twice by hand.
  EXPECT_EQ(service.RetryAsync("r1").Result().Refusal, "That run was not a skipped window.");
  // Marking the run is a local write; unlike saving a schedule, a retry asks for no sync.
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace modules::chat
