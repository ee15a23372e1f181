#pragma once

#include <memory>

#include "base/ServiceProvider.h"
#include "modules/datafactory/contracts/DatasetFormatRegistry.h"

namespace modules::datafactory {

class DatasetFormatRegistration {
 public:
  // The built-in formats followed by every DatasetFormatEntry registered, in registration order. A
  // registered format that claims a name or extension already taken stops the registry with
  // ArgumentException.
  static std::shared_ptr<DatasetFormatRegistry> Build(base::ServiceProvider& provider);
};

}  // namespace modules::datafactory
