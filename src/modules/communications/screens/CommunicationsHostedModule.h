#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "host/composition/IHostedModule.h"
#include "host/composition/IPendingWorkSource.h"
#include "host/composition/IWalkCommandSource.h"
#include "modules/communications/contracts/Channel.h"
#include "modules/communications/contracts/Message.h"
#include "modules/communications/screens/CommunicationsApp.h"
#include "modules/communications/services/OverviewRecords.h"
#include "modules/communications/services/Report.h"

namespace base {
class ILogger;
class TimeProvider;
}  // namespace base
namespace host {
class SettingsNavigator;
class SettingsStore;
}  // namespace host
namespace tirsane {
class IFileDialogService;
struct ShellDescription;
}  // namespace tirsane

namespace modules::communications {

class CommunicationsSettingsBinding;
class IChannelCommands;
class IChannelStore;
class IMessageCommands;
class IMessageStore;
class ISettingsCommands;
class ISettingsStore;
class MessageLogService;
class OverviewService;
class ReportingService;

// The Communications module as the host shell sees it: a rail of seven destinations over the overview,
// the message log, the channels, the reporting page and three placeholders. Pages raise events; this
// answers them by calling the services and ports and handing the results back, on the main thread.
class CommunicationsHostedModule : public host::IHostedModule,
                                   public host::IPendingWorkSource,
                                   public host::IWalkCommandSource {
 public:
  // The placeholders' rail labels and texts, in order.
  struct Placeholder {
    const char* Label;
    std::string Text;
  };
  static const std::vector<Placeholder>& Placeholders();

  // The first seven are required, checked in order (ArgumentNullException naming the first missing);
  // the rest switch features off when absent. `logger` may be null; without a clock the export names
  // its file by the system clock.
  CommunicationsHostedModule(
      std::shared_ptr<OverviewService> overview, std::shared_ptr<IMessageStore> messages,
      std::shared_ptr<IChannelStore> channelStore, std::shared_ptr<IChannelCommands> channels,
      std::shared_ptr<MessageLogService> log, std::shared_ptr<IMessageCommands> dispatch,
      std::shared_ptr<ReportingService> reporting,
      std::shared_ptr<const tirsane::ShellDescription> shellDescription = nullptr,
      std::shared_ptr<tirsane::IFileDialogService> fileDialogs = nullptr,
      std::shared_ptr<ISettingsStore> moduleSettings = nullptr,
      std::shared_ptr<ISettingsCommands> settingsCommands = nullptr,
      std::shared_ptr<host::SettingsStore> hostSettings = nullptr,
      std::shared_ptr<base::ILogger> logger = nullptr, std::shared_ptr<base::TimeProvider> clock = nullptr,
      std::shared_ptr<host::SettingsNavigator> settingsNavigator = nullptr);
  ~CommunicationsHostedModule() override;

  // The shell and the pages, with the rail wired to the pages map and the overview shown.
  static CommunicationsApp Compose(std::shared_ptr<const tirsane::ShellDescription> shellDescription);

  std::string Key() const override { return "communications"; }
  std::string Label() const override { return "Communications"; }
  tirsane::IconGlyph Glyph() const override { return tirsane::IconGlyph::Send; }
  std::shared_ptr<tirsane::ModuleShell> Shell() const override;
  // One step after the other; the first failure ends it.
  base::Task<> LoadAsync(base::CancellationToken cancellationToken) override;
  std::shared_ptr<application::PendingWork> Pending() const override { return app_.Pending; }
  // The other views of its filtered and tabbed pages.
  std::vector<host::WalkCommand> WalkCommands() const override;

  const CommunicationsApp& App() const { return app_; }
  bool HasSettingsBinding() const { return binding_ != nullptr; }

  // The channels in display order.
  base::Task<base::wire::List<Channel>> RosterAsync(base::CancellationToken cancellation = {});
  base::Task<> ShowOverviewAsync(Period period, base::CancellationToken cancellation = {});
  // The roster of the log page's filter and search. Refreshes may overlap: each shows its roster only
  // when no later one has started meanwhile, so the last one asked for wins.
  base::Task<> ShowLogAsync(base::CancellationToken cancellation = {});
  base::Task<> ShowReportAsync(ReportPeriod period, base::CancellationToken cancellation = {});
  // Switches the channel, then lists every channel again.
  base::Task<> SwitchAsync(Channel channel, bool on, base::CancellationToken cancellation = {});
  base::Task<> ResendAsync(Message message, base::CancellationToken cancellation = {});
  // The log page's roster into a CSV file the user picks; the outcome in the page's notice.
  base::Task<> ExportAsync(base::CancellationToken cancellation = {});
  // The message log with that message selected, or at least its record in the blade.
  base::Task<> OpenInLogAsync(Message message, base::CancellationToken cancellation = {});
  // The message's delivery record in the log page's blade.
  base::Task<> OpenAsync(Message message, base::CancellationToken cancellation = {});

  // "messages-20240501-0930.csv" for that local minute.
  static std::string SuggestedFileName(const base::DateTimeOffset& now);
  // "Exported 1 message to messages.csv", plural otherwise.
  static std::string ExportedText(std::int32_t count, const std::string& path);

 private:
  base::Task<> LoadPagesAsync(base::CancellationToken cancellationToken);
  // Tracks work a page event started; a failure is logged at Warning and kept by the tracker.
  void Start(std::string operation, base::Task<> task);
  base::Task<> Logged(std::string operation, base::Task<> task);
  base::Task<> ShowRosterAsync(base::CancellationToken cancellation);

  std::shared_ptr<tirsane::IFileDialogService> fileDialogs_;
  std::shared_ptr<OverviewService> overview_;
  std::shared_ptr<IMessageStore> messages_;
  std::shared_ptr<IChannelStore> channelStore_;
  std::shared_ptr<IChannelCommands> channels_;
  std::shared_ptr<MessageLogService> log_;
  std::shared_ptr<IMessageCommands> dispatch_;
  std::shared_ptr<ReportingService> reporting_;
  std::shared_ptr<base::ILogger> logger_;
  std::shared_ptr<base::TimeProvider> clock_;
  CommunicationsApp app_;
  std::unique_ptr<CommunicationsSettingsBinding> binding_;
  std::vector<base::EventSubscription> subscriptions_;
  // The number of the refresh started last, per list.
  std::uint64_t logRefresh_ = 0;
  std::uint64_t reportRefresh_ = 0;
  std::uint64_t channelRefresh_ = 0;
};

}  // namespace modules::communications
