#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/IDatasetStoreReads.h"
#include "modules/datafactory/contracts/ITriggerCommands.h"
#include "modules/datafactory/contracts/ITriggerStoreReads.h"

namespace modules::datafactory {

// Saves triggers under the trigger rules and says what fires them; passes the other trigger reads and
// commands through.
class TriggerService {
 public:
  // `datasets` may be null where no dataset catalogue is composed.
  TriggerService(std::shared_ptr<ITriggerStoreReads> store, std::shared_ptr<ITriggerCommands> commands,
                 std::shared_ptr<IDatasetStoreReads> datasets = nullptr);

  const std::shared_ptr<ITriggerStoreReads>& Store() const { return store_; }
  // Starting, stopping and deleting go straight to the install.
  const std::shared_ptr<ITriggerCommands>& Commands() const { return commands_; }

  // What fires an event-driven trigger, or the sentence refusing its recurrence; none for schedules,
  // tumbling windows and manual triggers. A null trigger fails the task with ArgumentNullException.
  base::Task<std::optional<std::string>> WatchesAsync(std::optional<TriggerSummary> trigger,
                                                      base::CancellationToken cancellation = {});
  // A trigger the rules refuse fails the task with InvalidOperationException and is never sent.
  base::Task<std::optional<TriggerSummary>> SaveAsync(TriggerSummary trigger,
                                                      base::CancellationToken cancellation = {});
  base::Task<base::wire::List<TriggerSummary>> ListAsync(base::CancellationToken cancellation = {});
  base::Task<std::optional<TriggerDetail>> DetailAsync(std::optional<std::string> id,
                                                       base::CancellationToken cancellation = {});
  base::Task<> SetEnabledAsync(std::optional<std::string> triggerId, bool enabled,
                               base::CancellationToken cancellation = {});
  base::Task<> DeleteAsync(std::optional<std::string> triggerId, base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<ITriggerStoreReads> store_;
  std::shared_ptr<ITriggerCommands> commands_;
  std::shared_ptr<IDatasetStoreReads> datasets_;
};

}  // namespace modules::datafactory
