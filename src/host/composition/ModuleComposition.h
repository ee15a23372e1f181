#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/composition/CompositionContext.h"

namespace base {
class ServiceCollection;
}

namespace host {

// One business module as a manifest lists it: its key and the function that adds everything the
// module brings (relay clients, hosted module, agent tools, settings contributor) to the collection.
struct ModuleComposition {
  using RegisterFunction = std::function<void(base::ServiceCollection&, const CompositionContext&)>;

  // Single lower-case words for the built-in modules.
  std::string Key;
  // Shared so that two compositions compare equal only when they run the very same function. Null for
  // a module whose registrations are not part of this build: it composes nothing.
  std::shared_ptr<const RegisterFunction> Register;

  bool operator==(const ModuleComposition&) const = default;

  static ModuleComposition Of(std::string key, RegisterFunction registerModule);
};

}  // namespace host
