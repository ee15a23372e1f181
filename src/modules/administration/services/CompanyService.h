#pragma once

#include <memory>

#include "modules/administration/contracts/ICompanyProfile.h"

namespace modules::administration {

// The service of the company profile, registered so that later screens can take it; no operation yet.
class CompanyService {
 public:
  explicit CompanyService(std::shared_ptr<ICompanyProfile> company) : company_(std::move(company)) {}

 private:
  std::shared_ptr<ICompanyProfile> company_;
};

}  // namespace modules::administration
