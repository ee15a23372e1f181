#pragma once

#include "base/ServiceCollection.h"

namespace modules::communications {

class CommunicationsAgentToolRegistration {
 public:
  // Adds the Communications tool source once, built over the registered message store, overview
  // service and message commands; a second call adds nothing.
  static base::ServiceCollection& AddCommunicationsAgentTools(base::ServiceCollection& services);
};

}  // namespace modules::communications
