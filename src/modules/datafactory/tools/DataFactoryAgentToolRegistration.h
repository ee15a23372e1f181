#pragma once

#include "base/ServiceCollection.h"

namespace modules::datafactory {

class DataFactoryAgentToolRegistration {
 public:
  // The module's toolset as one of the agents' tool sources, once however often it is called; its
  // services are resolved when the toolset is first needed. A null collection throws
  // ArgumentNullException naming "services".
  static base::ServiceCollection& AddDataFactoryAgentTools(base::ServiceCollection* services);
};

}  // namespace modules::datafactory
