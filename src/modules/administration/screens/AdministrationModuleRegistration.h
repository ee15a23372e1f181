#pragma once

#include "modules/administration/contracts/AdministrationEdition.h"

namespace base {
class ServiceCollection;
}

namespace modules::administration {

// Adds Administration to the host's collection for exactly one edition: its services, the edition,
// the hosted module and its settings. A second call with the same edition changes nothing.
class AdministrationModuleRegistration {
 public:
  static base::ServiceCollection& AddAdministrationModule(base::ServiceCollection& services,
                                                          AdministrationEdition edition);
};

}  // namespace modules::administration
