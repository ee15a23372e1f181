#pragma once

#include "base/ServiceCollection.h"

namespace modules::accounting {

class AccountingAgentToolRegistration {
 public:
  // The system clock unless a clock is registered, and the module's toolset as one of the agents' tool
  // sources, once however often it is called; its ports are resolved when the toolset is first needed.
  // A null collection throws ArgumentNullException naming "services".
  static base::ServiceCollection& AddAccountingAgentTools(base::ServiceCollection* services);
};

}  // namespace modules::accounting
