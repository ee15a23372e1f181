#pragma once

#include "base/ServiceCollection.h"

namespace modules::communications {

class CommunicationsModuleRegistration {
 public:
  // The view services, then (try-added) the hosted module as an IHostedModule, the settings
  // contributor, and the hosted module under its own type resolving to that same instance. Call after
  // AddCommunicationsClient.
  static base::ServiceCollection& AddCommunicationsModule(base::ServiceCollection& services);
};

}  // namespace modules::communications
