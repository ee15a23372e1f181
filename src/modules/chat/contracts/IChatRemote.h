#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/RagHit.h"

namespace modules::chat {

// The remote side of the chat data: its store, and passages that match a query.
class IChatRemote {
 public:
  virtual ~IChatRemote() = default;

  virtual std::shared_ptr<IChatStore> OpenStore() = 0;
  virtual base::Task<std::vector<RagHit>> RetrieveAsync(std::string query,
                                                        base::CancellationToken cancellation) = 0;
};

}  // namespace modules::chat
