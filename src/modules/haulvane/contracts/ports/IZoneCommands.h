/*
 * Declares the abstract writes on zones, where one edit carries the zone together with its codes,
 * a date and a reason.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/zones/Zone.h"
#include "modules/haulvane/contracts/zones/ZoneSaved.h"

namespace modules::haulvane {

// Saving a zone edit and deleting a zone.
class IZoneCommands {
 public:
  virtual ~IZoneCommands() = default;
  // The codes travel beside the zone as their own list. IZoneQueries::OtherHoldersAsync takes the
  // same codes and effFrom, so an editor can look up other holders with the values it is about to
  // save. The date is not optional, while the reason may be null.
  virtual base::Task<std::optional<ZoneSaved>> SaveEditAsync(std::optional<Zone> zone, bool create,
                                                             base::wire::List<base::wire::NullableText> codes,
                                                             base::DateOnly effFrom,
                                                             base::wire::NullableText reason,
                                                             base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText id,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
