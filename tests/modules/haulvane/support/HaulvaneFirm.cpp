/*
 * Builds one fixed sample drayage firm in memory and serves its records by id. The small maker
 * functions turn short argument lists into full records, BuildFirm assembles them, and Get() runs
 * it once and hands out the same constant object from then on. Records point at each other by text
 * id (a terminal at its operator, a lane at its zone, a site at its customer), and nothing checks
 * those ids while building, so a mistyped one shows up only when a lookup throws
 * std::out_of_range. ContainerNumber stands apart and uses none of this data.
 */
#include "modules/haulvane/support/HaulvaneFirm.h"

#include <stdexcept>
#include <utility>

#include "base/DateTimeOffset.h"
#include "base/Decimal.h"

namespace haulvane_test {

using namespace modules::haulvane;

namespace {

// MakeZone stamps this same creation date on every zone.
const base::DateOnly Since2024(2024, 1, 2);

// Leaves TradingName null unless one is passed, and does not touch Status, which BuildFirm changes
// afterwards where needed. Lines and drivers pass empty text for the street and postal code, so
// their address exists but is partly blank.
OrganizationSummary Org(std::string id, std::string name, std::string line1, std::string city,
                        std::string state, std::string postalCode, std::vector<OrganizationRole> roles,
                        std::string phone, std::optional<std::string> trading = std::nullopt) {
  OrganizationSummary organization{.Id = std::move(id), .Name = std::move(name)};
  // Address is optional and has to be given a value before its members can be set through the
  // arrow.
  organization.Address = OrganizationAddress{};
  organization.Address->Line1 = std::move(line1);
  organization.Address->City = std::move(city);
  organization.Address->State = std::move(state);
  organization.Address->PostalCode = std::move(postalCode);
  organization.Address->Country = "United States";
  organization.Roles = base::wire::MakeList(std::move(roles));
  organization.TradingName = std::move(trading);
  organization.Phone = std::move(phone);
  return organization;
}

// Country and time zone are fixed here, so a place outside US Eastern time needs a new parameter.
// An authority that does not apply is passed as empty text, as for USATL.
Place PortPlace(std::string locode, std::string name, PlaceKind kind, std::string authority) {
  Place place{.Locode = std::move(locode), .Name = std::move(name), .Kind = kind};
  place.Authority = std::move(authority);
  place.Country = "US";
  place.TimeZone = "America/New_York";
  return place;
}

// One row of the terminal table in BuildFirm. The rows are filled by position and most
// neighbouring fields are plain text, so two swapped values still compile; keep the field order
// and the table in step.
struct TerminalFacts {
  const char* Id;
  const char* Name;
  const char* Operator;
  TerminalKind Kind;
  const char* Port;
  // Smdg and Firms are empty text, not null, for the rail ramps and the depot.
  const char* Smdg;
  const char* Firms;
  const char* Gate;
  const char* Appointments;
  // Id of a contact in the firm's People, or empty text where the terminal has none.
  const char* GateContact;
  // Has three states: the marine terminals say true or false, while the rail ramps and the depot
  // leave it unset.
  std::optional<bool> Dual;
  const char* Address;
  // Decimal degrees, north and east positive, so the longitudes in the table are negative.
  double Latitude;
  double Longitude;
};

// Copies the row's text into the record and adds what the terminals have in common: the chassis
// pool and the time zone. The rail ramps and the depot get the same pool as the marine terminals.
Terminal TerminalFrom(const TerminalFacts& f) {
  Terminal terminal{.Id = f.Id, .Name = f.Name, .OperatorOrganizationId = f.Operator};
  terminal.Firms = f.Firms;
  terminal.Kind = f.Kind;
  terminal.PortLocode = f.Port;
  terminal.Gate = f.Gate;
  terminal.AppointmentSystem = f.Appointments;
  terminal.ChassisPool = "SACP (South Atlantic Chassis Pool)";
  terminal.DualTransactions = f.Dual;
  terminal.GateContactId = f.GateContact;
  terminal.TimeZone = "America/New_York";
  terminal.Smdg = f.Smdg;
  terminal.Address = f.Address;
  terminal.Latitude = f.Latitude;
  terminal.Longitude = f.Longitude;
  return terminal;
}

// Every schedule has two tiers that meet without a gap: days 1 to 4 at `first` and day 5 onwards
// at `then`, with ToDay unset because the second tier has no end. ORG-MAEU passes 4, 150.00 and
// 225.00, so it has 4 free days, then a 150.00 tier and a 225.00 tier. The rates come in as text
// so that they are parsed straight to decimals and never pass through binary floating point.
PerDiemSchedule PerDiem(std::int32_t freeDays, const char* first, const char* then) {
  PerDiemSchedule schedule{.FreeDays = freeDays};
  schedule.Tiers = base::wire::MakeList(std::vector<std::optional<PerDiemTier>>{
      PerDiemTier{.SizeGroup = "All", .FromDay = 1, .ToDay = 4, .DailyRate = base::Decimal::Parse(first)},
      PerDiemTier{
          .SizeGroup = "All", .FromDay = 5, .ToDay = std::nullopt, .DailyRate = base::Decimal::Parse(then)}});
  return schedule;
}

// Creates the line's organisation, its desk contact and its shipping line record together, so that
// the ids linking them agree. `id` and `scac` are used more than once and are therefore copied,
// while the arguments used a single time are moved.
HaulvaneFirm::Line MakeLine(std::string id, std::string name, std::string trading, std::string scac,
                            std::string city, std::string state, std::string deskName, std::string deskMail,
                            std::vector<std::string> terminals, std::int32_t freeDays, const char* first,
                            const char* then) {
  HaulvaneFirm::Line line;
  line.Organization = Org(id, std::move(name), "", std::move(city), std::move(state), "",
                          {OrganizationRole::Vendor}, "", std::move(trading));
  // The contact id is derived from the SCAC, so MAEU gives C-MAEU. The same value goes into
  // DeskContactId below, and BuildFirm later lists this contact among the people.
  line.Desk = ContactSummary{.Id = "C-" + scac, .Name = std::move(deskName), .Email = std::move(deskMail)};
  line.Record = ShippingLine{.OrganizationId = id, .Scac = scac};
  line.Record.DeskContactId = *line.Desk.Id;
  line.Record.PerDiem = PerDiem(freeDays, first, then);
  line.Terminals = std::move(terminals);
  return line;
}

// Fills in what every driver has. The subcontractor, insurance and off-duty details belong to a
// few drivers and are set by BuildFirm afterwards. `perDay` may be unset, as for ORG-DRV-03, and
// `minutesLeft` is in minutes, so 540 is nine hours.
HaulvaneFirm::Driver MakeDriver(std::string id, std::string first, std::string last, std::string cdl,
                                std::string endorsements, std::string domicile,
                                std::optional<std::int32_t> perDay, std::int32_t minutesLeft, bool onDuty,
                                std::string phone) {
  HaulvaneFirm::Driver driver;
  const std::string name = first + " " + last;
  // The domicile decides the address: USCHS gives North Charleston, SC, and any other code falls
  // back to Savannah, GA. A driver based at a third port would need a new case here and again for
  // Domicile below. `phone` is copied at this point because the contact still needs it.
  driver.Organization = Org(id, name, "", domicile == "USCHS" ? "North Charleston" : "Savannah",
                            domicile == "USCHS" ? "SC" : "GA", "", {OrganizationRole::Vendor}, phone);
  driver.Record = HaulvaneDriver{.OrganizationId = id, .First = first, .Last = last, .Cdl = cdl};
  driver.Record.Twic = "TWIC \u00b7 exp. 2028";
  driver.Record.Endorsements = std::move(endorsements);
  driver.Record.DomicileLocode = domicile;
  driver.Record.TripsPerDay = perDay;
  // Must equal the id given to driver.Contact below; ORG-DRV-01 becomes C-ORG-DRV-01 in both.
  driver.Record.ContactId = "C-" + id;
  // A fixed moment with a fixed offset, so the data is the same on every run and in every local
  // time zone.
  driver.Record.ChangedAt = base::DateTimeOffset(2025, 3, 3, 8, 15, 0, base::TimeSpan::FromHours(-5));
  driver.Contact = ContactSummary{.Id = "C-" + id, .Name = name, .Phone = std::move(phone)};
  driver.Contact.Email = first + "." + last + "@coastal-empire-drayage.example";
  // Lower-cases the address built from the capitalised names. The cast to unsigned char is needed
  // because std::tolower is undefined for negative char values.
  for (auto& c : *driver.Contact.Email) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  driver.Domicile = domicile == "USCHS" ? "Charleston, SC" : "Savannah, GA";
  driver.MinutesLeft = minutesLeft;
  driver.OnDuty = onDuty;
  return driver;
}

// The postal codes stay beside the Zone record, in RateZone::Codes. `place` ties a zone to a port
// and is given for SAV-METRO and CHS-METRO; the others leave LinkedPlaceId null.
HaulvaneFirm::RateZone MakeZone(std::string id, std::string name, ZoneKind kind, std::string basis,
                                std::vector<std::string> codes,
                                std::optional<std::string> place = std::nullopt) {
  HaulvaneFirm::RateZone zone;
  zone.Record = Zone{.Id = std::move(id), .Name = std::move(name), .Kind = kind};
  zone.Record.LinkedPlaceId = std::move(place);
  zone.Record.Created = Since2024;
  zone.Record.Basis = std::move(basis);
  zone.Codes = std::move(codes);
  return zone;
}

// `kind` tells how to read `destination`: Zone means a zone id such as SAV-METRO, Facility a
// terminal id such as T-SCD. The two must be changed together.
Lane MakeLane(std::string code, std::string name, std::string port, std::string origin,
              LaneDestinationKind kind, std::string destination, std::int32_t miles) {
  Lane lane{.Code = std::move(code), .Name = std::move(name), .PortLocode = std::move(port)};
  lane.OriginTerminalId = std::move(origin);
  lane.DestinationKind = kind;
  lane.DestinationRef = std::move(destination);
  lane.Miles = miles;
  return lane;
}

// The order of the steps matters in places: the lines must exist before their desk contacts are
// added to People, and the customers and drivers must be complete before single entries are
// adjusted by position.
HaulvaneFirm BuildFirm() {
  HaulvaneFirm f;
  f.Places = {
      PortPlace("USSAV", "Savannah", PlaceKind::Seaport, "Georgia Ports Authority"),
      PortPlace("USCHS", "Charleston", PlaceKind::Seaport, "South Carolina Ports Authority"),
      PortPlace("USJAX", "Jacksonville", PlaceKind::Seaport, "Jacksonville Port Authority"),
      PortPlace("USILM", "Wilmington", PlaceKind::Seaport, "North Carolina State Ports Authority"),
      PortPlace("USATL", "Atlanta", PlaceKind::RailTerminal, ""),
      PortPlace("USCLT", "Charlotte", PlaceKind::InlandDepot, "North Carolina State Ports Authority")};

  const std::vector<OrganizationRole> vendor = {OrganizationRole::Vendor};
  // The ids here are the ones the terminal table names as operator. ORG-CSXIT and ORG-SCD pass no
  // trading name, so theirs stays null.
  f.Operators = {Org("ORG-GPA", "Georgia Ports Authority", "2 Main St", "Garden City", "GA", "31408", vendor,
                     "(912) 555-0100", "GPA"),
                 Org("ORG-SCPA", "South Carolina Ports Authority", "200 Ports Authority Dr", "Mount Pleasant",
                     "SC", "29464", vendor, "(843) 555-0120", "SC Ports"),
                 Org("ORG-JAXPORT", "Jacksonville Port Authority", "2831 Talleyrand Ave", "Jacksonville",
                     "FL", "32206", vendor, "(904) 555-0133", "JAXPORT"),
                 Org("ORG-NCSPA", "North Carolina State Ports Authority", "2202 Burnett Blvd", "Wilmington",
                     "NC", "28401", vendor, "(910) 555-0144", "NC Ports"),
                 Org("ORG-CSXIT", "CSX Intermodal Terminals Inc.", "500 Water St", "Jacksonville", "FL",
                     "32202", vendor, "(904) 555-0155"),
                 Org("ORG-SCD", "Savannah Container Depot LLC", "180 Grange Rd", "Port Wentworth", "GA",
                     "31407", vendor, "(912) 555-0166")};

  // Dashes and dots are written as escapes, which keeps the source plain ASCII whatever encoding
  // the compiler assumes. The second text is shared by the three ORG-SCPA terminals.
  const char* gpaGate = "06:00\u201324:00 Mon\u2013Fri \u00b7 07:00\u201315:00 Sat";
  const char* scpaGate = "06:00\u201319:00 Mon\u2013Fri \u00b7 07:00\u201315:00 Sat";
  // T-GCT and T-OCT share one gate contact, and so do the three ORG-SCPA terminals; both contacts
  // are defined in People below.
  const TerminalFacts terminals[] = {
      {"T-GCT", "Garden City Terminal", "ORG-GPA", TerminalKind::Marine, "USSAV", "GCT", "L786", gpaGate,
       "GPA truck appointments", "C-GPA-GATE", true, "2 Main St, Garden City, GA 31408", 32.1290, -81.1470},
      {"T-OCT", "Ocean Terminal", "ORG-GPA", TerminalKind::Marine, "USSAV", "OCT", "L787",
       "07:00\u201317:00 Mon\u2013Fri", "GPA truck appointments", "C-GPA-GATE", false,
       "1 Ocean Terminal Rd, Savannah, GA 31401", 32.0855, -81.0745},
      {"T-MMR", "Mason Mega Rail Terminal", "ORG-GPA", TerminalKind::RailRamp, "USSAV", "", "", "24 h", "",
       "", std::nullopt, "Garden City, GA 31408", 32.1370, -81.1560},
      {"T-WWT", "Wando Welch Terminal", "ORG-SCPA", TerminalKind::Marine, "USCHS", "WWT", "N861", scpaGate,
       "SC Ports truck reservations", "C-SCPA-GATE", true, "400 Long Point Rd, Mount Pleasant, SC 29464",
       32.8330, -79.8990},
      {"T-HLT", "Hugh K. Leatherman Terminal", "ORG-SCPA", TerminalKind::Marine, "USCHS", "HLT", "N868",
       scpaGate, "SC Ports truck reservations", "C-SCPA-GATE", true, "North Charleston, SC 29405", 32.8600,
       -79.9470},
      {"T-NCT", "North Charleston Terminal", "ORG-SCPA", TerminalKind::Marine, "USCHS", "NCT", "N862",
       scpaGate, "SC Ports truck reservations", "C-SCPA-GATE", false, "North Charleston, SC 29406", 32.8990,
       -79.9600},
      {"T-BIT", "Blount Island Marine Terminal", "ORG-JAXPORT", TerminalKind::Marine, "USJAX", "BIT", "L640",
       "07:00\u201318:00 Mon\u2013Fri", "", "", false, "9620 Dave Rawls Blvd, Jacksonville, FL 32226",
       30.4080, -81.5140},
      {"T-WCT", "Wilmington Container Terminal", "ORG-NCSPA", TerminalKind::Marine, "USILM", "WCT", "M360",
       "07:00\u201317:30 Mon\u2013Fri", "", "", false, "1 Shipyard Blvd, Wilmington, NC 28401", 34.1910,
       -77.9550},
      {"T-FRB", "CSX Fairburn Intermodal", "ORG-CSXIT", TerminalKind::RailRamp, "USATL", "", "", "24 h", "",
       "", std::nullopt, "7000 McLarin Rd, Fairburn, GA 30213", 33.5400, -84.5990},
      {"T-SCD", "Savannah Container Depot", "ORG-SCD", TerminalKind::Depot, "USSAV", "", "",
       "06:00\u201318:00 Mon\u2013Sat", "", "", std::nullopt, "180 Grange Rd, Port Wentworth, GA 31407",
       32.1560, -81.1830}};
  for (const auto& facts : terminals) f.Terminals.push_back(TerminalFrom(facts));

  const std::vector<std::string> savannah = {"T-GCT", "T-OCT"};
  // The last three arguments are the free days and the two per diem rates. The terminal lists hold
  // ids from the table above, and LineTerminals in the organisation rows is their count, 3 for
  // ORG-MAEU.
  f.Lines = {
      MakeLine("ORG-MAEU", "A.P. Moller - Maersk A/S", "Maersk", "MAEU", "Charlotte", "NC", "Karen Liu",
               "karen.liu@maersk.example", {"T-GCT", "T-WWT", "T-BIT"}, 4, "150.00", "225.00"),
      MakeLine("ORG-MSCU", "MSC Mediterranean Shipping Company S.A.", "MSC", "MSCU", "New York", "NY",
               "Paolo Ferri", "paolo.ferri@msc.example", {"T-GCT", "T-HLT", "T-WCT"}, 4, "160.00", "240.00"),
      MakeLine("ORG-CMDU", "CMA CGM S.A.", "CMA CGM", "CMDU", "Norfolk", "VA", "Nadia Brooks",
               "nadia.brooks@cma-cgm.example", {"T-GCT", "T-WWT"}, 5, "145.00", "210.00"),
      MakeLine("ORG-HLCU", "Hapag-Lloyd AG", "Hapag-Lloyd", "HLCU", "Atlanta", "GA", "Jens Mahler",
               "jens.mahler@hlag.example", {"T-GCT", "T-WWT", "T-WCT"}, 4, "155.00", "230.00"),
      MakeLine("ORG-ONEY", "Ocean Network Express Pte. Ltd.", "ONE", "ONEY", "Richmond", "VA", "Emily Sato",
               "emily.sato@one-line.example", savannah, 4, "150.00", "220.00"),
      MakeLine("ORG-EGLV", "Evergreen Marine Corporation", "Evergreen", "EGLV", "Jersey City", "NJ",
               "Victor Chen", "victor.chen@evergreen.example", {"T-GCT", "T-HLT"}, 5, "140.00", "200.00"),
      MakeLine("ORG-ZIMU", "ZIM Integrated Shipping Services Ltd.", "ZIM", "ZIMU", "Norfolk", "VA",
               "Dana Levy", "dana.levy@zim.example", {"T-GCT", "T-WWT"}, 4, "150.00", "225.00"),
      MakeLine("ORG-COSU", "COSCO Shipping Lines Co., Ltd.", "COSCO", "COSU", "Secaucus", "NJ", "Wei Zhang",
               "wei.zhang@cosco.example", {"T-GCT", "T-WWT", "T-NCT"}, 4, "145.00", "215.00")};

  const std::vector<OrganizationRole> customer = {OrganizationRole::Customer};
  f.Customers = {Org("ORG-CHF", "Coastal Home Furnishings LLC", "410 Jimmy Deloach Pkwy", "Savannah", "GA",
                     "31407", customer, "(912) 555-0143", "Coastal Home"),
                 Org("ORG-LBD", "Lowcountry Beverage Distributors Inc.", "7440 Peppermill Pkwy",
                     "North Charleston", "SC", "29418", customer, "(843) 555-0171", "Lowcountry Beverage"),
                 Org("ORG-PAS", "Peachtree Appliance Supply Co.", "5600 Oakley Industrial Blvd", "Fairburn",
                     "GA", "30213", customer, "(770) 555-0182", "Peachtree Appliance"),
                 Org("ORG-TTW", "Tidewater Tire & Wheel LLC", "120 Brampton Rd", "Garden City", "GA", "31408",
                     customer, "(912) 555-0114", "Tidewater Tire"),
                 Org("ORG-MPP", "Magnolia Paper Products Inc.", "300 Commerce Ct", "Rincon", "GA", "31326",
                     customer, "(912) 555-0125", "Magnolia Paper"),
                 Org("ORG-SPF", "Southern Pine Flooring Co.", "45 Industrial Blvd", "Statesboro", "GA",
                     "30458", customer, "(912) 555-0136", "Southern Pine Flooring"),
                 Org("ORG-SBC", "Savannah Bay Coffee Importers", "22 Lathrop Ave", "Savannah", "GA", "31415",
                     customer, "(912) 555-0158", "Savannah Bay Coffee"),
                 Org("ORG-BRO", "Blue Ridge Outdoor Gear LLC", "900 Brookfield Pkwy", "Greenville", "SC",
                     "29607", customer, "(864) 555-0169", "Blue Ridge Outdoor")};
  // Relies on ORG-BRO being the last customer; one appended after it would become the inactive
  // one. The customer choices of a new booking leave this organisation out for that reason.
  f.Customers.back().Status = OrganizationStatus::Inactive;

  // Takes its arguments in the order id, name, mail, phone, organisation, role, primary. The first
  // six are all text, so a swap would compile.
  const auto person = [](std::string id, std::string name, std::string mail, std::string phone,
                         std::string org, std::string role, bool primary) {
    return HaulvaneFirm::Person{ContactSummary{.Id = std::move(id),
                                               .Name = std::move(name),
                                               .Email = std::move(mail),
                                               .Phone = std::move(phone)},
                                std::move(org), std::move(role), primary};
  };
  // ORG-CHF is the customer with two people. C-102 is the one entry that is not primary, which
  // lets tests tell a primary contact from a second one at the same organisation.
  f.People = {person("C-101", "Megan Carter", "megan.carter@coastalhome.example", "(912) 555-0143", "ORG-CHF",
                     "Import coordinator", true),
              person("C-102", "Tom Alvarez", "tom.alvarez@coastalhome.example", "(912) 555-0147", "ORG-CHF",
                     "Logistics manager", false),
              person("C-103", "Brianna Scott", "bscott@lowcountrybev.example", "(843) 555-0171", "ORG-LBD",
                     "Purchasing", true),
              person("C-104", "Raj Patel", "raj.patel@peachtreeappliance.example", "(770) 555-0182",
                     "ORG-PAS", "Supply chain lead", true),
              person("C-105", "Lena Howard", "lhoward@tidewatertire.example", "(912) 555-0114", "ORG-TTW",
                     "Receiving", true),
              person("C-106", "Chris Duval", "cduval@magnoliapaper.example", "(912) 555-0125", "ORG-MPP",
                     "Shipping & receiving", true),
              person("C-107", "Hannah Kim", "hannah.kim@southernpine.example", "(912) 555-0136", "ORG-SPF",
                     "Import desk", true),
              person("C-108", "Oscar Ramirez", "oscar@savannahbaycoffee.example", "(912) 555-0158", "ORG-SBC",
                     "Green coffee buyer", true),
              person("C-109", "Jill Stanton", "jill.stanton@blueridgeoutdoor.example", "(864) 555-0169",
                     "ORG-BRO", "Logistics", true),
              person("C-GPA-GATE", "Andre Wallace", "gate.gct@gaports.example", "(912) 555-0101", "ORG-GPA",
                     "Truck gate supervisor", true),
              person("C-SCPA-GATE", "Felicia Grant", "gate.ops@scspa.example", "(843) 555-0121", "ORG-SCPA",
                     "Gate operations", true)};
  // Adds the 8 line desks to the 11 people above, 19 in all. Drivers are not added, so a caller
  // who wants them too has to read Drivers as well.
  for (const auto& line : f.Lines)
    f.People.push_back({line.Desk, *line.Organization.Id, "Import desk", true});

  // The adjustments below address these entries by position, so a driver inserted in the middle
  // would shift them onto the wrong people. Append new ones at the end.
  f.Drivers = {MakeDriver("ORG-DRV-01", "Marcus", "Bell", "GA 058231947", "Hazmat \u00b7 Tanker", "USSAV", 4,
                          540, true, "(912) 555-0191"),
               MakeDriver("ORG-DRV-02", "Tasha", "Reynolds", "GA 061144382", "Reefer", "USSAV", 4, 610, true,
                          "(912) 555-0192"),
               MakeDriver("ORG-DRV-03", "Luis", "Ortega", "GA 047720615", "Hazmat", "USSAV", std::nullopt,
                          420, true, "(912) 555-0193"),
               MakeDriver("ORG-DRV-04", "Darnell", "Hughes", "SC 102938475", "Tanker", "USCHS", 3, 480, true,
                          "(843) 555-0194"),
               MakeDriver("ORG-DRV-05", "Kevin", "Pruitt", "GA 052281936", "", "USSAV", 3, 660, true,
                          "(912) 555-0195"),
               MakeDriver("ORG-DRV-06", "Angela", "Moss", "SC 110293847", "Reefer \u00b7 Hazmat", "USCHS", 4,
                          570, true, "(843) 555-0196"),
               MakeDriver("ORG-DRV-07", "Ray", "Whitfield", "GA 049983120", "Tanker", "USSAV", 4, 660, false,
                          "(912) 555-0197")};
  // Positions count from zero, so 2 and 4 are ORG-DRV-03 and ORG-DRV-05. Both share the settlement
  // and insurer and differ in the expiry date.
  for (const std::size_t sub : {2u, 4u}) {
    auto& driver = f.Drivers[sub].Record;
    driver.Subcontracted = true;
    driver.Settlement = "72% of linehaul";
    driver.Insurer = "Progressive Commercial";
    driver.InsuranceExpiry = sub == 2 ? base::DateOnly(2025, 9, 30) : base::DateOnly(2025, 3, 1);
  }
  f.Drivers[2].Record.TradingName = "Ortega Trucking LLC";
  // The business name replaces the driver's own in the organisation, so Organization("ORG-DRV-03")
  // shows the trading name while the contact keeps the personal one. ORG-DRV-05 gets its trading
  // name on the record alone, and its organisation still carries the driver's name.
  f.Drivers[2].Organization.Name = "Ortega Trucking LLC";
  f.Drivers[4].Record.TradingName = "KP Hauling";
  // Set by hand and not worked out from InsuranceExpiry, so a change to the date above must be
  // matched here.
  f.Drivers[4].InsuranceLapsed = true;
  // Goes with the false passed as `onDuty` for ORG-DRV-07 above; the two are set separately and
  // have to agree.
  f.Drivers[6].Record.OffDutyOn = base::DateOnly(2025, 3, 14);

  // One site for each of the eight customers. SiteFor returns the first match, so a second site
  // for the same customer would be reachable through SiteOf only.
  f.Sites = {{"SITE-CHF", "Coastal Home DC, Savannah", "ORG-CHF"},
             {"SITE-LBD", "Lowcountry Beverage, North Charleston", "ORG-LBD"},
             {"SITE-PAS", "Peachtree Appliance, Fairburn", "ORG-PAS"},
             {"SITE-TTW", "Tidewater Tire, Garden City", "ORG-TTW"},
             {"SITE-MPP", "Magnolia Paper, Rincon", "ORG-MPP"},
             {"SITE-SPF", "Southern Pine Flooring, Statesboro", "ORG-SPF"},
             {"SITE-SBC", "Savannah Bay Coffee, Savannah", "ORG-SBC"},
             {"SITE-BRO", "Blue Ridge Outdoor, Greenville", "ORG-BRO"}};

  // Codes may appear in more than one zone: 31407 is in SAV-WEST and also in PWO-SURCH, whose kind
  // is Override. ELSEWHERE is the Fallback and lists no codes, so code that searches by postal
  // code alone will not find it.
  f.Zones = {
      MakeZone("SAV-METRO", "Savannah metro", ZoneKind::Zone, "ZCTA",
               {"31401", "31404", "31405", "31406", "31415", "31419"}, std::string("USSAV")),
      MakeZone("SAV-WEST", "Pooler & west Chatham", ZoneKind::Zone, "ZCTA",
               {"31302", "31322", "31407", "31408"}),
      MakeZone("SAV-ISLANDS", "Savannah islands", ZoneKind::Zone, "ZCTA", {"31410", "31411", "31328"}),
      MakeZone("EFFINGHAM", "Effingham County", ZoneKind::Zone, "county 13103", {"31326", "31329", "31312"}),
      MakeZone("STATESBORO", "Statesboro", ZoneKind::Zone, "ZCTA", {"30458", "30460", "30461"}),
      MakeZone("ATL-SOUTH", "Atlanta south", ZoneKind::Zone, "ZCTA", {"30213", "30291", "30337", "30349"}),
      MakeZone("CHS-METRO", "Charleston metro", ZoneKind::Zone, "ZCTA",
               {"29401", "29403", "29405", "29406", "29418", "29420"}, std::string("USCHS")),
      MakeZone("GVL-SPART", "Greenville\u2013Spartanburg", ZoneKind::Zone, "ZCTA",
               {"29607", "29615", "29650", "29651"}),
      MakeZone("PWO-SURCH", "Port Wentworth surcharge", ZoneKind::Override, "ZCTA", {"31407"}),
      MakeZone("ELSEWHERE", "Everywhere else", ZoneKind::Fallback, "", {})};

  // The middle part of each code is the origin terminal's id without its prefix, so SAV-MMR-FRB
  // starts at T-MMR. CHS-METRO is the destination of two lanes, from T-WWT at 18 miles and T-HLT
  // at 9, so a destination alone does not identify a lane.
  f.Lanes = {MakeLane("SAV-GCT-SAV", "Garden City \u2192 Savannah metro", "USSAV", "T-GCT",
                      LaneDestinationKind::Zone, "SAV-METRO", 12),
             MakeLane("SAV-GCT-WCH", "Garden City \u2192 Pooler & west Chatham", "USSAV", "T-GCT",
                      LaneDestinationKind::Zone, "SAV-WEST", 9),
             MakeLane("SAV-OCT-ISL", "Ocean Terminal \u2192 Savannah islands", "USSAV", "T-OCT",
                      LaneDestinationKind::Zone, "SAV-ISLANDS", 14),
             MakeLane("SAV-GCT-EFF", "Garden City \u2192 Effingham County", "USSAV", "T-GCT",
                      LaneDestinationKind::Zone, "EFFINGHAM", 24),
             MakeLane("SAV-GCT-BUL", "Garden City \u2192 Statesboro", "USSAV", "T-GCT",
                      LaneDestinationKind::Zone, "STATESBORO", 58),
             MakeLane("SAV-GCT-ATL", "Garden City \u2192 Atlanta south", "USSAV", "T-GCT",
                      LaneDestinationKind::Zone, "ATL-SOUTH", 252),
             MakeLane("SAV-GCT-SCD", "Garden City \u2192 Savannah Container Depot", "USSAV", "T-GCT",
                      LaneDestinationKind::Facility, "T-SCD", 7),
             MakeLane("SAV-MMR-FRB", "Mason Mega Rail \u2192 CSX Fairburn", "USSAV", "T-MMR",
                      LaneDestinationKind::Facility, "T-FRB", 255),
             MakeLane("CHS-WWT-CHS", "Wando Welch \u2192 Charleston metro", "USCHS", "T-WWT",
                      LaneDestinationKind::Zone, "CHS-METRO", 18),
             MakeLane("CHS-HLT-CHS", "Leatherman \u2192 Charleston metro", "USCHS", "T-HLT",
                      LaneDestinationKind::Zone, "CHS-METRO", 9),
             MakeLane("CHS-WWT-GVL", "Wando Welch \u2192 Greenville\u2013Spartanburg", "USCHS", "T-WWT",
                      LaneDestinationKind::Zone, "GVL-SPART", 212)};

  // The four blocks hold 12 + 8 + 10 + 10 = 40 positions.
  f.Yard = Yard{.Id = "Y-POOLER", .Name = "Pooler yard", .PlaceLocode = "USSAV"};
  f.Yard.Blocks = base::wire::MakeList(
      std::vector<std::optional<YardBlockSize>>{YardBlockSize{.Block = YardBlock::A, .Positions = 12},
                                                YardBlockSize{.Block = YardBlock::B, .Positions = 8},
                                                YardBlockSize{.Block = YardBlock::C, .Positions = 10},
                                                YardBlockSize{.Block = YardBlock::D, .Positions = 10}});
  f.Yard.ChangedAt = base::DateTimeOffset(2025, 2, 20, 16, 40, 0, base::TimeSpan::FromHours(-5));
  return f;
}

// Walks the list in order and returns the first match as a reference into it, which stays valid as
// long as the vector is unchanged. A miss throws, so a test with a wrong id stops with a message
// such as "The firm has no lane X." and callers need no null check. `what` is there just for that
// message.
template <class T, class Key>
const T& FindById(const std::vector<T>& items, const std::string& id, Key key, const char* what) {
  for (const auto& item : items)
    if (key(item) == id) return item;
  throw std::out_of_range(std::string("The firm has no ") + what + " " + id + ".");
}

}  // namespace

// A function-local static is built on first use, and C++ guarantees that this happens once even
// when threads race for it. The object is const, so a test that needs different data has to change
// its own copy.
const HaulvaneFirm& HaulvaneFirm::Get() {
  static const HaulvaneFirm firm = BuildFirm();
  return firm;
}

// Organisations are spread over four lists, so each is tried in turn. Operators and Customers hold
// them directly and share one loop through pointers, which avoids copying the vectors; lines and
// drivers carry theirs inside a larger entry.
const OrganizationSummary& HaulvaneFirm::Organization(const std::string& id) const {
  for (const auto* list : {&Operators, &Customers})
    for (const auto& organization : *list)
      if (organization.Id == id) return organization;
  for (const auto& line : Lines)
    if (line.Organization.Id == id) return line.Organization;
  for (const auto& driver : Drivers)
    if (driver.Organization.Id == id) return driver.Organization;
  throw std::out_of_range("The firm has no organisation " + id + ".");
}

// The key dereferences the optional Id, which holds because TerminalFrom sets it on every
// terminal; the other makers do the same for the keys used below.
const Terminal& HaulvaneFirm::TerminalOf(const std::string& id) const {
  return FindById(
      Terminals, id, [](const Terminal& t) { return *t.Id; }, "terminal");
}

const Place& HaulvaneFirm::PlaceOf(const std::string& locode) const {
  return FindById(
      Places, locode, [](const Place& p) { return *p.Locode; }, "place");
}

// Expects the organisation id, such as ORG-MAEU, and not the SCAC.
const HaulvaneFirm::Line& HaulvaneFirm::LineOf(const std::string& organizationId) const {
  return FindById(
      Lines, organizationId, [](const Line& l) { return *l.Organization.Id; }, "line");
}

// Throws for an empty code too, so a caller whose lane is optional has to test for that first, as
// LaneNamed does.
const Lane& HaulvaneFirm::LaneOf(const std::string& code) const {
  return FindById(
      Lanes, code, [](const Lane& l) { return *l.Code; }, "lane");
}

// Returns the whole RateZone, because the postal codes are not part of the Zone record that holds
// the id.
const HaulvaneFirm::RateZone& HaulvaneFirm::ZoneOf(const std::string& id) const {
  return FindById(
      Zones, id, [](const RateZone& z) { return *z.Record.Id; }, "zone");
}

// Takes the organisation id, ORG-DRV-01, and not the contact id C-ORG-DRV-01.
const HaulvaneFirm::Driver& HaulvaneFirm::DriverOf(const std::string& organizationId) const {
  return FindById(
      Drivers, organizationId, [](const Driver& d) { return *d.Organization.Id; }, "driver");
}

const HaulvaneFirm::Site& HaulvaneFirm::SiteOf(const std::string& id) const {
  return FindById(
      Sites, id, [](const Site& s) { return s.Id; }, "site");
}

// Searches by customer where SiteOf searches by the site's own id. Operators, lines and drivers
// have no site here, so their ids throw.
const HaulvaneFirm::Site& HaulvaneFirm::SiteFor(const std::string& customerId) const {
  return FindById(
      Sites, customerId, [](const Site& s) { return s.OrganizationId; }, "site for");
}

// Appends the ISO 6346 check digit to owner code and serial. `owner` is expected to be four
// upper-case letters and `serial` to lie between 0 and 999999. For CSQU and 305438 the sum is 13 +
// 60 + 112 + 256 + 48 + 0 + 320 + 512 + 768 + 4096 = 6185, which leaves 3 when divided by 11, so
// the result is CSQU3054383.
std::string HaulvaneFirm::ContainerNumber(const std::string& owner, int serial) {
  std::string digits = std::to_string(serial);
  // Pads to six places, so 42 becomes 000042. A longer serial would make the unsigned count wrap
  // round to a huge number.
  digits.insert(0, 6 - digits.size(), '0');
  const std::string number = owner + digits;
  // Letters count from 10 up, skipping the multiples of eleven; each place weighs twice the one before.
  int sum = 0;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    int value = c - '0';
    if (c >= 'A' && c <= 'Z') {
      value = 10 + (c - 'A');
      // Adds one step for each multiple of eleven passed: A stays 10, B goes from 11 to 12, L from
      // 21 to 23 and V from 31 to 34.
      value += value > 10 ? (value - 1) / 10 : 0;
    }
    // The shift gives the weights 1, 2, 4 up to 512 for the ten characters, so the sum fits easily
    // in an int.
    sum += value << i;
  }
  // The remainder can be 10, which is not a single digit; the second modulo turns it into 0.
  return number + std::to_string(sum % 11 % 10);
}

}  // namespace haulvane_test
