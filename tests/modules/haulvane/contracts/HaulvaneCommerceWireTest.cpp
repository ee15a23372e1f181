/*
 * Reads JSON text into haulage records, writes it back and compares the result with expected text
 * character by character. A table drives the first test: each row sends one input through the
 * Rewritten instance for its type, so absent, null and contradictory members can be compared side
 * by side. The second test looks closer at BoardRow and DutyRow, whose output includes members
 * worked out from nested trip and driver data. The tests pass no state to each other, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "modules/haulvane/contracts/WireRewrite.h"
#include "modules/haulvane/contracts/billing/BillingOutcome.h"
#include "modules/haulvane/contracts/billing/BillingRow.h"
#include "modules/haulvane/contracts/bookings/BookingContainer.h"
#include "modules/haulvane/contracts/bookings/BookingContainerLine.h"
#include "modules/haulvane/contracts/bookings/BookingOrder.h"
#include "modules/haulvane/contracts/bookings/BookingRow.h"
#include "modules/haulvane/contracts/bookings/BookingSaved.h"
#include "modules/haulvane/contracts/dispatch/BoardRow.h"
#include "modules/haulvane/contracts/dispatch/DutyRow.h"
#include "modules/haulvane/contracts/dispatch/TripCompleted.h"
#include "modules/haulvane/contracts/dispatch/TripTaken.h"
#include "modules/haulvane/contracts/orders/OrderRow.h"
#include "modules/haulvane/contracts/orders/OrderSaved.h"
#include "modules/haulvane/contracts/quotes/QuoteContainer.h"
#include "modules/haulvane/contracts/quotes/QuoteSaved.h"

// Quotes, bookings, orders, billing and the dispatch board as the haulage wire carries them.
namespace modules::haulvane {
namespace {

using test::Rewritten;

// An order of its three keys alone, as every record that nests one writes it.
constexpr const char* kBareOrder =
    R"({"ref":"O-1","bookingRef":"B-1","customerOrganizationId":"C1","laneCode":null,"containerLineId":"",)"
    R"("secondContainerLineId":"","changedAt":null,"parties":null,"ownerObjectId":null,"partyList":[],)"
    R"("isTwin":false,"lineIds":[]})";

// Absent, null and derived members behave differently, and the rows keep them apart. An absent
// member takes its default, so Booking writes vessel as "" and invoiceWhen as 1, while an explicit
// null or 0 survives. Derived members ignore what the input says: QuoteSaved arrives with stored
// true but no quote, and leaves with stored false. Lists derived from a null source come out as
// [], as partyList does for null parties.
TEST(HaulvaneCommerceWire, MissingMembersTakeTheirDefaultsAndAreWrittenInFull) {
  struct Case {
    const char* type;
    // A plain function pointer lets one table hold rows for different record types, since the
    // Rewritten instances used here share this signature.
    std::string (*rewrite)(const std::string&);
    // A std::string rather than a pointer, because the OrderSaved row joins kBareOrder in at run
    // time and the joined text needs an owner that lasts until the loop has read it.
    std::string input;
    std::string written;
  };
  // Several rows pin how derived ids are chosen. QuoteContainer joins quoteRef and seq, giving
  // Q-7:12, and a null quoteRef leaves :-1. BookingContainer uses the same form, B-7:2, while
  // lineId is null, but a lineId of "" is taken as it is and id becomes "". An Order with
  // secondContainerLineId B-1:2 is a twin and lists two lines, the null first one written as "";
  // with both ids empty the list is empty too.
  const Case cases[] = {
      {"Quote", &Rewritten<Quote>,
       R"({"ref":"Q-7","customerRef":"PO 9","kind":1,"customerOrganizationId":"C1","validUntil":"2026-12-31",)"
       R"("laneCode":"LAX-ONT","equipment":"40HC","containersExpected":4,"partyList":[{"role":"x"}]})",
       R"({"ref":"Q-7","customerRef":"PO 9","kind":1,"customerOrganizationId":"C1","validUntil":"2026-12-31",)"
       R"("laneCode":"LAX-ONT","equipment":"40HC","containersExpected":4,"status":0,"bookingRef":null,)"
       R"("changedAt":null,"parties":null,"ownerObjectId":null,"partyList":[]})"},
      {"QuoteContainer", &Rewritten<QuoteContainer>, R"({"quoteRef":"Q-7","seq":12,"size":"40HC","id":"x"})",
       R"({"quoteRef":"Q-7","seq":12,"size":"40HC","qty":1,"note":"","id":"Q-7:12"})"},
      {"QuoteContainer with null note", &Rewritten<QuoteContainer>, R"({"seq":-1,"note":null,"qty":0})",
       R"({"quoteRef":null,"seq":-1,"size":null,"qty":0,"note":null,"id":":-1"})"},
      {"QuoteSaved", &Rewritten<QuoteSaved>, R"({"refusal":"No.","stored":true})",
       R"({"quote":null,"refusal":"No.","stored":false})"},
      {"Booking", &Rewritten<Booking>, R"({"customerRef":"PO 9","parties":null,"partyList":[{}]})",
       R"({"ref":null,"customerRef":"PO 9","customerOrganizationId":null,"laneCode":null,"invoiceWhen":1,)"
       R"("fromQuoteRef":null,"steamshipLineOrganizationId":"","vessel":"","mbl":"","eta":null,"status":0,)"
       R"("changedAt":null,"parties":null,"ownerObjectId":null,"partyList":[]})"},
      {"Booking with nulls and zeros", &Rewritten<Booking>,
       R"({"ref":"B-1","invoiceWhen":0,"vessel":null,"status":2,"parties":[{"role":"ssl","organizationId":"L1"}]})",
       R"({"ref":"B-1","customerRef":null,"customerOrganizationId":null,"laneCode":null,"invoiceWhen":0,)"
       R"("fromQuoteRef":null,"steamshipLineOrganizationId":"","vessel":null,"mbl":"","eta":null,"status":2,)"
       R"("changedAt":null,"parties":[{"role":"ssl","organizationId":"L1","contactId":""}],"ownerObjectId":null,)"
       R"("partyList":[{"role":"ssl","organizationId":"L1","contactId":""}]})"},
      {"BookingContainer", &Rewritten<BookingContainer>, R"({"bookingRef":"B-7","seq":2,"size":"40HC"})",
       R"({"bookingRef":"B-7","seq":2,"size":"40HC","number":"","lineId":null,"id":"B-7:2","numbered":false})"},
      {"BookingContainer with its own id", &Rewritten<BookingContainer>,
       R"({"bookingRef":"B-7","seq":2,"number":null,"lineId":"","id":"B-7:2","numbered":true})",
       R"({"bookingRef":"B-7","seq":2,"size":null,"number":null,"lineId":"","id":"","numbered":false})"},
      {"BookingContainerLine", &Rewritten<BookingContainerLine>, R"({"size":"20GP"})",
       R"({"lineId":null,"size":"20GP","number":null})"},
      {"BookingRow", &Rewritten<BookingRow>, R"({"numbered":3,"value":12.50})",
       R"({"booking":null,"customer":null,"steamshipLine":null,"lane":null,"containerLines":0,"numbered":3,)"
       R"("chargeCount":0,"pendingCount":0,"invoicedCount":0,"value":12.50,"notYetInvoiced":0,)"
       R"("sharesCustRef":false,"openOrders":0})"},
      {"BookingSaved", &Rewritten<BookingSaved>, R"({"refusal":"No.","stored":true})",
       R"({"booking":null,"refusal":"No.","stored":false})"},
      {"BookingOrder", &Rewritten<BookingOrder>, R"({"numbers":["",null]})",
       R"({"order":null,"current":null,"status":null,"numbers":["",null]})"},
      {"Order", &Rewritten<Order>,
       R"({"ref":"O-1","bookingRef":"B-1","customerOrganizationId":"C1","isTwin":true,"lineIds":["x"]})",
       kBareOrder},
      {"Order of a twin chassis", &Rewritten<Order>,
       R"({"containerLineId":null,"secondContainerLineId":"B-1:2"})",
       R"({"ref":null,"bookingRef":null,"customerOrganizationId":null,"laneCode":null,"containerLineId":null,)"
       R"("secondContainerLineId":"B-1:2","changedAt":null,"parties":null,"ownerObjectId":null,"partyList":[],)"
       R"("isTwin":true,"lineIds":["","B-1:2"]})"},
      {"OrderRow", &Rewritten<OrderRow>, R"({"tripRows":null,"tripList":[{}],"numbers":["x"]})",
       R"({"order":null,"customer":null,"lane":null,"chargeCount":0,"pendingCount":0,"tripCount":0,"value":0,)"
       R"("notYetInvoiced":0,"currentTrip":null,"tripRows":null,"status":null,"containerNumbers":null,)"
       R"("tripList":[],"numbers":[]})"},
      {"OrderSaved", &Rewritten<OrderSaved>,
       std::string(R"({"order":)") + kBareOrder + R"(,"refusal":"No.","stored":false})",
       std::string(R"({"order":)") + kBareOrder + R"(,"refusal":"No.","stored":true})"},
      {"BillingRow", &Rewritten<BillingRow>, R"({"customerOrganizationId":"C1","code":"LH","from":"x"})",
       R"({"charge":null,"customerOrganizationId":"C1","customerRef":null,"code":"LH","customerName":"",)"
       R"("codeName":"","from":null})"},
      {"BillingOutcome", &Rewritten<BillingOutcome>, R"({"invoiceId":"INV-1","net":10.5,"raised":false})",
       R"({"invoiceId":"INV-1","count":0,"net":10.5,"records":null,"refusal":null,"raised":true})"},
      {"BoardRow without a trip", &Rewritten<BoardRow>,
       R"({"current":{"from":"Gate"},"status":8,"held":false,"tripOf":"Trip 1 of 1","driverName":"Ana"})",
       R"({"order":null,"current":{"trip":null,"from":"Gate","to":null,"driver":null,"route":"Gate \u2192 "},)"
       R"("tripCount":0,"status":8,"numbers":null,"customer":null,"driverName":"Ana","reefer":false,"trip":null,)"
       R"("held":true,"tripOf":null,"driverLine":"held \u2014 cannot dispatch"})"},
      {"DutyRow without a driver", &Rewritten<DutyRow>,
       R"({"openToday":5,"id":"D","atCapacity":true,"reefer":true})",
       R"({"driver":null,"today":null,"openToday":5,"id":null,"atCapacity":false,"reefer":false})"},
      {"TripTaken", &Rewritten<TripTaken>, R"({"refusal":"Taken."})",
       R"({"trip":null,"refusal":"Taken.","priorDriver":null})"},
      {"TripCompleted", &Rewritten<TripCompleted>, R"({"moved":[]})",
       R"({"trip":null,"moved":[],"refusal":null,"gatedIn":null})"},
  };
  // EXPECT_EQ carries on after a mismatch, so one run reports each failing row, and the label
  // tells two rows of the same record apart. Numbers are compared as text as well: BookingRow must
  // write 12.50 back with its trailing zero.
  for (const Case& c : cases) EXPECT_EQ(c.rewrite(c.input), c.written) << c.type;
}

TEST(HaulvaneCommerceWire, TheBoardWritesItsTripTwiceAndTheDutyRowItsDriversFacts) {
  // The input holds the trip under current alone, and it comes back both there and as the row's
  // own trip. Its seq 2 and the tripCount 3 give "Trip 2 of 3". The driver line reads "no driver"
  // even though the trip carries driverId D-1, as neither a driver nor a driverName was given.
  const auto board = Rewritten<BoardRow>(
      R"({"current":{"trip":{"ref":"T-1","seq":2,"driverId":"D-1"},"from":"Gate","to":"Dock"},"tripCount":3,)"
      R"("customer":"Acme"})");
  // Spelled once and spliced in twice below, so the two copies must match exactly. With no start
  // or end the window is a lone dash, and a trip with a driverId does not need a driver.
  const std::string trip =
      R"({"ref":"T-1","orderRef":null,"seq":2,"type":0,"from":null,"to":null,"date":null,"start":null,)"
      R"("end":null,"driverId":"D-1","status":0,"needsDriver":false,"window":"\u2014"})";
  EXPECT_EQ(board,
            R"({"order":null,"current":{"trip":)" + trip +
                R"(,"from":"Gate","to":"Dock","driver":null,"route":"Gate \u2192 Dock"},"tripCount":3,)"
                R"("status":null,"numbers":null,"customer":"Acme","driverName":null,"reefer":false,"trip":)" +
                trip + R"(,"held":false,"tripOf":"Trip 2 of 3","driverLine":"no driver"})");
  // tripsPerDay and endorsements are pasted in as raw JSON, so a call can pass null or a quoted
  // string.
  const auto duty = [](const char* tripsPerDay, int open, const char* endorsements) {
    const std::string written = Rewritten<DutyRow>(
        std::string(R"({"driver":{"driver":{"organizationId":"D-1","tripsPerDay":)") + tripsPerDay +
        R"(,"endorsements":)" + endorsements + R"(}},"openToday":)" + std::to_string(open) + "}");
    // Cuts off the echoed driver and keeps the tail from openToday onward, which holds the derived
    // members. If the name were not found, find would give npos and substr would throw
    // std::out_of_range, failing the test.
    return written.substr(written.find(R"("openToday")"));
  };
  // Capacity is reached on equality: 3 open against 3 a day. The middle dot separates
  // endorsements, and Reefer matches despite its capital.
  EXPECT_EQ(duty("3", 3, R"("Hazmat \u00B7 Reefer")"),
            R"("openToday":3,"id":"D-1","atCapacity":true,"reefer":true})");
  // Two open against 3 leaves room. A comma separates as well, the empty piece before it is
  // harmless, and the blanks around reefer are dropped.
  EXPECT_EQ(duty("3", 2, R"(", reefer ")"), R"("openToday":2,"id":"D-1","atCapacity":false,"reefer":true})");
  // Without a daily limit even 9 open trips do not fill the driver, and reefers fails because the
  // whole endorsement has to match, not just its beginning.
  EXPECT_EQ(duty("null", 9, R"("reefers")"),
            R"("openToday":9,"id":"D-1","atCapacity":false,"reefer":false})");
  // A space does not separate, so "Hazmat reefer" is one endorsement that is not reefer. Empty and
  // null texts give false rather than an error.
  for (const char* no : {R"("Hazmat reefer")", R"("")", "null"})
    EXPECT_EQ(duty("null", 0, no), R"("openToday":0,"id":"D-1","atCapacity":false,"reefer":false})") << no;
}

}  // namespace
}  // namespace modules::haulvane
