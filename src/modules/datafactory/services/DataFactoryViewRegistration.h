#pragma once

#include "base/ServiceCollection.h"

namespace modules::datafactory {

class DataFactoryViewRegistration {
 public:
  // Try-adds the dataset format registry and the nine Data Factory services as singletons, so that a
  // host keeps what it registered first. A null collection throws ArgumentNullException naming
  // "services".
  static base::ServiceCollection& AddDataFactoryViews(base::ServiceCollection* services);
};

}  // namespace modules::datafactory
