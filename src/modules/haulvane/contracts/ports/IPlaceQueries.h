#pragma once

#include <cstdint>
#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/IsoCountry.h"
#include "modules/haulvane/contracts/places/LocodeKind.h"
#include "modules/haulvane/contracts/places/LocodePage.h"
#include "modules/haulvane/contracts/places/LocodeQuery.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/places/PlaceCataloguePage.h"

namespace modules::haulvane {

// The reads behind the places list, the place editor and the place catalogue dialog: country choices, pages
// of the UN/LOCODE list and of the place catalogue, and the install's home country.
class IPlaceQueries {
 public:
  virtual ~IPlaceQueries() = default;
  virtual base::Task<base::wire::RecordList<Place>> ListAsync(base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<IsoCountry>> CountryChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<LocodePage>> ListReferenceAsync(
      std::optional<LocodeQuery> query, std::int32_t skip, std::int32_t take,
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<PlaceCataloguePage>> CatalogueAsync(
      base::wire::NullableText text, base::wire::NullableText country, LocodeKind kind, std::int32_t skip,
      std::int32_t take, base::wire::NullableText firstCountry,
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> HomeCountryAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
