/*
 * Stands in for the ports the commercial pages read from and write to, so that a test decides what
 * a call answers. The scripted methods go through an Answer, which counts the call and then
 * returns a held task, a failed one or a value; the rest complete at once with nothing in them.
 * Commands that a test may want to verify also record their arguments. A test fills the public
 * fields, starts a page's task and passes it to RunOn, which drains the page's dispatcher until
 * the task ends and returns its fault instead of throwing it.
 */
#pragma once

#include <chrono>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "application/relay/RelayException.h"
#include "base/Task.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IBillingCommands.h"
#include "modules/haulvane/contracts/ports/IBillingQueries.h"
#include "modules/haulvane/contracts/ports/IBookingCommands.h"
#include "modules/haulvane/contracts/ports/IBookingQueries.h"
#include "modules/haulvane/contracts/ports/IContainerCommands.h"
#include "modules/haulvane/contracts/ports/IContainerQueries.h"
#include "modules/haulvane/contracts/ports/IOrderCommands.h"
#include "modules/haulvane/contracts/ports/IOrderQueries.h"
#include "modules/haulvane/contracts/ports/IPartyViews.h"
#include "modules/haulvane/contracts/ports/IQuoteCommands.h"
#include "modules/haulvane/contracts/ports/IQuoteConversion.h"
#include "modules/haulvane/contracts/ports/IQuoteQueries.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace haulvane_commercial_test {

using namespace modules::haulvane;
// The list type the ports pass around. Its elements are optional, as ListOf shows, so a reader has
// to allow for a null row.
template <class T>
using Rows = base::wire::RecordList<T>;

// Moves each value into a filled optional, so a list built here has no null elements. An empty
// input gives an empty list, not a null one.
template <class T>
Rows<T> ListOf(std::vector<T> values) {
  auto list = std::make_shared<std::vector<std::optional<T>>>();
  for (auto& value : values) list->emplace_back(std::move(value));
  return list;
}

// One answer of a port read: the rows, a failure, or held until the test completes it.
template <class T>
struct Answer {
  // Answered when the call is neither held nor failing. It stays in place, so repeated calls get
  // the same answer until a test replaces it.
  T value{};
  // Takes precedence over the value and stays set, so each later call fails too until a test
  // clears it.
  std::exception_ptr failure;
  // Checked first: while it is true, value and failure are both ignored. Setting it back to false
  // affects later calls only; those already held still wait for their own completion.
  bool held = false;
  // Counts held and failed calls as well as answered ones.
  int calls = 0;
  // One source per held call, in call order, so a test can complete pending[1] before pending[0]
  // to make answers arrive out of order. Growing a deque at its end leaves references to earlier
  // elements valid.
  std::deque<base::TaskCompletionSource<T>> pending;

  // A failure travels inside the returned task and is not thrown from the call, so the caller
  // meets it where it awaits. With held set, two calls leave calls at 2 and two entries in
  // pending, and neither task ends until the test completes it.
  base::Task<T> Next() {
    ++calls;
    if (held) return pending.emplace_back().GetTask();
    if (failure) return base::FromException<T>(failure);
    return base::FromResult(value);
  }
};

// An answer whose value is a list, with the wrapping of plain rows done for the test.
template <class T>
struct ListAnswer : Answer<Rows<T>> {
  // Starts from an empty list rather than whatever a default Rows holds, so an unscripted read
  // means no rows. The base depends on T, which is why value needs this-> to be found.
  ListAnswer() { this->value = ListOf<T>({}); }
  // Replaces the whole list for later calls; it does not add to the rows set before.
  void Set(std::vector<T> rows) { this->value = ListOf(std::move(rows)); }
};

// Builds a failure to assign to an Answer. The message is a parameter because a page can show it
// to the person, and a test then compares the text.
inline std::exception_ptr Unreachable(
    std::string message = "The install at https://acme.example did not answer.") {
  return std::make_exception_ptr(
      application::RelayUnreachableException({.Code = "unreachable", .Message = message}));
}
// A different exception type from Unreachable, so a test can tell whether a page treats a refused
// read apart from a silent install.
inline std::exception_ptr NotPermitted() {
  return std::make_exception_ptr(
      application::RelayNotPermittedException({.Code = "forbidden", .Message = "Not yours to read."}));
}
// The module's own exception rather than a relay one, for pages that explain missing accounting in
// their own words.
inline std::exception_ptr NotComposed() {
  return std::make_exception_ptr(AccountingNotComposedException("No accounting here."));
}

// The two lists are scripted independently, so one can fail or be held while the other answers.
class FakePartyViews final : public IPartyViews {
 public:
  ListAnswer<OrganizationRow> organizations;
  ListAnswer<ContactRow> contacts;
  base::Task<Rows<OrganizationRow>> OrganizationsAsync(base::CancellationToken) override {
    return organizations.Next();
  }
  base::Task<Rows<ContactRow>> ContactsAsync(base::CancellationToken) override { return contacts.Next(); }
};

// A delete port: records each reference, answers the refusal (none: deleted).
struct DeleteAnswer : Answer<base::wire::NullableText> {
  // References in call order. A null reference is kept as an empty text, so the size still equals
  // the number of deletes asked for.
  std::vector<std::string> deleted;
  // Records before answering, so a delete that is refused, held or failed is listed here too: an
  // entry means asked for, not deleted. Without scripting the answer is a null text, the
  // successful case.
  base::Task<base::wire::NullableText> For(const base::wire::NullableText& reference) {
    deleted.push_back(reference.value_or(""));
    return Next();
  }
};

// One object plays the query, command and conversion ports, so a test can pass the same pointer
// for each and see all calls in one place.
class FakeQuotes final : public IQuoteQueries, public IQuoteCommands, public IQuoteConversion {
 public:
  ListAnswer<QuoteRow> list;
  DeleteAnswer deletes;
  // Answers an empty optional until a test sets a value, a failure or held.
  Answer<std::optional<BookingSaved>> conversion;
  std::vector<std::string> converted;

  base::Task<Rows<QuoteRow>> ListAsync(base::CancellationToken) override { return list.Next(); }
  base::Task<Rows<OrganizationSummary>> CustomerChoicesAsync(base::CancellationToken) override {
    return Empty<OrganizationSummary>();
  }
  base::Task<Rows<Lane>> LaneChoicesAsync(base::CancellationToken) override { return Empty<Lane>(); }
  // The reference is ignored here and in the similar reads below: the answer is the same empty one
  // for any quote.
  base::Task<Rows<QuoteContainer>> ContainersAsync(base::wire::NullableText,
                                                   base::CancellationToken) override {
    return Empty<QuoteContainer>();
  }
  base::Task<std::optional<QuoteCharges>> ChargesAsync(base::wire::NullableText,
                                                       base::CancellationToken) override {
    return base::FromResult(std::optional<QuoteCharges>());
  }
  base::Task<Rows<PartyContact>> PartyContactsAsync(base::wire::NullableText,
                                                    base::CancellationToken) override {
    return Empty<PartyContact>();
  }
  base::Task<Rows<ChargeCodeSummary>> ChargeCodeChoicesAsync(base::wire::List<base::wire::NullableText>,
                                                             base::CancellationToken) override {
    return Empty<ChargeCodeSummary>();
  }
  // Saves are neither recorded nor scripted; the task completes at once with no result.
  base::Task<std::optional<QuoteSaved>> SaveAsync(std::optional<QuoteSave>,
                                                  base::CancellationToken) override {
    return base::FromResult(std::optional<QuoteSaved>());
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText reference,
                                                   base::CancellationToken) override {
    return deletes.For(reference);
  }
  base::Task<std::optional<BookingSaved>> ConvertAsync(base::wire::NullableText quoteRef,
                                                       base::CancellationToken) override {
    // Noted before the answer is chosen, so a conversion that fails or is held still shows that it
    // was asked for.
    converted.push_back(quoteRef.value_or(""));
    return conversion.Next();
  }

  // Public and static because the other fakes borrow it. It builds a new list on each call, so no
  // two callers share one.
  template <class T>
  static base::Task<Rows<T>> Empty() {
    return base::FromResult(ListOf<T>({}));
  }
};

// Only the list and the deletes can be scripted. The remaining reads are already complete when
// they return, so a page awaiting them needs nothing from the test.
class FakeBookings final : public IBookingQueries, public IBookingCommands {
 public:
  ListAnswer<BookingRow> list;
  DeleteAnswer deletes;

  base::Task<Rows<BookingRow>> ListAsync(base::CancellationToken) override { return list.Next(); }
  base::Task<Rows<OrganizationSummary>> CustomerChoicesAsync(base::CancellationToken) override {
    return FakeQuotes::Empty<OrganizationSummary>();
  }
  base::Task<Rows<Lane>> LaneChoicesAsync(base::CancellationToken) override {
    return FakeQuotes::Empty<Lane>();
  }
  base::Task<Rows<LineChoice>> SteamshipLineChoicesAsync(base::CancellationToken) override {
    return FakeQuotes::Empty<LineChoice>();
  }
  base::Task<Rows<BookingContainer>> ContainersAsync(base::wire::NullableText,
                                                     base::CancellationToken) override {
    return FakeQuotes::Empty<BookingContainer>();
  }
  base::Task<Rows<Charge>> ChargesAsync(base::wire::NullableText, base::CancellationToken) override {
    return FakeQuotes::Empty<Charge>();
  }
  base::Task<Rows<Charge>> MovedToOrdersAsync(base::wire::NullableText, base::CancellationToken) override {
    return FakeQuotes::Empty<Charge>();
  }
  base::Task<Rows<PartyContact>> PartyContactsAsync(base::wire::NullableText,
                                                    base::CancellationToken) override {
    return FakeQuotes::Empty<PartyContact>();
  }
  base::Task<Rows<ChargeCodeSummary>> ChargeCodeChoicesAsync(base::wire::List<base::wire::NullableText>,
                                                             base::CancellationToken) override {
    return FakeQuotes::Empty<ChargeCodeSummary>();
  }
  base::Task<std::optional<BookingSaved>> SaveAsync(std::optional<BookingSave>,
                                                    base::CancellationToken) override {
    return base::FromResult(std::optional<BookingSaved>());
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText reference,
                                                   base::CancellationToken) override {
    return deletes.For(reference);
  }
};

// Follows the bookings fake: the list and deletes are scripted, and lookups around an order find
// nothing.
class FakeOrders final : public IOrderQueries, public IOrderCommands {
 public:
  ListAnswer<OrderRow> list;
  DeleteAnswer deletes;

  base::Task<Rows<OrderRow>> ListAsync(base::CancellationToken) override { return list.Next(); }
  base::Task<std::optional<Booking>> BookingAsync(base::wire::NullableText,
                                                  base::CancellationToken) override {
    return base::FromResult(std::optional<Booking>());
  }
  base::Task<Rows<BookingContainer>> ContainerLinesAsync(base::wire::NullableText,
                                                         base::CancellationToken) override {
    return FakeQuotes::Empty<BookingContainer>();
  }
  base::Task<std::optional<Container>> ContainerOfAsync(std::optional<Order>,
                                                        base::CancellationToken) override {
    return base::FromResult(std::optional<Container>());
  }
  base::Task<std::optional<OrganizationSummary>> CustomerAsync(base::wire::NullableText,
                                                               base::CancellationToken) override {
    return base::FromResult(std::optional<OrganizationSummary>());
  }
  base::Task<Rows<BookingOrder>> ForBookingWithTripsAsync(base::wire::NullableText,
                                                          base::CancellationToken) override {
    return FakeQuotes::Empty<BookingOrder>();
  }
  base::Task<Rows<Lane>> LaneChoicesAsync(base::CancellationToken) override {
    return FakeQuotes::Empty<Lane>();
  }
  base::Task<Rows<Charge>> ChargesAsync(base::wire::NullableText, base::CancellationToken) override {
    return FakeQuotes::Empty<Charge>();
  }
  base::Task<Rows<ChargeCodeSummary>> ChargeCodeChoicesAsync(base::wire::List<base::wire::NullableText>,
                                                             base::CancellationToken) override {
    return FakeQuotes::Empty<ChargeCodeSummary>();
  }
  base::Task<Rows<PartyContact>> PartyContactsAsync(base::wire::NullableText,
                                                    base::CancellationToken) override {
    return FakeQuotes::Empty<PartyContact>();
  }
  base::Task<Rows<OrganizationSummary>> OrganizationChoicesAsync(base::CancellationToken) override {
    return FakeQuotes::Empty<OrganizationSummary>();
  }
  base::Task<Rows<PayeeChoice>> PayeeChoicesAsync(base::CancellationToken) override {
    return FakeQuotes::Empty<PayeeChoice>();
  }
  base::Task<Rows<TripRow>> TripsAsync(base::wire::NullableText, base::CancellationToken) override {
    return FakeQuotes::Empty<TripRow>();
  }
  // Answers a null text whatever the booking, so no refusal text ever comes from this fake.
  base::Task<base::wire::NullableText> RaiseRefusalAsync(std::optional<Booking>,
                                                         base::CancellationToken) override {
    return base::FromResult(base::wire::NullableText());
  }
  // Raising an order completes without a result and leaves no record, unlike DeleteAsync below.
  base::Task<std::optional<OrderSaved>> RaiseAsync(std::optional<Order>, base::CancellationToken) override {
    return base::FromResult(std::optional<OrderSaved>());
  }
  base::Task<std::optional<OrderSaved>> SaveAsync(std::optional<OrderSave>,
                                                  base::CancellationToken) override {
    return base::FromResult(std::optional<OrderSaved>());
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText reference,
                                                   base::CancellationToken) override {
    return deletes.For(reference);
  }
};

// Has no deletes. Its one command raises charges, with the outcome scripted and the ids recorded.
class FakeBilling final : public IBillingQueries, public IBillingCommands {
 public:
  ListAnswer<BillingRow> list;
  Answer<std::optional<BillingOutcome>> outcome;
  // One entry per call, holding that call's ids in order, so a single call with two ids can be
  // told from two calls with one id each.
  std::vector<std::vector<std::string>> raised;

  base::Task<Rows<BillingRow>> ListAsync(base::CancellationToken) override { return list.Next(); }
  base::Task<std::optional<BillingOutcome>> RaiseAsync(base::wire::List<base::wire::NullableText> ids,
                                                       base::CancellationToken) override {
    std::vector<std::string> texts;
    // A null list is recorded as an empty entry and a null id as an empty text, so neither the
    // call nor its position is lost.
    if (ids)
      for (const auto& id : *ids) texts.push_back(id.value_or(""));
    raised.push_back(std::move(texts));
    return outcome.Next();
  }
};

// Containers are deleted by number, so the recorded references are container numbers.
class FakeContainers final : public IContainerQueries, public IContainerCommands {
 public:
  ListAnswer<ContainerRow> list;
  DeleteAnswer deletes;

  base::Task<Rows<ContainerRow>> ListAsync(base::CancellationToken) override { return list.Next(); }
  base::Task<base::wire::NullableText> ConsigneeOfAsync(std::optional<Container>,
                                                        base::CancellationToken) override {
    return base::FromResult(base::wire::NullableText());
  }
  base::Task<Rows<LineChoice>> LineChoicesAsync(base::CancellationToken) override {
    return FakeQuotes::Empty<LineChoice>();
  }
  base::Task<Rows<OrganizationSummary>> CustomerChoicesAsync(base::CancellationToken) override {
    return FakeQuotes::Empty<OrganizationSummary>();
  }
  // The flag is ignored: both settings give no units.
  base::Task<Rows<EquipmentUnit>> UnitChoicesAsync(bool, base::CancellationToken) override {
    return FakeQuotes::Empty<EquipmentUnit>();
  }
  base::Task<Rows<Terminal>> TerminalChoicesAsync(base::CancellationToken) override {
    return FakeQuotes::Empty<Terminal>();
  }
  base::Task<std::optional<ContainerSaved>> SaveAsync(std::optional<Container>, bool,
                                                      base::CancellationToken) override {
    return base::FromResult(std::optional<ContainerSaved>());
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText num,
                                                   base::CancellationToken) override {
    return deletes.For(num);
  }
};

// Drains the dispatcher until the task ends (ten seconds at most); the fault it ended with, or null.
inline std::exception_ptr RunOn(tirsane::FrameDispatcher& dispatcher, const base::Task<>& task) {
  // The steady clock cannot be moved by a change of system time, so the limit holds at ten
  // seconds.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
    // Work the page posts to the dispatcher waits for a drain, so a task that depends on it would
    // not end if this loop only slept.
    dispatcher.Drain({});
    // Gives other threads time to finish their part instead of spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The task can end while work is still queued, and tests read the page right after this returns,
  // so what is left is run first.
  dispatcher.Drain({});
  // A timeout comes back in the same form as a fault, so one comparison with nullptr covers both.
  if (!task.IsCompleted()) return std::make_exception_ptr(std::runtime_error("still pending after 10 s"));
  return task.IsFaulted() ? task.Exception() : nullptr;
}

}  // namespace haulvane_commercial_test
