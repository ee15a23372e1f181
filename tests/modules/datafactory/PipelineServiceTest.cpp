/*
 * Checks how the pipeline and trigger services filter, refuse and forward, against fake stores and
 * commands that write each call into one shared log. A test sets rows on a fake store, calls the
 * service, then compares both the answer and the log, so a read or write too many fails as surely
 * as a wrong message. Tests that call a service in a loop clear the log before each case, since it
 * otherwise keeps growing. Refusals come back in two forms: creating a pipeline returns an error
 * in its result, while deleting a pipeline and saving a trigger fail the task with an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/datafactory/DataFactoryFakes.h"
#include "modules/datafactory/services/PipelineService.h"
#include "modules/datafactory/services/TriggerService.h"

namespace modules::datafactory {
namespace {

using namespace testing;
using Texts = std::vector<std::string>;

// The order of the members matters, because they are initialised from top to bottom: both fakes
// take the log, and the service takes both fakes. Sharing one log puts reads and commands in a
// single sequence.
struct Pipelines {
  Log log = NewLog();
  std::shared_ptr<FakePipelineStore> store = std::make_shared<FakePipelineStore>(log);
  std::shared_ptr<FakePipelineCommands> commands = std::make_shared<FakePipelineCommands>(log);
  PipelineService service{store, commands};

  // Keeps the order of the returned rows, so comparing the ids checks the order as well as the
  // choice of rows. The result stays in a local so that what it owns lives through the loop.
  Texts Ids(std::optional<PipelineFilter> filter) {
    Texts ids;
    const PipelineListResult result = service.ListAsync(filter).Result();
    for (const PipelineSummary& row : *result.Rows) ids.push_back(row.Id);
    return ids;
  }
};

TEST(PipelineService, ListFiltersByStateTriggerAndSearch) {
  Pipelines p;
  const PipelineListResult none = p.service.ListAsync(std::nullopt).Result();
  EXPECT_EQ(none.Empty, PipelineEmptyState::NoPipelines);
  EXPECT_EQ(none.EmptyMessage(), "No pipelines yet");

  // The service already exists when these rows are set, so a listing has to read the store at the
  // time of the call.
  p.store->rows = base::wire::MakeList<PipelineSummary>({
      {.Id = "ok", .Sink = "warehouse", .Trigger = "Nightly", .State = PipelineState::Succeeded},
      {.Id = "busy", .Folder = "Sales", .Trigger = "hourly", .State = PipelineState::Running},
      {.Id = "broken", .Source = "sftp", .Trigger = "nightly", .State = PipelineState::Failed},
      {.Id = "held", .Trigger = "manual", .State = PipelineState::Paused},
  });
  struct Case {
    PipelineFilter filter;
    Texts ids;
  };
  // Enabled means not paused, so the failed pipeline still counts. The out-of-range state 9 and
  // the blank trigger filter nothing out. In the last case the state leaves ok, busy and broken,
  // the trigger leaves ok and broken, and "sftp" in the source leaves broken.
  const Case cases[] = {
      {{}, {"ok", "busy", "broken", "held"}},
      {{.State = PipelineStateFilter::Enabled}, {"ok", "busy", "broken"}},
      {{.State = PipelineStateFilter::Failing}, {"broken"}},
      {{.State = PipelineStateFilter::Paused}, {"held"}},
      {{.State = static_cast<PipelineStateFilter>(9)}, {"ok", "busy", "broken", "held"}},
      {{.Search = "WARE"}, {"ok"}},     // through the sink
      {{.Search = "sales"}, {"busy"}},  // through the folder
      {{.Search = "hourly"}, {}},       // never through the trigger
      {{.Trigger = "   "}, {"ok", "busy", "broken", "held"}},
      {{.Trigger = "NIGHTLY"}, {"ok", "broken"}},
      {{.State = PipelineStateFilter::Enabled, .Trigger = "nightly", .Search = "sftp"}, {"broken"}},
  };
  for (const Case& c : cases) EXPECT_EQ(p.Ids(c.filter), c.ids) << c.filter.ToString();
  // No filter at all must give the same rows as a default filter.
  EXPECT_EQ(p.Ids(std::nullopt), cases[0].ids);

  // With rows in the store but none matching, the empty state is NoMatch. NoPipelines, checked at
  // the top, is for a store with no rows.
  const PipelineListResult hidden = p.service.ListAsync(PipelineFilter{.Search = "nothing"}).Result();
  EXPECT_EQ(hidden.Empty, PipelineEmptyState::NoMatch);
  EXPECT_EQ(hidden.EmptyMessage(), "No pipeline matches this filter and search.");
}

TEST(PipelineService, CreateReadsTheListThenRefusesOrCreates) {
  Pipelines p;
  p.store->rows = base::wire::MakeList<PipelineSummary>({{.Id = "orders"}});
  struct Case {
    std::optional<std::string> name;
    std::optional<std::string> error;
    Texts calls;
  };
  // The list is read even when the name alone is reason enough to refuse, so each case expects
  // "Pipelines.List". The create command follows in the accepted case, after that read.
  const Case cases[] = {
      {"Sales",
       "Use lowercase letters, digits and hyphens \u2014 like sales-ledger-daily.",
       {"Pipelines.List"}},
      {" ", "A name is required.", {"Pipelines.List"}},
      {"orders", "A pipeline named orders already exists.", {"Pipelines.List"}},
      {"sales", std::nullopt, {"Pipelines.List", "Pipelines.Create sales about"}},
  };
  for (const Case& c : cases) {
    p.log->clear();
    const auto result = p.service.CreateAsync(c.name, "about").Result();
    // Stops the test before the lines below dereference an empty result.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Error, c.error);
    EXPECT_EQ(result->Succeeded(), !c.error);
    EXPECT_EQ(*p.log, c.calls) << c.name.value_or("(null)");
  }
}

TEST(PipelineService, DeleteOnlyAPausedPipeline) {
  Pipelines p;
  // The call sits outside the try block, so the refusal has to travel in the task and come out at
  // GetResult. An exception thrown by the call itself would fail the test.
  auto deleting =
      p.service.DeleteAsync({.Id = "orders", .Trigger = "nightly", .State = PipelineState::Running});
  try {
    deleting.GetResult();
    ADD_FAILURE() << "a running pipeline was deleted";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Pause the nightly trigger before deleting this pipeline.");
  }
  // An empty log shows that the refusal came before any command was sent.
  EXPECT_TRUE(p.log->empty());
  p.service.DeleteAsync({.Id = "orders", .State = PipelineState::Paused}).GetResult();
  EXPECT_EQ(*p.log, Texts{"Pipelines.Delete orders"});
}

// The dataset store is the one fake kept as a member, because a test sets rows on it. The trigger
// store and commands are observed through the log alone.
struct Triggers {
  Log log = NewLog();
  std::shared_ptr<FakeDatasetStore> datasets = std::make_shared<FakeDatasetStore>(log);
  TriggerService service{std::make_shared<FakeTriggerStore>(log), std::make_shared<FakeTriggerCommands>(log),
                         datasets};
};

TEST(TriggerService, WatchesSaysWhatFiresATrigger) {
  Triggers t;
  t.datasets->rows = base::wire::MakeList<DatasetSummary>({{.Id = "sales.orders"}, {.Id = "customers"}});
  struct Case {
    TriggerKind kind;
    std::string recurrence;
    std::optional<std::string> watches;
    Texts calls;
  };
  // The expected calls show that the dataset list is read for change feeds and not for the other
  // kinds. "Sales.Orders." loses its dot and matches sales.orders whatever the case, and the
  // answer uses the catalogue's spelling. Schedule, tumbling and manual triggers watch nothing, so
  // they give no sentence.
  const Case cases[] = {
      {TriggerKind::BlobCreated,
       "Blob created in logs/2024/",
       "Fires when a blob is created in logs/2024/, within one scheduler tick.",
       {}},
      {TriggerKind::BlobCreated,
       "Blob created in",
       "A blob-created trigger's recurrence reads \"Blob created in <container>[/<prefix>]\".",
       {}},
      {TriggerKind::FileArrived,
       "File arrived in partner/in",
       "Fires when a file arrives in partner/in, within one scheduler tick.",
       {}},
      {TriggerKind::ChangeFeed,
       "Each write to Sales.Orders.",
       "Fires on each write to sales.orders, within one scheduler tick.",
       {"Datasets.List"}},
      {TriggerKind::ChangeFeed, "  ", "The recurrence names no dataset.", {"Datasets.List"}},
      {TriggerKind::ChangeFeed,
       "customers and sales.orders",
       "\"customers and sales.orders\" names customers and sales.orders; name exactly one dataset.",
       {"Datasets.List"}},
      {TriggerKind::Schedule, "0 2 * * *", std::nullopt, {}},
      {TriggerKind::Tumbling, "1h", std::nullopt, {}},
      {TriggerKind::Manual, "", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    t.log->clear();
    EXPECT_EQ(t.service.WatchesAsync(TriggerSummary{.Id = "t", .Kind = c.kind, .Recurrence = c.recurrence})
                  .Result(),
              c.watches)
        << c.recurrence;
    EXPECT_EQ(*t.log, c.calls) << c.recurrence;
  }

  // Built without the third argument, the service has no dataset store to ask. It answers with a
  // sentence instead of failing, and it touches none of the logged fakes.
  TriggerService bare(std::make_shared<FakeTriggerStore>(t.log),
                      std::make_shared<FakeTriggerCommands>(t.log));
  t.log->clear();
  EXPECT_EQ(
      bare.WatchesAsync(TriggerSummary{.Kind = TriggerKind::ChangeFeed, .Recurrence = "orders"}).Result(),
      "No dataset catalogue is composed here, so this trigger watches nothing.");
  EXPECT_TRUE(t.log->empty());
  // The argument check is the task's fault, not a throw at the call.
  auto watching = t.service.WatchesAsync(std::nullopt);
  EXPECT_THROW(watching.GetResult(), base::ArgumentNullException);
}

TEST(TriggerService, SaveChecksTheRulesFirst) {
  Triggers t;
  // The recurrence is missing here too, but the blank name is reported, so the name is checked
  // first.
  auto refused = t.service.SaveAsync({.Id = " ", .Kind = TriggerKind::Schedule});
  try {
    refused.GetResult();
    ADD_FAILURE();
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "A name is required.");
  }
  auto schedule = t.service.SaveAsync({.Id = "nightly", .Kind = TriggerKind::Schedule, .Recurrence = ""});
  EXPECT_THROW(schedule.GetResult(), base::InvalidOperationException);
  // Neither of the two refused saves reached the commands, so the log compared at the end starts
  // with the accepted one.
  EXPECT_TRUE(t.log->empty());
  EXPECT_EQ(t.service.SaveAsync({.Id = "by-hand", .Kind = TriggerKind::Manual}).Result()->Id, "by-hand");
  t.service.SetEnabledAsync("by-hand", false).GetResult();
  // A null id is passed on to the command without a check, and the log shows it as "(null)".
  t.service.DeleteAsync(std::nullopt).GetResult();
  EXPECT_EQ(*t.log,
            (Texts{"Triggers.Save by-hand", "Triggers.SetEnabled by-hand off", "Triggers.Delete (null)"}));
}

}  // namespace
}  // namespace modules::datafactory
