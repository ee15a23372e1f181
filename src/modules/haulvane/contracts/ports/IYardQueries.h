/*
 * Declares the abstract reads for yards, from the list of rows to the board of a single yard.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/yards/YardBoard.h"
#include "modules/haulvane/contracts/yards/YardRow.h"

namespace modules::haulvane {

// The board of one yard, the yards list and the yard editor's place choices.
class IYardQueries {
 public:
  virtual ~IYardQueries() = default;
  // The board is optional, unlike the two list reads, so a caller must handle its absence before
  // drawing anything.
  virtual base::Task<std::optional<YardBoard>> BoardAsync(base::wire::NullableText yardId,
                                                          base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<YardRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Place>> PlaceChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
