/*
 * Runs the Communications screens by turning page events into service calls and putting the
 * answers back on the pages. Compose builds the shell and pages and wires what needs no service;
 * the constructor then subscribes the rest, and LoadAsync fills the pages one after another. Work
 * begun by an event goes through Start, which wraps it in Logged and hands it to the pending-work
 * tracker. The log, report and channel lists each carry a refresh number, so a slow answer cannot
 * replace a newer one. The settings binding is optional and is loaded last.
 */
#include "modules/communications/screens/CommunicationsHostedModule.h"

#include <algorithm>
#include <filesystem>

#include "application/PendingWork.h"
#include "application/relay/FailureSentence.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/NumberFormat.h"
#include "base/TimeProvider.h"
#include "base/logging/ILogger.h"
#include "host/settings/SettingsNavigator.h"
#include "host/settings/SettingsStore.h"
#include "modules/communications/contracts/ChannelRules.h"
#include "modules/communications/contracts/IChannelCommands.h"
#include "modules/communications/contracts/IChannelStore.h"
#include "modules/communications/contracts/IMessageCommands.h"
#include "modules/communications/contracts/IMessageStore.h"
#include "modules/communications/contracts/ISettingsCommands.h"
#include "modules/communications/contracts/ISettingsStore.h"
#include "modules/communications/contracts/MessageDetail.h"
#include "modules/communications/contracts/ResendOutcome.h"
#include "modules/communications/screens/ChannelsPage.h"
#include "modules/communications/screens/CommunicationsShell.h"
#include "modules/communications/screens/MessageLogPage.h"
#include "modules/communications/screens/OverviewPage.h"
#include "modules/communications/screens/ReportingPage.h"
#include "modules/communications/screens/StubPage.h"
#include "modules/communications/services/CommunicationsSettingsBinding.h"
#include "modules/communications/services/ITextLineWriter.h"
#include "modules/communications/services/MessageLogService.h"
#include "modules/communications/services/OverviewService.h"
#include "modules/communications/services/ReportingService.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/scene/IFileDialogService.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::communications {

namespace {

// The export's lines, held until the whole file can be written at once.
class ExportLines final : public ITextLineWriter {
 public:
  // Adds the line and its CRLF to memory and completes at once. No disk is touched here, so an
  // export that fails halfway leaves no partial file.
  base::Task<> WriteLineAsync(std::string line) override {
    text_ += line;
    text_ += "\r\n";
    return base::CompletedTask();
  }
  // Nothing to flush: ExportAsync writes Text() itself after the last line is in.
  base::Task<> FlushAsync(base::CancellationToken) override { return base::CompletedTask(); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Lets a required service be checked inside the member initialiser list, before the constructor
// body or Compose can use it.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> service, const char* name) {
  if (!service) throw base::ArgumentNullException(name);
  return service;
}

}  // namespace

// Built once, on the first call, and shared by reference afterwards. Each label is also the page's
// key in the Pages map, which the rail handler looks up by item text, so a label that differs from
// the rail's leaves its page unreachable.
const std::vector<CommunicationsHostedModule::Placeholder>& CommunicationsHostedModule::Placeholders() {
  static const std::vector<Placeholder> placeholders = {
      {"Compose", "Write a message, pick an audience and a channel, preflight it, then send. Not built yet."},
      {"Directory", "Audiences and the people in them, with CSV import. Not built yet."},
      // As a host without a Settings surface says it; a module the host composed says what is true of
      // its host once the page is opened.
      {"Settings", host::SettingsNavigator::WhereSettingsAre(nullptr, "Communications'")}};
  return placeholders;
}

// Members are initialised in the order the header declares them, which makes the check run from
// overview to reporting: with both overview and log null, the exception names overview. app_
// follows them, so Compose runs only after the required services were found.
CommunicationsHostedModule::CommunicationsHostedModule(
    std::shared_ptr<OverviewService> overview, std::shared_ptr<IMessageStore> messages,
    std::shared_ptr<IChannelStore> channelStore, std::shared_ptr<IChannelCommands> channels,
    std::shared_ptr<MessageLogService> log, std::shared_ptr<IMessageCommands> dispatch,
    std::shared_ptr<ReportingService> reporting,
    std::shared_ptr<const tirsane::ShellDescription> shellDescription,
    std::shared_ptr<tirsane::IFileDialogService> fileDialogs, std::shared_ptr<ISettingsStore> moduleSettings,
    std::shared_ptr<ISettingsCommands> settingsCommands, std::shared_ptr<host::SettingsStore> hostSettings,
    std::shared_ptr<base::ILogger> logger, std::shared_ptr<base::TimeProvider> clock,
    std::shared_ptr<host::SettingsNavigator> settingsNavigator)
    : fileDialogs_(std::move(fileDialogs)),
      overview_(Required(std::move(overview), "overview")),
      messages_(Required(std::move(messages), "messages")),
      channelStore_(Required(std::move(channelStore), "channelStore")),
      channels_(Required(std::move(channels), "channels")),
      log_(Required(std::move(log), "log")),
      dispatch_(Required(std::move(dispatch), "dispatch")),
      reporting_(Required(std::move(reporting), "reporting")),
      logger_(std::move(logger)),
      clock_(clock ? std::move(clock) : base::TimeProvider::System()),
      app_(Compose(std::move(shellDescription))) {
  // The binding needs all three; with only two of them none is made, HasSettingsBinding answers
  // false and LoadAsync skips the settings step. It is given the module's own Pending tracker, so
  // it can be made only after app_.
  if (hostSettings && moduleSettings && settingsCommands)
    binding_ = std::make_unique<CommunicationsSettingsBinding>(
        std::move(hostSettings), std::move(moduleSettings), std::move(settingsCommands), app_.Pending);

  // The host attaches its Settings surface once every module is made: the page says what is true when
  // it is opened.
  subscriptions_.push_back(app_.Shell->Nav()->SelectionChanged().SubscribeScoped(
      [this, settingsNavigator = std::move(settingsNavigator)](std::int32_t) {
        // Other destinations need nothing here, as Compose already wired the page change. Pages.at
        // throws for a missing key, so the label must stay the same here and in Placeholders.
        if (app_.Shell->SelectedDestination() != "Settings") return;
        auto page = std::dynamic_pointer_cast<StubPage>(app_.Pages.at("Settings"));
        page->TextBlock()->SetText(
            host::SettingsNavigator::WhereSettingsAre(settingsNavigator.get(), "Communications'"));
      }));
  // Nobody listens yet, so this loads nothing; LoadAsync reads the switch.
  app_.Overview->PeriodSwitch()->SetSelectedIndex(static_cast<int>(Period::Week));
  auto& page = *app_.MessageLog;
  // The handlers below hand their arguments to coroutines that take them by value, so the message,
  // channel or period is copied into the task and outlives the event that lent the reference.
  subscriptions_.push_back(app_.Overview->PeriodChanged.SubscribeScoped(
      [this](Period period) { Start("ShowOverviewAsync", ShowOverviewAsync(period)); }));
  subscriptions_.push_back(
      page.SelectionChanged.SubscribeScoped([this](const Message& m) { Start("OpenAsync", OpenAsync(m)); }));
  // The value the event carries is ignored: ShowLogAsync reads filter and search from the page, so
  // a new search keeps the current filter and a new filter keeps the current search.
  subscriptions_.push_back(page.FilterChanged.SubscribeScoped(
      [this](const std::optional<MessageState>&) { Start("ShowLogAsync", ShowLogAsync()); }));
  subscriptions_.push_back(page.SearchRequested.SubscribeScoped(
      [this](const std::string&) { Start("ShowLogAsync", ShowLogAsync()); }));
  subscriptions_.push_back(page.ResendRequested.SubscribeScoped(
      [this](const Message& m) { Start("ResendAsync", ResendAsync(m)); }));
  subscriptions_.push_back(app_.Channels->EnabledChanged.SubscribeScoped(
      [this](const Channel& channel, bool on) { Start("SwitchAsync", SwitchAsync(channel, on)); }));
  subscriptions_.push_back(
      page.ExportRequested.SubscribeScoped([this] { Start("ExportAsync", ExportAsync()); }));
  subscriptions_.push_back(app_.Overview->MessageOpened.SubscribeScoped(
      [this](const Message& m) { Start("OpenInLogAsync", OpenInLogAsync(m)); }));
  subscriptions_.push_back(app_.Reporting->PeriodChanged.SubscribeScoped(
      [this](ReportPeriod period) { Start("ShowReportAsync", ShowReportAsync(period)); }));
}

// Defined here because the header only declares CommunicationsSettingsBinding, and the unique_ptr
// needs the complete type to delete it. Members are destroyed in reverse order, so the
// subscriptions, whose handlers capture this, go before binding_ and app_.
CommunicationsHostedModule::~CommunicationsHostedModule() = default;

// Static, as it runs while the module is still being constructed. Its handlers therefore capture
// only a weak shell and the pages, never the module, and need no entry in subscriptions_.
CommunicationsApp CommunicationsHostedModule::Compose(
    std::shared_ptr<const tirsane::ShellDescription> shellDescription) {
  CommunicationsApp app;
  app.Shell = std::make_shared<CommunicationsShell>(std::move(shellDescription));
  app.Overview = std::make_shared<OverviewPage>();
  app.MessageLog = std::make_shared<MessageLogPage>();
  app.Channels = std::make_shared<ChannelsPage>();
  app.Reporting = std::make_shared<ReportingPage>();

  app.Pages["Overview"] = app.Overview;
  app.Pages["Message log"] = app.MessageLog;
  app.Pages["Channels"] = app.Channels;
  app.Pages["Reporting"] = app.Reporting;
  for (const Placeholder& placeholder : Placeholders())
    app.Pages[placeholder.Label] = std::make_shared<StubPage>(placeholder.Label, placeholder.Text);

  // The handlers are held by the shell's rail and by the overview page. A shared pointer in them
  // would let the shell's own rail keep the shell alive, so each handler locks the weak one and
  // does nothing once the shell is gone.
  std::weak_ptr<CommunicationsShell> weakShell = app.Shell;
  // The map is copied into the handler here, so a page added to app.Pages after this point would
  // not be found by the rail.
  app.Shell->Nav()->SelectionChanged().Subscribe([weakShell, pages = app.Pages](std::int32_t index) {
    auto shell = weakShell.lock();
    if (!shell) return;
    const auto& items = shell->Nav()->Items();
    // A negative index, such as -1 for no selection, is refused before the cast to an unsigned
    // size, where it would turn into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
    // The lookup goes by label rather than by position, so the rail can be reordered without
    // touching the map. An item with no page leaves the current page standing.
    const auto page = pages.find(items[static_cast<std::size_t>(index)]->Text);
    if (page != pages.end()) shell->ShowPage(page->second);
  });
  app.Overview->NavigateRequested.Subscribe([weakShell](const std::string& destination) {
    if (auto shell = weakShell.lock()) shell->SelectDestination(destination);
  });
  app.Overview->ComposeRequested.Subscribe([weakShell] {
    if (auto shell = weakShell.lock()) shell->SelectDestination("Compose");
  });

  // The overview is put up directly and then selected in the rail. Selecting comes after the
  // subscriptions above, so a change it raises finds its handler.
  app.Shell->ShowPage(app.Overview);
  app.Shell->SelectDestination("Overview");
  app.Pending = std::make_shared<application::PendingWork>();
  return app;
}

std::shared_ptr<tirsane::ModuleShell> CommunicationsHostedModule::Shell() const {
  return app_.Shell;
}

// Wraps LoadPagesAsync so that the settings binding hears of an unfinished load before the
// exception goes on to the caller.
base::Task<> CommunicationsHostedModule::LoadAsync(base::CancellationToken cancellationToken) {
  base::Task<> loading = LoadPagesAsync(std::move(cancellationToken));
  try {
    co_await std::move(loading);
  } catch (const base::OperationCanceledException&) {
    // Cancellation also leaves the settings unread, so the binding is told, but it is no fault to
    // explain on the pages.
    if (binding_) binding_->LoadFailed();
    throw;
  } catch (...) {
    // The settings are read last: a load that failed anywhere left them unread.
    if (binding_) binding_->LoadFailed();
    // Pages that never had what they show say in their own body why they are empty.
    const std::string why = application::FailureSentence(std::current_exception());
    app_.Overview->ShowUnreadable(why);
    app_.MessageLog->ShowUnreadable(why);
    throw;
  }
}

// Each step gets its own copy of the token because a later one still needs it. The settings must
// stay last: LoadAsync reports them unread after a failure in an earlier step.
base::Task<> CommunicationsHostedModule::LoadPagesAsync(base::CancellationToken cancellationToken) {
  // The switch index is cast straight to Period, so the switch's segments must stand in the order
  // of the enum's values. The same holds for the report switch below.
  const auto period = static_cast<Period>(app_.Overview->PeriodSwitch()->SelectedIndex());
  base::Task<> overview = ShowOverviewAsync(period, cancellationToken);
  co_await std::move(overview);
  base::Task<> log = ShowLogAsync(cancellationToken);
  co_await std::move(log);
  base::Task<> channels = ShowRosterAsync(cancellationToken);
  co_await std::move(channels);
  // A negative index is raised to 0 and so loads the first report period: -1 gives 0, while 1
  // stays 1.
  const int reportIndex = app_.Reporting->PeriodSwitch()->SelectedIndex();
  base::Task<> report =
      ShowReportAsync(static_cast<ReportPeriod>(std::max(0, reportIndex)), cancellationToken);
  co_await std::move(report);
  if (binding_) {
    base::Task<> settings = binding_->LoadAsync(cancellationToken);
    co_await std::move(settings);
  }
}

// A store that answers with a null list is treated as having no channels; ChannelRules::Roster
// then runs on an empty vector instead of a null dereference.
base::Task<base::wire::List<Channel>> CommunicationsHostedModule::RosterAsync(
    base::CancellationToken cancellation) {
  base::Task<base::wire::List<Channel>> listing = channelStore_->ListAsync(std::move(cancellation));
  const base::wire::List<Channel> listed = co_await std::move(listing);
  const std::vector<Channel> none;
  co_return ChannelRules::Roster(listed ? *listed : none);
}

// Show is reached only when the load has answered, so a load that throws leaves the page with what
// it had.
base::Task<> CommunicationsHostedModule::ShowOverviewAsync(Period period,
                                                           base::CancellationToken cancellation) {
  base::Task<Overview> loading = overview_->LoadAsync(period, std::move(cancellation));
  const Overview overview = co_await std::move(loading);
  app_.Overview->Show(overview);
}

// Takes a number before waiting and compares it afterwards. If two switches are pressed in a row,
// the refreshes take 1 and 2; when 1 answers late, channelRefresh_ is already 2 and its roster is
// dropped.
base::Task<> CommunicationsHostedModule::ShowRosterAsync(base::CancellationToken cancellation) {
  const std::uint64_t refresh = ++channelRefresh_;
  base::Task<base::wire::List<Channel>> listing = RosterAsync(std::move(cancellation));
  base::wire::List<Channel> roster = co_await std::move(listing);
  if (refresh == channelRefresh_) app_.Channels->Show(std::move(roster));
}

base::Task<> CommunicationsHostedModule::ShowLogAsync(base::CancellationToken cancellation) {
  const std::uint64_t refresh = ++logRefresh_;
  auto& page = *app_.MessageLog;
  base::Task<base::wire::List<Message>> listing =
      log_->RosterAsync(page.FilterState(), page.SearchText(), std::move(cancellation));
  base::wire::List<Message> roster = co_await std::move(listing);
  // A refresh started meanwhile asked for a newer filter or search; its roster is the one to show.
  if (refresh != logRefresh_) co_return;
  // Counted before the roster is moved into the page; a null roster counts as 0.
  const auto count = static_cast<std::int32_t>(roster ? roster->size() : 0);
  page.Show(std::move(roster), count);
}

base::Task<> CommunicationsHostedModule::ShowReportAsync(ReportPeriod period,
                                                         base::CancellationToken cancellation) {
  const std::uint64_t refresh = ++reportRefresh_;
  base::Task<Report> loading = reporting_->LoadAsync(period, std::move(cancellation));
  Report report = co_await std::move(loading);
  if (refresh == reportRefresh_) app_.Reporting->Show(std::move(report));
}

// The reread starts only after the switch has answered, so the list it fetches is asked for after
// the change.
base::Task<> CommunicationsHostedModule::SwitchAsync(Channel channel, bool on,
                                                     base::CancellationToken cancellation) {
  // The install's copy of the changed channel is not used: the whole list is read again.
  base::Task<std::optional<Channel>> switching = channels_->SetEnabledAsync(channel.Id, on, cancellation);
  co_await std::move(switching);
  base::Task<> roster = ShowRosterAsync(std::move(cancellation));
  co_await std::move(roster);
}

// The message is moved only after its attempts have arrived, since its Id is needed for the
// request. Both then reach the page as one MessageDetail.
base::Task<> CommunicationsHostedModule::OpenAsync(Message message, base::CancellationToken cancellation) {
  base::Task<base::wire::List<Attempt>> reading =
      messages_->AttemptsAsync(message.Id, std::move(cancellation));
  base::wire::List<Attempt> attempts = co_await std::move(reading);
  app_.MessageLog->Select(MessageDetail{std::move(message), std::move(attempts)});
}

// Tries the cheapest way first. If the message is in the listing already shown, it is revealed
// without a read. Otherwise the query is cleared, since a filter or search may be hiding it, and
// the log is read again. If it still is not listed, for instance because a newer refresh made this
// one drop its roster, its record is opened on its own.
base::Task<> CommunicationsHostedModule::OpenInLogAsync(Message message,
                                                        base::CancellationToken cancellation) {
  app_.Shell->SelectDestination("Message log");
  auto& page = *app_.MessageLog;
  if (page.Reveal(message.Id)) co_return;
  page.ClearQuery();
  base::Task<> reload = ShowLogAsync(cancellation);
  co_await std::move(reload);
  if (page.Reveal(message.Id)) co_return;
  base::Task<> open = OpenAsync(std::move(message), std::move(cancellation));
  co_await std::move(open);
}

// The log is read again before the outcome is told, so the notice or toast appears over a list
// requested after the resend.
base::Task<> CommunicationsHostedModule::ResendAsync(Message message, base::CancellationToken cancellation) {
  base::Task<std::optional<ResendOutcome>> resending = dispatch_->ResendAsync(message.Id, cancellation);
  std::optional<ResendOutcome> answered = co_await std::move(resending);
  // An install that answers without an outcome refused nothing and said nothing.
  const ResendOutcome outcome = answered ? std::move(*answered) : ResendOutcome{};
  base::Task<> reload = ShowLogAsync(cancellation);
  co_await std::move(reload);
  auto& page = *app_.MessageLog;
  if (outcome.Message) {
    const auto& shown = page.ShownMessages();
    // The returned message is opened only if the reloaded log lists it. One whose state no longer
    // passes the page's filter stays unopened, so the blade does not show a record missing from
    // the list beside it. A null list counts as not listed.
    const bool listed = shown && std::any_of(shown->begin(), shown->end(),
                                             [&](const Message& m) { return m.Id == outcome.Message->Id; });
    if (listed) {
      base::Task<> open = OpenAsync(*outcome.Message, std::move(cancellation));
      co_await std::move(open);
    }
  }
  page.ShowResendNotice(outcome.Notice());
  // The toast is for a plain success: a refusal or a notice of its own suppresses it.
  if (!outcome.Refusal && !outcome.Notice()) page.ShowQueuedToast();
}

// The name goes down to the minute, so 14:07:05 and 14:07:59 both suggest a name ending in 1407.
std::string CommunicationsHostedModule::SuggestedFileName(const base::DateTimeOffset& now) {
  return "messages-" + now.ToLocalTime().ToString("yyyyMMdd-HHmm") + ".csv";
}

// Only a count of exactly 1 takes the singular, so 0 reads "0 messages". The folder is left out: a
// path ending in reports/log.csv is shown as log.csv.
std::string CommunicationsHostedModule::ExportedText(std::int32_t count, const std::string& path) {
  return "Exported " + base::Format(count, "N0") + " message" + (count == 1 ? "" : "s") + " to " +
         std::filesystem::path(path).filename().string();
}

// Runs as check, read, ask, write, and each stage that cannot go on returns before the next.
// Cancellation is passed on without a notice.
base::Task<> CommunicationsHostedModule::ExportAsync(base::CancellationToken cancellation) {
  auto& page = *app_.MessageLog;
  // A total of 0 means an empty log only once a roster has been shown. Without one the log may
  // simply be unread, so the export goes on and reads it.
  if (page.HasRoster() && page.ShownTotal() == 0) {
    page.ShowExportNotice("Nothing to export: the log shows no messages.", false);
    co_return;
  }
  // A dialog service given to the constructor wins over the scene's. The scene is asked for at
  // each press, because the shell may have none, and then the service stays null.
  std::shared_ptr<tirsane::IFileDialogService> dialogs = fileDialogs_;
  if (!dialogs)
    if (tirsane::UiScene* scene = app_.Shell->Scene()) dialogs = scene->FileDialogs();
  if (!dialogs) {
    page.ShowExportNotice("Export needs a host that can ask where to save a file.", true);
    co_return;
  }
  // The roster is read first: a log that cannot be read (an offline profile) says so at once rather than
  // after asking for a file name it would not use. The whole file is written once the roster is in,
  // beside the target and renamed over it, so a failure leaves a file that was there as it was, and
  // success is told only once the file is whole.
  auto lines = std::make_shared<ExportLines>();
  base::Task<std::int32_t> exporting =
      log_->ExportAsync(page.FilterState(), page.SearchText(), lines, std::move(cancellation));
  std::int32_t count = 0;
  std::optional<std::string> failure;
  try {
    count = co_await std::move(exporting);
  } catch (const base::OperationCanceledException&) {
    throw;
  } catch (...) {
    // An install that cannot be reached or that refused the roster: said on the page, since the press
    // is the user's and nothing else tells them nothing was written.
    failure = "the messages could not be read. " + application::FailureSentence(std::current_exception());
  }
  if (failure) {
    page.ShowExportNotice("Nothing was exported: " + *failure, true);
    co_return;
  }
  // The window goes on drawing while the dialog stands; its answer comes back here on the frame.
  tirsane::IFileDialogService::Answer asking = dialogs->SaveFileAsync(
      "Export message log", SuggestedFileName(base::DateTimeOffset::FromSystemClock(clock_->GetUtcNow())),
      {});
  const std::optional<std::string> path = co_await std::move(asking);
  // No path or an empty one means the user chose no file, so nothing is written and no notice
  // appears.
  if (!path || path->empty()) co_return;

  // failure is still empty here, as a failed read has already returned. These two exception types
  // become a notice; anything else leaves through the task and, for a press on the page, reaches
  // Logged.
  try {
    // Where the user chose: the folder's usual permissions, not a profile file's.
    base::Files::WriteAllTextAtomic(*path, lines->Text(), base::Files::Access::AsBefore);
  } catch (const base::IOException& e) {
    failure = e.Message();
  } catch (const std::filesystem::filesystem_error& e) {
    failure = e.what();
  }
  if (failure)
    page.ShowExportNotice("Nothing was exported: " + *failure, true);
  else
    page.ShowExportNotice(ExportedText(count, *path), false);
}

// The operation name is used only for the log line; the tracker receives the wrapped task, not the
// bare one.
void CommunicationsHostedModule::Start(std::string operation, base::Task<> task) {
  app_.Pending->Track(Logged(std::move(operation), std::move(task)));
}

// Waits for the task, logs what it threw and throws it again, so the tracker still sees the
// failure. Without the rethrow a failed task would look finished to it. A null logger skips the
// log line only.
base::Task<> CommunicationsHostedModule::Logged(std::string operation, base::Task<> task) {
  std::exception_ptr fault;
  try {
    co_await std::move(task);
  } catch (...) {
    fault = std::current_exception();
  }
  if (!fault) co_return;
  // Warning, so the Monitor's fault capture sees a refresh that failed; the page stays as it was.
  if (logger_)
    logger_->LogWarning(fault, "Communications: {Operation} failed: {Message}", operation,
                        base::ExceptionMessage(fault));
  std::rethrow_exception(fault);
}

std::vector<host::WalkCommand> CommunicationsHostedModule::WalkCommands() const {
  return host::WalkCommand::Views("communications", "Reporting", {"This week", "This quarter"});
}

}  // namespace modules::communications
