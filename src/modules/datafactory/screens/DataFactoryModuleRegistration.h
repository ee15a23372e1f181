#pragma once

#include "base/ServiceCollection.h"

namespace modules::datafactory {

class DataFactoryModuleRegistration {
 public:
  // The module's services, the bundle the pages are given and its hosted module, each try-added; the
  // hosted module resolves the same as an IHostedModule and as itself. The relay clients and the
  // module's options come from the host. A null collection throws ArgumentNullException naming
  // "services".
  static base::ServiceCollection& AddDataFactoryModule(base::ServiceCollection* services);
};

}  // namespace modules::datafactory
