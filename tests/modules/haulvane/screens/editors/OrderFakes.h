/*
 * Lets the order editor load, raise, save and move without a store behind it. Reads return copies
 * of public fields or an empty list, mostly without looking at the reference they are given, so a
 * test sets up one order's world at a time. Commands record their argument and answer with a
 * result derived from it, but never write back to the fields that reads use. Answers are ready at
 * once, except that a raise can be held open with a gate.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/bookings/BookingOrder.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/containers/ContainerSaved.h"
#include "modules/haulvane/contracts/orders/OrderRow.h"
#include "modules/haulvane/contracts/orders/OrderSave.h"
#include "modules/haulvane/contracts/orders/OrderSaved.h"
#include "modules/haulvane/contracts/ports/IOrderCommands.h"
#include "modules/haulvane/contracts/ports/IOrderQueries.h"
#include "modules/haulvane/contracts/ports/IOrderTransitions.h"
#include "modules/haulvane/contracts/ports/ITripQueries.h"
#include "modules/haulvane/contracts/rows/PayeeChoice.h"
#include "modules/haulvane/contracts/trips/TripChoices.h"
#include "modules/haulvane/contracts/trips/TripRow.h"
#include "modules/haulvane/screens/editors/BookingFakes.h"

namespace haulvane_editors_test {

// Every order and trip port in one: answers what the test set, remembers what was sent.
class FakeOrderPorts final : public IOrderQueries,
                             public IOrderCommands,
                             public IOrderTransitions,
                             public ITripQueries {
 public:
  base::Task<base::wire::RecordList<OrderRow>> ListAsync(base::CancellationToken) override {
    // Counted so that a test can tell whether the list was read again; the answer itself is empty.
    ++listReads;
    return base::FromResult(ListOf<OrderRow>({}));
  }
  base::Task<std::optional<Booking>> BookingAsync(base::wire::NullableText,
                                                  base::CancellationToken) override {
    return base::FromResult(booking);
  }
  base::Task<base::wire::RecordList<BookingContainer>> ContainerLinesAsync(base::wire::NullableText,
                                                                           base::CancellationToken) override {
    return base::FromResult(ListOf<BookingContainer>(lines));
  }
  // Any order gets the same container. Leaving the field empty is how a test describes an order
  // without a container record.
  base::Task<std::optional<Container>> ContainerOfAsync(std::optional<Order>,
                                                        base::CancellationToken) override {
    return base::FromResult(container);
  }
  base::Task<std::optional<OrganizationSummary>> CustomerAsync(base::wire::NullableText id,
                                                               base::CancellationToken) override {
    // Unlike the other reads, this one looks at its argument: "ORG-2" finds Harbor Goods, while an
    // identifier not in the list falls through to an empty answer rather than an error.
    for (const auto& organization : organizations)
      if (organization.Id == id) return base::FromResult(std::optional<OrganizationSummary>(organization));
    return base::FromResult(std::optional<OrganizationSummary>());
  }
  base::Task<base::wire::RecordList<BookingOrder>> ForBookingWithTripsAsync(
      base::wire::NullableText, base::CancellationToken) override {
    ++orderReads;
    return base::FromResult(ListOf<BookingOrder>(bookingOrders));
  }
  base::Task<base::wire::RecordList<Lane>> LaneChoicesAsync(base::CancellationToken) override {
    return base::FromResult(ListOf<Lane>({}));
  }
  base::Task<base::wire::RecordList<Charge>> ChargesAsync(base::wire::NullableText,
                                                          base::CancellationToken) override {
    return base::FromResult(ListOf<Charge>(charges));
  }
  base::Task<base::wire::RecordList<ChargeCodeSummary>> ChargeCodeChoicesAsync(
      base::wire::List<base::wire::NullableText>, base::CancellationToken) override {
    return base::FromResult(ListOf<ChargeCodeSummary>(codes));
  }
  base::Task<base::wire::RecordList<PartyContact>> PartyContactsAsync(base::wire::NullableText,
                                                                      base::CancellationToken) override {
    return base::FromResult(ListOf<PartyContact>({}));
  }
  base::Task<base::wire::RecordList<OrganizationSummary>> OrganizationChoicesAsync(
      base::CancellationToken) override {
    return base::FromResult(ListOf<OrganizationSummary>(organizations));
  }
  base::Task<base::wire::RecordList<PayeeChoice>> PayeeChoicesAsync(base::CancellationToken) override {
    return base::FromResult(ListOf<PayeeChoice>({}));
  }
  base::Task<base::wire::RecordList<TripRow>> TripsAsync(base::wire::NullableText,
                                                         base::CancellationToken) override {
    return base::FromResult(ListOf<TripRow>(trips));
  }
  // This overload, for raising an order from a booking, answers from a field the test can set; the
  // one that takes a text always reports no refusal.
  base::Task<base::wire::NullableText> RaiseRefusalAsync(std::optional<Booking>,
                                                         base::CancellationToken) override {
    return base::FromResult(raiseRefusal);
  }
  base::Task<std::optional<OrderSaved>> RaiseAsync(std::optional<Order> draft,
                                                   base::CancellationToken) override {
    // Recorded before any waiting, so the draft can be seen while the answer is still held back. A
    // draft must be present, as it is dereferenced unchecked.
    raised.push_back(*draft);
    OrderSaved saved;
    Order stored = *draft;
    // The reference goes onto a copy; the recorded draft stays exactly as the editor sent it.
    stored.Ref = "O-000042";
    saved.Order = stored;
    if (raiseGate) {
      auto gate = raiseGate;
      // The gate and the answer are passed as parameters, not captured. A coroutine copies its
      // parameters into its own frame, whereas captures would live in this temporary lambda, which
      // is gone once the return statement ends and before the wait is over.
      return [](std::shared_ptr<base::TaskCompletionSource<bool>> g,
                OrderSaved s) -> base::Task<std::optional<OrderSaved>> {
        auto waiting = g->GetTask();
        co_await std::move(waiting);
        co_return s;
      }(gate, saved);
    }
    // Without a gate the same answer comes back already finished.
    return base::FromResult(std::optional<OrderSaved>(saved));
  }
  base::Task<std::optional<OrderSaved>> SaveAsync(std::optional<OrderSave> save,
                                                  base::CancellationToken) override {
    saves.push_back(*save);
    OrderSaved saved;
    // Echoes the order it was given. Added, edited and removed trips are recorded but not applied,
    // so a later trip read is unchanged.
    saved.Order = save->Order;
    return base::FromResult(std::optional<OrderSaved>(saved));
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText,
                                                   base::CancellationToken) override {
    return base::FromResult(base::wire::NullableText());
  }
  base::Task<std::optional<ContainerSaved>> TransitionAsync(base::wire::NullableText, ContainerStatus to,
                                                            base::CancellationToken) override {
    moves.push_back(to);
    ContainerSaved saved;
    // Starts from the configured container, or from a default one when the test set none, so a
    // move still gets an answer.
    Container moved = container.value_or(Container{});
    // The old status must be copied before the next line overwrites it. Out-gated moved to Held
    // gives a prior status of out-gated; a move to another status leaves the prior one as it was.
    if (to == ContainerStatus::Held) moved.PriorStatus = moved.Status;
    moved.Status = to;
    // The configured container itself is not updated, so an editor opened later loads the status
    // from before the move.
    saved.Container = moved;
    return base::FromResult(std::optional<ContainerSaved>(saved));
  }
  base::Task<std::optional<TripChoices>> ChoicesAsync(base::wire::NullableText,
                                                      base::CancellationToken) override {
    // Choices are always present, if empty by default, so an editor can load without a test
    // setting them.
    return base::FromResult(std::optional<TripChoices>(choices));
  }
  base::Task<base::wire::NullableText> RaiseRefusalAsync(base::wire::NullableText,
                                                         base::CancellationToken) override {
    return base::FromResult(base::wire::NullableText());
  }

  std::optional<Booking> booking;
  std::vector<BookingContainer> lines;
  std::optional<Container> container;
  // Two organizations are there from the start, because the order and booking that tests build
  // refer to ORG-1 and ORG-2 by identifier.
  std::vector<OrganizationSummary> organizations = {OrganizationOf("ORG-1", "Acme Imports"),
                                                    OrganizationOf("ORG-2", "Harbor Goods")};
  std::vector<BookingOrder> bookingOrders;
  std::vector<Charge> charges;
  std::vector<ChargeCodeSummary> codes;
  std::vector<TripRow> trips;
  TripChoices choices;
  base::wire::NullableText raiseRefusal;
  // Null means a raise is answered at once. When set, the raise stays pending until the test
  // completes the source, which makes a second press during the wait testable.
  std::shared_ptr<base::TaskCompletionSource<bool>> raiseGate;
  // This vector and the two after it are filled by the commands in call order, for the test to
  // read.
  std::vector<Order> raised;
  std::vector<OrderSave> saves;
  std::vector<ContainerStatus> moves;
  int listReads = 0;
  int orderReads = 0;
};

}  // namespace haulvane_editors_test
