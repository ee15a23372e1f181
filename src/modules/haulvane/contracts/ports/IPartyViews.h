/*
 * Supplies two independent list reads, one for organisations and one for contacts, through an
 * abstract interface that holds no state.
 */
#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/parties/ContactRow.h"
#include "modules/haulvane/contracts/rows/OrganizationRow.h"

namespace modules::haulvane {

// The organisations list and the contacts list.
class IPartyViews {
 public:
  virtual ~IPartyViews() = default;
  // Takes no filter or page arguments, so a caller cannot ask for part of the list through this
  // call.
  virtual base::Task<base::wire::RecordList<OrganizationRow>> OrganizationsAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<ContactRow>> ContactsAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
