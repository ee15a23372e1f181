/*
 * Asynchronous contact reads at two depths: the roster gives plain contacts, and the other reads
 * add the links to organizations.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/parties/Contact.h"
#include "modules/accounting/contracts/parties/ContactDetail.h"
#include "modules/accounting/contracts/parties/PartyShown.h"

namespace modules::accounting {

// The contact roster, one contact and the contacts of an organization.
class IContactQueries {
 public:
  virtual ~IContactQueries() = default;
  virtual base::Task<base::wire::RecordList<Contact>> RosterAsync(
      base::wire::NullableText query, PartyShown shown, base::CancellationToken cancellation = {}) = 0;
  // Absence has two levels here: the detail can be missing, and so can the Contact inside it.
  virtual base::Task<std::optional<ContactDetail>> OpenAsync(base::wire::NullableText id,
                                                             base::CancellationToken cancellation = {}) = 0;
  // Takes no PartyShown, so a caller that cares about archived contacts checks IsArchived itself.
  virtual base::Task<base::wire::RecordList<ContactDetail>> ForOrganizationAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
