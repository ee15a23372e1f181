#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/Rate.h"
#include "modules/haulvane/contracts/rates/RateRow.h"
#include "modules/haulvane/contracts/rows/RateChoices.h"
#include "modules/haulvane/contracts/rows/RateEndpointNames.h"

namespace modules::haulvane {

// The reads behind the rates list and the rate editor: all rates, the editor's choices and the names of rate
// endpoints. Not Accounting's port of the same name.
class IRateQueries {
 public:
  virtual ~IRateQueries() = default;
  virtual base::Task<base::wire::RecordList<RateRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Rate>> AllAsync(base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<RateChoices>> ChoicesAsync(base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<RateEndpointNames>> NamesAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
