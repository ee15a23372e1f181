#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lines/LinkedTerminal.h"
#include "modules/haulvane/contracts/lines/ShippingLineRow.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/rows/ContactChoice.h"
#include "modules/haulvane/contracts/rows/ContactReach.h"

namespace modules::haulvane {

// The reads behind the shipping-lines list and the shipping-line editor: linked and offered terminals, the
// organisations that can be made a line, desk contacts and how to reach one.
class IShippingLineQueries {
 public:
  virtual ~IShippingLineQueries() = default;
  virtual base::Task<base::wire::RecordList<ShippingLineRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<LinkedTerminal>> LinkedTerminalsAsync(
      base::wire::NullableText lineOrganizationId, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<LinkedTerminal>> TerminalChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<OrganizationSummary>> OrganizationChoicesAsync(
      base::wire::NullableText editing, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<ContactChoice>> DeskChoicesAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<ContactReach>> DeskReachAsync(
      base::wire::NullableText contactId, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
