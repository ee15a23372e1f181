#include "modules/communications/screens/CommunicationsHostedModule.h"

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "base/logging/ILogger.h"
#include "host/settings/SettingsStore.h"
#include "modules/communications/contracts/ChannelRules.h"
#include "modules/communications/contracts/IChannelCommands.h"
#include "modules/communications/contracts/IChannelStore.h"
#include "modules/communications/contracts/IMessageCommands.h"
#include "modules/communications/contracts/IMessageStore.h"
#include "modules/communications/contracts/ISettingsCommands.h"
#include "modules/communications/contracts/ISettingsStore.h"
#include "modules/communications/screens/CommunicationsShell.h"
#include "modules/communications/screens/OverviewPage.h"
#include "modules/communications/screens/StubPage.h"
#include "modules/communications/services/CommunicationsSettingsBinding.h"
#include "modules/communications/services/MessageLogService.h"
#include "modules/communications/services/OverviewService.h"
#include "modules/communications/services/ReportingService.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::communications {

namespace {

template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> service, const char* name) {
  if (!service) throw base::ArgumentNullException(name);
  return service;
}

}  // namespace

const std::vector<CommunicationsHostedModule::Placeholder>& CommunicationsHostedModule::Placeholders() {
  static const std::vector<Placeholder> placeholders = {
      {"Compose", "Write a message, pick an audience and a channel, preflight it, then send. Not built yet."},
      {"Directory", "Audiences and the people in them, with CSV import. Not built yet."},
      {"Settings",
       "Communications' settings are on the host's Settings surface. This host has not mounted one."}};
  return placeholders;
}

CommunicationsHostedModule::CommunicationsHostedModule(
    std::shared_ptr<OverviewService> overview, std::shared_ptr<IMessageStore> messages,
    std::shared_ptr<IChannelStore> channelStore, std::shared_ptr<IChannelCommands> channels,
    std::shared_ptr<MessageLogService> log, std::shared_ptr<IMessageCommands> dispatch,
    std::shared_ptr<ReportingService> reporting,
    std::shared_ptr<const tirsane::ShellDescription> shellDescription,
    std::shared_ptr<tirsane::IFileDialogService> fileDialogs, std::shared_ptr<ISettingsStore> moduleSettings,
    std::shared_ptr<ISettingsCommands> settingsCommands, std::shared_ptr<host::SettingsStore> hostSettings,
    std::shared_ptr<base::ILogger> logger)
    : fileDialogs_(std::move(fileDialogs)),
      overview_(Required(std::move(overview), "overview")),
      messages_(Required(std::move(messages), "messages")),
      channelStore_(Required(std::move(channelStore), "channelStore")),
      channels_(Required(std::move(channels), "channels")),
      log_(Required(std::move(log), "log")),
      dispatch_(Required(std::move(dispatch), "dispatch")),
      reporting_(Required(std::move(reporting), "reporting")),
      logger_(std::move(logger)),
      app_(Compose(std::move(shellDescription))) {
  if (hostSettings && moduleSettings && settingsCommands)
    binding_ = std::make_unique<CommunicationsSettingsBinding>(
        std::move(hostSettings), std::move(moduleSettings), std::move(settingsCommands), app_.Pending);

  // Nobody listens yet, so this loads nothing; LoadAsync reads the switch.
  app_.Overview->PeriodSwitch()->SetSelectedIndex(static_cast<int>(Period::Week));
  subscriptions_.push_back(app_.Overview->PeriodChanged.SubscribeScoped(
      [this](Period period) { Start("ShowOverviewAsync", ShowOverviewAsync(period)); }));
}

CommunicationsHostedModule::~CommunicationsHostedModule() = default;

CommunicationsApp CommunicationsHostedModule::Compose(
    std::shared_ptr<const tirsane::ShellDescription> shellDescription) {
  CommunicationsApp app;
  app.Shell = std::make_shared<CommunicationsShell>(std::move(shellDescription));
  app.Overview = std::make_shared<OverviewPage>();

  app.Pages["Overview"] = app.Overview;
  for (const Placeholder& placeholder : Placeholders())
    app.Pages[placeholder.Label] = std::make_shared<StubPage>(placeholder.Label, placeholder.Text);

  std::weak_ptr<CommunicationsShell> weakShell = app.Shell;
  app.Shell->Nav()->SelectionChanged().Subscribe([weakShell, pages = app.Pages](std::int32_t index) {
    auto shell = weakShell.lock();
    if (!shell) return;
    const auto& items = shell->Nav()->Items();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
    const auto page = pages.find(items[static_cast<std::size_t>(index)]->Text);
    if (page != pages.end()) shell->ShowPage(page->second);
  });
  app.Overview->NavigateRequested.Subscribe([weakShell](const std::string& destination) {
    if (auto shell = weakShell.lock()) shell->SelectDestination(destination);
  });
  app.Overview->ComposeRequested.Subscribe([weakShell] {
    if (auto shell = weakShell.lock()) shell->SelectDestination("Compose");
  });

  app.Shell->ShowPage(app.Overview);
  app.Shell->SelectDestination("Overview");
  app.Pending = std::make_shared<application::PendingWork>();
  return app;
}

std::shared_ptr<tirsane::ModuleShell> CommunicationsHostedModule::Shell() const {
  return app_.Shell;
}

base::Task<> CommunicationsHostedModule::LoadAsync(base::CancellationToken cancellationToken) {
  const auto period = static_cast<Period>(app_.Overview->PeriodSwitch()->SelectedIndex());
  base::Task<> overview = ShowOverviewAsync(period, cancellationToken);
  co_await std::move(overview);
  if (binding_) {
    base::Task<> settings = binding_->LoadAsync(cancellationToken);
    co_await std::move(settings);
  }
}

base::Task<base::wire::List<Channel>> CommunicationsHostedModule::RosterAsync(
    base::CancellationToken cancellation) {
  base::Task<base::wire::List<Channel>> listing = channelStore_->ListAsync(std::move(cancellation));
  const base::wire::List<Channel> listed = co_await std::move(listing);
  const std::vector<Channel> none;
  co_return ChannelRules::Roster(listed ? *listed : none);
}

base::Task<> CommunicationsHostedModule::ShowOverviewAsync(Period period,
                                                           base::CancellationToken cancellation) {
  base::Task<Overview> loading = overview_->LoadAsync(period, std::move(cancellation));
  const Overview overview = co_await std::move(loading);
  app_.Overview->Show(overview);
}

void CommunicationsHostedModule::Start(std::string operation, base::Task<> task) {
  app_.Pending->Track(Logged(std::move(operation), std::move(task)));
}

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

}  // namespace modules::communications
