/*
 * Checks the JSON form of invoices, bills, deliveries and creation outcomes by reading text into a
 * record, writing it back and comparing the result. Labels and action flags are worked out again
 * on writing, so values given for them in the input have no effect. Missing members take defaults,
 * and the exact text comparisons also fix the order of members.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/DateTimeOffset.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"
#include "modules/accounting/contracts/documents/BillSummary.h"
#include "modules/accounting/contracts/documents/InvoiceCreateOutcome.h"
#include "modules/accounting/contracts/documents/InvoiceDetail.h"
#include "modules/accounting/contracts/documents/InvoiceSummary.h"

// The invoice and bill records as the install writes and reads them.
namespace modules::accounting {
namespace {

const base::wire::Context& DocumentJson() {
  return AccountingRelayJson::Default();
}

TEST(DocumentWire, ABillWritesItsLabelAndActionsFromItsStoredMembers) {
  // Each input carries a flag or label that its stored members contradict, or a null name. In the
  // first row canApprove is true without a document, so it must come back false.
  const struct {
    const char* input;
    const char* tail;
  } cases[] = {
      {R"({"number":"B1","vendor":"ORG-2","status":0,"hasDocument":false,"canApprove":true})",
       R"("vendorName":"","vendorLabel":"ORG-2","canApprove":false,"canSchedule":false})"},
      {R"({"vendor":"ORG-2","status":1,"hasDocument":true,"canApprove":true,"vendorName":null})",
       R"("vendorName":"","vendorLabel":"ORG-2","canApprove":false,"canSchedule":true})"},
      {R"({"vendor":"ORG-2","status":0,"hasDocument":true,"vendorName":"Haulier Ltd","vendorLabel":"x"})",
       R"("vendorName":"Haulier Ltd","vendorLabel":"Haulier Ltd","canApprove":true,"canSchedule":false})"},
  };
  for (const auto& [input, tail] : cases) {
    // A full round trip. The four members in the tail come last, so the check on the ending can
    // ignore the rest.
    const std::string written = DocumentJson().Serialize(DocumentJson().Deserialize<BillSummary>(input));
    EXPECT_TRUE(written.ends_with(tail)) << written;
  }
  // A missing status reads as ToApprove, the same status that the number 0 gives above.
  EXPECT_EQ(DocumentJson().Deserialize<BillSummary>("{}").Status, BillStatus::ToApprove);
  EXPECT_EQ(DocumentJson().Deserialize<BillSummary>(R"({"status":2})").Status, BillStatus::Scheduled);
}

TEST(DocumentWire, AnInvoiceReadsAMissingOrNullCustomerNameAsEmpty) {
  // Missing and null names both become "", and the label "x" is dropped for the customer id. One
  // expected text therefore serves both inputs.
  for (const char* input :
       {R"({"number":"INV-1","customer":"ORG-1"})",
        R"({"number":"INV-1","customer":"ORG-1","customerName":null,"customerLabel":"x"})"}) {
    const auto invoice = DocumentJson().Deserialize<InvoiceSummary>(input);
    EXPECT_EQ(invoice.Status, InvoiceStatus::Draft);
    // Dates that were not given are written as 0001-01-01, not as null, and amounts as a bare 0.
    EXPECT_EQ(DocumentJson().Serialize(invoice),
              R"({"number":"INV-1","customer":"ORG-1","issued":"0001-01-01","due":"0001-01-01","amount":0,)"
              R"("outstanding":0,"status":0,"customerName":"","customerLabel":"ORG-1"})");
  }
  EXPECT_EQ(DocumentJson().Deserialize<InvoiceSummary>(R"({"status":2})").Status, InvoiceStatus::Paid);
}

TEST(DocumentWire, AnInvoiceWithoutDeliveryAndARefusedDraftWriteTheirNulls) {
  const auto detail = DocumentJson().Deserialize<InvoiceDetail>(R"({"summary":null,"lines":[]})");
  EXPECT_EQ(detail.Delivery, std::nullopt);
  // The delivery was absent from the input but is written as an explicit null, so a reader finds
  // the member either way.
  EXPECT_EQ(DocumentJson().Serialize(detail), R"({"summary":null,"lines":[],"delivery":null})");
  EXPECT_EQ(DocumentJson().Serialize(InvoiceCreateOutcome{.Refusal = "Pick a customer first."}),
            R"({"created":null,"refusal":"Pick a customer first."})");
  const InvoiceDelivery delivery{
      .At = base::DateTimeOffset(2025, 3, 1, 9, 30, 0, base::TimeSpan::FromHours(1)),
      .To = "ap@acme.test",
      .Accepted = true,
      .Detail = "Queued"};
  // The plus sign of the offset is written as an escape. In a raw string the backslash is literal,
  // so this is the exact output text.
  EXPECT_EQ(
      DocumentJson().Serialize(delivery),
      R"({"at":"2025-03-01T09:30:00\u002B01:00","to":"ap@acme.test","accepted":true,"detail":"Queued"})");
}

}  // namespace
}  // namespace modules::accounting
