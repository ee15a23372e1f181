#pragma once

#include <map>
#include <memory>
#include <string>

namespace application {
class PendingWork;
}
namespace tirsane {
class UiElement;
}

namespace modules::communications {

class ChannelsPage;
class CommunicationsShell;
class MessageLogPage;
class OverviewPage;
class ReportingPage;

// What composing the module produced. Members compare by identity.
struct CommunicationsApp {
  using PageMap = std::map<std::string, std::shared_ptr<tirsane::UiElement>>;

  std::shared_ptr<CommunicationsShell> Shell;
  std::shared_ptr<OverviewPage> Overview;
  std::shared_ptr<MessageLogPage> MessageLog;
  std::shared_ptr<ChannelsPage> Channels;
  std::shared_ptr<ReportingPage> Reporting;
  // Every page by its rail label.
  PageMap Pages;
  // The module's fire-and-forget work.
  std::shared_ptr<application::PendingWork> Pending;

  bool operator==(const CommunicationsApp&) const = default;
  std::string ToString() const;
};

}  // namespace modules::communications
