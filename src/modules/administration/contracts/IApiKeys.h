#pragma once

namespace modules::administration {

// The install's API keys. Bound with the other platform interfaces so that later screens can take it; it
// carries no operation yet.
class IApiKeys {
 public:
  virtual ~IApiKeys() = default;
};

}  // namespace modules::administration
