#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/administration/contracts/IHealthSource.h"

namespace modules::administration {

// The names of the hub sources that are bound.
class HubSources {
 public:
  explicit HubSources(std::shared_ptr<IHealthSource> health);

  std::vector<std::string> Bound() const { return health_->Bound(); }

 private:
  std::shared_ptr<IHealthSource> health_;
};

}  // namespace modules::administration
