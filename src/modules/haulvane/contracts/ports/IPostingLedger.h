#pragma once

#include "base/wire/Types.h"

namespace modules::haulvane {

// The ledger haulage postings go to. Answered from the module's settings, never over the relay, so it
// has no relay client.
class IPostingLedger {
 public:
  virtual ~IPostingLedger() = default;
  // The ledger's name; none when the settings name none.
  virtual base::wire::NullableText Name() const = 0;
};

}  // namespace modules::haulvane
