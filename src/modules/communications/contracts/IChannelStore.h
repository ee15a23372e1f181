#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/communications/contracts/Channel.h"

namespace modules::communications {

// Lists the install's channels, in the install's order.
class IChannelStore {
 public:
  virtual ~IChannelStore() = default;
  virtual base::Task<base::wire::List<Channel>> ListAsync(base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::communications
