#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "base/wire/Types.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/contracts/RunnerHealth.h"

namespace modules::chat {

class IChatStore;
class IRunnerProbe;

// The health and reach of the stored runners, learnt from their probes and kept for the registry's
// lifetime. A runner that stops answering keeps what it last reported.
class RunnerRegistry {
 public:
  RunnerRegistry(std::shared_ptr<IChatStore> store, std::shared_ptr<IRunnerProbe> probe,
                 std::shared_ptr<base::TimeProvider> clock);

  // Probes every stored runner, one after the other.
  base::Task<> RefreshAsync(base::CancellationToken cancellation = {});
  // One option per stored runner, refused when it cannot reach a folder that one of the agent's
  // projects links.
  base::Task<std::vector<RunnerOption>> OptionsAsync(std::vector<std::string> projectIds,
                                                     base::CancellationToken cancellation = {});
  // The same options from runners and projects read already: nothing is read.
  std::vector<RunnerOption> OptionsFrom(const base::wire::List<RunnerData>& runners,
                                        const base::wire::List<ChatProjectData>& projects,
                                        const std::vector<std::string>& projectIds) const;
  static std::string ReachNote(const RunnerHealth& health);
  // What the probes last said of the runner; Unknown for one never probed.
  RunnerHealth HealthOf(const std::string& runnerId) const;

 private:
  std::shared_ptr<IChatStore> store_;
  std::shared_ptr<IRunnerProbe> probe_;
  std::shared_ptr<base::TimeProvider> clock_;
  // A probe may complete on another thread.
  mutable std::mutex mutex_;
  std::map<std::string, RunnerHealth> health_;
};

}  // namespace modules::chat
