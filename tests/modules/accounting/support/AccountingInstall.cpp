/*
 * Builds one consistent set of accounting records and scripts a fake install to answer relay
 * operations from it. Sample fills the records in a fixed order, because later steps look up
 * earlier ones by index or read totals from them. FixedReplies encodes the answers that ignore the
 * arguments of a call, and ScriptAccounting adds handlers for rosters, details and commands that
 * read them. Command handlers change just the copy they reply with, so a later query still sees
 * the original records. HoldAccounting registers a fixed answer as a held reply.
 */
#include "modules/accounting/support/AccountingInstall.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "base/JsonValue.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "modules/accounting/contracts/documents/InvoiceVoidResult.h"
#include "modules/accounting/contracts/parties/ContactDetail.h"
#include "modules/accounting/contracts/relay/AccountingOperations.h"

namespace accounting_test {

using namespace modules::accounting;

namespace {

// Amounts are written as text and parsed as decimals, so cents stay exact and never pass through
// binary floating point.
base::Decimal Money(const char* text) {
  return base::Decimal::Parse(text);
}

// Most of the sample happens in March 2025, the month of its current day. The day must exist in
// that month.
base::DateOnly March(int day) {
  return base::DateOnly(2025, 3, day);
}

// Builds the list shape used by the wire records: a shared vector whose elements may be missing.
// The rows added here are all present, and no rows give an empty list, not a null one.
template <class T>
base::wire::RecordList<T> Rows(std::vector<T> rows) {
  auto list = std::make_shared<std::vector<std::optional<T>>>();
  for (auto& row : rows) list->push_back(std::move(row));
  return list;
}

std::string Lower(std::string_view text) {
  return base::ToLowerInvariant(text);
}

// Lowers just the text, so the caller must pass a query that is already lower case. With "INV" as
// the query, even INV-1001 would not be found.
bool Contains(const std::string& text, const std::string& lowerQuery) {
  return Lower(text).find(lowerQuery) != std::string::npos;
}

// Treats a call without arguments, a missing name and an explicit JSON null alike, as no value.
// The pointer refers into the call and must not be kept after the call is gone.
const base::JsonValue* Argument(const base::JsonValue& call, std::string_view name) {
  const auto* args = call.Find("args");
  const auto* value = args ? args->Find(name) : nullptr;
  return value && !value->IsNull() ? value : nullptr;
}

// Falls back to an empty text when the argument is missing or is no string. A lookup by number
// then finds nothing, and a search by query does not narrow the rows.
std::string TextArgument(const base::JsonValue& call, std::string_view name) {
  const auto* value = Argument(call, name);
  return value && value->Kind() == base::JsonValueKind::String ? std::string(value->GetString()) : "";
}

// Yields nothing for a missing value or one that does not fit a 32-bit integer. The callers decide
// what that means: filter 0 for invoices, no status filter for bills.
std::optional<std::int32_t> NumberArgument(const base::JsonValue& call, std::string_view name) {
  const auto* value = Argument(call, name);
  std::int32_t number = 0;
  if (value && value->TryGetInt32(number)) return number;
  return std::nullopt;
}

// Adds a role for each flag that is set. The balance text of a role that is not wanted is not even
// parsed, so the "0" given for it is a filler.
Organization Party(std::string id, std::string name, std::string city, bool customer, bool vendor,
                   const char* receivable, const char* payable) {
  std::vector<PartyRole> roles;
  if (customer)
    roles.push_back({.Kind = PartyRoleKind::Customer,
                     .IsEnabled = true,
                     .Terms = std::string("Net 30"),
                     .Balance = Money(receivable)});
  if (vendor)
    roles.push_back({.Kind = PartyRoleKind::Vendor,
                     .IsEnabled = true,
                     .Terms = std::string("Net 14"),
                     .Balance = Money(payable)});
  Organization organization{.Id = std::move(id), .Name = name, .Status = PartyStatus::Active};
  organization.Address.Line1 = std::string("Hafenstraße 12");
  organization.Address.City = std::move(city);
  organization.Address.Country = std::string("DE");
  organization.Roles = Rows(std::move(roles));
  // The domain is the first word of the name in lower case, which is why the name was copied into
  // the record above and not moved. A name without a space would be used whole.
  organization.Email = "accounts@" + Lower(name.substr(0, name.find(' '))) + ".example";
  return organization;
}

// Other builders refer to these rows by position: index 0 is ORG-01. A new organization belongs at
// the end, as inserting one would hand invoices, bills and contacts to different parties.
void AddOrganizations(AccountingData& data) {
  data.Organizations = {
      Party("ORG-01", "Nordhafen Logistik GmbH", "Hamburg", true, false, "18450.00", "0"),
      Party("ORG-02", "Elbe Container Lines", "Hamburg", true, true, "9320.50", "2100.00"),
      Party("ORG-03", "Weser Freight AG", "Bremen", true, false, "7215.00", "0"),
      Party("ORG-04", "Rhein Cargo Partners", "Duisburg", true, false, "4980.00", "0"),
      Party("ORG-05", "Baltic Reefer Services", "Lübeck", true, true, "3650.00", "1250.00"),
      Party("ORG-06", "Alpen Spedition KG", "München", true, false, "6120.75", "0"),
      Party("ORG-07", "Hanse Shipping Agency", "Rostock", true, false, "2890.00", "0"),
      Party("ORG-08", "Main Terminal Betrieb", "Frankfurt", true, true, "5400.00", "3180.00"),
      Party("ORG-09", "Ruhr Chassis Pool", "Dortmund", false, true, "0", "4275.00"),
      Party("ORG-10", "Diesel Direkt Tankstellen", "Hannover", false, true, "0", "11840.20"),
      Party("ORG-11", "Autobahn Maut Service", "Berlin", false, true, "0", "2365.00"),
      Party("ORG-12", "Werkstatt Kaiser", "Kiel", false, true, "0", "1710.00"),
      Party("ORG-13", "Container Repair Nord", "Bremerhaven", false, true, "0", "960.00"),
      Party("ORG-14", "Spree Depot Services", "Berlin", true, true, "1880.00", "740.00"),
      Party("ORG-15", "Oder Bahnlogistik", "Frankfurt (Oder)", true, false, "0", "0"),
  };
  // ORG-15 is inactive and has no balance, which makes it the one organization left out of the
  // customer choices for invoices.
  data.Organizations[14].Status = PartyStatus::Inactive;
}

// Spreads 20 contacts over 15 organizations by remainder, so the first five organizations get a
// second contact. Ids run from C-101 to C-120, every third contact has a mobile number starting
// with the first, and the last one is archived. The organizations must exist already, as their ids
// go into the mail addresses.
void AddContacts(AccountingData& data) {
  const char* names[] = {"Anna Becker",   "Jonas Weber",   "Lea Hoffmann",  "Paul Schäfer",  "Mia Koch",
                         "Felix Richter", "Emma Wolf",     "Lukas Neumann", "Sophie Braun",  "Ben Zimmermann",
                         "Lina Krüger",   "Noah Hartmann", "Clara Lange",   "Elias Schmitt", "Marie Werner",
                         "Finn Krause",   "Laura Meier",   "Tim Lehmann",   "Hannah Schulz", "Max Köhler"};
  const char* titles[] = {"Accounts payable", "Dispatcher", "Finance lead", "Operations", "Controller"};
  for (int i = 0; i < 20; ++i) {
    const std::string name = names[i];
    const std::string handle = Lower(name.substr(0, name.find(' ')));
    data.Contacts.push_back({.Id = "C-" + std::to_string(101 + i),
                             .Name = name,
                             .Email = handle + "@" + Lower(*data.Organizations[i % 15].Id) + ".example",
                             .Phone = "+49 40 5550 " + std::to_string(1200 + i * 7),
                             .Title = titles[i % 5],
                             .Mobile = i % 3 == 0 ? "+49 170 555 " + std::to_string(3100 + i) : "",
                             .ActsForCount = 1 + i % 2,
                             .IsArchived = i == 19});
  }
}

// Numbers and customers follow from the position of a row, and other records name invoices by
// number. Inserting a row in the middle would shift INV-1019 and those after it away from their
// journal entries, receipts and activity lines.
void AddInvoices(AccountingData& data) {
  // Ten sent ones of which five are overdue, six drafts, nine paid, five void: every chip the roster shows.
  struct Row {
    InvoiceStatus status;
    int issued;  // day of the month: Feb for the older ones, negative counts back from 1 Mar
    int dueDays;
    const char* amount;
    const char* outstanding;
  };
  const Row rows[] = {
      {InvoiceStatus::Paid, -40, 30, "4200.00", "0"},
      {InvoiceStatus::Paid, -38, 30, "1875.50", "0"},
      {InvoiceStatus::Sent, -35, 14, "6120.75", "6120.75"},
      {InvoiceStatus::Paid, -33, 30, "2950.00", "0"},
      {InvoiceStatus::Sent, -30, 14, "3650.00", "1650.00"},
      {InvoiceStatus::Void, -29, 30, "980.00", "0"},
      {InvoiceStatus::Paid, -27, 30, "5310.00", "0"},
      {InvoiceStatus::Sent, -25, 21, "4980.00", "4980.00"},
      {InvoiceStatus::Paid, -22, 30, "1240.00", "0"},
      {InvoiceStatus::Sent, -20, 14, "2890.00", "2890.00"},
      {InvoiceStatus::Void, -18, 30, "615.00", "0"},
      {InvoiceStatus::Paid, -16, 30, "3725.40", "0"},
      {InvoiceStatus::Sent, -14, 7, "1880.00", "1880.00"},
      {InvoiceStatus::Paid, -11, 30, "2210.00", "0"},
      {InvoiceStatus::Paid, -9, 30, "4475.00", "0"},
      {InvoiceStatus::Void, -7, 30, "1500.00", "0"},
      {InvoiceStatus::Sent, -4, 30, "7215.00", "7215.00"},
      {InvoiceStatus::Paid, -2, 14, "1990.00", "0"},
      {InvoiceStatus::Sent, 2, 30, "9320.50", "9320.50"},
      {InvoiceStatus::Sent, 4, 30, "5400.00", "5400.00"},
      {InvoiceStatus::Void, 5, 30, "760.00", "0"},
      {InvoiceStatus::Sent, 7, 30, "3180.00", "3180.00"},
      {InvoiceStatus::Sent, 10, 30, "12330.00", "12330.00"},
      {InvoiceStatus::Void, 11, 30, "440.00", "0"},
      {InvoiceStatus::Draft, 12, 30, "2640.00", "2640.00"},
      {InvoiceStatus::Draft, 12, 30, "1195.00", "1195.00"},
      {InvoiceStatus::Draft, 13, 30, "8800.00", "8800.00"},
      {InvoiceStatus::Draft, 13, 30, "575.25", "575.25"},
      {InvoiceStatus::Draft, 14, 30, "3300.00", "3300.00"},
      {InvoiceStatus::Draft, 14, 30, "1420.00", "1420.00"},
  };
  // Positions of the organizations that have the customer role. The inactive one at index 14 is
  // left out, so no invoice belongs to it.
  const std::vector<int> customers{0, 1, 2, 3, 4, 5, 6, 7, 13};
  int n = 0;
  // The third row is issued 35 days before 1 March, on 25 January, and is due 14 days later on 8
  // February. That is before the sample's 14 March and the invoice is sent, so it is overdue.
  for (const Row& row : rows) {
    const base::DateOnly issued =
        row.issued < 0 ? base::DateOnly(2025, 3, 1).AddDays(row.issued) : March(row.issued);
    // Customers take turns, nine to a round. INV-1019 has n = 18, and 18 % 9 = 0 leads back to
    // ORG-01, the customer its journal entry names.
    const Organization& customer = data.Organizations[customers[n % customers.size()]];
    data.Invoices.push_back({.Number = "INV-" + std::to_string(1001 + n),
                             .Customer = customer.Id,
                             .Issued = issued,
                             .Due = issued.AddDays(row.dueDays),
                             .Amount = Money(row.amount),
                             .Outstanding = Money(row.outstanding),
                             .Status = row.status,
                             .CustomerName = *customer.Name});
    ++n;
  }
}

// Covers the four statuses and three kinds that the rows use, with a credit of -250.00 among them.
// Five bills wait for approval, the number the dashboard quotes, and one of these, AB-2, has no
// document.
void AddBills(AccountingData& data) {
  // The vendor is a position in the organizations, not an id, and the due day is a day in March.
  struct Row {
    int vendor;
    int dueDay;
    const char* amount;
    BillStatus status;
    BillKind kind;
    bool document;
  };
  const Row rows[] = {
      {9, 10, "4275.00", BillStatus::ToApprove, BillKind::Invoice, true},
      {10, 12, "2365.00", BillStatus::ToApprove, BillKind::Invoice, false},
      {11, 14, "1710.00", BillStatus::ToApprove, BillKind::Expense, true},
      {12, 16, "960.00", BillStatus::Approved, BillKind::Invoice, true},
      {9, 18, "3140.60", BillStatus::Approved, BillKind::Invoice, true},
      {13, 19, "740.00", BillStatus::ToApprove, BillKind::Invoice, true},
      {1, 21, "2100.00", BillStatus::ToApprove, BillKind::Invoice, true},
      {4, 22, "-250.00", BillStatus::Approved, BillKind::Credit, true},
      {7, 24, "3180.00", BillStatus::Scheduled, BillKind::Invoice, true},
      {10, 26, "5420.10", BillStatus::Scheduled, BillKind::Invoice, true},
      {8, 3, "1890.00", BillStatus::Paid, BillKind::Invoice, true},
      {11, 6, "385.40", BillStatus::Paid, BillKind::Expense, false},
  };
  int n = 1;
  for (const Row& row : rows) {
    const Organization& vendor = data.Organizations[row.vendor];
    // Bills are numbered by position from AB-1 to AB-12. Journal entries, payments and the
    // dashboard refer to these numbers, so the order of the rows has to stay.
    data.Bills.push_back({.Number = "AB-" + std::to_string(n++),
                          .Vendor = vendor.Id,
                          .Due = March(row.dueDay),
                          .Amount = Money(row.amount),
                          .Status = row.status,
                          .Kind = row.kind,
                          .HasDocument = row.document,
                          .VendorName = *vendor.Name});
  }
}

// Balances are signed: debits are positive and credits negative, so liabilities, equity and income
// carry minus signs. An account without a parent becomes a root of the tree.
Account Ledger(const char* code, const char* name, AccountKind kind, std::optional<std::string> parent,
               const char* balance, int entries) {
  return {.Code = std::string(code),
          .Name = std::string(name),
          .Kind = kind,
          .ParentCode = std::move(parent),
          .Balance = Money(balance),
          .EntryCount = entries};
}

// A parent has to come before its children, because Tree links the accounts in one pass. The group
// accounts 1000, 2000, 4000 and 5000 hold no balance of their own, while 3000 has no children and
// carries its own.
void AddChart(AccountingData& data) {
  using K = AccountKind;
  data.Accounts = {
      Ledger("1000", "Assets", K::Asset, std::nullopt, "0", 0),
      Ledger("1010", "Bank — Hamburger Sparkasse", K::Asset, "1000", "48210.35", 64),
      Ledger("1020", "Petty cash", K::Asset, "1000", "412.80", 9),
      Ledger("1200", "Accounts receivable", K::Asset, "1000", "59456.25", 41),
      Ledger("1500", "Trucks and trailers", K::Asset, "1000", "186000.00", 3),
      Ledger("2000", "Liabilities", K::Liability, std::nullopt, "0", 0),
      Ledger("2100", "Accounts payable", K::Liability, "2000", "-24990.20", 28),
      Ledger("2200", "VAT payable", K::Liability, "2000", "-6312.00", 17),
      Ledger("2300", "Truck loan", K::Liability, "2000", "-92000.00", 2),
      Ledger("3000", "Equity", K::Equity, std::nullopt, "-120000.00", 1),
      Ledger("4000", "Income", K::Income, std::nullopt, "0", 0),
      Ledger("4010", "Haulage", K::Income, "4000", "-84210.00", 37),
      Ledger("4020", "Demurrage and detention", K::Income, "4000", "-6480.00", 11),
      Ledger("4030", "Fuel surcharge", K::Income, "4000", "-5120.40", 19),
      Ledger("5000", "Expenses", K::Expense, std::nullopt, "0", 0),
      Ledger("5010", "Diesel", K::Expense, "5000", "31420.75", 22),
      Ledger("5020", "Road tolls", K::Expense, "5000", "8845.00", 14),
      Ledger("5030", "Subcontracted haulage", K::Expense, "5000", "12600.00", 6),
      Ledger("5040", "Repairs and maintenance", K::Expense, "5000", "4390.60", 8),
      Ledger("5050", "Chassis rental", K::Expense, "5000", "0", 0),
  };
}

void AddPricing(AccountingData& data) {
  // The columns are the code, the name, the income account and the expense account. The accounts
  // named here exist in the chart built by AddChart.
  const char* codes[][4] = {
      {"FRT-10", "Port haulage", "4010", "5030"},   {"FRT-20", "Inland haulage", "4010", "5030"},
      {"DEM-10", "Demurrage", "4020", ""},          {"DET-10", "Detention", "4020", ""},
      {"FSC-10", "Fuel surcharge", "4030", "5010"}, {"TOL-10", "Road tolls", "4010", "5020"},
      {"WAI-10", "Waiting time", "4010", ""},       {"CHS-10", "Chassis rental", "", "5050"}};
  // Ids follow the position, and the invoice detail relies on that: CC-1 is port haulage on
  // account 4010 and CC-5 the fuel surcharge on 4030. The last code, CC-8, is the retired one.
  for (int i = 0; i < 8; ++i)
    data.ChargeCodes.push_back({.Id = "CC-" + std::to_string(i + 1),
                                .Code = std::string(codes[i][0]),
                                .Name = std::string(codes[i][1]),
                                .IncomeAccount = std::string(codes[i][2]),
                                .ExpenseAccount = std::string(codes[i][3]),
                                .IsRetired = i == 7,
                                .TariffCount = i < 5 ? 1 : 0});
  // Without an end date the version stays in force. The rate is text so that it is parsed as an
  // exact decimal, and its unit may be a percentage as well as a quantity.
  const auto version = [](base::DateOnly from, std::optional<base::DateOnly> to, const char* rate,
                          const char* unit) {
    return TariffVersion{
        .EffectiveFrom = from, .EffectiveTo = to, .Rate = Money(rate), .Unit = std::string(unit)};
  };
  const base::DateOnly newYear(2025, 1, 1);
  // Where a tariff has two versions, the first ends the day before the second begins, such as 31
  // December 2024 and 1 January 2025, so that no day has two rates or none. T-2 and T-6 belong to
  // one customer, and the names they repeat must match ORG-01 and ORG-02.
  data.Tariffs = {
      {.Id = "T-1",
       .Code = "FRT-10",
       .Name = "Port haulage — standard",
       .Versions = Rows<TariffVersion>(
           {version(base::DateOnly(2024, 1, 1), base::DateOnly(2024, 12, 31), "385.00", "container"),
            version(newYear, std::nullopt, "410.00", "container")})},
      {.Id = "T-2",
       .Code = "FRT-10",
       .Name = "Port haulage — Nordhafen",
       .OrganizationId = "ORG-01",
       .OrganizationName = "Nordhafen Logistik GmbH",
       .Versions =
           Rows<TariffVersion>({version(newYear, base::DateOnly(2025, 6, 30), "395.00", "container")})},
      {.Id = "T-3",
       .Code = "FRT-20",
       .Name = "Inland haulage — standard",
       .Versions = Rows<TariffVersion>({version(newYear, std::nullopt, "2.15", "km")})},
      {.Id = "T-4",
       .Code = "DEM-10",
       .Name = "Demurrage — standard",
       .Versions = Rows<TariffVersion>({version(base::DateOnly(2024, 7, 1), std::nullopt, "95.00", "day")})},
      {.Id = "T-5",
       .Code = "FSC-10",
       .Name = "Fuel surcharge — standard",
       .Versions =
           Rows<TariffVersion>({version(base::DateOnly(2025, 2, 1), base::DateOnly(2025, 2, 28), "12.5", "%"),
                                version(base::DateOnly(2025, 3, 1), std::nullopt, "13.0", "%")})},
      {.Id = "T-6",
       .Code = "WAI-10",
       .Name = "Waiting time — Elbe Container Lines",
       .OrganizationId = "ORG-02",
       .OrganizationName = "Elbe Container Lines",
       .Versions =
           Rows<TariffVersion>({version(base::DateOnly(2024, 10, 1), std::nullopt, "55.00", "hour")})},
  };
}

// A positive amount is a debit and a negative one a credit. An entry balances when its postings
// add up to zero.
Posting Post(const char* code, const char* name, const char* amount, std::string memo = "") {
  return {.AccountCode = std::string(code),
          .AccountName = std::string(name),
          .Amount = Money(amount),
          .Memo = memo};
}

// The order of the calls fixes the entry ids that bank matches, proposals and the dashboard use,
// so a new entry belongs at the end.
void AddJournal(AccountingData& data) {
  const auto entry = [&data](int day, std::string description, std::vector<Posting> postings,
                             std::optional<std::string> module = std::nullopt,
                             std::optional<std::string> key = std::nullopt) {
    // The id is worked out before the entry is added, so the first one is 301 + 0 = J-301. Entries
    // without a module and key have no source document, as with the truck loan or the petty cash
    // top-up.
    data.Journal.push_back({.Id = "J-" + std::to_string(301 + data.Journal.size()),
                            .Date = March(day),
                            .Description = std::move(description),
                            .Postings = Rows(std::move(postings)),
                            .SourceModule = std::move(module),
                            .SourceKey = std::move(key)});
  };
  entry(2, "Invoice INV-1019 — Nordhafen Logistik",
        {Post("1200", "Accounts receivable", "9320.50"), Post("4010", "Haulage", "-9320.50")}, "Invoices",
        "INV-1019");
  entry(3, "Diesel — Diesel Direkt",
        {Post("5010", "Diesel", "1890.00"), Post("2100", "Accounts payable", "-1890.00")}, "Bills", "AB-11");
  entry(4, "Invoice INV-1020 — Elbe Container Lines",
        {Post("1200", "Accounts receivable", "5400.00"), Post("4010", "Haulage", "-5400.00")}, "Invoices",
        "INV-1020");
  entry(5, "Receipt from Weser Freight",
        {Post("1010", "Bank — Hamburger Sparkasse", "2950.00"),
         Post("1200", "Accounts receivable", "-2950.00")},
        "Settlement", "R-4");
  entry(6, "Tolls February",
        {Post("5020", "Road tolls", "385.40"), Post("2100", "Accounts payable", "-385.40")}, "Bills",
        "AB-12");
  entry(7, "Invoice INV-1022 — Rhein Cargo Partners",
        {Post("1200", "Accounts receivable", "3180.00"), Post("4010", "Haulage", "-3180.00")}, "Invoices",
        "INV-1022");
  entry(8, "Truck loan instalment",
        {Post("2300", "Truck loan", "2000.00"), Post("1010", "Bank — Hamburger Sparkasse", "-2000.00")});
  entry(10, "Invoice INV-1023 — Baltic Reefer Services",
        {Post("1200", "Accounts receivable", "12330.00"), Post("4010", "Haulage", "-12330.00")}, "Invoices",
        "INV-1023");
  entry(11, "Petty cash top-up",
        {Post("1020", "Petty cash", "200.00"), Post("1010", "Bank — Hamburger Sparkasse", "-200.00")});
  entry(12, "Payment to Ruhr Chassis Pool",
        {Post("2100", "Accounts payable", "1250.00"), Post("1010", "Bank — Hamburger Sparkasse", "-1250.00")},
        "Settlement", "P-2");
  // Keyed by hand with a typo: the dashboard lists it as out of balance.
  entry(13, "Workshop invoice Kaiser",
        {Post("5040", "Repairs and maintenance", "1710.00"), Post("2100", "Accounts payable", "-1701.00")});
  entry(13, "VAT adjustment Q1",
        {Post("2200", "VAT payable", "312.00"), Post("1010", "Bank — Hamburger Sparkasse", "-312.00")});
}

void AddBooks(AccountingData& data) {
  // Lines BL-1 and BL-2 are already matched, to the receipt J-304 and the loan instalment J-307.
  // The other four are open, which is the number the dashboard text quotes.
  data.Reconciliation = {
      .Id = "REC-2025-03",
      .AccountCode = "1010",
      .Period = "Mar 2025",
      .StatementBalance = Money("48210.35"),
      .Lines = Rows<BankLine>({
          {.Id = "BL-1",
           .Date = March(3),
           .Description = "SEPA Weser Freight AG",
           .Amount = Money("2950.00"),
           .MatchedEntryId = "J-304"},
          {.Id = "BL-2",
           .Date = March(8),
           .Description = "Darlehen Rate 03",
           .Amount = Money("-2000.00"),
           .MatchedEntryId = "J-307"},
          {.Id = "BL-3", .Date = March(11), .Description = "Bargeld Abhebung", .Amount = Money("-200.00")},
          {.Id = "BL-4",
           .Date = March(12),
           .Description = "SEPA Ruhr Chassis Pool",
           .Amount = Money("-1250.00")},
          {.Id = "BL-5", .Date = March(13), .Description = "Finanzamt USt", .Amount = Money("-312.00")},
          {.Id = "BL-6", .Date = March(13), .Description = "Kontoführung", .Amount = Money("-14.90")},
      })};
  // Covers three of the four open lines. The bank charge BL-6 has no proposal, so a page also gets
  // a line for which an entry would have to be created. The amounts carry the sign of the bank
  // posting in the entry.
  data.Proposals = {
      {.BankLineId = "BL-3",
       .EntryId = "J-309",
       .EntryDescription = "Petty cash top-up",
       .Amount = Money("-200.00"),
       .Why = "Same amount, same day"},
      {.BankLineId = "BL-4",
       .EntryId = "J-310",
       .EntryDescription = "Payment to Ruhr Chassis Pool",
       .Amount = Money("-1250.00"),
       .Why = "Amount and payee match"},
      {.BankLineId = "BL-5",
       .EntryId = "J-312",
       .EntryDescription = "VAT adjustment Q1",
       .Amount = Money("-312.00"),
       .Why = "Same amount, same day"},
  };
  // Headings and totals get no account code. The amount is parsed from text, and totals are typed
  // in and not added up, so a changed line needs its totals changed by hand.
  const auto line = [](const char* label, const char* amount, std::optional<std::string> code, int depth,
                       bool total = false) {
    return ReportLine{.Label = std::string(label),
                      .Amount = Money(amount),
                      .AccountCode = std::move(code),
                      .Depth = depth,
                      .IsTotal = total};
  };
  // Income and expenses are both positive here, unlike the balances in the chart, and the net is
  // their difference: 33350.90 - 17536.15 = 15814.75. The dashboard repeats that figure. The
  // comparative lines have the same labels in the same order.
  data.Report = {
      .Statement = ReportStatement::ProfitAndLoss,
      .Period = "Mar 2025",
      .Basis = ReportBasis::Accrual,
      .From = March(1),
      .To = March(31),
      .Lines = Rows<ReportLine>({line("Income", "0", std::nullopt, 0), line("Haulage", "30230.50", "4010", 1),
                                 line("Demurrage and detention", "1140.00", "4020", 1),
                                 line("Fuel surcharge", "1980.40", "4030", 1),
                                 line("Total income", "33350.90", std::nullopt, 0, true),
                                 line("Expenses", "0", std::nullopt, 0), line("Diesel", "9240.75", "5010", 1),
                                 line("Road tolls", "2385.40", "5020", 1),
                                 line("Subcontracted haulage", "4200.00", "5030", 1),
                                 line("Repairs and maintenance", "1710.00", "5040", 1),
                                 line("Total expenses", "17536.15", std::nullopt, 0, true),
                                 line("Net income", "15814.75", std::nullopt, 0, true)}),
      .Comparative = Rows<ReportLine>(
          {line("Income", "0", std::nullopt, 0), line("Haulage", "27410.00", "4010", 1),
           line("Demurrage and detention", "2280.00", "4020", 1),
           line("Fuel surcharge", "1720.00", "4030", 1),
           line("Total income", "31410.00", std::nullopt, 0, true), line("Expenses", "0", std::nullopt, 0),
           line("Diesel", "8810.20", "5010", 1), line("Road tolls", "2210.00", "5020", 1),
           line("Subcontracted haulage", "4800.00", "5030", 1),
           line("Repairs and maintenance", "960.00", "5040", 1),
           line("Total expenses", "16780.20", std::nullopt, 0, true),
           line("Net income", "14629.80", std::nullopt, 0, true)})};
  // The book name set here is read again when the dashboard is built, so the settings have to be
  // filled before it.
  data.Settings = {.Name = "Quarnix Haulage GmbH",
                   .Currency = "EUR",
                   .FiscalYearStart = "1 January",
                   .Country = "Germany",
                   .CreatedOn = base::DateOnly(2023, 1, 2)};
  // Voiding invoices and committing a pay run are refused and the other four are granted, so a
  // screen gets to show both states.
  data.Permissions = {
      {.Action = "invoices.send", .Description = "Send invoices to customers", .Granted = true},
      {.Action = "invoices.void", .Description = "Void an invoice", .Granted = false},
      {.Action = "bills.approve", .Description = "Approve bills for payment", .Granted = true},
      {.Action = "bills.payrun", .Description = "Commit a pay run", .Granted = false},
      {.Action = "journal.reverse", .Description = "Reverse a journal entry", .Granted = true},
      {.Action = "reconcile.finish", .Description = "Finish a bank reconciliation", .Granted = true},
  };
  data.Templates = {
      {.Id = "haulage-de",
       .Name = "Haulage (Germany)",
       .Description = "Trucking, tolls, fuel and VAT at 19 %.",
       .AccountCount = 64},
      {.Id = "forwarding",
       .Name = "Freight forwarding",
       .Description = "Agency income, duties and disbursements.",
       .AccountCount = 58},
      {.Id = "small-business",
       .Name = "Small business",
       .Description = "A short chart for a sole trader.",
       .AccountCount = 31},
  };
}

// A receipt or payment from {id, organization, amount, document settled ("" for none), day of March}.
template <class Settlement>
Settlement SettlementRow(const std::array<const char*, 5>& row, SettlementKind kind) {
  // The day is held as text like the rest of the row, and std::stoi throws if it does not start
  // with a number.
  const int day = std::stoi(row[4]);
  std::vector<Allocation> allocations;
  // Looks at the first character, so an empty document text adds no allocation and leaves the
  // money on account, as with R-4 and P-4. Otherwise one allocation covers the full amount.
  if (*row[3])
    allocations.push_back({.Id = "A-" + std::string(row[0]),
                           .SettlementId = std::string(row[0]),
                           .Kind = kind,
                           .DocumentId = std::string(row[3]),
                           .Amount = Money(row[2]),
                           .At = March(day)});
  // Works for receipts and payments because both types have these fields in this order. The
  // allocation list is present even when it is empty.
  return {.Id = std::string(row[0]),
          .OrganizationId = std::string(row[1]),
          .Amount = Money(row[2]),
          .BankAccountCode = "1010",
          .At = March(day),
          .Allocations = Rows(std::move(allocations))};
}

// Receipt amounts fit the invoices they settle. R-5 brings in 2000.00 for INV-1005, which is the
// 3650.00 billed less the 1650.00 still outstanding.
void AddSettlement(AccountingData& data) {
  const std::array<const char*, 5> receipts[] = {
      {"R-1", "ORG-01", "4200.00", "INV-1001", "1"}, {"R-2", "ORG-02", "1875.50", "INV-1002", "2"},
      {"R-3", "ORG-04", "2950.00", "INV-1004", "4"}, {"R-4", "ORG-03", "2950.00", "", "5"},
      {"R-5", "ORG-05", "2000.00", "INV-1005", "7"}, {"R-6", "ORG-07", "5310.00", "INV-1007", "9"},
      {"R-7", "ORG-08", "1240.00", "INV-1009", "12"}};
  for (const auto& row : receipts)
    data.Receipts.push_back(SettlementRow<Receipt>(row, SettlementKind::Receipt));
  const std::array<const char*, 5> payments[] = {{"P-1", "ORG-10", "1890.00", "AB-11", "3"},
                                                 {"P-2", "ORG-09", "1250.00", "AB-1", "12"},
                                                 {"P-3", "ORG-11", "385.40", "AB-12", "6"},
                                                 {"P-4", "ORG-12", "500.00", "", "10"},
                                                 {"P-5", "ORG-13", "960.00", "AB-4", "13"}};
  for (const auto& row : payments)
    data.Payments.push_back(SettlementRow<Payment>(row, SettlementKind::Payment));
  // Index 4 is P-5. Because it was reversed, the bill it settled, AB-4, is listed as approved and
  // not as paid.
  data.Payments[4].IsReversed = true;
  // Derives the pairs from the balances, so they cannot drift from the organizations. Both sides
  // have to be above zero, which holds for ORG-02, ORG-05, ORG-08 and ORG-14.
  for (const Organization& organization : data.Organizations) {
    const base::Decimal receivable = organization.BalanceFor(PartyRoleKind::Customer);
    const base::Decimal payable = organization.BalanceFor(PartyRoleKind::Vendor);
    if (receivable > base::Decimal() && payable > base::Decimal())
      data.Offsettable.push_back({.OrganizationId = organization.Id,
                                  .Name = organization.Name,
                                  .Receivable = receivable,
                                  .Payable = payable});
  }
}

// Runs last, since it reads the invoices through Totals, the name from the settings and the first
// period. With empty periods, front() would have nothing to return.
void AddDashboard(AccountingData& data) {
  const InvoiceTotals totals = data.Totals();
  // Without a record key the target is the module as a whole; with one it is a single record, such
  // as J-311 in the journal.
  const auto target = [](const char* module, std::optional<std::string> key) {
    return AccountingModuleTarget{.Module = std::string(module), .RecordKey = std::move(key)};
  };
  // The typed figures repeat other parts of the sample and must change with them. Cash is 48210.35
  // in the bank plus 412.80 petty cash, payables are the balance of account 2100 without its sign,
  // and J-311 is out by 1710.00 - 1701.00 = 9.00.
  data.Dashboard = {
      .Book = BookProfile{.Name = data.Settings.Name, .HasChart = true},
      .Balances = Balances{.CashOnHand = Money("48623.15"),
                           .Receivable = totals.Outstanding,
                           .Payable = Money("24990.20"),
                           .AsAt = data.Today},
      .ProfitAndLoss = ProfitAndLoss{.Period = data.Periods.front(), .NetIncome = Money("15814.75")},
      .Unbalanced = Rows<UnbalancedEntry>({{.Key = "J-311", .OutBy = Money("9.00")}}),
      .Attention = Rows<AttentionItem>({
          {.Key = "overdue",
           .Title = std::to_string(totals.OverdueCount) + " invoices overdue",
           .Detail = base::Format(totals.OverdueValue, "N2") + " still open",
           .Kind = AttentionKind::Invoices,
           .Target = target("Invoices", std::nullopt)},
          {.Key = "approve",
           .Title = "5 bills to approve",
           .Detail = "AB-2 has no document attached",
           .Kind = AttentionKind::Bills,
           .Target = target("Bills", std::nullopt)},
          {.Key = "reconcile",
           .Title = "Bank reconciliation open",
           .Detail = "4 lines unmatched in Mar 2025",
           .Kind = AttentionKind::Reconcile,
           .Target = target("Reconcile", std::nullopt)},
          {.Key = "unbalanced",
           .Title = "J-311 out of balance",
           .Detail = "",
           .Kind = AttentionKind::Journal,
           .Target = target("Journal", std::string("J-311"))},
      }),
      .Cashflow = Rows<CashflowMonth>({{.Label = "Oct", .In = Money("28400.00"), .Out = Money("21950.00")},
                                       {.Label = "Nov", .In = Money("31220.00"), .Out = Money("24310.00")},
                                       {.Label = "Dec", .In = Money("26780.00"), .Out = Money("27400.00")},
                                       {.Label = "Jan", .In = Money("29950.00"), .Out = Money("22870.00")},
                                       {.Label = "Feb", .In = Money("33410.00"), .Out = Money("25120.00")},
                                       {.Label = "Mar", .In = Money("18525.50"), .Out = Money("11776.40")}}),
      .Activity = Rows<ActivityEntry>({
          {.Key = "a1",
           .When = "Today 09:12",
           .Description = "Draft INV-1029 created for Elbe Container Lines",
           .Source = target("Invoices", std::string("INV-1029"))},
          {.Key = "a2",
           .When = "Today 08:40",
           .Description = "J-311 posted by hand",
           .Source = target("Journal", std::string("J-311"))},
          {.Key = "a3",
           .When = "Yesterday",
           .Description = "Receipt R-7 from Main Terminal Betrieb",
           .Source = target("ReceivePayments", std::string("R-7"))},
          {.Key = "a4",
           .When = "12 Mar",
           .Description = "Payment P-2 to Ruhr Chassis Pool",
           .Source = target("SendPayments", std::string("P-2"))},
          {.Key = "a5",
           .When = "10 Mar",
           .Description = "INV-1023 sent to Baltic Reefer Services",
           .Source = target("Invoices", std::string("INV-1023"))},
      }),
  };
}

// The answers that do not depend on the call's arguments, by operation.
std::vector<std::pair<const application::RelayOperation*, std::string>> FixedReplies(
    const AccountingData& data) {
  namespace op = operations;
  // Operations are identified by address, not by name. HoldAccounting compares these pointers, so
  // callers must pass the operation objects themselves and not copies.
  std::vector<std::pair<const application::RelayOperation*, std::string>> replies;
  const auto add = [&replies](const application::RelayOperation& operation, std::string body) {
    replies.emplace_back(&operation, std::move(body));
  };
  // The reconciliation id is sent as a list of one, taken from the same record that the open
  // operation returns, so the two agree.
  std::vector<base::wire::NullableText> reconciliationIds{data.Reconciliation.Id};
  add(op::BookReadsPeriods, AccountingReply(Rows(data.Periods)));
  add(op::BookReadsReconciliationIds, AccountingReply(base::wire::MakeList(std::move(reconciliationIds))));
  add(op::DashboardQueriesLoad, AccountingReply(std::optional(data.Dashboard)));
  // Returns the March figures whatever period the call names. The dereference relies on
  // AddDashboard having set the value.
  add(op::DashboardQueriesRebindPeriod, AccountingReply(std::optional(*data.Dashboard.ProfitAndLoss)));
  add(op::InvoiceQueriesTotals, AccountingReply(std::optional(data.Totals())));
  add(op::AccountQueriesTree, AccountingReply(base::wire::MakeList(data.Tree())));
  add(op::JournalQueriesMonth, AccountingReply(Rows(data.Journal)));
  add(op::ReconcileQueriesOpen, AccountingReply(std::optional(data.Reconciliation)));
  add(op::ReconcileQueriesProposals, AccountingReply(Rows(data.Proposals)));
  // The same March profit and loss comes back for any statement, period or basis, so a test cannot
  // tell from this answer which report was asked for.
  add(op::ReportQueriesRun, AccountingReply(std::optional(data.Report)));
  add(op::SettingsQueriesSettings, AccountingReply(std::optional(data.Settings)));
  add(op::SettingsQueriesPermissions, AccountingReply(Rows(data.Permissions)));
  add(op::SampleLedgerQueriesTemplates, AccountingReply(Rows(data.Templates)));
  add(op::ChargeCodeQueriesRoster, AccountingReply(Rows(data.ChargeCodes)));
  add(op::RateQueriesRoster, AccountingReply(Rows(data.Tariffs)));
  add(op::SettlementQueriesReceiptRoster, AccountingReply(Rows(data.Receipts)));
  add(op::SettlementQueriesPaymentRoster, AccountingReply(Rows(data.Payments)));
  add(op::SettlementQueriesOffsettableRoster, AccountingReply(Rows(data.Offsettable)));
  add(op::OrganizationQueriesRoster, AccountingReply(Rows(data.Organizations)));
  add(op::ContactQueriesRoster, AccountingReply(Rows(data.Contacts)));
  // A party qualifies by a customer balance above zero or by being active. Active parties that are
  // just vendors therefore appear as well, and 14 of the 15 organizations remain.
  std::vector<Organization> customers;
  for (const Organization& organization : data.Organizations)
    if (organization.BalanceFor(PartyRoleKind::Customer) > base::Decimal() ||
        organization.Status == PartyStatus::Active)
      customers.push_back(organization);
  add(op::InvoiceQueriesCustomerChoices, AccountingReply(Rows(customers)));
  // Accounts without a parent are left out, which removes the five top-level ones and leaves 15 to
  // choose from. Account 3000 is among those removed, although it has a balance.
  std::vector<Account> postable;
  for (const Account& account : data.Accounts)
    if (account.ParentCode) postable.push_back(account);
  add(op::ChargeCodeQueriesAccountChoices, AccountingReply(Rows(postable)));
  // Contact details for an organization come back as an empty list for whichever organization is
  // asked about, even one that has contacts in the roster.
  add(op::ContactQueriesForOrganization, AccountingReply(Rows<ContactDetail>({})));
  return replies;
}

using Handler = test_support::FakeInstall::CallHandler;

test_support::Reply Ok(std::string body) {
  return test_support::Reply{200, std::move(body)};
}

// Registers the handler under the three names that make up the address of an operation, so callers
// can work with the operation object alone.
void OnOperation(test_support::ScriptedInstall& install, const application::RelayOperation& operation,
                 Handler handler) {
  install.OnCall(operation.Module, operation.Port, operation.Method, std::move(handler));
}

}  // namespace

// The order of the steps matters. Organizations come before contacts, invoices, bills and
// settlement, which look into them, and the dashboard comes after everything it sums up or quotes.
AccountingData AccountingData::Sample() {
  AccountingData data;
  // Fixed, so that overdue counts do not depend on the day the tests run.
  data.Today = March(14);
  // Newest first: the dashboard takes the front entry as its current period.
  data.Periods = {{.Label = "Mar 2025"}, {.Label = "Feb 2025"}, {.Label = "Jan 2025"}};
  AddOrganizations(data);
  AddContacts(data);
  AddInvoices(data);
  AddBills(data);
  AddChart(data);
  AddPricing(data);
  AddJournal(data);
  AddBooks(data);
  AddSettlement(data);
  AddDashboard(data);
  return data;
}

// Counts sent invoices alone, so drafts are left out although they have outstanding amounts. The
// sample gives 54966.25 outstanding, of which 17520.75 on five invoices is overdue.
InvoiceTotals AccountingData::Totals() const {
  InvoiceTotals totals;
  for (const InvoiceSummary& invoice : Invoices) {
    if (invoice.Status != InvoiceStatus::Sent) continue;
    totals.Outstanding += invoice.Outstanding;
    // An invoice due today is not overdue yet; the due date has to lie before it.
    if (invoice.Due < Today) {
      ++totals.OverdueCount;
      totals.OverdueValue += invoice.Outstanding;
    }
  }
  return totals;
}

// Picks by filter first and by text second, and keeps the order of the records. The day comes from
// the caller and not from the data, so a screen can ask about another date.
std::vector<InvoiceSummary> AccountingData::InvoicesFor(InvoiceFilter filter, const std::string& query,
                                                        const base::DateOnly& today) const {
  // A query of nothing but spaces becomes empty and then filters nothing.
  const std::string lowerQuery = Lower(base::Trim(query));
  std::vector<InvoiceSummary> rows;
  for (const InvoiceSummary& invoice : Invoices) {
    // Starts as false, so a filter number outside the known cases selects no invoices. The number
    // comes from the call and is cast without a check.
    bool kept = false;
    switch (filter) {
      case InvoiceFilter::All:
        // Void invoices are hidden even under All, and no other filter brings them back.
        kept = invoice.Status != InvoiceStatus::Void;
        break;
      case InvoiceFilter::Draft:
        kept = invoice.Status == InvoiceStatus::Draft;
        break;
      case InvoiceFilter::Sent:
        kept = invoice.Status == InvoiceStatus::Sent;
        break;
      case InvoiceFilter::Overdue:
        // Uses the invoice's own chip text, so the filter and the label in the roster cannot
        // disagree about what is overdue.
        kept = invoice.Chip(today) == "Overdue";
        break;
      case InvoiceFilter::Paid:
        kept = invoice.Status == InvoiceStatus::Paid;
        break;
    }
    if (kept && !lowerQuery.empty())
      kept = Contains(invoice.Number.value_or(""), lowerQuery) || Contains(invoice.CustomerName, lowerQuery);
    if (kept) rows.push_back(invoice);
  }
  return rows;
}

// Makes up two lines that add up to the invoice amount. For INV-1001 that is 4200.00 - 120.00 =
// 4080.00 of haulage plus 120.00 of surcharge. The smallest amount in the sample is 440.00, so the
// haulage price stays positive. An unknown number yields nothing.
std::optional<InvoiceDetail> AccountingData::InvoiceDetailOf(const std::string& number) const {
  for (const InvoiceSummary& invoice : Invoices) {
    if (invoice.Number != number) continue;
    const base::Decimal surcharge = Money("120.00");
    return InvoiceDetail{.Summary = invoice,
                         .Lines = Rows<DocumentLine>({{.Id = number + "-1",
                                                       .Description = "Port haulage Hamburg — Bremen",
                                                       .Quantity = base::Decimal(1),
                                                       .UnitPrice = invoice.Amount - surcharge,
                                                       .ChargeCodeId = "CC-1",
                                                       .AccountCode = "4010"},
                                                      {.Id = number + "-2",
                                                       .Description = "Fuel surcharge",
                                                       .Quantity = base::Decimal(1),
                                                       .UnitPrice = surcharge,
                                                       .ChargeCodeId = "CC-5",
                                                       .AccountCode = "4030"}})};
  }
  return std::nullopt;
}

// Links the accounts in a single pass. The map and the tree share the nodes, so children added
// later through the map show up in the tree.
std::vector<std::shared_ptr<AccountTreeNode>> AccountingData::Tree() const {
  std::vector<std::shared_ptr<AccountTreeNode>> roots;
  std::map<std::string, std::shared_ptr<AccountTreeNode>> byCode;
  for (const Account& account : Accounts) {
    auto node = std::make_shared<AccountTreeNode>(account);
    byCode[account.Code.value_or("")] = node;
    // The lookup by count comes first because operator[] would insert a null node for an unknown
    // parent. An account whose parent has not been seen yet ends up as a root.
    if (account.ParentCode && byCode.count(*account.ParentCode))
      byCode[*account.ParentCode]->Children()->push_back(node);
    else
      roots.push_back(node);
  }
  return roots;
}

// Handlers own copies of the data or of the encoded body, so the caller's data may go away or
// change after this call without any effect on the answers.
void ScriptAccounting(test_support::ScriptedInstall& install, const AccountingData& data) {
  namespace op = operations;
  for (const auto& [operation, body] : FixedReplies(data))
    OnOperation(install, *operation, [body](auto&) { return Ok(body); });
  // A missing or unreadable day falls back to the sample's own current day, and a missing filter
  // counts as 0.
  OnOperation(install, op::InvoiceQueriesRoster, [data](const base::JsonValue& call) {
    const auto filter = static_cast<InvoiceFilter>(NumberArgument(call, "filter").value_or(0));
    const auto today = base::DateOnly::TryParseIso(TextArgument(call, "today")).value_or(data.Today);
    return Ok(AccountingReply(Rows(data.InvoicesFor(filter, TextArgument(call, "query"), today))));
  });
  // An unknown number still gets status 200, with an empty detail as the body.
  OnOperation(install, op::InvoiceQueriesOpen, [data](const base::JsonValue& call) {
    return Ok(AccountingReply(data.InvoiceDetailOf(TextArgument(call, "number"))));
  });
  // The status is compared as a number and left out when the call has none. The text search looks
  // at the bill number and the vendor name, ignoring case.
  OnOperation(install, op::BillQueriesRoster, [data](const base::JsonValue& call) {
    const auto status = NumberArgument(call, "status");
    const std::string query = Lower(base::Trim(TextArgument(call, "query")));
    std::vector<BillSummary> rows;
    for (const BillSummary& bill : data.Bills)
      if ((!status || static_cast<std::int32_t>(bill.Status) == *status) &&
          (query.empty() || Contains(bill.Number.value_or(""), query) || Contains(bill.VendorName, query)))
        rows.push_back(bill);
    return Ok(AccountingReply(Rows(std::move(rows))));
  });
  // A null text means approved, and any other text is the reason for refusing. The bill itself is
  // not changed, so the roster lists it with its old status afterwards.
  OnOperation(install, op::BillCommandsApprove, [data](const base::JsonValue& call) {
    const std::string number = TextArgument(call, "number");
    for (const BillSummary& bill : data.Bills)
      if (bill.Number == number)
        return Ok(AccountingReply(bill.CanApprove()
                                      ? base::wire::NullableText()
                                      : base::wire::NullableText(number + " cannot be approved "
                                                                          "without its document.")));
    // Unlike the invoice lookup, an unknown bill number is answered with status 404 and no body.
    return test_support::Reply{404, ""};
  });
  // Works on the detail built for this call, so payments do not add up over several calls.
  // INV-1005 has 1650.00 open: paying 650.00 returns 1000.00 still open, while 1650.00 or more
  // returns zero and Paid.
  OnOperation(install, op::InvoiceCommandsRecordPayment, [data](const base::JsonValue& call) {
    auto detail = data.InvoiceDetailOf(TextArgument(call, "number"));
    const auto* amount = Argument(call, "amount");
    // Without an amount the detail goes back unchanged, and an unknown number gives an empty one.
    if (detail && amount) {
      InvoiceSummary& summary = *detail->Summary;
      // Parses the number from its JSON text, which keeps the amount exact as a decimal.
      summary.Outstanding -= base::Decimal::Parse(amount->GetNumberText());
      // An overpayment is cut off at zero, so the outstanding amount does not become negative.
      if (summary.Outstanding <= base::Decimal()) {
        summary.Outstanding = base::Decimal();
        summary.Status = InvoiceStatus::Paid;
      }
    }
    return Ok(AccountingReply(detail));
  });
  // A paid invoice is refused with a reason, and one in any other status comes back as void with
  // nothing outstanding. For an unknown number neither the refusal nor the invoice is set.
  OnOperation(install, op::InvoiceCommandsVoid, [data](const base::JsonValue& call) {
    const std::string number = TextArgument(call, "number");
    auto detail = data.InvoiceDetailOf(number);
    InvoiceVoidResult result;
    if (detail && detail->Summary->Status == InvoiceStatus::Paid) {
      result.Refusal = number + " is paid; reverse its receipts first.";
    } else if (detail) {
      detail->Summary->Status = InvoiceStatus::Void;
      detail->Summary->Outstanding = base::Decimal();
      result.Invoice = detail;
    }
    return Ok(AccountingReply(std::optional(result)));
  });
}

// Works for operations with a fixed answer. Those scripted with a handler, such as the invoice
// roster, depend on the arguments of the call and have no body to hold.
std::shared_ptr<test_support::HeldReply> HoldAccounting(test_support::ScriptedInstall& install,
                                                        const application::RelayOperation& operation,
                                                        const AccountingData& data) {
  for (const auto& [held, body] : FixedReplies(data))
    if (held == &operation) return install.Hold(operation.Module, operation.Port, operation.Method, Ok(body));
  // Throwing makes the mistake visible in the test at once, instead of leaving it with a reply
  // that was never registered.
  throw std::invalid_argument(std::string("No fixed answer is scripted for ") + operation.Method);
}

}  // namespace accounting_test
