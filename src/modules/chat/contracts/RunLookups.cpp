/*
 * Reads five lists from the store one after another, each awaited before the next is requested.
 * They are therefore not one snapshot: a record saved meanwhile may show in a later list only. An
 * exception from one read ends the load without a partial result.
 */
#include "modules/chat/contracts/RunLookups.h"

#include "modules/chat/contracts/IChatStore.h"

namespace modules::chat {

base::Task<RunLookups> RunLookups::LoadAsync(std::shared_ptr<IChatStore> store,
                                             base::CancellationToken cancellation) {
  RunLookups lookups;
  auto agents = store->ListAgentsAsync(cancellation);
  lookups.Agents = co_await std::move(agents);
  auto projects = store->ListProjectsAsync(cancellation);
  lookups.Projects = co_await std::move(projects);
  auto schedules = store->ListSchedulesAsync(cancellation);
  lookups.Schedules = co_await std::move(schedules);
  auto runners = store->ListRunnersAsync(cancellation);
  lookups.Runners = co_await std::move(runners);
  auto workflows = store->ListWorkflowsAsync(cancellation);
  lookups.Workflows = co_await std::move(workflows);
  co_return lookups;
}

}  // namespace modules::chat
