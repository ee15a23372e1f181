#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/zones/CodeHolders.h"
#include "modules/haulvane/contracts/zones/ZoneListing.h"

namespace modules::haulvane {

// The zones listing, the codes a zone holds on a date, the other holders of given codes from a date on, and
// the install's date for the zone editor.
class IZoneQueries {
 public:
  virtual ~IZoneQueries() = default;
  virtual base::Task<std::optional<ZoneListing>> ListAsync(base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::List<base::wire::NullableText>> CodesOnAsync(
      base::wire::NullableText zoneId, base::DateOnly date, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<CodeHolders>> OtherHoldersAsync(
      base::wire::NullableText zoneId, base::wire::List<base::wire::NullableText> codes,
      base::DateOnly effFrom, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::DateOnly> TodayAsync(base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
