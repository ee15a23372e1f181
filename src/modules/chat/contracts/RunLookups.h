#pragma once

#include <memory>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatScheduleData.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/contracts/WorkflowData.h"

namespace modules::chat {

class IChatStore;

// What the runs views name a run's ids with, each list as the store lists it.
struct RunLookups {
  QX_WIRE_RECORD(RunLookups);
  QX_MEMBER(base::wire::List<ChatAgentData>, Agents) = EmptyList<ChatAgentData>();
  QX_MEMBER(base::wire::List<ChatProjectData>, Projects) = EmptyList<ChatProjectData>();
  QX_MEMBER(base::wire::List<ChatScheduleData>, Schedules) = EmptyList<ChatScheduleData>();
  QX_MEMBER(base::wire::List<RunnerData>, Runners) = EmptyList<RunnerData>();
  QX_MEMBER(base::wire::List<WorkflowData>, Workflows) = EmptyList<WorkflowData>();

  static base::Task<RunLookups> LoadAsync(std::shared_ptr<IChatStore> store,
                                          base::CancellationToken cancellation = {});
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::RunLookups);
