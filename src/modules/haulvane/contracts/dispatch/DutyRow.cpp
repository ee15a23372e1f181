/*
 * Reads each computed value through two optional levels, the driver row and the driver inside it,
 * giving a null id or false when either is missing.
 */
#include "modules/haulvane/contracts/dispatch/DutyRow.h"

#include "modules/haulvane/contracts/dispatch/DispatchRules.h"

namespace modules::haulvane {

base::wire::NullableText DutyRow::Id() const {
  return Driver && Driver->Driver ? Driver->Driver->OrganizationId : std::nullopt;
}

bool DutyRow::AtCapacity() const {
  // A limit of 0 is reached even with no open trips.
  return Driver && Driver->Driver && Driver->Driver->TripsPerDay && OpenToday >= *Driver->Driver->TripsPerDay;
}

bool DutyRow::Reefer() const {
  return Driver && Driver->Driver &&
         DispatchRules::HasReefer(base::wire::TextOf(Driver->Driver->Endorsements));
}

}  // namespace modules::haulvane
