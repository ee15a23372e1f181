#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/drivers/DriverRow.h"
#include "modules/haulvane/contracts/parties/ContactSummary.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/rows/ContactChoice.h"

namespace modules::haulvane {

// The reads behind the drivers list and the driver editor: organisations that can be made a driver, one
// organisation, an organisation's contacts, one contact and the place choices.
class IDriverQueries {
 public:
  virtual ~IDriverQueries() = default;
  virtual base::Task<base::wire::RecordList<DriverRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<OrganizationSummary>> OrganizationChoicesAsync(
      base::wire::NullableText editing, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<OrganizationSummary>> OrganizationAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<ContactChoice>> ContactChoicesAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<ContactSummary>> ContactAsync(
      base::wire::NullableText contactId, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Place>> PlaceChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
