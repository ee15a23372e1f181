#pragma once

#include "modules/haulvane/contracts/billing/BillingRow.h"
#include "modules/haulvane/contracts/bookings/BookingRow.h"
#include "modules/haulvane/contracts/charges/ChargeCodeSummary.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/orders/OrderRow.h"
#include "modules/haulvane/contracts/parties/ContactRow.h"
#include "modules/haulvane/contracts/parties/PartyContact.h"
#include "modules/haulvane/contracts/quotes/QuoteRow.h"
#include "modules/haulvane/contracts/rows/ContainerRow.h"
#include "modules/haulvane/contracts/rows/LineChoice.h"
#include "modules/haulvane/contracts/rows/OrganizationRow.h"
#include "support/ScriptedInstall.h"

namespace haulvane_test {

// The commercial lists of the firm's install on 14 Mar 2025 (HaulvaneFirm, HaulvaneWork): every
// organisation it deals with and their people, twelve quotes, bookings and orders across their states,
// the charge lines offered for billing and the twenty containers; and what a new booking's editor offers
// to pick (customers, lanes, lines, charge codes, a customer's people).
struct HaulvaneCommercialData {
  base::wire::RecordList<modules::haulvane::OrganizationRow> Organizations;
  base::wire::RecordList<modules::haulvane::ContactRow> Contacts;
  base::wire::RecordList<modules::haulvane::QuoteRow> Quotes;
  base::wire::RecordList<modules::haulvane::BookingRow> Bookings;
  base::wire::RecordList<modules::haulvane::OrderRow> Orders;
  base::wire::RecordList<modules::haulvane::BillingRow> Billing;
  base::wire::RecordList<modules::haulvane::ContainerRow> Containers;

  base::wire::RecordList<modules::haulvane::OrganizationSummary> CustomerChoices;
  base::wire::RecordList<modules::haulvane::Lane> LaneChoices;
  base::wire::RecordList<modules::haulvane::LineChoice> LineChoices;
  base::wire::RecordList<modules::haulvane::ChargeCodeSummary> ChargeCodes;

  static HaulvaneCommercialData Sample();
  // The people an organisation offers as a party's contact.
  static base::wire::RecordList<modules::haulvane::PartyContact> PeopleOf(const std::string& organizationId);
};

// Scripts the list reads of the commercial pages and the booking editor's choices on `install`.
void ScriptHaulvaneCommercial(test_support::ScriptedInstall& install,
                              const HaulvaneCommercialData& data = HaulvaneCommercialData::Sample());

}  // namespace haulvane_test
