/*
 * Refuses each launch with one fixed sentence, through a single shared instance that is created on
 * first use and holds no state.
 */
#include "modules/chat/contracts/IRunLauncher.h"

namespace modules::chat {

const std::shared_ptr<NoRunLauncher>& NoRunLauncher::Instance() {
  static const auto instance = std::make_shared<NoRunLauncher>();
  return instance;
}

base::Task<std::optional<std::string>> NoRunLauncher::LaunchAsync(ChatScheduleData, base::CancellationToken) {
  co_return "This build has no runner configured, so nothing can start it.";
}

}  // namespace modules::chat
