#pragma once

#include "base/ServiceCollection.h"

namespace modules::administration {

struct AdministrationServiceRegistration {
  // The layer's services, with null objects for what the host does not provide: one NoPlatform behind
  // every platform interface unless they are bound to the store. Every registration is a try-add, so a
  // host's own sign-in or environment memory registered first is kept and a second call changes
  // nothing.
  static base::ServiceCollection& AddAdministrationServices(base::ServiceCollection& services);
};

}  // namespace modules::administration
