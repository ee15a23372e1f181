#pragma once

#include <cstdint>
#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/rows/ContactChoice.h"
#include "modules/haulvane/contracts/rows/TerminalCataloguePage.h"
#include "modules/haulvane/contracts/terminals/CataloguePorts.h"
#include "modules/haulvane/contracts/terminals/TerminalRow.h"

namespace modules::haulvane {

// The reads behind the terminals list, the terminal editor and the terminal catalogue dialog: operator
// choices, an operator's gate contacts and a gate contact's phone, port choices and pages of the catalogue.
class ITerminalQueries {
 public:
  virtual ~ITerminalQueries() = default;
  virtual base::Task<base::wire::RecordList<TerminalRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<OrganizationSummary>> OperatorChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<ContactChoice>> GateContactChoicesAsync(
      base::wire::NullableText operatorOrganizationId, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> GatePhoneAsync(base::wire::NullableText gateContactId,
                                                              base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Place>> PortChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<TerminalCataloguePage>> CatalogueAsync(
      base::wire::NullableText text, CataloguePorts ports, std::int32_t skip, std::int32_t take,
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
