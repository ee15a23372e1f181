/*
 * Declares the abstract writes on tariffs, keeping a status change apart from saving a draft.
 * Saving and moving share one optional result type, so a caller can treat both answers alike.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/TariffDraft.h"
#include "modules/haulvane/contracts/rates/TariffSaved.h"
#include "modules/haulvane/contracts/rates/TariffStatus.h"

namespace modules::haulvane {

// Saving a tariff draft, moving a tariff to another status and deleting one.
class ITariffCommands {
 public:
  virtual ~ITariffCommands() = default;
  // The caller states through create whether the draft is new; the flag has no default, so it
  // cannot be left out by accident.
  virtual base::Task<std::optional<TariffSaved>> SaveAsync(std::optional<TariffDraft> draft, bool create,
                                                           base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<TariffSaved>> MoveAsync(base::wire::NullableText id, TariffStatus to,
                                                           base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText id,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
