#pragma once

namespace modules::administration {

// The company profile. Bound with the other platform interfaces so that later screens can take it; it
// carries no operation yet.
class ICompanyProfile {
 public:
  virtual ~ICompanyProfile() = default;
};

}  // namespace modules::administration
