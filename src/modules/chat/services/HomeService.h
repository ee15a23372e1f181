#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/DateTime.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "base/TimeSpan.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/services/HomeRecords.h"

namespace modules::chat {

class IChatStore;

// The chat home page's data, computed afresh from the chat store on every call.
class HomeService {
 public:
  // How many recent chats the page offers to pick up.
  static constexpr std::size_t PickUpCount = 5;

  HomeService(std::shared_ptr<IChatStore> store, std::shared_ptr<base::TimeProvider> clock);

  base::Task<HomeColumns> ColumnsAsync(base::CancellationToken cancellation = {});
  // The runs still going and those updated after the last visit, newest first.
  base::Task<HomeAway> AwayAsync(std::optional<base::DateTime> lastVisitUtc,
                                 base::CancellationToken cancellation = {});
  base::Task<std::string> AgentLabelAsync(std::string agentId, base::CancellationToken cancellation = {});

  // The model to send: nothing for an empty text or a caption such as "No model yet".
  static std::optional<std::string> ExplicitModel(const std::optional<std::string>& model);
  static std::string ModelCaption(const std::optional<std::vector<std::string>>& names,
                                  const std::optional<std::string>& model);
  // The active account's server host, or its base address as written when that is not an absolute one.
  static std::string EndpointLabel(const ChatSettingsData& settings);
  // "a · b", or whichever of the two is not empty.
  static std::string Join(const std::string& a, const std::string& b);
  // "now", "5m", "3h", "yesterday", "4 days".
  static std::string Ago(base::TimeSpan span);

 private:
  std::shared_ptr<IChatStore> store_;
  std::shared_ptr<base::TimeProvider> clock_;
};

}  // namespace modules::chat
