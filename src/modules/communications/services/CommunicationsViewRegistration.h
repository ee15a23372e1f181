#pragma once

#include "base/ServiceCollection.h"

namespace modules::communications {

class CommunicationsViewRegistration {
 public:
  // Try-adds, as singletons, the system clock as the clock, then the overview, message log and
  // reporting services built over the registered message store: a second call adds nothing, and a host
  // may register its own first.
  static base::ServiceCollection& AddCommunicationsViews(base::ServiceCollection& services);
};

}  // namespace modules::communications
