/*
 * Joins the shared sample records of HaulvaneFirm and HaulvaneWork into list rows, then scripts
 * those lists as replies on a test install. The row builders walk the records and resolve ids
 * through lookups such as Organization and LineOf, which throw for an unknown id, so a broken link
 * in the sample data stops Sample() instead of leaving a half-filled row. ScriptHaulvaneCommercial
 * registers the finished lists, one fixed reply per operation. A party's contacts are the
 * exception: that reply depends on the organisation named in the call.
 */
#include "modules/haulvane/support/HaulvaneCommercialInstall.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "base/Decimal.h"
#include "base/JsonValue.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/support/HaulvaneFirm.h"
#include "modules/haulvane/support/HaulvaneInstall.h"
#include "modules/haulvane/support/HaulvaneWork.h"

namespace haulvane_test {

using namespace modules::haulvane;

namespace {

// List entries are nullable, so each value is put in an optional. None of them ends up null, and
// an empty vector gives an empty list.
template <class T>
base::wire::RecordList<T> Rows(std::vector<T> rows) {
  return base::wire::MakeList(std::vector<std::optional<T>>(rows.begin(), rows.end()));
}

base::wire::List<base::wire::NullableText> Texts(std::vector<std::string> texts) {
  return base::wire::MakeList(std::vector<base::wire::NullableText>(texts.begin(), texts.end()));
}

// A person holds just an organisation id, so the name is looked up; the id must belong to one of
// the firm's operators, customers, lines or drivers, or the lookup throws.
ContactAffiliation AffiliationOf(const HaulvaneFirm::Person& person) {
  return ContactAffiliation{.OrganizationId = person.OrganizationId,
                            .OrganizationName = HaulvaneFirm::Get().Organization(person.OrganizationId).Name,
                            .Role = person.Role,
                            .IsPrimary = person.Primary};
}

// Works on a copy of firm.People, because drivers keep their contact on their own entry and are
// not in that list. With 19 people and 7 drivers this returns 26 entries, drivers last.
std::vector<HaulvaneFirm::Person> Everyone() {
  const auto& firm = HaulvaneFirm::Get();
  std::vector<HaulvaneFirm::Person> people = firm.People;
  for (const auto& driver : firm.Drivers)
    people.push_back({driver.Contact, *driver.Organization.Id,
                      driver.Record.Subcontracted ? "Owner-operator" : "Company driver", true});
  return people;
}

// Rows come out as customers, lines, operators, then drivers. The lambda fills what they share,
// and each loop adds the fields of its own kind.
std::vector<OrganizationRow> OrganizationRows() {
  const auto& firm = HaulvaneFirm::Get();
  // Everyone() builds a new vector on each call, so it is taken once and captured by reference.
  const std::vector<HaulvaneFirm::Person> people = Everyone();
  const auto row = [&people](const OrganizationSummary& organization, std::vector<std::string> classes) {
    OrganizationRow r{.Organization = organization, .Classes = Texts(std::move(classes))};
    std::vector<ContactRecord> records;
    // An organisation without a contact, such as ORG-JAXPORT, gets an empty list.
    for (const auto& person : people)
      if (person.OrganizationId == organization.Id)
        records.push_back(
            ContactRecord{.Contact = person.Contact, .ActsFor = Rows(std::vector{AffiliationOf(person)})});
    r.People = Rows(records);
    return r;
  };
  std::vector<OrganizationRow> rows;
  for (const auto& customer : firm.Customers) rows.push_back(row(customer, {"Customer", "Consignee"}));
  for (const auto& line : firm.Lines) {
    OrganizationRow r = row(line.Organization, {"Shipping line"});
    r.Line = line.Record;
    r.LineTerminals = static_cast<std::int32_t>(line.Terminals.size());
    rows.push_back(r);
  }
  for (const auto& operatorOrganization : firm.Operators) {
    OrganizationRow r = row(operatorOrganization, {"Terminal operator"});
    std::vector<Terminal> operated;
    // The link is read from the terminal's side: ORG-GPA collects T-GCT, T-OCT and T-MMR.
    for (const auto& terminal : firm.Terminals)
      if (terminal.OperatorOrganizationId == operatorOrganization.Id) operated.push_back(terminal);
    r.Operated = Rows(operated);
    rows.push_back(r);
  }
  for (const auto& driver : firm.Drivers) {
    OrganizationRow r = row(driver.Organization, {driver.Record.Subcontracted ? "Subcontractor" : "Driver"});
    r.Driver = driver.Record;
    rows.push_back(r);
  }
  return rows;
}

std::vector<ContactRow> ContactRows() {
  const auto& firm = HaulvaneFirm::Get();
  const auto& work = HaulvaneWork::Get();
  std::vector<ContactRow> rows;
  for (const auto& person : Everyone()) {
    ContactRow row{.Contact = person.Contact,
                   .At = AffiliationOf(person),
                   .Organization = firm.Organization(person.OrganizationId)};
    std::vector<ContactNomination> nominations;
    // Bookings go to the primary contact alone: C-101 gets those of ORG-CHF, while C-102 at the
    // same customer gets an empty list.
    if (person.Primary)
      for (const auto& booking : work.Bookings)
        if (booking.Record.CustomerOrganizationId == person.OrganizationId)
          nominations.push_back(ContactNomination{.Record = booking.Record.Ref, .Role = "customer"});
    row.Nominations = Rows(nominations);
    rows.push_back(row);
  }
  return rows;
}

// Empty text means there is no lane and gives nullopt, which also guards the dereference below. A
// code that is present but unknown throws in LaneOf.
std::optional<Lane> LaneNamed(const base::wire::NullableText& code) {
  if (base::wire::TextOf(code).empty()) return std::nullopt;
  return HaulvaneFirm::Get().LaneOf(*code);
}

std::vector<QuoteRow> QuoteRows() {
  const auto& firm = HaulvaneFirm::Get();
  const auto& work = HaulvaneWork::Get();
  std::vector<QuoteRow> rows;
  for (const auto& entry : work.Quotes) {
    const Quote& quote = entry.Record;
    QuoteRow row{.Quote = quote,
                 .Customer = firm.Organization(*quote.CustomerOrganizationId),
                 .Lane = LaneNamed(quote.LaneCode)};
    row.ChargeCount = entry.Charges;
    // Charges count as pending only while the quote is Sent or Accepted. In another status the
    // pending count is 0 and the amount 0.00, though ChargeCount and Value keep their full
    // figures.
    const bool open = quote.Status == QuoteStatus::Sent || quote.Status == QuoteStatus::Accepted;
    row.PendingCount = open ? entry.Charges : 0;
    row.Value = entry.Value;
    row.NotYetInvoiced = open ? entry.Value : base::Decimal::Parse("0.00");
    row.ContainerLines = entry.ContainerLines;
    // The comparison is strict, so a quote valid until Today is not yet past. One without a date
    // is never past, nor is a converted one.
    row.PastValid =
        quote.ValidUntil && *quote.ValidUntil < work.Today && quote.Status != QuoteStatus::Converted;
    rows.push_back(row);
  }
  return rows;
}

std::vector<BookingRow> BookingRows() {
  const auto& firm = HaulvaneFirm::Get();
  const auto& work = HaulvaneWork::Get();
  std::map<std::string, int> customerRefs;
  // This needs a pass of its own, because a booking early in the list must also see references
  // that come later.
  for (const auto& entry : work.Bookings) ++customerRefs[base::wire::TextOf(entry.Record.CustomerRef)];
  std::vector<BookingRow> rows;
  for (const auto& entry : work.Bookings) {
    const Booking& booking = entry.Record;
    BookingRow row{.Booking = booking,
                   .Customer = firm.Organization(*booking.CustomerOrganizationId),
                   .SteamshipLine = firm.LineOf(*booking.SteamshipLineOrganizationId).Organization,
                   .Lane = LaneNamed(booking.LaneCode)};
    row.ContainerLines = entry.ContainerLines;
    row.Numbered = work.Numbered(*booking.Ref);
    row.ChargeCount = entry.Charges;
    row.InvoicedCount = entry.Invoiced;
    row.PendingCount = entry.Charges - entry.Invoiced;
    row.Value = entry.Value;
    row.NotYetInvoiced = entry.NotYetInvoiced;
    // The count includes the booking itself, so 1 means nobody shares the reference and 2 or more
    // means it is shared.
    row.SharesCustRef = customerRefs[base::wire::TextOf(booking.CustomerRef)] > 1;
    // The condition adds 1 or 0: an order is open when it belongs to this booking and CurrentTrip
    // finds a trip for it.
    for (const auto& order : work.Orders)
      row.OpenOrders +=
          order.Record.BookingRef == booking.Ref && HaulvaneWork::CurrentTrip(order).has_value();
    rows.push_back(row);
  }
  return rows;
}

std::vector<OrderRow> OrderRows() {
  const auto& firm = HaulvaneFirm::Get();
  const auto& work = HaulvaneWork::Get();
  std::vector<OrderRow> rows;
  for (const auto& entry : work.Orders) {
    OrderRow row{.Order = entry.Record,
                 .Customer = firm.Organization(*entry.Record.CustomerOrganizationId),
                 .Lane = LaneNamed(entry.Record.LaneCode)};
    row.ChargeCount = entry.Charges;
    // All or nothing: an order with 3 charges shows 0 pending when the amount left is 0.00, and 3
    // for any other amount.
    row.PendingCount = entry.NotYetInvoiced == base::Decimal::Parse("0.00") ? 0 : entry.Charges;
    row.TripCount = static_cast<std::int32_t>(entry.Trips.size());
    row.Value = entry.Value;
    row.NotYetInvoiced = entry.NotYetInvoiced;
    row.CurrentTrip = HaulvaneWork::CurrentTrip(entry);
    std::vector<TripRow> trips;
    for (const auto& trip : entry.Trips) trips.push_back(HaulvaneWork::RowOf(trip));
    row.TripRows = Rows(trips);
    row.Status = work.ContainerOf(entry.Container).Status;
    row.ContainerNumbers = Texts({entry.Container});
    rows.push_back(row);
  }
  return rows;
}

// Built on the first call and kept for the life of the program, so callers may hold the reference.
// Retired codes are included; Sample() filters them out.
const std::vector<ChargeCodeSummary>& Codes() {
  static const std::vector<ChargeCodeSummary> codes = [] {
    const auto code = [](const char* id, const char* name, const char* income, const char* expense) {
      ChargeCodeSummary summary{.Id = id, .Code = id, .Name = name};
      summary.IncomeAccount = income;
      summary.ExpenseAccount = expense;
      return summary;
    };
    std::vector<ChargeCodeSummary> all = {
        code("DRAY", "Drayage", "4010 Drayage revenue", "5010 Purchased transportation"),
        code("FSC", "Fuel surcharge", "4020 Fuel surcharge revenue", ""),
        code("CHAS", "Chassis usage", "4030 Chassis revenue", "5030 Chassis rental"),
        code("PP", "Pre-pull", "4040 Accessorial revenue", ""),
        code("STOR", "Yard storage", "4040 Accessorial revenue", ""),
        code("WAIT", "Waiting time", "4040 Accessorial revenue", ""),
        code("PDIEM", "Per diem pass-through", "4050 Pass-through revenue", "5050 Per diem paid"),
        code("HAZ", "Hazmat surcharge", "4040 Accessorial revenue", ""),
        code("OWT", "Overweight / tri-axle", "4040 Accessorial revenue", ""),
        code("SUBH", "Subcontracted haulage", "", "5010 Purchased transportation"),
        code("BOBT", "Bobtail", "4040 Accessorial revenue", "")};
    // Relies on BOBT being the last entry; a code appended after it would be retired in its place.
    all.back().IsRetired = true;
    return all;
  }();
  return codes;
}

std::vector<BillingRow> BillingRows() {
  const auto& firm = HaulvaneFirm::Get();
  const auto& work = HaulvaneWork::Get();
  std::vector<BillingRow> rows;
  for (const auto& charge : work.Billable) {
    BillingRow row{.Charge = charge, .Code = charge.ChargeCodeId};
    const std::string owner = *charge.OwnerRef;
    // A booking's charge reaches customer and reference in one step. An order has its own customer
    // id, but the reference is read from the booking behind it.
    if (charge.OwnerKind == ChargeOwnerKind::Booking) {
      const auto& booking = work.BookingOf(owner).Record;
      row.CustomerOrganizationId = booking.CustomerOrganizationId;
      row.CustomerRef = booking.CustomerRef;
    } else {
      for (const auto& order : work.Orders)
        if (order.Record.Ref == owner) {
          row.CustomerOrganizationId = order.Record.CustomerOrganizationId;
          row.CustomerRef = work.BookingOf(*order.Record.BookingRef).Record.CustomerRef;
        }
    }
    // Needs the customer id set above, so a charge's OwnerRef must name a booking or an order in
    // the work data.
    row.CustomerName = firm.Organization(*row.CustomerOrganizationId).Name;
    // Searches the full code list, so a charge on a retired code still gets its name.
    for (const auto& code : Codes())
      if (code.Id == charge.ChargeCodeId) row.CodeName = code.Name;
    rows.push_back(row);
  }
  return rows;
}

std::vector<ContainerRow> ContainerRows() {
  const auto& firm = HaulvaneFirm::Get();
  const auto& work = HaulvaneWork::Get();
  std::vector<ContainerRow> rows;
  for (const auto& container : work.Containers) {
    ContainerRow row{.Container = container,
                     .Line = firm.LineOf(*container.SteamshipLineOrganizationId).Organization,
                     .Customer = firm.Organization(*container.CustomerOrganizationId),
                     .Terminal = firm.TerminalOf(*container.TerminalId)};
    row.LfdDays = work.LfdDays(container);
    std::vector<Order> orders;
    // The pointer is null when no order moves the container, so the list holds one order or none.
    if (const auto* order = work.OrderMoving(*container.Num)) orders.push_back(order->Record);
    row.Orders = Rows(orders);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

HaulvaneCommercialData HaulvaneCommercialData::Sample() {
  const auto& firm = HaulvaneFirm::Get();
  HaulvaneCommercialData data;
  data.Organizations = Rows(OrganizationRows());
  data.Contacts = Rows(ContactRows());
  data.Quotes = Rows(QuoteRows());
  data.Bookings = Rows(BookingRows());
  data.Orders = Rows(OrderRows());
  data.Billing = Rows(BillingRows());
  data.Containers = Rows(ContainerRows());

  std::vector<OrganizationSummary> customers;
  // ORG-BRO is inactive, so it is missing from the choices while still listed in Organizations.
  for (const auto& customer : firm.Customers)
    if (customer.Status == OrganizationStatus::Active) customers.push_back(customer);
  data.CustomerChoices = Rows(customers);
  data.LaneChoices = Rows(firm.Lanes);
  std::vector<LineChoice> lines;
  for (const auto& line : firm.Lines)
    lines.push_back(LineChoice{
        .OrganizationId = line.Organization.Id, .Name = line.Organization.Name, .Scac = line.Record.Scac});
  data.LineChoices = Rows(lines);
  std::vector<ChargeCodeSummary> codes;
  for (const auto& code : Codes())
    if (!code.IsRetired) codes.push_back(code);
  data.ChargeCodes = Rows(codes);
  return data;
}

// Filters the same people as the organisation rows, so both agree. ORG-CHF gives C-101 and C-102;
// an unknown id gives an empty list, not an exception.
base::wire::RecordList<PartyContact> HaulvaneCommercialData::PeopleOf(const std::string& organizationId) {
  std::vector<PartyContact> people;
  for (const auto& person : Everyone())
    if (person.OrganizationId == organizationId)
      people.push_back(PartyContact{.Id = person.Contact.Id,
                                    .Name = person.Contact.Name,
                                    .Title = person.Role,
                                    .Phone = person.Contact.Phone,
                                    .Email = person.Contact.Email});
  return Rows(people);
}

void ScriptHaulvaneCommercial(test_support::ScriptedInstall& install, const HaulvaneCommercialData& data) {
  namespace op = operations;
  AnswerHaulvane(install, op::PartyViewsOrganizations, HaulvaneReply(data.Organizations));
  AnswerHaulvane(install, op::PartyViewsContacts, HaulvaneReply(data.Contacts));
  AnswerHaulvane(install, op::QuoteQueriesList, HaulvaneReply(data.Quotes));
  AnswerHaulvane(install, op::BookingQueriesList, HaulvaneReply(data.Bookings));
  AnswerHaulvane(install, op::OrderQueriesList, HaulvaneReply(data.Orders));
  AnswerHaulvane(install, op::BillingQueriesList, HaulvaneReply(data.Billing));
  AnswerHaulvane(install, op::ContainerQueriesList, HaulvaneReply(data.Containers));

  AnswerHaulvane(install, op::BookingQueriesCustomerChoices, HaulvaneReply(data.CustomerChoices));
  AnswerHaulvane(install, op::BookingQueriesLaneChoices, HaulvaneReply(data.LaneChoices));
  AnswerHaulvane(install, op::BookingQueriesSteamshipLineChoices, HaulvaneReply(data.LineChoices));
  AnswerHaulvane(install, op::BookingQueriesChargeCodeChoices, HaulvaneReply(data.ChargeCodes));
  // Every organisation's people, so the party rows fill whichever customer is picked.
  std::map<std::string, std::string> people;
  // The keys come from the given data but the people from the shared firm, so an organisation that
  // a test adds to `data` answers with nobody unless the firm has people under its id.
  for (const auto& row : *data.Organizations)
    people[*row->Organization->Id] = HaulvaneReply(HaulvaneCommercialData::PeopleOf(*row->Organization->Id));
  const std::string nobody = HaulvaneReply(Rows(std::vector<PartyContact>{}));
  const auto& partyContacts = op::BookingQueriesPartyContacts;
  // Both values are captured by copy, because the handler must still work once this function's
  // locals are gone.
  install.OnCall(partyContacts.Module, partyContacts.Port, partyContacts.Method,
                 [people, nobody](const base::JsonValue& call) {
                   // A call without args, without organizationId, or with an id that is not a
                   // string or not known ends at people.end() and is answered with the empty list
                   // and status 200.
                   const base::JsonValue* args = call.Find("args");
                   const base::JsonValue* id = args ? args->Find("organizationId") : nullptr;
                   const auto found = id && id->Kind() == base::JsonValueKind::String
                                          ? people.find(std::string(id->GetString()))
                                          : people.end();
                   return test_support::Reply{200, found == people.end() ? nobody : found->second};
                 });
}

}  // namespace haulvane_test
