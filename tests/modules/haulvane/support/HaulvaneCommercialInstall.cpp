#include "modules/haulvane/support/HaulvaneCommercialInstall.h"

#include <utility>
#include <vector>

#include "base/Decimal.h"
#include "base/JsonValue.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/support/HaulvaneInstall.h"

namespace haulvane_test {

using namespace modules::haulvane;

namespace {

void OnCommercialList(test_support::ScriptedInstall& install, const application::RelayOperation& operation,
                      std::string body) {
  install.OnCall(operation.Module, operation.Port, operation.Method,
                 [body = std::move(body)](const base::JsonValue&) {
                   return test_support::Reply{200, body};
                 });
}

OrganizationSummary CommercialCustomer(const char* id, const char* name) {
  OrganizationSummary organization{.Id = id, .Name = name};
  organization.Roles = base::wire::MakeList(std::vector<OrganizationRole>{OrganizationRole::Customer});
  organization.Address = OrganizationAddress{};
  organization.Address->Line1 = "Am Sandtorkai 12";
  organization.Address->City = "Hamburg";
  organization.Address->PostalCode = "20457";
  organization.Address->Country = "Germany";
  return organization;
}

}  // namespace

HaulvaneCommercialData HaulvaneCommercialData::Sample() {
  HaulvaneCommercialData data;
  const OrganizationSummary nordhafen = CommercialCustomer("ORG-NH", "Nordhafen Distribution GmbH");
  const OrganizationSummary weser = CommercialCustomer("ORG-WF", "Weser Freight");

  OrganizationRow nordhafenRow{.Organization = nordhafen};
  nordhafenRow.Classes = base::wire::MakeList(std::vector<base::wire::NullableText>{"Consignee"});
  data.Organizations = base::wire::MakeList(
      std::vector<std::optional<OrganizationRow>>{nordhafenRow, OrganizationRow{.Organization = weser}});

  ContactRow desk{.Contact =
                      ContactSummary{.Id = "C-1", .Name = "Jana Kruse", .Email = "jana@nordhafen.example"}};
  desk.At = ContactAffiliation{.OrganizationId = "ORG-NH",
                               .OrganizationName = "Nordhafen Distribution GmbH",
                               .Role = "Import desk",
                               .IsPrimary = true};
  desk.Organization = nordhafen;
  data.Contacts = base::wire::MakeList(std::vector<std::optional<ContactRow>>{desk});

  QuoteRow quote{.Quote = Quote{.Ref = "Q-2025-0031",
                                .CustomerRef = "NH-77",
                                .Kind = QuoteKind::Quote,
                                .CustomerOrganizationId = "ORG-NH"}};
  quote.Quote->ValidUntil = base::DateOnly(2025, 3, 10);
  quote.Quote->Status = QuoteStatus::Sent;
  quote.Quote->ContainersExpected = 6;
  quote.Customer = nordhafen;
  quote.PastValid = true;
  quote.Value = base::Decimal::Parse("4200.00");
  data.Quotes = base::wire::MakeList(std::vector<std::optional<QuoteRow>>{quote});

  BookingRow booking{
      .Booking = Booking{.Ref = "BK-2025-0117", .CustomerRef = "NH-77", .CustomerOrganizationId = "ORG-NH"}};
  booking.Booking->Vessel = "NORTHERN STAR";
  booking.Customer = nordhafen;
  booking.ContainerLines = 4;
  booking.Numbered = 3;
  booking.Value = base::Decimal::Parse("3100.00");
  data.Bookings = base::wire::MakeList(std::vector<std::optional<BookingRow>>{booking});

  OrderRow order{
      .Order = Order{.Ref = "O-2025-0412", .BookingRef = "BK-2025-0117", .CustomerOrganizationId = "ORG-NH"}};
  order.Customer = nordhafen;
  order.ContainerNumbers = base::wire::MakeList(std::vector<base::wire::NullableText>{"MSKU4410271"});
  order.Status = ContainerStatus::Available;
  data.Orders = base::wire::MakeList(std::vector<std::optional<OrderRow>>{order});

  BillingRow line{
      .Charge = Charge{.Id = "CH-1", .OwnerKind = ChargeOwnerKind::Booking, .OwnerRef = "BK-2025-0117"}};
  line.Charge->Amount = base::Decimal::Parse("775.00");
  line.CustomerOrganizationId = "ORG-NH";
  line.Code = "DRAY";
  data.Billing = base::wire::MakeList(std::vector<std::optional<BillingRow>>{line});

  ContainerRow container{.Container = Container{.Num = "MSKU4410271", .Size = "40HC"}};
  container.Container->LastFreeDay = base::DateOnly(2025, 3, 13);
  container.Container->PerDiem = base::Decimal::Parse("85.00");
  container.LfdDays = -1;
  data.Containers = base::wire::MakeList(std::vector<std::optional<ContainerRow>>{container});
  return data;
}

void ScriptHaulvaneCommercial(test_support::ScriptedInstall& install, const HaulvaneCommercialData& data) {
  namespace op = operations;
  OnCommercialList(install, op::PartyViewsOrganizations, HaulvaneReply(data.Organizations));
  OnCommercialList(install, op::PartyViewsContacts, HaulvaneReply(data.Contacts));
  OnCommercialList(install, op::QuoteQueriesList, HaulvaneReply(data.Quotes));
  OnCommercialList(install, op::BookingQueriesList, HaulvaneReply(data.Bookings));
  OnCommercialList(install, op::OrderQueriesList, HaulvaneReply(data.Orders));
  OnCommercialList(install, op::BillingQueriesList, HaulvaneReply(data.Billing));
  OnCommercialList(install, op::ContainerQueriesList, HaulvaneReply(data.Containers));
}

}  // namespace haulvane_test
