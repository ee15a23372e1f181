/*
 * Builds one fixed book of haulage work, as it stands on 14 March 2025, and answers lookups over
 * it. Compact fact tables are turned into full records by small builder functions, and BuildWork
 * ties the records together by container number, booking ref and order ref. Get builds the book on
 * first use and then hands out the same const object, so callers share it. The query methods scan
 * its lists in stored order, and turn ids into names through HaulvaneFirm, which is also needed
 * while the book is being built.
 */
#include "modules/haulvane/support/HaulvaneWork.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/DateTimeOffset.h"
#include "modules/haulvane/support/HaulvaneFirm.h"

namespace haulvane_test {

using namespace modules::haulvane;

namespace {

// Inside the HaulvaneWork methods the name Today means the member, which hides this constant.
// BuildWork copies one into the other, so appointments dated here and the day counts made there
// agree.
const base::DateOnly Today(2025, 3, 14);

// The fact tables hold bare day numbers, and this turns them into dates. A date outside March 2025
// can't be written that way, which is why quotes carry a month as well.
base::DateOnly March(int day) {
  return base::DateOnly(2025, 3, day);
}

// Savannah and Charleston keep Eastern time; daylight saving began on 9 Mar 2025.
base::DateTimeOffset Eastern(int month, int day, int hour, int minute) {
  // The change is taken by whole days: 8 March gets -5 and 9 March gets -4. Both sides are in use,
  // since quotes are stamped on 6 March and containers, bookings and orders on 12 or 13 March.
  const bool daylight = month > 3 || (month == 3 && day >= 9);
  return base::DateTimeOffset(2025, month, day, hour, minute, 0,
                              base::TimeSpan::FromHours(daylight ? -4 : -5));
}

// One table row per container, with its dates given as days of March. The last four fields have
// defaults, so a row for a box that hasn't left the terminal can stop after Mbl. Booking isn't
// copied into the Container record; BuildWork puts it in AdvisedOn instead.
struct ContainerFacts {
  const char* Owner;
  int Serial;
  const char* Size;
  const char* Line;
  const char* Customer;
  const char* Terminal;
  std::optional<int> LastFreeDay;
  ContainerStatus Status;
  const char* Booking;
  const char* Mbl;
  const char* Chassis = "";
  const char* Genset = "";
  std::optional<int> OutGatedOn = std::nullopt;
  std::optional<int> ReturnBy = std::nullopt;
};

Container ContainerFrom(const ContainerFacts& f) {
  Container c{.Num = HaulvaneFirm::ContainerNumber(f.Owner, f.Serial), .Size = f.Size};
  c.SteamshipLineOrganizationId = f.Line;
  c.Mbl = f.Mbl;
  c.CustomerOrganizationId = f.Customer;
  c.TerminalId = f.Terminal;
  // No last free day is set for a box still on the vessel, and LfdDays then answers with no value
  // rather than with zero.
  if (f.LastFreeDay) c.LastFreeDay = March(*f.LastFreeDay);
  // Each container starts with a zero per diem. BuildWork overwrites it afterwards for the one box
  // that has run past its return date.
  c.PerDiem = base::Decimal::Parse("0.00");
  c.Chassis = f.Chassis;
  c.Genset = f.Genset;
  c.Status = f.Status;
  c.ChangedAt = Eastern(3, 13, 17, 5);
  // A held container also records the status it had before the hold. The table has no column for
  // it, so each held row gets Available.
  if (f.Status == ContainerStatus::Held) c.PriorStatus = ContainerStatus::Available;
  if (f.OutGatedOn) c.OutGatedOn = March(*f.OutGatedOn);
  if (f.ReturnBy) c.ReturnBy = March(*f.ReturnBy);
  return c;
}

// One table row per booking. Eta is a day of March, FromQuote is null when no quote led to the
// booking, and the amounts are decimal text. Lines, Charges and both amounts are stated, not
// worked out from the orders or charges, so a change there has to be repeated here by hand.
struct BookingFacts {
  const char* Ref;
  const char* Customer;
  const char* CustomerRef;
  const char* Lane;
  const char* Line;
  const char* Vessel;
  const char* Mbl;
  int Eta;
  BookingStatus Status;
  InvoiceWhen When;
  const char* FromQuote;
  int Lines;
  const char* Size;
  const char* Value;
  const char* NotYetInvoiced;
  int Charges;
  int Invoiced;
};

// One table row per quote or price sheet. Booking is null unless the quote was converted, and the
// validity date has its own month because the rows run from February to June.
struct QuoteFacts {
  const char* Ref;
  QuoteKind Kind;
  const char* Customer;
  const char* CustomerRef;
  const char* Lane;
  int ValidMonth;
  int ValidDay;
  const char* Equipment;
  int Containers;
  QuoteStatus Status;
  const char* Booking;
  const char* Value;
  int Charges;
};

// One move of an order: its type, its ends, its day and window, and who has it.
struct Move {
  TripType Type;
  TripEnd From;
  TripEnd To;
  // An empty Day means the move isn't planned yet. OrderOf then ignores both hours, so the zeros
  // in such rows don't mean midnight.
  std::optional<int> Day;
  int StartHour;
  int EndHour;
  // An empty string means nobody has been assigned, and DriverName turns it into an empty name
  // without looking it up.
  const char* Driver;
  bool Done;
};

TripEnd At(const char* terminal) {
  return TripEnd{.Kind = TripEndKind::Terminal, .Id = terminal};
}
TripEnd YardEnd() {
  return TripEnd{.Kind = TripEndKind::Yard, .Id = "Y-POOLER"};
}

// Builds an order with its trips. The moves must be listed in the order they are driven, because
// their position gives both Seq and the trip ref, and CurrentTrip relies on it. Value,
// notYetInvoiced and charges are stored as passed and aren't checked against the charges in
// Billable.
HaulvaneWork::OrderEntry OrderOf(const char* ref, const char* booking, int line, const char* customer,
                                 const char* lane, std::string container, std::vector<Move> moves,
                                 const char* value, const char* notYetInvoiced, int charges) {
  HaulvaneWork::OrderEntry entry;
  entry.Record =
      Order{.Ref = ref, .BookingRef = booking, .CustomerOrganizationId = customer, .LaneCode = lane};
  // Joins the booking ref and the line number, as in BK-2025-0109:1. The per-container charges in
  // Billable spell the same key out as text, so the two forms must stay alike for a charge to
  // match its order.
  entry.Record.ContainerLineId = std::string(booking) + ":" + std::to_string(line);
  entry.Record.ChangedAt = Eastern(3, 13, 16, 20);
  // The customer is entered twice because it also receives the goods. Bookings differ: their
  // second party is the shipping line.
  entry.Record.Parties = base::wire::MakeList(
      std::vector<std::optional<RecordParty>>{RecordParty{.Role = "customer", .OrganizationId = customer},
                                              RecordParty{.Role = "consignee", .OrganizationId = customer}});
  entry.Container = std::move(container);
  // Drops the first seven characters, so O-2025-0398 leaves 0398 and its trips become TR-0398-1,
  // TR-0398-2 and TR-0398-3. The prefix must keep that length; a ref shorter than seven characters
  // makes substr throw.
  const std::string number = std::string(ref).substr(7);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Move& move = moves[i];
    Trip trip{.Ref = "TR-" + number + "-" + std::to_string(i + 1),
              .OrderRef = ref,
              .Seq = static_cast<std::int32_t>(i + 1),
              .Type = move.Type,
              .From = move.From,
              .To = move.To};
    // A move without a day leaves the date and both times unset, which keeps it off every run
    // sheet.
    if (move.Day) {
      trip.Date = March(*move.Day);
      trip.Start = base::TimeOnly(move.StartHour, 0);
      trip.End = base::TimeOnly(move.EndHour, 0);
    }
    trip.DriverId = move.Driver;
    // Only these two states are produced. A move planned for today that has a driver is still
    // Pending until it is marked done.
    trip.Status = move.Done ? TripStatus::Completed : TripStatus::Pending;
    entry.Trips.push_back(trip);
  }
  entry.Value = base::Decimal::Parse(value);
  entry.NotYetInvoiced = base::Decimal::Parse(notYetInvoiced);
  entry.Charges = charges;
  return entry;
}

// Builds one charge line. The defaults suit a flat charge for a single move; other charges pass
// their own quantity, unit and rate. Nothing is multiplied here, so the caller must give an amount
// that equals quantity times rate.
Charge ChargeOf(const char* id, ChargeOwnerKind kind, const char* owner, int line, const char* code,
                ChargeScope scope, ChargeDirection direction, const char* amount, const char* provenance,
                const char* description, const char* qty = "1", const char* unit = "move",
                const char* containerLine = "", const char* rate = nullptr) {
  Charge charge{.Id = id, .OwnerKind = kind, .OwnerRef = owner, .Line = line, .ChargeCodeId = code};
  charge.Scope = scope;
  charge.Direction = direction;
  charge.Amount = base::Decimal::Parse(amount);
  charge.Provenance = provenance;
  charge.Description = description;
  charge.Qty = base::Decimal::Parse(qty);
  charge.Unit = unit;
  // Without a rate the amount itself is used, which is right only for a quantity of 1. The chassis
  // charge CH-3983 therefore passes its own: 3 days at 25.00 make 75.00.
  charge.Rate = base::Decimal::Parse(rate ? rate : amount);
  charge.ContainerLineId = containerLine;
  return charge;
}

// Each appointment falls on the book's today, so only the starting hour is passed in.
Appointment Slot(const char* ref, const char* terminal, int hour, std::string container, AppointmentKind kind,
                 AppointmentStatus status) {
  Appointment slot{.Ref = ref, .TerminalId = terminal, .Date = Today, .Window = base::TimeOnly(hour, 0)};
  slot.ContainerNum = std::move(container);
  slot.Kind = kind;
  slot.Status = status;
  slot.ChangedAt = Eastern(3, 13, 15, 45);
  return slot;
}

// Fills the book in dependency order. Containers come first, because orders and appointments take
// their numbers by position through n. Several later lines patch single records by index, so new
// rows belong at the end of a table, or those indexes must be moved too.
HaulvaneWork BuildWork() {
  HaulvaneWork w;
  w.Today = Today;
  using S = ContainerStatus;
  // Row positions matter here: n(0) to n(16) and the per diem line below refer to them, and a row
  // put in the middle would silently give orders the wrong boxes. Where a row names a chassis, its
  // out-gate day equals that unit's OnHireSince in Units: DCLZ418233 went out on the 12th and is
  // on hire from the 12th.
  const ContainerFacts containers[] = {
      {"MSKU", 441027, "40HC", "ORG-MAEU", "ORG-CHF", "T-GCT", 11, S::Returned, "BK-2025-0101",
       "MAEU239418820", "", "", 10, 16},
      {"MRKU", 770431, "40HC", "ORG-MAEU", "ORG-CHF", "T-GCT", 12, S::AtCustomer, "BK-2025-0101",
       "MAEU239418820", "DCLZ418233", "", 12, 19},
      {"MSKU", 882146, "40HC", "ORG-MAEU", "ORG-CHF", "T-GCT", 14, S::OutGated, "BK-2025-0101",
       "MAEU239418820", "", "", 13, 21},
      {"MSKU", 903315, "40GP", "ORG-MAEU", "ORG-CHF", "T-GCT", 13, S::Available, "BK-2025-0101",
       "MAEU239418820"},
      {"MEDU", 412260, "40HC", "ORG-MSCU", "ORG-TTW", "T-GCT", 12, S::EmptyReady, "BK-2025-0104",
       "MEDUSV481207", "", "", 11, 18},
      {"MEDU", 519873, "20GP", "ORG-MSCU", "ORG-TTW", "T-GCT", 17, S::OutGated, "BK-2025-0104",
       "MEDUSV481207", "", "", 13, 24},
      {"MSCU", 633908, "40HC", "ORG-MSCU", "ORG-TTW", "T-OCT", 18, S::Available, "BK-2025-0104",
       "MEDUSV481207"},
      {"HLXU", 230581, "40HC", "ORG-HLCU", "ORG-PAS", "T-GCT", 17, S::ApptSet, "BK-2025-0109",
       "HLCUSV250300412"},
      {"HLBU", 118274, "40HC", "ORG-HLCU", "ORG-PAS", "T-GCT", 16, S::OutGated, "BK-2025-0109",
       "HLCUSV250300412", "TRAZ520761", "", 13, 23},
      {"CMAU", 667412, "40HC", "ORG-CMDU", "ORG-MPP", "T-GCT", 18, S::ApptSet, "BK-2025-0112",
       "CMDUSAV0915734"},
      {"CMAU", 702958, "40GP", "ORG-CMDU", "ORG-MPP", "T-GCT", std::nullopt, S::OnVessel, "BK-2025-0112",
       "CMDUSAV0915734"},
      {"ONEU", 26614, "40HC", "ORG-ONEY", "ORG-SBC", "T-GCT", 14, S::Available, "BK-2025-0117",
       "ONEYSAVF1234500"},
      {"ONEU", 31187, "40HC", "ORG-ONEY", "ORG-SBC", "T-GCT", 12, S::Held, "BK-2025-0117", "ONEYSAVF1234500"},
      {"EGHU", 915530, "40HC", "ORG-EGLV", "ORG-SPF", "T-GCT", std::nullopt, S::OnVessel, "BK-2025-0120",
       "EGLV149500211788"},
      {"ZIMU", 388140, "40HC", "ORG-ZIMU", "ORG-LBD", "T-WWT", 8, S::PastReturnBy, "BK-2025-0122",
       "ZIMUCHS8820114", "FLXZ233018", "", 6, 13},
      {"ZIMU", 512276, "40RH", "ORG-ZIMU", "ORG-LBD", "T-WWT", 17, S::Available, "BK-2025-0122",
       "ZIMUCHS8820114"},
      {"MSCU", 741502, "40HC", "ORG-MSCU", "ORG-LBD", "T-HLT", 13, S::EmptyReady, "BK-2025-0129",
       "MEDUCH309915", "TRAZ530114", "", 11, 20},
      {"MRKU", 410093, "40HC", "ORG-MAEU", "ORG-CHF", "T-GCT", std::nullopt, S::OnVessel, "BK-2025-0127",
       "MAEU240102277"},
      {"MRKU", 410108, "40HC", "ORG-MAEU", "ORG-CHF", "T-GCT", std::nullopt, S::OnVessel, "BK-2025-0127",
       "MAEU240102277"},
      {"MSCU", 802214, "40HC", "ORG-MSCU", "ORG-LBD", "T-HLT", 19, S::Available, "BK-2025-0129",
       "MEDUCH309915"}};
  for (const auto& facts : containers) {
    w.Containers.push_back(ContainerFrom(facts));
    // Keyed by container number, so a number listed twice would keep only its last booking, and
    // Numbered would count one fewer for the other.
    w.AdvisedOn[*w.Containers.back().Num] = facts.Booking;
  }
  // Row 14 is ZIMU 388140, due back on the 13th and so one day late on the 14th. The sum matches
  // charge CH-4211 on its order, O-2025-0421.
  w.Containers[14].PerDiem = base::Decimal::Parse("150.00");
  // Gives the number of the container at a table position. It returns a copy, so orders and
  // appointments own their text and don't depend on the container list.
  const auto n = [&w](std::size_t i) { return *w.Containers[i].Num; };

  using I = InvoiceWhen;
  // A booking may expect more containers than have been advised so far. BK-2025-0127 has 4 lines
  // but only two containers above name it, and BK-2025-0125 has 2 lines and none. Numbered gives
  // the advised count, ContainerLines the expected one.
  const BookingFacts bookings[] = {
      {"BK-2025-0101", "ORG-CHF", "PO 44810", "SAV-GCT-SAV", "ORG-MAEU", "MAERSK KENSINGTON", "MAEU239418820",
       8, BookingStatus::Confirmed, I::OnEachOrderCompleted, "Q-2025-0028", 4, "40HC", "2147.00", "1536.00",
       9, 0},
      {"BK-2025-0104", "ORG-TTW", "TTW-2291", "SAV-GCT-WCH", "ORG-MSCU", "MSC AURORA", "MEDUSV481207", 10,
       BookingStatus::Confirmed, I::OnEachOrderCompleted, nullptr, 3, "40HC", "1335.00", "1335.00", 6, 0},
      {"BK-2025-0109", "ORG-PAS", "PAS-7731", "SAV-GCT-ATL", "ORG-HLCU", "SEOUL EXPRESS", "HLCUSV250300412",
       11, BookingStatus::Confirmed, I::UpFront, "Q-2025-0029", 2, "40HC", "2599.00", "2599.00", 4, 0},
      {"BK-2025-0112", "ORG-MPP", "MPP-03-118", "SAV-GCT-EFF", "ORG-CMDU", "CMA CGM THALASSA",
       "CMDUSAV0915734", 12, BookingStatus::Confirmed, I::WhenAllOrdersDelivered, nullptr, 2, "40HC",
       "1176.00", "1176.00", 4, 0},
      {"BK-2025-0117", "ORG-SBC", "SBC-GC-25-14", "SAV-GCT-SAV", "ORG-ONEY", "ONE HAMMERSMITH",
       "ONEYSAVF1234500", 13, BookingStatus::Booked, I::OnEachOrderCompleted, nullptr, 3, "40HC", "1608.00",
       "1608.00", 6, 0},
      {"BK-2025-0120", "ORG-SPF", "SPF-1180", "SAV-GCT-BUL", "ORG-EGLV", "EVER LOGIC", "EGLV149500211788", 15,
       BookingStatus::Booked, I::OnEachOrderCompleted, nullptr, 2, "40HC", "1300.00", "1300.00", 2, 0},
      {"BK-2025-0122", "ORG-LBD", "LBD-5520", "CHS-WWT-CHS", "ORG-ZIMU", "ZIM MOUNT EVEREST",
       "ZIMUCHS8820114", 5, BookingStatus::Confirmed, I::WhenAllOrdersDelivered, "Q-2025-0030", 2, "40HC",
       "1390.00", "1390.00", 5, 0},
      {"BK-2025-0125", "ORG-BRO", "BRO-0311", "CHS-WWT-GVL", "ORG-COSU", "COSCO SHIPPING GEMINI",
       "COSU6381129450", 17, BookingStatus::Booked, I::UpFront, nullptr, 2, "40HC", "2560.00", "2560.00", 2,
       0},
      {"BK-2025-0127", "ORG-CHF", "PO 44902", "SAV-GCT-SAV", "ORG-MAEU", "MAERSK KOLKATA", "MAEU240102277",
       20, BookingStatus::Booked, I::OnEachOrderCompleted, nullptr, 4, "40HC", "2147.00", "2147.00", 4, 0},
      {"BK-2025-0129", "ORG-LBD", "LBD-5561", "CHS-HLT-CHS", "ORG-MSCU", "MSC TINA", "MEDUCH309915", 9,
       BookingStatus::Confirmed, I::OnEachOrderCompleted, nullptr, 2, "40HC", "1040.00", "1040.00", 4, 0},
      {"BK-2025-0131", "ORG-TTW", "TTW-2302", "SAV-GCT-WCH", "ORG-HLCU", "BERLIN EXPRESS", "", 21,
       BookingStatus::Cancelled, I::OnEachOrderCompleted, nullptr, 1, "20GP", "395.00", "0.00", 0, 0},
      {"BK-2025-0133", "ORG-PAS", "PAS-7790", "SAV-GCT-ATL", "ORG-ONEY", "ONE MINATO", "", 24,
       BookingStatus::Booked, I::UpFront, nullptr, 3, "40HC", "3898.50", "3898.50", 3, 0}};
  for (const auto& f : bookings) {
    HaulvaneWork::BookingEntry entry;
    entry.Record = Booking{.Ref = f.Ref,
                           .CustomerRef = f.CustomerRef,
                           .CustomerOrganizationId = f.Customer,
                           .LaneCode = f.Lane,
                           .InvoiceWhen = f.When};
    // Left unset when there was no quote. Where it is set, the quote's row names this booking in
    // return, as Q-2025-0028 and BK-2025-0101 do, and both rows must be changed together.
    if (f.FromQuote) entry.Record.FromQuoteRef = f.FromQuote;
    entry.Record.SteamshipLineOrganizationId = f.Line;
    entry.Record.Vessel = f.Vessel;
    entry.Record.Mbl = f.Mbl;
    entry.Record.Eta = March(f.Eta);
    entry.Record.Status = f.Status;
    entry.Record.ChangedAt = Eastern(3, 12, 11, 30);
    entry.Record.Parties = base::wire::MakeList(
        std::vector<std::optional<RecordParty>>{RecordParty{.Role = "customer", .OrganizationId = f.Customer},
                                                RecordParty{.Role = "ssl", .OrganizationId = f.Line}});
    entry.ContainerLines = f.Lines;
    entry.Size = f.Size;
    entry.Value = base::Decimal::Parse(f.Value);
    entry.NotYetInvoiced = base::Decimal::Parse(f.NotYetInvoiced);
    entry.Charges = f.Charges;
    entry.Invoiced = f.Invoiced;
    w.Bookings.push_back(entry);
  }

  using Q = QuoteStatus;
  // Price sheets give prices without promising any volume, so their rows have empty equipment, 0
  // containers and a value of 0.00, yet still count their charges.
  const QuoteFacts quotes[] = {{"Q-2025-0027", QuoteKind::Quote, "ORG-TTW", "TTW-Q1", "SAV-GCT-WCH", 2, 14,
                                "20GP", 2, Q::Expired, nullptr, "790.00", 2},
                               {"Q-2025-0028", QuoteKind::Quote, "ORG-CHF", "PO 44810", "SAV-GCT-SAV", 2, 28,
                                "40HC", 4, Q::Converted, "BK-2025-0101", "2147.00", 3},
                               {"Q-2025-0029", QuoteKind::Quote, "ORG-PAS", "PAS-7731", "SAV-GCT-ATL", 3, 7,
                                "40HC", 2, Q::Converted, "BK-2025-0109", "2599.00", 2},
                               {"Q-2025-0030", QuoteKind::Quote, "ORG-LBD", "LBD-5520", "CHS-WWT-CHS", 3, 3,
                                "40HC", 2, Q::Converted, "BK-2025-0122", "1390.00", 3},
                               {"Q-2025-0031", QuoteKind::Quote, "ORG-CHF", "PO 45010", "SAV-GCT-SAV", 3, 10,
                                "40HC", 6, Q::Sent, nullptr, "3222.00", 3},
                               {"Q-2025-0032", QuoteKind::PriceSheet, "ORG-TTW", "2025 rates", "SAV-GCT-WCH",
                                6, 30, "", 0, Q::Accepted, nullptr, "0.00", 4},
                               {"Q-2025-0033", QuoteKind::Quote, "ORG-MPP", "MPP-RFQ-09", "SAV-GCT-EFF", 3,
                                31, "40HC", 3, Q::Accepted, nullptr, "1764.00", 2},
                               {"Q-2025-0034", QuoteKind::Quote, "ORG-SPF", "SPF-1192", "SAV-GCT-BUL", 3, 28,
                                "40HC", 2, Q::Sent, nullptr, "1300.00", 2},
                               {"Q-2025-0035", QuoteKind::Quote, "ORG-BRO", "BRO-RFQ-2", "CHS-WWT-GVL", 3, 7,
                                "40HC", 5, Q::Expired, nullptr, "6400.00", 2},
                               {"Q-2025-0036", QuoteKind::PriceSheet, "ORG-SBC", "Spring 2025", "SAV-GCT-SAV",
                                4, 30, "", 0, Q::Draft, nullptr, "0.00", 3},
                               {"Q-2025-0037", QuoteKind::Quote, "ORG-LBD", "LBD-5600", "CHS-HLT-CHS", 3, 21,
                                "40HC", 4, Q::Sent, nullptr, "2080.00", 3},
                               {"Q-2025-0038", QuoteKind::Quote, "ORG-PAS", "PAS-RAIL-Q2", "SAV-MMR-FRB", 4,
                                15, "40HC", 10, Q::Draft, nullptr, "11800.00", 2}};
  for (const auto& f : quotes) {
    HaulvaneWork::QuoteEntry entry;
    entry.Record = Quote{
        .Ref = f.Ref, .CustomerRef = f.CustomerRef, .Kind = f.Kind, .CustomerOrganizationId = f.Customer};
    entry.Record.ValidUntil = base::DateOnly(2025, f.ValidMonth, f.ValidDay);
    entry.Record.LaneCode = f.Lane;
    entry.Record.Equipment = f.Equipment;
    entry.Record.ContainersExpected = f.Containers;
    entry.Record.Status = f.Status;
    if (f.Booking) entry.Record.BookingRef = f.Booking;
    // This date lies before the clocks changed, so the stamp has offset -5 while the other records
    // have -4.
    entry.Record.ChangedAt = Eastern(3, 6, 10, 0);
    entry.Value = base::Decimal::Parse(f.Value);
    entry.Charges = f.Charges;
    // A quote has one line however many containers it covers, because it asks for a single size:
    // Q-2025-0031 with 6 containers gives 1. A price sheet gives 0, and so would a quote for no
    // containers.
    entry.ContainerLines = f.Kind == QuoteKind::PriceSheet ? 0 : f.Containers > 0 ? 1 : 0;
    w.Quotes.push_back(entry);
  }

  using T = TripType;
  const TripEnd gct = At("T-GCT");
  const TripEnd wwt = At("T-WWT");
  const TripEnd hlt = At("T-HLT");
  const TripEnd depot = At("T-SCD");
  const TripEnd yard = YardEnd();
  // Finds the delivery site from the customer's id but stores the site's own id, which is what
  // EndName later looks up.
  const auto site = [](const char* customer) {
    return TripEnd{.Kind = TripEndKind::Site, .Id = HaulvaneFirm::Get().SiteFor(customer).Id};
  };
  // A named empty day, so that unplanned moves stand out in the table below.
  const std::optional<int> undated;
  // The done flags have to fit the container's status above. The box of O-2025-0398 is Returned
  // and all three moves are done; that of O-2025-0405 is AtCustomer, so its pull and delivery are
  // done and the empty return is open. The last three arguments are the value, the part not yet
  // invoiced and the number of charges. Both orders of BK-2025-0109 have 0.00 left to invoice
  // because that booking is invoiced up front and holds the whole 2599.00 itself.
  w.Orders = {OrderOf("O-2025-0398", "BK-2025-0101", 1, "ORG-CHF", "SAV-GCT-SAV", n(0),
                      {{T::PullFromTerminal, gct, yard, 10, 7, 9, "ORG-DRV-01", true},
                       {T::DeliverToConsignee, yard, site("ORG-CHF"), 11, 8, 10, "ORG-DRV-01", true},
                       {T::EmptyReturn, site("ORG-CHF"), depot, 12, 13, 15, "ORG-DRV-02", true}},
                      "611.75", "611.75", 3),
              OrderOf("O-2025-0405", "BK-2025-0101", 2, "ORG-CHF", "SAV-GCT-SAV", n(1),
                      {{T::PullFromTerminal, gct, yard, 12, 7, 9, "ORG-DRV-02", true},
                       {T::DeliverToConsignee, yard, site("ORG-CHF"), 13, 8, 10, "ORG-DRV-02", true},
                       {T::EmptyReturn, site("ORG-CHF"), depot, undated, 0, 0, "", false}},
                      "536.75", "536.75", 2),
              OrderOf("O-2025-0409", "BK-2025-0104", 1, "ORG-TTW", "SAV-GCT-WCH", n(4),
                      {{T::PullFromTerminal, gct, yard, 11, 9, 11, "ORG-DRV-01", true},
                       {T::DeliverToConsignee, yard, site("ORG-TTW"), 12, 7, 9, "ORG-DRV-01", true},
                       {T::EmptyReturn, site("ORG-TTW"), yard, 13, 15, 17, "ORG-DRV-07", true},
                       {T::EmptyReturn, yard, gct, 14, 13, 15, "", false}},
                      "445.00", "445.00", 2),
              OrderOf("O-2025-0412", "BK-2025-0117", 1, "ORG-SBC", "SAV-GCT-SAV", n(11),
                      {{T::PullFromTerminal, gct, yard, 14, 7, 9, "", false},
                       {T::DeliverToConsignee, yard, site("ORG-SBC"), 17, 8, 10, "", false},
                       {T::EmptyReturn, site("ORG-SBC"), gct, 19, 13, 15, "", false}},
                      "536.75", "536.75", 2),
              OrderOf("O-2025-0414", "BK-2025-0109", 1, "ORG-PAS", "SAV-GCT-ATL", n(7),
                      {{T::PullFromTerminal, gct, yard, 14, 8, 10, "ORG-DRV-01", false},
                       {T::DeliverToConsignee, yard, site("ORG-PAS"), 15, 6, 12, "", false},
                       {T::EmptyReturn, site("ORG-PAS"), gct, 17, 8, 14, "", false}},
                      "1299.50", "0.00", 2),
              OrderOf("O-2025-0415", "BK-2025-0109", 2, "ORG-PAS", "SAV-GCT-ATL", n(8),
                      {{T::PullFromTerminal, gct, yard, 13, 14, 16, "ORG-DRV-01", true},
                       {T::DeliverToConsignee, yard, site("ORG-PAS"), 14, 10, 16, "ORG-DRV-03", false},
                       {T::EmptyReturn, site("ORG-PAS"), gct, 17, 8, 14, "", false}},
                      "1299.50", "0.00", 3),
              OrderOf("O-2025-0417", "BK-2025-0112", 1, "ORG-MPP", "SAV-GCT-EFF", n(9),
                      {{T::PullFromTerminal, gct, site("ORG-MPP"), 14, 10, 12, "ORG-DRV-02", false},
                       {T::EmptyReturn, site("ORG-MPP"), gct, 15, 13, 15, "", false}},
                      "588.00", "588.00", 2),
              OrderOf("O-2025-0418", "BK-2025-0112", 2, "ORG-MPP", "SAV-GCT-EFF", n(10),
                      {{T::PullFromTerminal, gct, site("ORG-MPP"), 17, 8, 10, "", false},
                       {T::EmptyReturn, site("ORG-MPP"), gct, 18, 13, 15, "", false}},
                      "588.00", "588.00", 2),
              OrderOf("O-2025-0419", "BK-2025-0117", 2, "ORG-SBC", "SAV-GCT-SAV", n(12),
                      {{T::PullFromTerminal, gct, yard, undated, 0, 0, "", false},
                       {T::DeliverToConsignee, yard, site("ORG-SBC"), undated, 0, 0, "", false},
                       {T::EmptyReturn, site("ORG-SBC"), gct, undated, 0, 0, "", false}},
                      "536.75", "536.75", 2),
              OrderOf("O-2025-0421", "BK-2025-0122", 1, "ORG-LBD", "CHS-WWT-CHS", n(14),
                      {{T::PullFromTerminal, wwt, site("ORG-LBD"), 6, 8, 10, "ORG-DRV-04", true},
                       {T::EmptyReturn, site("ORG-LBD"), wwt, 14, 9, 11, "ORG-DRV-04", false}},
                      "930.00", "930.00", 4),
              OrderOf("O-2025-0423", "BK-2025-0122", 2, "ORG-LBD", "CHS-WWT-CHS", n(15),
                      {{T::PullFromTerminal, wwt, site("ORG-LBD"), 14, 12, 14, "ORG-DRV-06", false},
                       {T::EmptyReturn, site("ORG-LBD"), wwt, 15, 9, 11, "", false}},
                      "760.00", "760.00", 3),
              OrderOf("O-2025-0426", "BK-2025-0129", 1, "ORG-LBD", "CHS-HLT-CHS", n(16),
                      {{T::PullFromTerminal, hlt, site("ORG-LBD"), 11, 9, 11, "ORG-DRV-06", true},
                       {T::EmptyReturn, site("ORG-LBD"), hlt, 14, 14, 16, "ORG-DRV-04", false}},
                      "520.00", "520.00", 2)};
  // Index 10 is O-2025-0423, which moves n(15), the only 40RH container in the table.
  w.Orders[10].Reefer = true;

  // Builds a hired unit. An empty since leaves OnHireSince unset, as for the unit in the shop and
  // the idle genset. Dates that only one unit needs are set after the list.
  const auto unit = [](const char* num, const char* kind, const char* pool, EquipmentStatus status,
                       std::optional<int> since, const char* rate, const char* lastKnown) {
    EquipmentUnit u{.Num = num, .Kind = kind, .Pool = pool, .Status = status};
    if (since) u.OnHireSince = March(*since);
    u.Rate = base::Decimal::Parse(rate);
    u.LastInspection = base::DateOnly(2025, 1, 22);
    u.LastKnown = lastKnown;
    u.ChangedAt = Eastern(3, 13, 18, 10);
    return u;
  };
  using E = EquipmentStatus;
  w.Units = {
      unit("DCLZ418233", "40' chassis", "DCLI \u00b7 SACP", E::OnHire, 12, "24.50",
           "Coastal Home DC, Savannah"),
      unit("TRAZ520761", "40' chassis", "TRAC \u00b7 SACP", E::OnHire, 13, "26.00", "Pooler yard A-01"),
      unit("FLXZ233018", "40' chassis", "Flexi-Van \u00b7 SACP", E::OffHireDue, 6, "25.00",
           "Lowcountry Beverage, North Charleston"),
      unit("TRAZ530114", "40' chassis", "TRAC \u00b7 SACP", E::OnHire, 11, "26.00",
           "Lowcountry Beverage, North Charleston"),
      unit("DCLZ411907", "45' chassis", "DCLI \u00b7 SACP", E::InShop, std::nullopt, "27.50",
           "Pooler yard D-02 (tyres)"),
      unit("TRCG804512", "Clip-on genset", "TRAC \u00b7 SACP", E::Idle, std::nullopt, "38.00",
           "Pooler yard D-01")};
  // Index 2 is FLXZ233018, the unit due off hire, and its return date is today. Index 4 on the
  // next line is DCLZ411907, the one in the shop.
  w.Units[2].ReturnBy = March(14);
  w.Units[4].InShopSince = March(12);

  using K = ChargeOwnerKind;
  using Sc = ChargeScope;
  using D = ChargeDirection;
  // Holds the charge lines of a few orders and one booking, not of the whole book. The amounts add
  // up to the values stated above: 475.00, 61.75 at 13% and 75.00 make the 611.75 of O-2025-0398,
  // and two times 1150.00 plus 149.50 make the 2599.00 of BK-2025-0109. The lines of O-2025-0421
  // start at 3, since the order counts 4 charges and only the last two are listed.
  w.Billable = {
      ChargeOf("CH-3981", K::Order, "O-2025-0398", 1, "DRAY", Sc::Header, D::Income, "475.00",
               "Rated by R-101", "Drayage Garden City \u2192 Savannah metro"),
      ChargeOf("CH-3982", K::Order, "O-2025-0398", 2, "FSC", Sc::Header, D::Income, "61.75", "Rated by R-111",
               "Fuel surcharge 13%"),
      ChargeOf("CH-3983", K::Order, "O-2025-0398", 3, "CHAS", Sc::Header, D::Income, "75.00",
               "Rated by R-107", "Chassis 3 days", "3", "day", "", "25.00"),
      ChargeOf("CH-1091", K::Booking, "BK-2025-0109", 1, "DRAY", Sc::PerContainer, D::Income, "1150.00",
               "Rated by R-105", "Drayage Garden City \u2192 Atlanta south", "1", "move", "BK-2025-0109:1"),
      ChargeOf("CH-1092", K::Booking, "BK-2025-0109", 2, "FSC", Sc::PerContainer, D::Income, "149.50",
               "Rated by R-111", "Fuel surcharge 13%", "1", "move", "BK-2025-0109:1"),
      ChargeOf("CH-1093", K::Booking, "BK-2025-0109", 3, "DRAY", Sc::PerContainer, D::Income, "1150.00",
               "Rated by R-105", "Drayage Garden City \u2192 Atlanta south", "1", "move", "BK-2025-0109:2"),
      ChargeOf("CH-1094", K::Booking, "BK-2025-0109", 4, "FSC", Sc::PerContainer, D::Income, "149.50",
               "Rated by R-111", "Fuel surcharge 13%", "1", "move", "BK-2025-0109:2"),
      ChargeOf("CH-4211", K::Order, "O-2025-0421", 3, "PDIEM", Sc::Header, D::Income, "150.00", "Unrated",
               "Per diem pass-through, 1 day past return-by", "1", "day"),
      ChargeOf("CH-4212", K::Order, "O-2025-0421", 4, "WAIT", Sc::Header, D::Income, "85.00", "Unrated",
               "Waiting time at consignee, 1 h", "1", "hour"),
      ChargeOf("CH-4153", K::Order, "O-2025-0415", 3, "SUBH", Sc::Header, D::Expense, "480.00",
               "Rated by R-110", "Subcontracted delivery, Ortega Trucking")};
  // The last entry is the only expense, owed to the driver who has the delivery move of
  // O-2025-0415. It isn't part of that order's value of 1299.50. This line must follow the list
  // directly, because a charge added at the end would receive the payee instead.
  w.Billable.back().PayeeId = "ORG-DRV-03";

  using AK = AppointmentKind;
  using AS = AppointmentStatus;
  w.BoardTerminals = {"T-GCT", "T-OCT", "T-WWT", "T-HLT"};
  // Where the container has an order, the hour falls inside the window of that order's move for
  // today: AP-3104 at 14:00 lies within the 13 to 15 empty return of O-2025-0409. The boxes of
  // AP-3100 and AP-3108 have no order, so OrderMoving finds nothing for them.
  w.Appointments = {Slot("AP-3100", "T-GCT", 6, n(3), AK::ImportPickup, AS::Confirmed),
                    Slot("AP-3101", "T-GCT", 8, n(7), AK::ImportPickup, AS::Confirmed),
                    Slot("AP-3102", "T-GCT", 10, n(9), AK::ImportPickup, AS::Confirmed),
                    Slot("AP-3104", "T-GCT", 14, n(4), AK::EmptyReturn, AS::Requested),
                    Slot("AP-3108", "T-OCT", 10, n(6), AK::ImportPickup, AS::Requested),
                    Slot("AP-3105", "T-WWT", 10, n(14), AK::EmptyReturn, AS::Confirmed),
                    Slot("AP-3106", "T-WWT", 12, n(15), AK::ImportPickup, AS::Requested),
                    Slot("AP-3107", "T-HLT", 14, n(16), AK::EmptyReturn, AS::Confirmed)};
  // A missed slot is recorded by its ref alone; the appointment itself keeps the status Confirmed.
  // Code that needs to know about a miss must look in this list.
  w.MissedAppointments = {"AP-3100"};
  return w;
}

}  // namespace

// The static is built on the first call, once even if threads race, and lives until the program
// ends, so references and pointers into it stay valid. BuildWork calls HaulvaneFirm::Get, so
// building the firm must not call back into this function.
const HaulvaneWork& HaulvaneWork::Get() {
  static const HaulvaneWork work = BuildWork();
  return work;
}

// An unknown number throws instead of returning a blank record, so a mistyped one shows up at the
// lookup. OrderMoving returns null instead, because a container without an order is an ordinary
// case.
const Container& HaulvaneWork::ContainerOf(const std::string& number) const {
  for (const auto& container : Containers)
    if (container.Num == number) return container;
  throw std::out_of_range("The book has no container " + number + ".");
}

const HaulvaneWork::BookingEntry& HaulvaneWork::BookingOf(const std::string& ref) const {
  for (const auto& booking : Bookings)
    if (booking.Record.Ref == ref) return booking;
  throw std::out_of_range("The book has no booking " + ref + ".");
}

// Counts the containers advised on a booking by adding each comparison as 0 or 1. An unknown ref
// gives 0 and doesn't throw.
std::int32_t HaulvaneWork::Numbered(const std::string& bookingRef) const {
  std::int32_t numbered = 0;
  for (const auto& [number, booking] : AdvisedOn) numbered += booking == bookingRef;
  return numbered;
}

// Returns the first match, which is enough while no container is on two orders. The pointer
// belongs to the book and must not be deleted.
const HaulvaneWork::OrderEntry* HaulvaneWork::OrderMoving(const std::string& number) const {
  for (const auto& order : Orders)
    if (order.Container == number) return &order;
  return nullptr;
}

// Takes the first pending trip in list order, without looking at dates, so undated moves count as
// well. O-2025-0409 has three completed moves and gives TR-0409-4; O-2025-0398 has finished all
// its moves and gives no value.
std::optional<Trip> HaulvaneWork::CurrentTrip(const OrderEntry& order) {
  for (const auto& trip : order.Trips)
    if (trip.Status == TripStatus::Pending) return trip;
  return std::nullopt;
}

// Gives the display name of a trip end, or an empty string when there is none. Terminal and site
// ids must be known to the firm. A yard's id is ignored, since the firm has a single yard.
std::string HaulvaneWork::EndName(const std::optional<TripEnd>& end) {
  if (!end) return "";
  const auto& firm = HaulvaneFirm::Get();
  const std::string id = base::wire::TextOf(end->Id);
  switch (end->Kind) {
    case TripEndKind::Terminal:
      return *firm.TerminalOf(id).Name;
    case TripEndKind::Site:
      return firm.SiteOf(id).Name;
    case TripEndKind::Yard:
      return *firm.Yard.Name;
    case TripEndKind::Port:
      return *firm.PlaceOf(id).Name;
  }
  // Reached only for a kind the switch doesn't handle; the bare id is then shown.
  return id;
}

// Days from the book's today to the last free day: the 18th gives 4, the 14th gives 0 and the 11th
// gives -3, so a negative result means the free time is over.
std::optional<std::int32_t> HaulvaneWork::LfdDays(const Container& container) const {
  if (!container.LastFreeDay) return std::nullopt;
  return container.LastFreeDay->DayNumber() - Today.DayNumber();
}

// Collects the driver's trips from all orders, whatever their day or status, in book order. For
// ORG-DRV-04 that is three trips, one of them finished on the 6th, while RunSheet gives only the
// two for today.
DriverRow HaulvaneWork::DriverRowOf(const std::string& organizationId) const {
  const auto& driver = HaulvaneFirm::Get().DriverOf(organizationId);
  DriverRow row{.Driver = driver.Record, .Organization = driver.Organization, .Domicile = driver.Domicile};
  std::vector<std::optional<Trip>> trips;
  for (const auto& order : Orders)
    for (const auto& trip : order.Trips)
      if (trip.DriverId == organizationId) trips.push_back(trip);
  row.Trips = base::wire::MakeList(std::move(trips));
  row.MinutesLeft = driver.MinutesLeft;
  row.Contact = driver.Contact;
  row.InsuranceLapsed = driver.InsuranceLapsed;
  // The row states absence where the firm's record states duty, hence the negation.
  row.OffToday = !driver.OnDuty;
  return row;
}

// Gives the driver's trips for the book's today, finished ones included, by start time. The sort
// is needed because trips are gathered order by order. It isn't stable, so trips with the same
// start may come out in either sequence.
std::vector<Trip> HaulvaneWork::RunSheet(const std::string& organizationId) const {
  std::vector<Trip> sheet;
  for (const auto& order : Orders)
    for (const auto& trip : order.Trips)
      if (trip.DriverId == organizationId && trip.Date == Today) sheet.push_back(trip);
  std::sort(sheet.begin(), sheet.end(), [](const Trip& a, const Trip& b) { return a.Start < b.Start; });
  return sheet;
}

std::string HaulvaneWork::DriverName(const base::wire::NullableText& organizationId) {
  // This check has to come first: an unassigned trip has no driver to look up, and the id is
  // dereferenced on the next line.
  if (base::wire::TextOf(organizationId).empty()) return "";
  const auto& driver = HaulvaneFirm::Get().DriverOf(*organizationId);
  // Prefers the trading name and falls back on the organization's name, which must then be set.
  return base::wire::TextOf(driver.Record.TradingName).empty() ? *driver.Organization.Name
                                                               : *driver.Record.TradingName;
}

TripRow HaulvaneWork::RowOf(const Trip& trip) {
  TripRow row{.Trip = trip, .From = EndName(trip.From), .To = EndName(trip.To)};
  const std::string driver = DriverName(trip.DriverId);
  // An unassigned trip leaves Driver unset, so a reader can tell it from a driver with an empty
  // name.
  if (!driver.empty()) row.Driver = driver;
  return row;
}

// Tells whether the full box is still to be collected. A held box counts, because a hold keeps it
// where it is. Boxes that have gone out do not, even once Returned, and a newly added status is
// answered with false until it is listed here.
bool HaulvaneWork::AtTerminal(const Container& container) {
  switch (container.Status) {
    case ContainerStatus::OnVessel:
    case ContainerStatus::Available:
    case ContainerStatus::ApptSet:
    case ContainerStatus::Held:
      return true;
    default:
      return false;
  }
}

}  // namespace haulvane_test
