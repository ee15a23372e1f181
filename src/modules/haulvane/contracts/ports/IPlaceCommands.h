#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/LocodeEntry.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/places/PlaceSaved.h"

namespace modules::haulvane {

// Saving a place and adding the places picked from the UN/LOCODE catalogue; the second answers the places
// added.
class IPlaceCommands {
 public:
  virtual ~IPlaceCommands() = default;
  virtual base::Task<std::optional<PlaceSaved>> SaveAsync(std::optional<Place> place,
                                                          base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Place>> AddFromCatalogueAsync(
      base::wire::RecordList<LocodeEntry> picks, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
