#pragma once

#include <memory>

namespace markup {

class ControlRegistry;

// An element that inflates markup of its own: the loader hands it the registry its markup came from,
// so what it inflates resolves names the same way.
class IRegistryUser {
 public:
  virtual ~IRegistryUser() = default;
  virtual void SetRegistry(std::shared_ptr<const ControlRegistry> registry) = 0;
};

}  // namespace markup
