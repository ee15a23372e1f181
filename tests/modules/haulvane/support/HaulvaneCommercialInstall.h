#pragma once

#include "modules/haulvane/contracts/billing/BillingRow.h"
#include "modules/haulvane/contracts/bookings/BookingRow.h"
#include "modules/haulvane/contracts/orders/OrderRow.h"
#include "modules/haulvane/contracts/parties/ContactRow.h"
#include "modules/haulvane/contracts/quotes/QuoteRow.h"
#include "modules/haulvane/contracts/rows/ContainerRow.h"
#include "modules/haulvane/contracts/rows/OrganizationRow.h"
#include "support/ScriptedInstall.h"

namespace haulvane_test {

// The commercial lists of the same firm's install on 14 Mar 2025: its customers and their people,
// quotes, bookings, orders, the charge lines offered for billing and the containers on the ground.
struct HaulvaneCommercialData {
  base::wire::RecordList<modules::haulvane::OrganizationRow> Organizations;
  base::wire::RecordList<modules::haulvane::ContactRow> Contacts;
  base::wire::RecordList<modules::haulvane::QuoteRow> Quotes;
  base::wire::RecordList<modules::haulvane::BookingRow> Bookings;
  base::wire::RecordList<modules::haulvane::OrderRow> Orders;
  base::wire::RecordList<modules::haulvane::BillingRow> Billing;
  base::wire::RecordList<modules::haulvane::ContainerRow> Containers;

  static HaulvaneCommercialData Sample();
};

// Scripts the list reads of the commercial pages on `install`.
void ScriptHaulvaneCommercial(test_support::ScriptedInstall& install,
                              const HaulvaneCommercialData& data = HaulvaneCommercialData::Sample());

}  // namespace haulvane_test
