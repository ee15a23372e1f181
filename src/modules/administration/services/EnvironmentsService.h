#pragma once

#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/administration/contracts/IEnvironmentAdmin.h"

namespace modules::administration {

// Lists the environments in display order and names their types.
class EnvironmentsService {
 public:
  explicit EnvironmentsService(std::shared_ptr<IEnvironmentAdmin> environments);

  // By type (Dev, Stg, Uat, Prod, Unknown), then by name ignoring case; ties keep the platform's order.
  // An unanswered list passes through as it came.
  base::Task<PlatformAnswer<AdminEnvironments>> ListAsync(base::CancellationToken cancellation = {});

  // "dev", "stg", "uat", "prd", or "no type".
  static std::string Label(EnvironmentType type);

 private:
  std::shared_ptr<IEnvironmentAdmin> environments_;
};

}  // namespace modules::administration
