#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/IApiKeyStore.h"
#include "modules/chat/contracts/ModelClient.h"

namespace modules::chat {

struct ConnectionProbeResult {
  bool Reachable = false;
  ModelNames Models;
  // The verdict shown under the account form.
  std::string Line;
  bool operator==(const ConnectionProbeResult&) const = default;
};

// Tests an account: lists its server's models under a time limit and gives a one-line verdict. The
// server's failures become the verdict; only the caller's own cancellation ends the task.
class ConnectionProbeService {
 public:
  // A monotonic time since an arbitrary start, for measuring how long the listing took.
  using Stopwatch = std::function<std::chrono::nanoseconds()>;
  static constexpr std::chrono::milliseconds DefaultLimit{15000};

  // Without a key store, NoApiKeys; without a stopwatch, the steady clock.
  ConnectionProbeService(std::shared_ptr<IModelProbe> probe, std::shared_ptr<IApiKeyStore> keys = nullptr,
                         Stopwatch stopwatch = {}, std::chrono::milliseconds limit = DefaultLimit);

  // A typed key with at least one character wins over a kept one.
  base::Task<ConnectionProbeResult> TestAsync(ProviderAccount account, std::optional<std::string> typedKey,
                                              base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<IModelProbe> probe_;
  std::shared_ptr<IApiKeyStore> keys_;
  Stopwatch stopwatch_;
  std::chrono::milliseconds limit_;
};

}  // namespace modules::chat
