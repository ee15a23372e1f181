/*
 * Declares the asynchronous listing of environments, whose result also says whether the platform
 * answered.
 */
#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/administration/contracts/AdminEnvironment.h"
#include "modules/administration/contracts/PlatformAnswer.h"

namespace modules::administration {

// The install's environments, in the platform's order.
class IEnvironmentAdmin {
 public:
  virtual ~IEnvironmentAdmin() = default;
  // An unanswered result holds no list, which differs from an answered empty one.
  virtual base::Task<PlatformAnswer<AdminEnvironments>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::administration
