/*
 * Runs the services against the fakes, with each test making its own fakes and setting their lists
 * before the call under test. Results are read straight from the returned tasks, and the status
 * strip test also reads the shared log to prove which store calls were made and in what order. The
 * graph save test differs: its fake holds every save open until the test completes it, so the
 * queueing can be observed step by step. The registration test builds a whole container and
 * resolves services from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "modules/datafactory/DataFactoryFakes.h"
#include "modules/datafactory/contracts/DatasetFormatEntry.h"
#include "modules/datafactory/services/DataFactoryViewRegistration.h"
#include "modules/datafactory/services/DatasetService.h"
#include "modules/datafactory/services/HomeService.h"
#include "modules/datafactory/services/LinkedServiceService.h"
#include "modules/datafactory/services/NotebookService.h"
#include "modules/datafactory/services/PipelineGraphService.h"
#include "modules/datafactory/services/PipelineService.h"
#include "modules/datafactory/services/StatusStrip.h"

namespace modules::datafactory {
namespace {

using namespace testing;
using Texts = std::vector<std::string>;

TEST(StatusStrip, Segments) {
  // Only the health matters to the strip, so the other fields of each summary keep their defaults.
  const auto services = [](std::vector<ServiceHealth> health) {
    std::vector<LinkedServiceSummary> list;
    for (ServiceHealth h : health) list.push_back({.Health = h});
    return base::wire::MakeList(std::move(list));
  };
  using H = ServiceHealth;
  struct Case {
    std::int64_t pipelines;
    std::int64_t unpublished;
    base::wire::List<LinkedServiceSummary> services;
    std::string text;
  };
  // A segment is left out when its total is zero: no pipelines hides the unpublished count even at
  // 5, and no services hides the second half. A negative count of -1 reads as all published. The
  // total decides between "service" and "services", and untested services count in it, so two
  // reachable and one untested give "2 of 3" plus the untested note. With both segments present, a
  // middle dot joins them.
  const Case cases[] = {
      {0, 0, services({}), ""},
      {4, 0, services({}), "all published"},
      {4, -1, services({}), "all published"},
      {4, 3, services({}), "3 unpublished"},
      {0, 5, services({H::Reachable, H::Reachable, H::Untested}), "2 of 3 services reachable, 1 untested"},
      {0, 0, services({H::Unreachable}), "0 of 1 service reachable"},
      {0, 0, services({H::Unreachable, H::Unreachable}), "0 of 2 services reachable"},
      {2, 1, services({H::Reachable, H::Reachable, H::Untested}),
       "1 unpublished  \u00B7  2 of 3 services reachable, 1 untested"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StatusStrip::Text(c.pipelines, c.unpublished, c.services), c.text) << c.text;
  EXPECT_THROW(StatusStrip::Text(1, 0, nullptr), base::ArgumentNullException);
}

TEST(StatusStrip, TextAsyncReadsTheDirtyListOnlyWithPipelines) {
  const Log log = NewLog();
  auto pipelines = std::make_shared<FakePipelineStore>(log);
  auto services = std::make_shared<FakeLinkedServiceStore>(log);
  EXPECT_EQ(StatusStrip::TextAsync(pipelines, services).Result(), "");
  // With no pipelines the dirty list cannot change the text, so that read is skipped, while the
  // services are still listed.
  EXPECT_EQ(*log, (Texts{"Pipelines.List", "Services.List"}));
  // Clearing the log lets the next expectation hold the second call's entries alone.
  log->clear();
  // Two pipelines with one dirty id give "1 unpublished". The service list is still empty, so
  // nothing follows it.
  pipelines->rows = base::wire::MakeList<PipelineSummary>({{.Id = "a"}, {.Id = "b"}});
  pipelines->dirty = base::wire::MakeList<std::string>({"a"});
  EXPECT_EQ(StatusStrip::TextAsync(pipelines, services).Result(), "1 unpublished");
  EXPECT_EQ(*log, (Texts{"Pipelines.List", "Pipelines.Dirty", "Services.List"}));
  // The argument checks end the task rather than throwing at the call.
  auto noPipelines = StatusStrip::TextAsync(nullptr, services);
  EXPECT_THROW(noPipelines.GetResult(), base::ArgumentNullException);
  auto noServices = StatusStrip::TextAsync(pipelines, nullptr);
  try {
    noServices.GetResult();
    ADD_FAILURE();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "services");
  }
}

// Saves form a queue: each one starts after the one before it has ended, whether that one
// succeeded or failed. The fake completes nothing by itself, so every step forward below is caused
// by the test.
TEST(PipelineGraphService, SavesOneAtATimeInOrder) {
  auto commands = std::make_shared<FakePipelineCommands>(NewLog());
  // Saving uses the commands port alone, so the first dependency may be null here.
  PipelineGraphService service(nullptr, commands);
  auto a = service.SaveAsync(PipelineGraph{.PipelineId = "A"});
  auto b = service.SaveAsync(PipelineGraph{.PipelineId = "B"});
  auto c = service.SaveAsync(PipelineGraph{.PipelineId = "C"});
  // All three saves were requested, yet one reached the port.
  EXPECT_EQ(commands->SavedIds(), Texts{"A"}) << "B waits for A";
  commands->Save(0)->SetException(std::make_exception_ptr(base::InvalidOperationException("A failed.")));
  EXPECT_THROW(a.GetResult(), base::InvalidOperationException);
  // A's fault does not stop B; C still waits for B.
  auto second = commands->Save(1);
  // Save returns nullopt when the save does not arrive in time, so this must hold before the
  // pointer is used. The wait is needed because B may start on another thread after A's fault.
  ASSERT_TRUE(second);
  EXPECT_EQ(commands->SavedIds(), (Texts{"A", "B"}));
  // B has reached the port but is still open, so C cannot have finished.
  EXPECT_FALSE(c.IsCompleted());
  second->SetResult();
  b.GetResult();
  auto third = commands->Save(2);
  ASSERT_TRUE(third);
  third->SetResult();
  c.GetResult();
  EXPECT_EQ(commands->SavedIds(), (Texts{"A", "B", "C"}));
  // A missing graph is refused at the call itself, before any task is returned, unlike the
  // argument checks of StatusStrip::TextAsync.
  EXPECT_THROW(service.SaveAsync(std::nullopt), base::ArgumentNullException);
}

TEST(DatasetService, FiltersByFreshnessAndSearch) {
  const Log log = NewLog();
  auto store = std::make_shared<FakeDatasetStore>(log);
  DatasetService service(store);
  EXPECT_EQ(service.Formats().Formats().size(), 5u);
  // The fake still holds its empty list, so filtering nothing gives an empty list and not null.
  EXPECT_TRUE(service.ListAsync(DatasetFilter::Stale, std::nullopt).Result()->empty());
  // The word sftp sits in the source of a and in the id of c-sftp, and csv in the format of b, so
  // the searches below reach three different fields.
  store->rows = base::wire::MakeList<DatasetSummary>({
      {.Id = "a", .Source = "SFTP drop", .Freshness = Freshness::Stale},
      {.Id = "b", .Format = "csv", .Freshness = Freshness::Ageing},
      {.Id = "c-sftp", .Freshness = Freshness::Fresh},
      {.Id = "d", .Freshness = Freshness::Stale},
  });
  auto ids = [&](DatasetFilter filter, std::optional<std::string> search) {
    Texts out;
    const auto rows = service.ListAsync(filter, search).Result();
    for (const DatasetSummary& row : *rows) out.push_back(row.Id);
    return out;
  };
  // Both conditions must hold: d is stale without matching the text, and c-sftp matches the text
  // but is fresh.
  EXPECT_EQ(ids(DatasetFilter::Stale, "sftp"), Texts{"a"});
  EXPECT_EQ(ids(DatasetFilter::Fresh, std::nullopt), Texts{"c-sftp"});
  // A search made of blanks counts as no search.
  EXPECT_EQ(ids(DatasetFilter::All, "   "), (Texts{"a", "b", "c-sftp", "d"}));
  // An unknown filter value keeps every freshness, which leaves the text search to pick b,
  // ignoring case.
  EXPECT_EQ(ids(static_cast<DatasetFilter>(5), "CSV"), Texts{"b"});
}

TEST(DataFactoryViewRegistration, TryAddsTheRegistryAndNineServices) {
  EXPECT_THROW(DataFactoryViewRegistration::AddDataFactoryViews(nullptr), base::ArgumentNullException);
  const Log log = NewLog();
  base::ServiceCollection services;
  auto own = std::make_shared<PipelineService>(nullptr, nullptr);
  // Registered before the views are added, to show that an existing PipelineService is left in
  // place.
  services.AddSingleton<PipelineService>(own);
  EXPECT_EQ(&DataFactoryViewRegistration::AddDataFactoryViews(&services), &services);
  // The test's own pipeline service, the format registry and the eight remaining services make ten
  // descriptors.
  EXPECT_EQ(services.Descriptors().size(), 1u + 1u + 8u);
  DataFactoryViewRegistration::AddDataFactoryViews(&services);
  EXPECT_EQ(services.Descriptors().size(), 10u) << "added once";

  // The ports may be registered after the views, since nothing is resolved until the provider is
  // built.
  services.AddSingleton<IPipelineStoreReads>(std::make_shared<FakePipelineStore>(log));
  services.AddSingleton<IMonitoringStoreReads>(std::make_shared<FakeMonitoringStore>(log));
  services.AddSingleton<IAlertStoreReads>(std::make_shared<FakeAlertStore>(log));
  services.AddSingleton<IAlertCommands>(std::make_shared<FakeAlertCommands>(log));
  services.AddSingleton<ITriggerStoreReads>(std::make_shared<FakeTriggerStore>(log));
  services.AddSingleton<ITriggerCommands>(std::make_shared<FakeTriggerCommands>(log));
  services.AddSingleton<IDatasetStoreReads>(std::make_shared<FakeDatasetStore>(log));
  // A registered entry extends the registry: five built-in formats and avro give the six checked
  // below.
  services.AddSingleton<DatasetFormatEntry>(std::make_shared<DatasetFormatEntry>(DatasetFormatEntry{
      .Format = {
          .Id = "avro", .Label = "Avro", .Extensions = base::wire::MakeList<std::string>({".avro"})}}));
  auto provider = services.BuildServiceProvider();
  // Compares pointers, so an equal but separate service would fail.
  EXPECT_EQ(provider->GetRequiredService<PipelineService>(), own);
  EXPECT_EQ(provider->GetRequiredService<DatasetService>()->Formats().Formats().size(), 6u);
  EXPECT_EQ(provider->GetRequiredService<HomeService>()->LoadAsync(1, 1).Result().Cards->size(), 4u);
}

}  // namespace
}  // namespace modules::datafactory
