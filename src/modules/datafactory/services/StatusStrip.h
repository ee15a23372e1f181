#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/ILinkedServiceStoreReads.h"
#include "modules/datafactory/contracts/IPipelineStoreReads.h"

namespace modules::datafactory {

// The one-line status of the Data Factory shell: what is unpublished and which services are reachable.
class StatusStrip {
 public:
  // Reads the pipelines, the unpublished ones (only when there are pipelines) and the linked services,
  // one after the other. Null ports fail the task with ArgumentNullException.
  static base::Task<std::string> TextAsync(std::shared_ptr<IPipelineStoreReads> pipelines,
                                           std::shared_ptr<ILinkedServiceStoreReads> services,
                                           base::CancellationToken cancellation = {});
  // "3 unpublished  ·  2 of 3 services reachable, 1 untested"; empty with nothing to say. A null list
  // throws ArgumentNullException naming "services".
  static std::string Text(std::int64_t pipelineCount, std::int64_t unpublished,
                          const base::wire::List<LinkedServiceSummary>& services);
};

}  // namespace modules::datafactory
