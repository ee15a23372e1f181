/*
 * Connects the Data Factory pages, dialogs and services: events from pages and shell start
 * coroutines that call a service and then refresh what shows the result. Compose builds everything
 * in a fixed order, after which rail selections go through a page table whose reload actions read
 * linked-service health before they refresh a page. Handlers pass their coroutines to Track, which
 * logs a failure and leaves the task with the pending work shared with the dialogs. Refreshes
 * raised by the run activity's change event are chained, so one waits for the one before it.
 */
#include "modules/datafactory/screens/DataFactoryWiring.h"

#include "application/PendingWork.h"
#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/Text.h"
#include "base/logging/ILogger.h"
#include "modules/datafactory/contracts/DataFactoryAppOptions.h"
#include "modules/datafactory/contracts/ILinkedServiceStoreReads.h"
#include "modules/datafactory/contracts/IPipelineGraphStoreReads.h"
#include "modules/datafactory/contracts/IPipelineStoreReads.h"
#include "modules/datafactory/contracts/IRunActivity.h"
#include "modules/datafactory/contracts/IRunStarter.h"
#include "modules/datafactory/contracts/RunNotRerunnableException.h"
#include "modules/datafactory/screens/AlertsPage.h"
#include "modules/datafactory/screens/BuilderPage.h"
#include "modules/datafactory/screens/DataFactoryShell.h"
#include "modules/datafactory/screens/DatasetDetailPage.h"
#include "modules/datafactory/screens/DatasetsPage.h"
#include "modules/datafactory/screens/DeletePipelineDialog.h"
#include "modules/datafactory/screens/DialogParts.h"
#include "modules/datafactory/screens/HomePage.h"
#include "modules/datafactory/screens/LinkedServicesPage.h"
#include "modules/datafactory/screens/MonitoringPage.h"
#include "modules/datafactory/screens/NewPipelineDialog.h"
#include "modules/datafactory/screens/NotBuiltDialog.h"
#include "modules/datafactory/screens/NotebooksPage.h"
#include "modules/datafactory/screens/PipelinesPage.h"
#include "modules/datafactory/screens/RunDetailPage.h"
#include "modules/datafactory/screens/StubPage.h"
#include "modules/datafactory/screens/TriggerEditorDialog.h"
#include "modules/datafactory/screens/TriggersPage.h"
#include "modules/datafactory/services/AlertService.h"
#include "modules/datafactory/services/DatasetService.h"
#include "modules/datafactory/services/LinkedServiceService.h"
#include "modules/datafactory/services/ListItems.h"
#include "modules/datafactory/services/MonitoringService.h"
#include "modules/datafactory/services/PipelineGraphService.h"
#include "modules/datafactory/services/PipelineService.h"
#include "modules/datafactory/services/StatusStrip.h"
#include "modules/datafactory/services/TriggerService.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::datafactory {

namespace {

// The install's sentence when it refused the command (a relay fault), else none.
template <class T>
base::Task<std::optional<std::string>> RelayRefusalOf(base::Task<T> command) {
  // Only a RelayException turns into a return value. Any other exception passes through to the
  // awaiting caller, and the command's own result is discarded because callers need to know only
  // whether it was refused.
  std::optional<std::string> refusal;
  try {
    co_await command;
  } catch (const application::RelayException& e) {
    refusal = e.Fault().Message;
  }
  co_return refusal;
}

}  // namespace

// The callback given to the page table calls Track, which needs pending_ and shared_from_this().
// Neither is usable during construction, so the table must not invoke it until Compose has
// finished setting up.
DataFactoryWiring::DataFactoryWiring(std::shared_ptr<IPipelineStoreReads> pipelines,
                                     std::shared_ptr<ILinkedServiceStoreReads> linkedServices,
                                     DataFactoryServices services, std::shared_ptr<base::ILogger> logger)
    : pipelines_(std::move(pipelines)),
      linkedServices_(std::move(linkedServices)),
      services_(std::move(services)),
      logger_(std::move(logger)),
      pages_(nullptr, [this](base::Task<> task) { Track("RefreshAsync", std::move(task)); }) {}

DataFactoryWiring::~DataFactoryWiring() = default;

// Setup is split in two because shared_from_this() and weak_from_this() work only once a
// shared_ptr owns the object. AddPages has to come before Wire, which dereferences the page
// members, and the shell has to exist by then too, since Wire subscribes to its events.
std::shared_ptr<DataFactoryWiring> DataFactoryWiring::Compose(
    const DataFactoryAppOptions& options, std::shared_ptr<IPipelineStoreReads> pipelines,
    std::shared_ptr<ILinkedServiceStoreReads> linkedServices, DataFactoryServices services,
    std::shared_ptr<const tirsane::ShellDescription> description, std::shared_ptr<base::ILogger> logger) {
  // A blank data directory creates no folder, yet it is still passed on to the app as it is.
  if (!base::IsBlank(options.DataDir)) base::Files::CreateFolder(options.DataDir, "Data Factory folder");
  std::shared_ptr<DataFactoryWiring> wiring(new DataFactoryWiring(
      std::move(pipelines), std::move(linkedServices), std::move(services), std::move(logger)));
  wiring->pending_ = std::make_shared<application::PendingWork>();
  wiring->AddPages();
  wiring->shell_ = std::make_shared<DataFactoryShell>(std::move(description));
  wiring->Wire();

  DataFactoryShell& shell = *wiring->shell_;
  shell.ShowPage(wiring->home_);
  shell.SelectDestination("Home");
  shell.Status()->SetText("");

  wiring->app_.emplace(wiring->shell_, wiring->home_, wiring->pipelinesPage_, wiring->builder_,
                       wiring->notebooksPage_, wiring->datasetsPage_, wiring->linkedServicesPage_,
                       wiring->triggersPage_, wiring->monitoringPage_, wiring->alertsPage_,
                       wiring->runDetail_, wiring->datasetDetail_, wiring->settings_, wiring->pending_,
                       options.DataDir);
  // The wiring owns the app and the app owns these callbacks, so a strong capture would form a
  // cycle that keeps both alive. Once the wiring is gone, the refresher returns a completed task
  // and the key handler returns false.
  std::weak_ptr<DataFactoryWiring> weak = wiring;
  wiring->app_->RefreshStatus_ =
      std::make_shared<const DataFactoryApp::StatusRefresher>([weak](base::CancellationToken cancellation) {
        auto alive = weak.lock();
        if (!alive) return base::Task<>::CompletedTask();
        return alive->RefreshStatusAsync(std::move(cancellation));
      });
  wiring->app_->Accelerators =
      std::make_shared<const DataFactoryApp::KeyHandler>([weak](const tirsane::KeyEvent& e) {
        auto alive = weak.lock();
        return alive && alive->HandleAccelerator(e);
      });
  return wiring;
}

// Each rail row's page with what refreshes it when the row is chosen, in the order they are made. Every
// refresh reads the linked-service health first; Home and Monitoring show it.
void DataFactoryWiring::AddPages() {
  auto& s = services_;
  // Adapts a refresh that takes the health tally to the argument-free action the table stores. The
  // stored function is copied into AfterHealthAsync on each call, so it stays valid there across
  // suspensions.
  auto refresh = [this](PageRefresh page) -> markup::PageTable::ReloadAction {
    return [this, page = std::move(page)] { return AfterHealthAsync(page); };
  };
  // The lambda reads home_ through `this` when it runs. Capturing the member's value would capture
  // null, because the assignment on the left happens only after Add returns. The same holds for
  // the pages below.
  home_ = pages_.Add("Home", std::make_shared<HomePage>(s.Home), refresh([this](LinkedServiceTally tally) {
                       return home_->RefreshAsync(tally.Reachable, tally.Total);
                     }));
  pipelinesPage_ = pages_.Add("Pipelines", std::make_shared<PipelinesPage>(s.Pipelines),
                              refresh([this](LinkedServiceTally) { return pipelinesPage_->RefreshAsync(); }));
  triggersPage_ = pages_.Add("Triggers", std::make_shared<TriggersPage>(s.Triggers),
                             refresh([this](LinkedServiceTally) { return triggersPage_->RefreshAsync(); }));
  datasetsPage_ = pages_.Add("Datasets", std::make_shared<DatasetsPage>(s.Datasets),
                             refresh([this](LinkedServiceTally) { return datasetsPage_->RefreshAsync(); }));
  linkedServicesPage_ =
      pages_.Add("Linked services", std::make_shared<LinkedServicesPage>(s.LinkedServices),
                 refresh([this](LinkedServiceTally) { return linkedServicesPage_->RefreshAsync(); }));
  monitoringPage_ = pages_.Add("Monitoring", std::make_shared<MonitoringPage>(s.Monitoring),
                               refresh([this](LinkedServiceTally tally) {
                                 return monitoringPage_->RefreshAsync(tally.Reachable, tally.Total);
                               }));
  alertsPage_ = pages_.Add("Alerts", std::make_shared<AlertsPage>(s.Alerts),
                           refresh([this](LinkedServiceTally) { return alertsPage_->RefreshAsync(); }));
  // The two detail pages get no destination name, so no rail row leads to them; they are shown by
  // handlers that first fill them with a record.
  runDetail_ = pages_.Add(std::make_shared<RunDetailPage>());
  datasetDetail_ = pages_.Add(std::make_shared<DatasetDetailPage>());
  // Settings is given no refresh, so choosing its row takes the fallback in RefreshAsync.
  settings_ = pages_.Add("Settings", std::make_shared<SettingsStubPage>());
  builder_ = pages_.Add("Builder", std::make_shared<BuilderPage>(),
                        refresh([this](LinkedServiceTally) { return LoadBuilderAsync(); }));
  notebooksPage_ = pages_.Add("Notebooks", std::make_shared<NotebooksPage>(s.Notebooks),
                              refresh([this](LinkedServiceTally) { return notebooksPage_->RefreshAsync(); }));
}

void DataFactoryWiring::Wire() {
  // Subscriptions hold `this` only: the wiring owns them, and tracked work keeps the wiring alive.
  auto& pipelines = *pipelinesPage_;
  subscriptions_.push_back(
      pipelines.NewPipelineRequested().SubscribeScoped([this] { ShowNewPipelineDialog(); }));
  subscriptions_.push_back(shell_->NewPipelineInvoked().SubscribeScoped([this] { ShowNewPipelineDialog(); }));
  // The last dialog argument is the number of entries in LastTenDurations, not a total of all
  // runs: a row holding three durations passes 3.
  subscriptions_.push_back(pipelines.DeleteRequested().SubscribeScoped([this](const PipelineSummary& row) {
    auto dialog = std::make_shared<DeletePipelineDialog>(
        services_.Pipelines, pending_, row, static_cast<std::int64_t>(ItemsOf(row.LastTenDurations).size()));
    // The dialog owns its event and may outlive nothing but the wiring, which it does not keep alive.
    dialog->Deleted().Subscribe([weak = weak_from_this()](const PipelineSummary&) {
      if (auto self = weak.lock()) self->Track("AfterPipelineChangeAsync", self->AfterPipelineChangeAsync());
    });
    ShowDialog(dialog);
  }));
  subscriptions_.push_back(
      pipelines.PublishAllRequested().SubscribeScoped([this] { Track("PublishAsync", PublishAsync()); }));
  // A filter change reads the list again, while a selection change below binds only the detail of
  // the chosen row.
  subscriptions_.push_back(pipelines.FilterChanged().SubscribeScoped(
      [this] { Track("PipelinesPage.RefreshAsync", pipelinesPage_->RefreshAsync()); }));
  subscriptions_.push_back(pipelines.SelectionChanged().SubscribeScoped(
      [this] { Track("PipelinesPage.BindDetailAsync", pipelinesPage_->BindDetailAsync()); }));
  subscriptions_.push_back(pipelines.TriggerNowRequested().SubscribeScoped(
      [this](const PipelineSummary& row) { Track("TriggerNowAsync", TriggerNowAsync(row.Id)); }));
  subscriptions_.push_back(pipelines.BuilderRequested().SubscribeScoped(
      [this](const PipelineSummary& row) { Track("OpenBuilderAsync", OpenBuilderAsync(row.Id)); }));
  subscriptions_.push_back(pipelines.RunsRequested().SubscribeScoped([this] { ShowRuns(); }));

  auto& triggers = *triggersPage_;
  subscriptions_.push_back(triggers.SelectionChanged().SubscribeScoped(
      [this] { Track("TriggersPage.BindDetailAsync", triggersPage_->BindDetailAsync()); }));
  subscriptions_.push_back(triggers.ToggleRequested().SubscribeScoped(
      [this](const TriggerSummary& trigger) { Track("ToggleTriggerAsync", ToggleTriggerAsync(trigger)); }));
  // The trigger is optional, and an empty one goes to the editor unchanged.
  subscriptions_.push_back(
      triggers.EditRequested().SubscribeScoped([this](const std::optional<TriggerSummary>& trigger) {
        auto dialog = std::make_shared<TriggerEditorDialog>(services_.Triggers, pending_, trigger);
        // This subscription is not stored with the others, so it is not tied to the wiring's
        // lifetime. The weak pointer turns an event that arrives after the wiring is gone into a
        // no-op.
        dialog->Saved().Subscribe([weak = weak_from_this()](const TriggerSummary&) {
          if (auto self = weak.lock())
            self->Track("TriggersPage.RefreshAsync", self->triggersPage_->RefreshAsync());
        });
        ShowDialog(dialog);
      }));
  subscriptions_.push_back(triggers.DeleteRequested().SubscribeScoped([this](const TriggerSummary& trigger) {
    auto dialog = std::make_shared<DeleteTriggerDialog>(services_.Triggers, pending_, trigger);
    dialog->Deleted().Subscribe([weak = weak_from_this()](const TriggerSummary&) {
      if (auto self = weak.lock())
        self->Track("TriggersPage.RefreshAsync", self->triggersPage_->RefreshAsync());
    });
    ShowDialog(dialog);
  }));

  subscriptions_.push_back(notebooksPage_->NotBuiltRequested().SubscribeScoped(
      [this](const std::string& title, const std::string& body) {
        ShowDialog(std::make_shared<NotBuiltDialog>(title, body));
      }));
  // A submitted search shows its tree at once; typing alone only marks the search as changed.
  subscriptions_.push_back(notebooksPage_->SearchRequested().SubscribeScoped(
      [this](const std::string&) { Track("NotebooksPage.RefreshAsync", notebooksPage_->RefreshAsync()); }));

  auto& home = *home_;
  subscriptions_.push_back(home.AllRunsRequested().SubscribeScoped([this] { ShowRuns(); }));
  // The run id is not used: this request and the one above both end on Monitoring's "Runs" tab.
  subscriptions_.push_back(
      home.OpenRunRequested().SubscribeScoped([this](const std::string&) { ShowRuns(); }));
  // Run activity is optional. When it is present, its change event drives the page refresh, and
  // TriggerNowAsync depends on this subscription instead of refreshing by itself.
  if (services_.Runs) {
    subscriptions_.push_back(services_.Runs->Changed().SubscribeScoped(
        [this](const std::string&) { Track("AfterRunChangedAsync", QueueRunRefresh()); }));
  }

  WireRecords();

  // The row index is ignored. NavigateAsync asks the shell for the selected destination by name,
  // so pages do not depend on the order of the rail's rows.
  subscriptions_.push_back(shell_->Nav()->SelectionChanged().SubscribeScoped(
      [this](std::int32_t) { Track("NavigateAsync", NavigateAsync()); }));
  WireBuilder();
}

void DataFactoryWiring::WireBuilder() {
  // The handler returns without waiting for the save; a failed save surfaces through the log
  // written by Track.
  subscriptions_.push_back(builder_->GraphEdited().SubscribeScoped([this](const PipelineGraph& graph) {
    Track("PipelineGraphService.SaveAsync", services_.Graphs->SaveAsync(graph));
  }));
  // The subject picks the sentence: with "orders" the text starts "Publishing context for orders
  // to Tirsane Chat", and with none it leaves the name out and adds how authoring works.
  subscriptions_.push_back(
      builder_->AskChatRequested().SubscribeScoped([this](const std::optional<std::string>& subject) {
        ShowDialog(std::make_shared<NotBuiltDialog>(
            "Ask Chat", subject
                            ? "Publishing context for " + *subject + " to Tirsane Chat is not wired yet."
                            : "Publishing context to Tirsane Chat is not wired yet. Authoring goes through "
                              "Chat; this screen only publishes context and reviews proposals."));
      }));
  subscriptions_.push_back(builder_->TriggerRequested().SubscribeScoped([this] {
    ShowDialog(std::make_shared<NotBuiltDialog>(
        "Trigger",
        "Attaching or editing a trigger from the flow is not wired yet. Triggers has the full editor."));
  }));
}

void DataFactoryWiring::WireRecords() {
  auto& datasets = *datasetsPage_;
  subscriptions_.push_back(datasets.FilterChanged().SubscribeScoped(
      [this] { Track("DatasetsPage.RefreshAsync", datasetsPage_->RefreshAsync()); }));
  subscriptions_.push_back(datasets.SelectionChanged().SubscribeScoped(
      [this] { Track("DatasetsPage.BindDetailAsync", datasetsPage_->BindDetailAsync()); }));
  subscriptions_.push_back(datasets.LinkSourceRequested().SubscribeScoped([this] {
    ShowDialog(std::make_shared<NotBuiltDialog>("Link a source",
                                                "Linking a source is agent-driven and is not wired yet. "
                                                "Datasets appear here once an agent registers one."));
  }));
  subscriptions_.push_back(datasets.OpenSchemaRequested().SubscribeScoped(
      [this](const std::string& id) { Track("OpenSchemaAsync", OpenSchemaAsync(id)); }));
  // Going back swaps the page directly, without SelectDestination, because OpenSchemaAsync swapped
  // it the same way and left the rail's selection alone. The list is not read again.
  subscriptions_.push_back(
      datasetDetail_->BackRequested().SubscribeScoped([this] { shell_->ShowPage(datasetsPage_); }));

  auto& services = *linkedServicesPage_;
  subscriptions_.push_back(services.SelectionChanged().SubscribeScoped(
      [this] { Track("LinkedServicesPage.BindDetailAsync", linkedServicesPage_->BindDetailAsync()); }));
  subscriptions_.push_back(
      services.TestAllRequested().SubscribeScoped([this] { Track("TestAllAsync", TestAllAsync()); }));
  subscriptions_.push_back(services.TestOneRequested().SubscribeScoped(
      [this](const std::string& id) { Track("TestOneAsync", TestOneAsync(id)); }));

  auto& alerts = *alertsPage_;
  subscriptions_.push_back(alerts.FilterChanged().SubscribeScoped(
      [this] { Track("AlertsPage.RefreshAsync", alertsPage_->RefreshAsync()); }));
  // ShowSelection does its work synchronously, so the completed task only registers the operation.
  // An exception from ShowSelection would leave this handler directly and not pass through Logged.
  subscriptions_.push_back(alerts.SelectionChanged().SubscribeScoped([this] {
    alertsPage_->ShowSelection();
    Track("AlertsPage.ShowSelection", base::Task<>::CompletedTask());
  }));
  subscriptions_.push_back(alerts.AcknowledgeRequested().SubscribeScoped(
      [this](const Alert& alert) { Track("AckAsync", AckAsync(alert)); }));
  subscriptions_.push_back(alerts.OpenTargetRequested().SubscribeScoped(
      [this](const Alert&) { shell_->SelectDestination("Pipelines"); }));

  // The run is filled in before the page is shown, so the page does not come up with the
  // previously opened run.
  subscriptions_.push_back(monitoringPage_->OpenRunRequested().SubscribeScoped([this](const RunSummary& run) {
    runDetail_->Show(run);
    shell_->ShowPage(runDetail_);
  }));
  // Reselects the "Runs" tab, since Monitoring may have been left on a different one.
  subscriptions_.push_back(runDetail_->BackRequested().SubscribeScoped([this] {
    shell_->ShowPage(monitoringPage_);
    monitoringPage_->ShowTab("Runs");
  }));
  subscriptions_.push_back(runDetail_->RerunRequested().SubscribeScoped(
      [this](const RunSummary& run) { Track("RerunFromFailedAsync", RerunFromFailedAsync(run)); }));
  subscriptions_.push_back(runDetail_->LogsRequested().SubscribeScoped([this](const RunSummary&) {
    ShowDialog(std::make_shared<NotBuiltDialog>(
        "Logs", "Log streaming is a stub in the design and is not wired yet."));
  }));
}

// No ShowPage call is made here: bringing up the page is left to the rail's selection event and
// NavigateAsync.
void DataFactoryWiring::ShowRuns() {
  shell_->SelectDestination("Monitoring");
  monitoringPage_->ShowTab("Runs");
}

// A destination without a route gets a stub, which is then routed so that the next visit finds the
// same page instead of making another. A description's row called "Reports", for example, would
// show "Reports has no page wired to it yet."
std::shared_ptr<tirsane::UiElement> DataFactoryWiring::PageFor(const std::string& destination) {
  if (const markup::PageTable::Route* route = pages_.Find(destination)) return route->Page;
  auto stub = std::make_shared<StubPage>(destination, destination + " has no page wired to it yet.");
  pages_.RouteTo(destination, stub);
  return stub;
}

base::Task<> DataFactoryWiring::NavigateAsync() {
  const std::optional<std::string> destination = shell_->SelectedDestination();
  if (!destination) co_return;
  // The page is shown before its refresh starts, so it appears at once with its earlier contents
  // while the reads are running.
  shell_->ShowPage(PageFor(*destination));
  auto refreshing = RefreshAsync(*destination);
  co_await refreshing;
}

base::Task<> DataFactoryWiring::RefreshAsync(std::string destination) {
  // The route pointer is used only before the first suspension. Keep it that way: PageFor can add
  // routes while this coroutine waits, and the pointer might not survive that.
  const markup::PageTable::Route* route = pages_.Find(destination);
  if (route && route->Reload) {
    auto refreshing = route->Reload();
    co_await refreshing;
    co_return;
  }
  // A row that refreshes nothing still reads the health, as every row does.
  auto health = ServiceHealthAsync();
  co_await health;
}

base::Task<> DataFactoryWiring::AfterHealthAsync(PageRefresh refresh) {
  // One failure path serves both steps: if the health read throws, the page's refresh never runs.
  // Cancellation is rethrown straight away, so an abandoned refresh does not replace what the
  // pages say with an error text.
  std::exception_ptr failure;
  try {
    auto health = ServiceHealthAsync();
    const LinkedServiceTally tally = co_await health;
    auto refreshing = refresh(tally);
    co_await refreshing;
  } catch (const base::OperationCanceledException&) {
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // Pages that never had anything to show say in their own body why they are empty (an offline profile,
  // an install that is down); the fault still goes on to the log and the shell as before.
  const std::string why = DialogParts::FailureSentence(failure);
  // These three are told whichever destination was being refreshed, not only when their own
  // refresh failed.
  home_->ShowUnreadable(why);
  notebooksPage_->ShowUnread(failure);
  builder_->ShowNothingOpen("No pipeline could be read, so there is nothing to build. " + why);
  std::rethrow_exception(failure);
}

// Ends in one of four ways: a pipeline already shown is left alone, an empty list gives a hint, a
// first pipeline with no stored graph is shown by id, and one with a graph is shown together with
// its detail, which may itself be empty.
base::Task<> DataFactoryWiring::LoadBuilderAsync() {
  // The pipeline opened last stays, with its graph or without one; otherwise the builder opens on the
  // first pipeline of the list.
  if (builder_->ShownPipeline()) co_return;
  auto listing = services_.Pipelines->ListAsync(std::nullopt);
  const PipelineListResult rows = co_await listing;
  const std::vector<PipelineSummary>& items = ItemsOf(rows.Rows);
  if (items.empty()) {
    builder_->ShowNothingOpen("There is no pipeline yet: make one on Pipelines, then build it here.");
    co_return;
  }
  const std::string id = items.front().Id;
  auto reading = services_.Graphs->Store()->GraphAsync(id);
  std::optional<PipelineGraph> graph = co_await reading;
  if (!graph) {
    builder_->ShowWithoutGraph(id);
    co_return;
  }
  auto detailing = pipelines_->DetailAsync(id);
  std::optional<PipelineDetail> detail = co_await detailing;
  builder_->Show(std::move(*graph), std::move(detail));
}

// The builder is filled before the rail selects "Builder". The refresh that follows the selection
// then finds a shown pipeline and returns early; in the opposite order LoadBuilderAsync could open
// the first pipeline of the list instead.
base::Task<> DataFactoryWiring::OpenBuilderAsync(std::string pipelineId) {
  auto reading = services_.Graphs->Store()->GraphAsync(pipelineId);
  std::optional<PipelineGraph> graph = co_await reading;
  if (graph) {
    auto detailing = pipelines_->DetailAsync(pipelineId);
    std::optional<PipelineDetail> detail = co_await detailing;
    builder_->Show(std::move(*graph), std::move(detail));
  } else {
    builder_->ShowWithoutGraph(std::move(pipelineId));
  }
  shell_->SelectDestination("Builder");
}

// Total counts each listed service and Reachable just those in that state, so four services with
// one in another state add 4 and 3.
base::Task<LinkedServiceTally> DataFactoryWiring::ServiceHealthAsync() {
  auto listing = services_.LinkedServices->Store()->ListAsync();
  const base::wire::List<LinkedServiceSummary> summaries = co_await listing;
  LinkedServiceTally tally;
  for (const LinkedServiceSummary& summary : ItemsOf(summaries)) {
    if (summary.Health == ServiceHealth::Reachable) ++tally.Reachable;
    ++tally.Total;
  }
  co_return tally;
}

// The bar changes only after the read has succeeded; a failed or cancelled read leaves the
// previous text in place.
base::Task<> DataFactoryWiring::RefreshStatusAsync(base::CancellationToken cancellation) {
  auto reading = StatusStrip::TextAsync(pipelines_, linkedServices_, std::move(cancellation));
  std::string text = co_await reading;
  shell_->Status()->SetText(std::move(text));
}

// The health comes first because Monitoring needs the tally. The steps run in sequence and an
// exception ends the sequence, so a failed health read leaves all three pages as they were.
base::Task<> DataFactoryWiring::AfterRunChangedAsync() {
  auto health = ServiceHealthAsync();
  const LinkedServiceTally tally = co_await health;
  auto refreshing = pipelinesPage_->RefreshAsync();
  co_await refreshing;
  auto monitoring = monitoringPage_->RefreshAsync(tally.Reachable, tally.Total);
  co_await monitoring;
  auto alerts = alertsPage_->RefreshAsync();
  co_await alerts;
}

// The status text is read from the pipeline store as well as the linked services, so a created,
// deleted or published pipeline can change it.
base::Task<> DataFactoryWiring::AfterPipelineChangeAsync() {
  auto refreshing = pipelinesPage_->RefreshAsync();
  co_await refreshing;
  auto status = RefreshStatusAsync({});
  co_await status;
}

// The list is refreshed first because a new row has to be in it before SelectById can find it.
// When the row is not found, no detail is bound.
base::Task<> DataFactoryWiring::ShowCreatedAsync(std::string pipelineId) {
  auto changed = AfterPipelineChangeAsync();
  co_await changed;
  if (!pipelinesPage_->SelectById(pipelineId)) co_return;
  auto binding = pipelinesPage_->BindDetailAsync();
  co_await binding;
}

// A refusal ends in a dialog and a normally completed task, so it is not logged as a failure, and
// nothing is refreshed. Other exceptions go on to Track's log.
base::Task<> DataFactoryWiring::PublishAsync() {
  auto publishing = RelayRefusalOf(services_.Pipelines->Commands()->PublishAllAsync());
  const std::optional<std::string> refusal = co_await publishing;
  if (refusal) {
    ShowRefused("Publish all", *refusal);
    co_return;
  }
  auto changed = AfterPipelineChangeAsync();
  co_await changed;
}

// With run activity present, this only watches the new run and leaves the refresh to the change
// event subscribed in Wire. Without it, the pages are refreshed once here. If the start returned
// no run, an empty id is watched.
base::Task<> DataFactoryWiring::TriggerNowAsync(std::string pipelineId) {
  auto starting = services_.Starter->StartAsync(pipelineId, std::string("Manual"));
  const std::optional<RunSummary> run = co_await starting;
  if (services_.Runs) {
    auto watching = services_.Runs->WatchAsync(run ? run->Id : std::string());
    co_await watching;
    co_return;
  }
  auto refreshing = AfterRunChangedAsync();
  co_await refreshing;
}

// Sends the opposite of the state in the row the event carried, so a row with Enabled true sends
// false. The list is then read again to show what the store holds rather than what was asked for.
base::Task<> DataFactoryWiring::ToggleTriggerAsync(TriggerSummary trigger) {
  auto setting = services_.Triggers->Commands()->SetEnabledAsync(trigger.Id, !trigger.Enabled);
  co_await setting;
  auto refreshing = triggersPage_->RefreshAsync();
  co_await refreshing;
}

// As in PublishAsync, a relay refusal becomes a dialog and skips the refreshes. After a successful
// test the status bar is updated too, because its text also draws on the linked services.
base::Task<> DataFactoryWiring::TestAllAsync() {
  auto testing = RelayRefusalOf(services_.LinkedServices->TestAllAsync());
  const std::optional<std::string> refusal = co_await testing;
  if (refusal) {
    ShowRefused("Test all", *refusal);
    co_return;
  }
  auto refreshing = linkedServicesPage_->RefreshAsync();
  co_await refreshing;
  auto status = RefreshStatusAsync({});
  co_await status;
}

// An exception from the test skips both refreshes and reaches the log through Track.
base::Task<> DataFactoryWiring::TestOneAsync(std::string linkedServiceId) {
  auto testing = services_.LinkedServices->Commands()->TestAsync(linkedServiceId);
  co_await testing;
  auto refreshing = linkedServicesPage_->RefreshAsync();
  co_await refreshing;
  auto status = RefreshStatusAsync({});
  co_await status;
}

// If the store has no detail for the id, the page on screen stays as it is.
base::Task<> DataFactoryWiring::OpenSchemaAsync(std::string datasetId) {
  auto reading = services_.Datasets->Store()->DetailAsync(datasetId);
  const std::optional<DatasetDetail> detail = co_await reading;
  if (!detail) co_return;
  datasetDetail_->Show(*detail);
  shell_->ShowPage(datasetDetail_);
}

// Works in both directions: an alert that is already acknowledged is sent false, which clears the
// mark.
base::Task<> DataFactoryWiring::AckAsync(Alert alert) {
  auto setting = services_.Alerts->SetAcknowledgedAsync(alert.Id, !alert.Acknowledged);
  co_await setting;
  auto refreshing = alertsPage_->RefreshAsync();
  co_await refreshing;
}

base::Task<> DataFactoryWiring::RerunFromFailedAsync(RunSummary run) {
  // Both results are declared outside the try block so that it covers only the start call. A run
  // that cannot be re-run yields its message for the dialog below; other exceptions leave the
  // coroutine.
  std::optional<RunSummary> started;
  std::optional<std::string> refusal;
  try {
    auto starting = services_.Starter->RerunFromFailedAsync(run.Id);
    started = co_await starting;
  } catch (const RunNotRerunnableException& e) {
    refusal = e.Message();
  }
  if (refusal) {
    ShowDialog(std::make_shared<NotBuiltDialog>("Re-run from failed", *refusal));
    co_return;
  }
  // A start that returned no run gives an empty id, which is still watched and looked up.
  const std::string newId = started ? started->Id : std::string();
  if (services_.Runs) {
    auto watching = services_.Runs->WatchRerunAsync(newId);
    co_await watching;
  }
  // Unlike TriggerNowAsync, this refreshes even when run activity is present, so the lists have
  // been read again before the detail page is filled.
  auto refreshing = AfterRunChangedAsync();
  co_await refreshing;
  auto reading = services_.Monitoring->Store()->RunAsync(newId);
  const std::optional<RunSummary> fresh = co_await reading;
  // Refills the detail page without calling ShowPage, so someone who has moved elsewhere in the
  // meantime is not pulled back to it.
  if (fresh) runDetail_->Show(*fresh);
}

void DataFactoryWiring::ShowNewPipelineDialog() {
  auto dialog = std::make_shared<NewPipelineDialog>(services_.Pipelines, pending_);
  dialog->Created().Subscribe([weak = weak_from_this()](const PipelineSummary& row) {
    // Only the id is passed on, by value, because the row reference need not outlive the event
    // while the coroutine may still be waiting.
    if (auto self = weak.lock()) self->Track("ShowCreatedAsync", self->ShowCreatedAsync(row.Id));
  });
  ShowDialog(dialog);
}

// Both reads share one cancellation token: it is copied for the first and moved into the second,
// after which it is no longer needed here.
base::Task<> DataFactoryWiring::LoadAsync(base::CancellationToken cancellation) {
  auto refreshing = pipelinesPage_->RefreshAsync(cancellation);
  co_await refreshing;
  auto status = RefreshStatusAsync(std::move(cancellation));
  co_await status;
}

// Each call appends a refresh that awaits the current tail and becomes the new tail, so three
// quick changes refresh one after another instead of interleaving on the same pages. The lock
// makes reading and replacing runTail_ one step; otherwise two callers could chain onto the same
// tail and overlap.
base::Task<> DataFactoryWiring::QueueRunRefresh() {
  std::lock_guard lock(runGate_);
  runTail_ = RefreshAfterAsync(runTail_);
  return runTail_;
}

base::Task<> DataFactoryWiring::RefreshAfterAsync(base::Task<> previous) {
  try {
    co_await previous;
  } catch (...) {
    // The previous refresh's fault is its own task's; this one runs regardless.
  }
  // Outside the try block, so this refresh's own failure reaches Track instead of being swallowed
  // with the previous one's.
  auto refreshing = AfterRunChangedAsync();
  co_await refreshing;
}

// While the builder is on screen it sees the key first, and a key it handles, B included, does not
// reach the rail. Keys that neither of them uses return false, which tells the caller they were
// not consumed.
bool DataFactoryWiring::HandleAccelerator(const tirsane::KeyEvent& e) {
  if (shell_->CurrentPage() == builder_ && builder_->HandleKey(e)) return true;
  if (e.Key != tirsane::Key::B) return false;
  // Acts as a toggle: Compact passes true and expands the rail, and any other display mode passes
  // false and collapses it.
  shell_->SetRailExpanded(shell_->Nav()->DisplayMode() == tirsane::NavigationDisplayMode::Compact);
  return true;
}

// Prefers the scene the shell is mounted in and falls back to the one set on the app. A reference
// cannot express "none", so having neither throws, and ShowDialog passes that exception on to
// whoever asked for a dialog.
tirsane::UiScene& DataFactoryWiring::Scene() const {
  if (tirsane::UiScene* scene = shell_->Scene()) return *scene;
  if (app_ && app_->Scene) return *app_->Scene;
  throw base::InvalidOperationException(
      "Data Factory's shell is in no scene: a host renders it in its tree before the module opens a dialog.");
}

void DataFactoryWiring::ShowDialog(std::shared_ptr<tirsane::UiElement> dialog) const {
  Scene().ShowDialog(std::move(dialog));
}

// The command is both the title and part of the text: "Publish all" with "Disk full" reads "The
// install refused Publish all: Disk full".
void DataFactoryWiring::ShowRefused(const std::string& command, const std::string& sentence) const {
  ShowDialog(std::make_shared<NotBuiltDialog>(command, "The install refused " + command + ": " + sentence));
}

// The owning pointer handed to Logged keeps the wiring alive until the task ends, which is why
// handlers can capture a bare `this`. shared_from_this() throws std::bad_weak_ptr when no
// shared_ptr owns the object, so Track must not be called from the constructor or destructor.
void DataFactoryWiring::Track(std::string operation, base::Task<> task) {
  pending_->Track(Logged(shared_from_this(), std::move(operation), std::move(task)));
}

// The parameters are taken by value so that they live in the coroutine's frame; `self` and
// `operation` are still needed after the awaited task has failed.
base::Task<> DataFactoryWiring::Logged(std::shared_ptr<DataFactoryWiring> self, std::string operation,
                                       base::Task<> task) {
  try {
    co_await task;
  } catch (...) {
    // The pending work keeps the fault and shows nothing; the log is where it is seen.
    if (self->logger_)
      self->logger_->LogWarning(std::current_exception(), "Data Factory: {Operation} failed: {Message}",
                                operation, base::ExceptionMessage(std::current_exception()));
    // Rethrown so that the pending work receives a failed task and not one that looks finished.
    // Cancellation takes this path as well.
    throw;
  }
}

}  // namespace modules::datafactory
