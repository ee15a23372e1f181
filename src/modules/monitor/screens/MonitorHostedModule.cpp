/*
 * Builds the monitor's shell and pages, wires their events to the fault ports, and puts the
 * answers back on the pages. A rail selection, a filter change, a selected group or an acknowledge
 * or resolve request starts a coroutine that the pending work tracks. Counts, groups and
 * occurrences each have their own load counter, which is checked after an await and before the
 * page is touched. Writes are followed by fresh reads, so the pages show what the store answers
 * and not a local guess.
 */
#include "modules/monitor/screens/MonitorHostedModule.h"

#include <cmath>

#include "application/PendingWork.h"
#include "application/relay/FailureSentence.h"
#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/TimeProvider.h"
#include "host/settings/SettingsNavigator.h"
#include "modules/monitor/contracts/AlertThreshold.h"
#include "modules/monitor/contracts/FaultQuery.h"
#include "modules/monitor/contracts/FaultRules.h"
#include "modules/monitor/contracts/IFaultCommands.h"
#include "modules/monitor/contracts/IFaultRetention.h"
#include "modules/monitor/contracts/IFaultStoreReads.h"
#include "modules/monitor/screens/FaultsPage.h"
#include "modules/monitor/screens/MonitorSettingsBinding.h"
#include "modules/monitor/screens/MonitorShell.h"
#include "modules/monitor/screens/OverviewPage.h"
#include "modules/monitor/screens/OverviewSurface.h"
#include "modules/monitor/screens/StubPage.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationItem.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::monitor {

namespace {

constexpr std::int32_t OccurrencesTaken = 50;

// A null list gives an empty result and null entries are skipped, so the Overview gets plain
// strings while the Faults page is handed the list as it came.
std::vector<std::string> Names(const TextList& apps) {
  std::vector<std::string> names;
  if (apps)
    for (const auto& app : *apps)
      if (app) names.push_back(*app);
  return names;
}

// The rail label at `index`, none outside the items.
std::optional<std::string> LabelAt(const tirsane::NavigationView& rail, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= rail.Items().size()) return std::nullopt;
  return rail.Items()[static_cast<std::size_t>(index)]->Text;
}

}  // namespace

std::string MonitorHostedModule::Quiet(base::TimeSpan quiet) {
  if (quiet == base::TimeSpan(1, 0, 0)) return "an hour";
  // Minutes() is the part left over after whole hours, so two hours reads "2 hours" and a full day
  // "24 hours", while an hour and a half has 30 left over and falls through to "90 minutes".
  if (quiet.TotalHours() >= 1 && quiet.Minutes() == 0)
    return base::Format(quiet.TotalHours(), "0") + " hours";
  return base::Format(quiet.TotalMinutes(), "0") + " minutes";
}

std::string MonitorHostedModule::AlertsNote(const std::optional<AlertsSummary>& alerts) {
  // The default rule stands in both when there is no summary and when the summary carries no
  // threshold.
  const AlertThreshold threshold =
      alerts && alerts->Threshold ? *alerts->Threshold : AlertThreshold::Default();
  // No summary counts as no delivery, so the note then says that nothing is raised or sent.
  const bool delivered = alerts && alerts->DeliveryComposed;
  return "An unresolved fault group raises an alert at " + FaultLevelName(threshold.MinLevel) +
         " or worse once it has " + std::to_string(threshold.MinOccurrences) + " " +
         "occurrences, and again after " + Quiet(threshold.Quiet) +
         " while it keeps arriving. That is the default rule; a saved threshold replaces it. " +
         (delivered ? "Each alert goes to the alert delivery this host composed (IAlertSink; Communications "
                      "sends it as a message)."
                    : "This host composed no alert delivery (no IAlertSink), so nothing is raised or sent: "
                      "every pass is skipped. A host that composes Communications' alert adapter delivers "
                      "them.") +
         " Editing the threshold on this page is not built yet.";
}

MonitorHostedModule::MonitorHostedModule(std::shared_ptr<IFaultStoreReads> faults,
                                         std::shared_ptr<IFaultCommands> commands,
                                         std::shared_ptr<base::TimeProvider> clock,
                                         std::shared_ptr<const tirsane::ShellDescription> shellDescription,
                                         std::shared_ptr<IFaultRetention> retention,
                                         std::shared_ptr<host::SettingsStore> hostSettings,
                                         std::optional<AlertsSummary> alerts,
                                         std::shared_ptr<host::SettingsNavigator> settingsNavigator)
    : faults_(std::move(faults)), commands_(std::move(commands)), clock_(std::move(clock)) {
  // The two fault ports and the clock are required and checked before anything is built. The other
  // arguments may be null.
  if (!faults_) throw base::ArgumentNullException("faults");
  if (!commands_) throw base::ArgumentNullException("commands");
  if (!clock_) throw base::ArgumentNullException("clock");

  auto shell = std::make_shared<MonitorShell>(std::move(shellDescription));
  auto overview = std::make_shared<OverviewPage>();
  auto faultsPage = std::make_shared<FaultsPage>();
  // The keys must match the rail's labels, because the selection handlers look pages up by label.
  // A label without a key leaves the current page showing, and the Settings handler below uses
  // at(), which throws if its key is gone.
  std::map<std::string, std::shared_ptr<tirsane::UiElement>> pages{
      {"Overview", overview},
      {"Faults", faultsPage},
      {"Alerts", std::make_shared<StubPage>("Alerts", AlertsNote(alerts))},
      {"Settings", std::make_shared<StubPage>("Settings", host::SettingsNavigator::WhereSettingsAre(
                                                              settingsNavigator.get(), "Monitor's"))}};

  // The handlers hold a plain pointer, which parts_.Shell keeps valid. subscriptions_ is declared
  // after parts_, so it is destroyed first and the handlers are let go before the shell they point
  // to.
  MonitorShell* shellView = shell.get();
  subscriptions_.push_back(
      shell->Nav()->SelectionChanged().SubscribeScoped([this, shellView](std::int32_t index) {
        const auto label = LabelAt(*shellView->Nav(), index);
        if (!label) return;
        const auto found = parts_.Pages.find(*label);
        if (found != parts_.Pages.end()) shellView->ShowPage(found->second);
      }));
  subscriptions_.push_back(overview->FaultsRequested.SubscribeScoped(
      [shellView](const std::optional<std::string>&) { shellView->SelectDestination("Faults"); }));

  // parts_ has to be filled before the first destination is selected: the handler above reads
  // parts_.Pages.
  parts_ = Parts{shell, overview, faultsPage, std::move(pages), std::make_shared<application::PendingWork>()};
  shell->ShowPage(overview);
  // Selected before the loading handler further down is subscribed, so building the module starts
  // no read. The first load is left to a LoadAsync call or a later selection.
  shell->SelectDestination("Overview");
  // The binding needs both the retention port and the settings store. It shares the module's
  // pending work, so its saves are tracked together with the pages' reads and writes.
  if (retention && hostSettings)
    binding_ = std::make_shared<MonitorSettingsBinding>(std::move(hostSettings), std::move(retention),
                                                        parts_.Pending);

  subscriptions_.push_back(faultsPage->SelectionChanged.SubscribeScoped(
      [this](const FaultGroup& group) { parts_.Pending->Track(OpenAsync(group)); }));
  // Coming back to Overview or Faults runs the whole load again, apps and retention included. An
  // index outside the rail gives no label, which equals neither name.
  subscriptions_.push_back(
      shell->Nav()->SelectionChanged().SubscribeScoped([this, shellView](std::int32_t index) {
        const auto label = LabelAt(*shellView->Nav(), index);
        if (label == "Overview" || label == "Faults")
          parts_.Pending->Track(LoadAsync(base::CancellationToken()));
      }));
  // The host attaches its Settings surface once every module is made: the page says what is true when
  // it is opened.
  subscriptions_.push_back(shell->Nav()->SelectionChanged().SubscribeScoped(
      [this, shellView, settingsNavigator](std::int32_t index) {
        if (LabelAt(*shellView->Nav(), index) != "Settings") return;
        auto page = std::dynamic_pointer_cast<StubPage>(parts_.Pages.at("Settings"));
        page->Body()->SetText(
            host::SettingsNavigator::WhereSettingsAre(settingsNavigator.get(), "Monitor's"));
      }));
  // A filter change reads the groups again but leaves the apps and counts as they are.
  subscriptions_.push_back(faultsPage->FilterChanged.SubscribeScoped(
      [this](bool) { parts_.Pending->Track(ShowFaultsAsync(base::CancellationToken())); }));
  subscriptions_.push_back(
      faultsPage->AcknowledgedChanged.SubscribeScoped([this](const FaultGroup& group, bool wanted) {
        // The fingerprint is copied into the closure, so the write does not depend on the event's
        // group reference staying valid.
        parts_.Pending->Track(WriteThenReloadAsync([this, fingerprint = group.Fingerprint, wanted] {
          return commands_->SetAcknowledgedAsync(fingerprint, wanted, base::CancellationToken());
        }));
      }));
  subscriptions_.push_back(
      faultsPage->ResolvedChanged.SubscribeScoped([this](const FaultGroup& group, bool wanted) {
        parts_.Pending->Track(WriteThenReloadAsync([this, fingerprint = group.Fingerprint, wanted] {
          return commands_->SetResolvedAsync(fingerprint, wanted, base::CancellationToken());
        }));
      }));
  subscriptions_.push_back(
      faultsPage->CopyRequested.SubscribeScoped([this](const FaultGroup& group) { Copy(group); }));
}

MonitorHostedModule::~MonitorHostedModule() = default;

std::shared_ptr<tirsane::ModuleShell> MonitorHostedModule::Shell() const {
  return parts_.Shell;
}

base::Task<> MonitorHostedModule::LoadAsync(base::CancellationToken cancellation) {
  base::Task<> loading = LoadPagesAsync(std::move(cancellation));
  try {
    co_await std::move(loading);
  } catch (const base::OperationCanceledException&) {
    // A cancelled load is passed on without a failure sentence on the Overview; at most the
    // settings category gets its unread note.
    if (binding_) binding_->LoadFailed();
    throw;
  } catch (...) {
    // The retention is read last: a load that failed anywhere left it unread.
    if (binding_) binding_->LoadFailed();
    // An Overview that never had counts says in its own body why its cards are empty.
    parts_.Overview->Surface()->ShowUnreadable(application::FailureSentence(std::current_exception()));
    // Rethrown so that the caller, or the pending work tracking the load, still sees the failure.
    throw;
  }
}

// The steps run one after another. The apps go first because ShowFaultsAsync takes the chosen app
// from the page, and ShowApps may have dropped a choice that is no longer offered. ShowApps raises
// no FilterChanged, so it does not start a second groups read.
base::Task<> MonitorHostedModule::LoadPagesAsync(base::CancellationToken cancellation) {
  auto appsCall = faults_->AppsAsync(cancellation);
  const TextList apps = co_await std::move(appsCall);
  const std::vector<std::string> names = Names(apps);
  parts_.Overview->Surface()->ShowApps(names);
  parts_.Faults->ShowApps(apps ? apps : base::wire::EmptyList<std::optional<std::string>>());
  auto counts = ShowCountsAsync(cancellation);
  co_await std::move(counts);
  auto groups = ShowFaultsAsync(cancellation);
  co_await std::move(groups);
  if (binding_) {
    auto retention = binding_->LoadAsync(cancellation);
    co_await std::move(retention);
  }
}

base::Task<> MonitorHostedModule::ShowCountsAsync(base::CancellationToken cancellation) {
  const std::uint64_t load = ++countsLoads_;
  // The clock is read once so that the three limits below are measured from the same instant.
  const auto now = base::DateTimeOffset::FromSystemClock(clock_->GetUtcNow());
  FaultCountsQuery query;
  query.NewSince = now.AddDays(-7);
  query.ArrivingSince = now.AddHours(-1);
  // This is the UTC date: at 01:00 on the 10th in a zone two hours ahead, Today is still the 9th.
  query.Today = base::DateOnly::FromDateTime(now.UtcDateTime());
  query.Days = 7;
  auto call = faults_->CountsAsync(query, cancellation);
  const FaultCounts counts = co_await std::move(call);
  // If loads 4 and 5 overlap and 5 answers first, 4 then finds the counter at 5 and drops its
  // answer.
  if (load != countsLoads_) co_return;
  parts_.Overview->Show(counts);
}

base::Task<> MonitorHostedModule::ShowFaultsAsync(base::CancellationToken cancellation) {
  const std::uint64_t load = ++groupsLoads_;
  FaultQuery query;
  // The query is read from the page when the load starts. The search text is not part of it:
  // Prepare applies that to the groups that came back, so a search looks through no more than this
  // query returned.
  query.App = parts_.Faults->App();
  query.MinLevel = parts_.Faults->MinLevel();
  query.IncludeResolved = parts_.Faults->IncludeResolved();
  query.Take = 100;
  auto call = faults_->GroupsAsync(query, cancellation);
  FaultGroupList groups = co_await std::move(call);
  if (load != groupsLoads_) co_return;
  // The groups are made into the page's items, and the answer let go, on the pool: the frame that shows
  // them does not grow with how many the install sent.
  base::Task<FaultsPage::Prepared> preparing =
      base::Run([groups = std::move(groups), filter = parts_.Faults->CurrentFilter()]() mutable {
        FaultsPage::Prepared prepared = FaultsPage::Prepare(groups, std::move(filter));
        groups.reset();
        return prepared;
      });
  FaultsPage::Prepared prepared = co_await std::move(preparing);
  // Checked a second time because another load may have started while the items were being
  // prepared.
  if (load != groupsLoads_) co_return;
  parts_.Faults->ShowPrepared(std::move(prepared));
}

// The group is taken by value because the coroutine still needs its fingerprint after the event
// that passed it has returned.
base::Task<> MonitorHostedModule::OpenAsync(FaultGroup group) {
  const std::uint64_t load = ++occurrencesLoads_;
  auto call = faults_->OccurrencesAsync(group.Fingerprint, OccurrencesTaken, base::CancellationToken());
  const FaultList occurrences = co_await std::move(call);
  const auto selected = parts_.Faults->SelectedGroup();
  // The number alone is not enough: clearing the selection starts no newer load that this code can
  // count on, so the selected fingerprint must still match as well.
  if (load != occurrencesLoads_ || !selected || selected->Fingerprint != group.Fingerprint) co_return;
  std::vector<Fault> loaded;
  if (occurrences)
    for (const auto& fault : *occurrences)
      if (fault) loaded.push_back(*fault);
  // The occurrences are set first because ShowSelection draws the blade from them.
  parts_.Faults->SetOccurrences(std::move(loaded));
  parts_.Faults->ShowSelection();
}

base::Task<> MonitorHostedModule::WriteThenReloadAsync(std::function<base::Task<>()> write) {
  auto written = write();
  // A failed write throws here and skips both reloads, so the pages keep what they showed and the
  // failure stays with the tracked task.
  co_await std::move(written);
  auto counts = ShowCountsAsync(base::CancellationToken());
  co_await std::move(counts);
  auto groups = ShowFaultsAsync(base::CancellationToken());
  co_await std::move(groups);
}

void MonitorHostedModule::Copy(const FaultGroup& group) {
  tirsane::UiScene* scene = parts_.Faults->Scene();
  // Without a scene or clipboard nothing is copied, and the page is not told that it was.
  if (scene == nullptr || !scene->Clipboard()) return;
  scene->Clipboard()->SetText(FaultRules::CopyText(group));
  parts_.Faults->ShowCopied(group);
}

std::vector<host::WalkCommand> MonitorHostedModule::WalkCommands() const {
  return host::WalkCommand::Views("monitor", "Faults", {"Open", "Acknowledged", "Resolved"});
}

}  // namespace modules::monitor
