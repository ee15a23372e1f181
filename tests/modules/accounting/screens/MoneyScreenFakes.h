/*
 * Stands in for the accounting stores behind the money screens, so that page tests need no real
 * store. A test fills a fake's public fields, lets the page call it, and then reads the recorded
 * calls and arguments. Most calls return completed tasks; a held call instead queues a
 * TaskCompletionSource, and the test decides when and in what order such calls end. Where a page
 * both reads and changes data, one struct implements both interfaces, so the two sides share a
 * log. The helpers at the end draw a page to a PNG and look up parts of a form's header.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/NumberFormat.h"
#include "base/Task.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/PatternFrameV2.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/accounting/contracts/ports/IChargeCodeCommands.h"
#include "modules/accounting/contracts/ports/IChargeCodeQueries.h"
#include "modules/accounting/contracts/ports/IContactQueries.h"
#include "modules/accounting/contracts/ports/IInvoiceCommands.h"
#include "modules/accounting/contracts/ports/IInvoiceQueries.h"
#include "modules/accounting/contracts/ports/IRateCommands.h"
#include "modules/accounting/contracts/ports/IRateQueries.h"
#include "modules/accounting/contracts/ports/ISettlementQueries.h"
#include "modules/accounting/screens/AccountingScreenFakes.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace accounting_screens_test {

// Taking text keeps the amount out of binary floating point on its way to Decimal.
inline base::Decimal Dec(const char* text) {
  return base::Decimal::Parse(text);
}

// The three rosters share one queries list, so it tells the order and the text of the searches but
// not which roster was asked. An absent query is logged like an empty one. The query does not
// filter: each list comes back whole.
struct FakeSettlement : ISettlementQueries {
  std::vector<Receipt> receipts;
  std::vector<Payment> payments;
  std::vector<OffsettablePair> pairs;
  std::vector<std::string> queries;
  base::Task<base::wire::RecordList<Receipt>> ReceiptRosterAsync(base::wire::NullableText query,
                                                                 base::CancellationToken) override {
    queries.push_back(query.value_or(""));
    return base::FromResult(ListOf(receipts));
  }
  base::Task<base::wire::RecordList<Payment>> PaymentRosterAsync(base::wire::NullableText query,
                                                                 base::CancellationToken) override {
    queries.push_back(query.value_or(""));
    return base::FromResult(ListOf(payments));
  }
  base::Task<base::wire::RecordList<OffsettablePair>> OffsettableRosterAsync(
      base::wire::NullableText query, base::CancellationToken) override {
    queries.push_back(query.value_or(""));
    return base::FromResult(ListOf(pairs));
  }
};

// Charge codes and their accounts; `held` makes saves wait for the test.
struct FakeChargeCodes : IChargeCodeQueries, IChargeCodeCommands {
  // Saving and retiring leave this list alone, so a test that expects a reload to show the change
  // has to edit it.
  std::vector<ChargeCode> codes;
  std::vector<Account> income, expense;
  std::vector<std::string> calls;  // in the order they came
  // Applies to every save that is answered at once until it is cleared. A held save ignores it,
  // since the test supplies that outcome.
  std::optional<std::string> refusal;
  bool held = false;
  // Sources stand in call order, so index 0 answers the first held save. Adding to the end of a
  // deque leaves references to earlier elements valid.
  std::deque<base::TaskCompletionSource<std::optional<ChargeCodeOutcome>>> heldSaves;

  base::Task<base::wire::RecordList<ChargeCode>> RosterAsync(base::wire::NullableText,
                                                             base::CancellationToken) override {
    calls.push_back("codes");
    return base::FromResult(ListOf(codes));
  }
  // Any kind other than Income is logged as expense and gets the expense accounts.
  base::Task<base::wire::RecordList<Account>> AccountChoicesAsync(AccountKind kind,
                                                                  base::CancellationToken) override {
    calls.push_back(kind == AccountKind::Income ? "income" : "expense");
    return base::FromResult(ListOf(kind == AccountKind::Income ? income : expense));
  }
  // The code must hold a value, since it is read without a check. The call is logged before the
  // hold, so a test can see a save that is still waiting; a retired code FRT reads "save FRT
  // retired".
  base::Task<std::optional<ChargeCodeOutcome>> SaveAsync(std::optional<ChargeCode> code,
                                                         base::CancellationToken) override {
    calls.push_back("save " + code->Code.value_or("") + (code->IsRetired ? " retired" : ""));
    if (held) return heldSaves.emplace_back().GetTask();
    ChargeCodeOutcome outcome;
    outcome.Refusal = refusal;
    // Saved echoes the code as it was sent. After a refusal it keeps its default, so an outcome
    // never carries both a refusal and a saved code.
    if (!refusal) outcome.Saved = *code;
    return base::FromResult(std::optional<ChargeCodeOutcome>(outcome));
  }
  // Completes at once and cannot be refused: neither held nor refusal is looked at here.
  base::Task<> RetireAsync(base::wire::NullableText id, base::CancellationToken) override {
    calls.push_back("retire " + id.value_or(""));
    return base::Task<>::CompletedTask();
  }
};

// The tariffs; each submission answers the refusal, else the first tariff as stored. `held` makes
// submissions wait for the test.
struct FakeRates : IRateQueries, IRateCommands {
  std::vector<Tariff> tariffs;
  std::vector<std::string> calls;
  // Grows with each submission but not with roster reads, so its indexes part from those of calls
  // once a roster has been read. For an end date the text is empty.
  std::vector<std::pair<std::optional<base::DateOnly>, std::string>> sent;  // date, "rate unit"
  std::optional<std::string> refusal;
  bool held = false;
  std::deque<base::TaskCompletionSource<std::optional<RateOutcome>>> heldSubmits;

  base::Task<base::wire::RecordList<Tariff>> RosterAsync(base::wire::NullableText,
                                                         base::CancellationToken) override {
    calls.push_back("roster");
    return base::FromResult(ListOf(tariffs));
  }
  // Rate and unit are logged as the page sent them, unparsed: 12.5 and kg give "12.5 kg", and two
  // absent values leave a single space.
  base::Task<std::optional<RateOutcome>> SaveNewVersionAsync(base::wire::NullableText id,
                                                             std::optional<base::DateOnly> from,
                                                             base::wire::NullableText rate,
                                                             base::wire::NullableText unit,
                                                             base::CancellationToken) override {
    calls.push_back("version " + id.value_or(""));
    sent.emplace_back(from, rate.value_or("") + " " + unit.value_or(""));
    return Answer();
  }
  base::Task<std::optional<RateOutcome>> EndDateAsync(base::wire::NullableText id,
                                                      std::optional<base::DateOnly> on,
                                                      base::CancellationToken) override {
    calls.push_back("end " + id.value_or(""));
    sent.emplace_back(on, "");
    return Answer();
  }
  // Both kinds of submission end here after logging themselves. The submitted id plays no part in
  // the answer, and with neither a refusal nor a tariff the outcome has nothing filled in.
  base::Task<std::optional<RateOutcome>> Answer() {
    if (held) return heldSubmits.emplace_back().GetTask();
    RateOutcome outcome;
    outcome.Refusal = refusal;
    if (!refusal && !tariffs.empty()) outcome.Saved = tariffs.front();
    return base::FromResult(std::optional<RateOutcome>(outcome));
  }
};

// The invoice store: a roster with totals and details by number. Answers at once unless `held`: then
// the named operations wait for the test.
struct FakeInvoices : IInvoiceQueries, IInvoiceCommands {
  std::vector<InvoiceSummary> roster;
  // Left unset, TotalsAsync answers with no totals at all, which is not the same as totals of
  // zero.
  std::optional<InvoiceTotals> totals;
  std::map<std::string, InvoiceDetail> details;
  std::vector<Organization> customers;
  std::vector<std::string> calls;
  std::map<std::string, std::string> deleteRefusals;  // number → refusal
  std::optional<std::string> saveRefusal;
  // This and bulkResult are passed on as they stand, so an unset one reaches the page as an empty
  // optional.
  std::optional<InvoiceVoidResult> voidResult;
  std::optional<InvoiceBulkSendResult> bulkResult;
  // Unlike the results above it has a fallback: left unset, a single send counts as accepted, with
  // no detail.
  std::optional<DeliveryOutcome> delivery;
  // One element for each create or update in call order, including those that are held or refused.
  std::vector<std::vector<DocumentLine>> savedLines;
  // Each flag covers one kind of call: opens, deletes, or creates and updates together. The
  // remaining operations answer at once whatever the flags say.
  bool holdOpens = false, holdDeletes = false, holdSaves = false;
  std::deque<base::TaskCompletionSource<std::optional<InvoiceDetail>>> heldOpens;
  std::deque<base::TaskCompletionSource<base::wire::NullableText>> heldDeletes;
  std::deque<base::TaskCompletionSource<std::optional<InvoiceCreateOutcome>>> heldSaves;

  // The filter is logged as its number, so value 0 with the query acme reads "roster 0 acme", and
  // without a query the entry ends in a space. Neither narrows the roster, which comes back whole.
  base::Task<base::wire::RecordList<InvoiceSummary>> RosterAsync(InvoiceFilter filter,
                                                                 base::wire::NullableText query,
                                                                 base::DateOnly,
                                                                 base::CancellationToken) override {
    calls.push_back("roster " + std::to_string(static_cast<int>(filter)) + " " + query.value_or(""));
    return base::FromResult(ListOf(roster));
  }
  // Leaves no entry in calls, and neither does CustomerChoicesAsync, so an expected log must not
  // list them.
  base::Task<std::optional<InvoiceTotals>> TotalsAsync(base::CancellationToken) override {
    return base::FromResult(totals);
  }
  base::Task<std::optional<InvoiceDetail>> OpenAsync(base::wire::NullableText number,
                                                     base::CancellationToken) override {
    calls.push_back("open " + number.value_or(""));
    // The hold comes before the lookup, so a held open needs no entry in details. Otherwise an
    // unknown number gives an empty optional and not a failed task.
    if (holdOpens) return heldOpens.emplace_back().GetTask();
    const auto found = details.find(number.value_or(""));
    return base::FromResult(found == details.end() ? std::optional<InvoiceDetail>() : found->second);
  }
  base::Task<base::wire::RecordList<Organization>> CustomerChoicesAsync(base::CancellationToken) override {
    return base::FromResult(ListOf(customers));
  }
  // Shared end of creating and updating a draft, reached after the caller has logged itself. The
  // lines are copied out of the wire list before the hold, so a test can check them while the save
  // still waits. Neither the list nor a line in it may be null.
  base::Task<std::optional<InvoiceCreateOutcome>> Saved(base::wire::RecordList<DocumentLine> lines) {
    std::vector<DocumentLine> kept;
    for (const auto& line : *lines) kept.push_back(*line);
    savedLines.push_back(kept);
    if (holdSaves) return heldSaves.emplace_back().GetTask();
    InvoiceCreateOutcome outcome;
    // Only the refusal is filled in; an accepted save is one where it stays unset.
    outcome.Refusal = saveRefusal;
    return base::FromResult(std::optional<InvoiceCreateOutcome>(outcome));
  }
  // The two dates are dropped, so the log cannot show what the page sent for them.
  base::Task<std::optional<InvoiceCreateOutcome>> CreateDraftAsync(base::wire::NullableText customer,
                                                                   base::DateOnly,
                                                                   base::wire::RecordList<DocumentLine> lines,
                                                                   std::optional<base::DateOnly>,
                                                                   base::CancellationToken) override {
    calls.push_back("create " + customer.value_or(""));
    return Saved(lines);
  }
  // Only the number is logged; the customer sent with an update is dropped, as are the dates.
  base::Task<std::optional<InvoiceCreateOutcome>> UpdateDraftAsync(base::wire::NullableText number,
                                                                   base::wire::NullableText, base::DateOnly,
                                                                   base::wire::RecordList<DocumentLine> lines,
                                                                   std::optional<base::DateOnly>,
                                                                   base::CancellationToken) override {
    calls.push_back("update " + number.value_or(""));
    return Saved(lines);
  }
  // The recipient joins the log only when one was passed, so "send INV-7" by itself means that it
  // was absent.
  base::Task<std::optional<InvoiceSendResult>> SendAsync(base::wire::NullableText number,
                                                         base::wire::NullableText to,
                                                         base::CancellationToken) override {
    calls.push_back("send " + number.value_or("") + (to ? " to " + *to : ""));
    InvoiceSendResult result;
    result.Outcome = delivery.value_or(DeliveryOutcome{.Accepted = true, .Detail = std::nullopt});
    return base::FromResult(std::optional<InvoiceSendResult>(result));
  }
  // Each number is preceded by a space: two of them read "sendEach INV-1 INV-2", and an empty list
  // reads "sendEach".
  base::Task<std::optional<InvoiceBulkSendResult>> SendEachAsync(
      base::wire::List<base::wire::NullableText> numbers, base::CancellationToken) override {
    std::string joined;
    for (const auto& number : *numbers) joined += " " + number.value_or("");
    calls.push_back("sendEach" + joined);
    return base::FromResult(bulkResult);
  }
  base::Task<std::optional<InvoiceDetail>> RecordPaymentAsync(base::wire::NullableText number,
                                                              base::Decimal amount,
                                                              base::CancellationToken) override {
    calls.push_back("pay " + number.value_or("") + " " + amount.ToString());
    // Indexing the map adds a default detail for an unknown number, so the answer always holds a
    // value and a later OpenAsync finds that entry. The amount is only logged; the stored detail
    // does not change.
    return base::FromResult(std::optional<InvoiceDetail>(details[number.value_or("")]));
  }
  base::Task<std::optional<InvoiceVoidResult>> VoidAsync(base::wire::NullableText number,
                                                         base::CancellationToken) override {
    calls.push_back("void " + number.value_or(""));
    return base::FromResult(voidResult);
  }
  // An empty answer means the delete went through, and a text is the reason for refusing it. The
  // roster and details keep the invoice either way.
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText number,
                                                   base::CancellationToken) override {
    calls.push_back("delete " + number.value_or(""));
    if (holdDeletes) return heldDeletes.emplace_back().GetTask();
    const auto found = deleteRefusals.find(number.value_or(""));
    return base::FromResult(found == deleteRefusals.end() ? base::wire::NullableText() : found->second);
  }
};

// The people of an organization, each load held until the test answers it.
struct FakeRecipients : IContactQueries {
  std::vector<std::string> asked;
  // Lines up with asked: held[1] answers the organization in asked[1], so a test can end the loads
  // in another order than they began.
  std::deque<base::TaskCompletionSource<base::wire::RecordList<ContactDetail>>> held;
  // This and OpenAsync only complete the interface: they answer at once with nothing and leave no
  // trace in asked.
  base::Task<base::wire::RecordList<Contact>> RosterAsync(base::wire::NullableText, PartyShown,
                                                          base::CancellationToken) override {
    return base::FromResult(ListOf<Contact>({}));
  }
  base::Task<std::optional<ContactDetail>> OpenAsync(base::wire::NullableText,
                                                     base::CancellationToken) override {
    return base::FromResult(std::optional<ContactDetail>());
  }
  base::Task<base::wire::RecordList<ContactDetail>> ForOrganizationAsync(base::wire::NullableText id,
                                                                         base::CancellationToken) override {
    asked.push_back(id.value_or(""));
    return held.emplace_back().GetTask();
  }
};

// The invoice is always issued on 1 March 2026 and due on 31 March. The status is taken as given
// and is not worked out from the dates or the outstanding amount.
InvoiceSummary Invoice(std::string number, InvoiceStatus status, const char* amount, const char* outstanding,
                       std::string customer = "O-1");
// Quantity and price are decimal text as Dec takes it. Without a charge code the line carries
// none.
DocumentLine LineOf(std::string id, std::string description, const char* quantity, const char* price,
                    std::optional<std::string> chargeCode = std::nullopt);

// Draws the page as the window would and writes it to the test output folder; a few frames settle the
// nested measures of forms and frames.
inline void SavePage(const std::shared_ptr<tirsane::UiElement>& page, const std::string& name,
                     float width = 1224, float height = 820) {
  tirsane::UiScene scene;
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, width, height));
  // The surface takes whole pixels, so a fraction in the size is cut off here, while the page is
  // placed at the full size.
  auto surface = tirsane::gfx::Surface::Create(static_cast<int>(width), static_cast<int>(height));
  // The first two frames move time on by a second in all, and the four at zero only draw again.
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  // The name alone tells the images apart, so tests that pass the same one write to the same path.
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
}

// What a record form's header shows, read from the built frame.
template <class T>
std::shared_ptr<T> HeaderPart(const markup::RecordFormFrame& frame, const char* region, const char* name) {
  // The region has to be among the frame's components; the lookup does not create one.
  return frame.Frame()->Components().at(region)->Component().Find<T>(name);
}

}  // namespace accounting_screens_test
