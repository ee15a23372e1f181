#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// A charge on the billing page opens its owner's editor on the Charges tab.
void WireChargeOwners(HaulvaneRegistry& registry);
// The organizations and contacts lists open Accounting's party editors and refocus the saved record.
void WireParties(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
