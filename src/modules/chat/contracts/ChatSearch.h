#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatSessionData.h"

namespace modules::chat {

class IChatStore;

class ChatSearch {
 public:
  // The sessions whose title or any message contains the trimmed query, ignoring case, in listing
  // order; every session for a blank query. No index: each call reads every session whose title does
  // not match.
  static base::Task<std::vector<ChatSessionHeader>> SearchSessionsAsync(
      std::shared_ptr<IChatStore> store, std::string query, base::CancellationToken cancellation = {});
};

}  // namespace modules::chat
