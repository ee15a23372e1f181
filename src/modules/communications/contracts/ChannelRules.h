#pragma once

#include <span>

#include "base/wire/Types.h"
#include "modules/communications/contracts/Channel.h"

namespace modules::communications {

// Rules over channels.
class ChannelRules {
 public:
  // The channels in display order: by name without regard to case, then by id, keeping the input
  // order of channels equal in both. A new list; the input is left as it was.
  static base::wire::List<Channel> Roster(std::span<const Channel> channels);
};

}  // namespace modules::communications
