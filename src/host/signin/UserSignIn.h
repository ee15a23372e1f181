#pragma once

#include "host/signin/ConfigurationSection.h"

namespace base {
class ServiceCollection;
}

namespace host {

// Registers a sign-in session read from configuration, keeping any registration already present:
// its options, the session, the session as the token source, and a bearer-token handler per use.
base::ServiceCollection& AddUserSignIn(base::ServiceCollection& services,
                                       const ConfigurationSection& section);

}  // namespace host
