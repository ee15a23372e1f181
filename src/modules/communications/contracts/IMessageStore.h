#pragma once

#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/communications/contracts/Attempt.h"
#include "modules/communications/contracts/Message.h"
#include "modules/communications/contracts/MessageQuery.h"
#include "modules/communications/contracts/ModuleReport.h"

namespace modules::communications {

// Reads the outbound message log. A reply without a value gives no list (null), not an empty one.
class IMessageStore {
 public:
  virtual ~IMessageStore() = default;
  virtual base::Task<base::wire::List<Message>> ListAsync(MessageQuery query,
                                                          base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::List<Attempt>> AttemptsAsync(std::string messageId,
                                                              base::CancellationToken cancellation = {}) = 0;
  // Per sending module, the traffic since the given time.
  virtual base::Task<base::wire::List<ModuleReport>> ReportAsync(
      base::DateTimeOffset since, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::communications
