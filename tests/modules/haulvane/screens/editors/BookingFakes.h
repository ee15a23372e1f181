/*
 * Stands in for the booking queries, commands and transitions with one in-memory object. Reads
 * hand out lists that a test fills beforehand, or an empty list where no test data is held. Saves
 * and moves are recorded but never fed back into those lists, so a later read does not reflect
 * them. The answers are wrapped in FromResult, so a caller does not wait on real work.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/bookings/BookingSave.h"
#include "modules/haulvane/contracts/bookings/BookingSaved.h"
#include "modules/haulvane/contracts/ports/IBookingCommands.h"
#include "modules/haulvane/contracts/ports/IBookingQueries.h"
#include "modules/haulvane/contracts/ports/IBookingTransitions.h"
#include "modules/haulvane/contracts/rows/LineChoice.h"
#include "modules/haulvane/screens/editors/QuoteFakes.h"

namespace haulvane_editors_test {

class FakeBookingPorts final : public IBookingQueries, public IBookingCommands, public IBookingTransitions {
 public:
  base::Task<base::wire::RecordList<BookingRow>> ListAsync(base::CancellationToken) override {
    return base::FromResult(ListOf<BookingRow>({}));
  }
  base::Task<base::wire::RecordList<OrganizationSummary>> CustomerChoicesAsync(
      base::CancellationToken) override {
    return base::FromResult(ListOf<OrganizationSummary>(customers));
  }
  base::Task<base::wire::RecordList<Lane>> LaneChoicesAsync(base::CancellationToken) override {
    return base::FromResult(ListOf<Lane>({}));
  }
  base::Task<base::wire::RecordList<LineChoice>> SteamshipLineChoicesAsync(base::CancellationToken) override {
    return base::FromResult(ListOf<LineChoice>(lines));
  }
  // The reference is ignored: the same containers come back whichever booking is asked about. The
  // charge reads below work the same way.
  base::Task<base::wire::RecordList<BookingContainer>> ContainersAsync(base::wire::NullableText,
                                                                       base::CancellationToken) override {
    return base::FromResult(ListOf<BookingContainer>(containers));
  }
  base::Task<base::wire::RecordList<Charge>> ChargesAsync(base::wire::NullableText,
                                                          base::CancellationToken) override {
    return base::FromResult(ListOf<Charge>(own));
  }
  // Kept apart from the booking's own charges, so a test can fill either list without the other.
  base::Task<base::wire::RecordList<Charge>> MovedToOrdersAsync(base::wire::NullableText,
                                                                base::CancellationToken) override {
    return base::FromResult(ListOf<Charge>(moved));
  }
  base::Task<base::wire::RecordList<PartyContact>> PartyContactsAsync(base::wire::NullableText,
                                                                      base::CancellationToken) override {
    return base::FromResult(ListOf<PartyContact>({}));
  }
  base::Task<base::wire::RecordList<ChargeCodeSummary>> ChargeCodeChoicesAsync(
      base::wire::List<base::wire::NullableText>, base::CancellationToken) override {
    return base::FromResult(ListOf<ChargeCodeSummary>(codes));
  }
  base::Task<std::optional<BookingSaved>> SaveAsync(std::optional<BookingSave> save,
                                                    base::CancellationToken) override {
    // The optional must hold a value. The copy is recorded before the answer is built, so a test
    // can inspect what was sent.
    saves.push_back(*save);
    BookingSaved saved;
    // Echoes the booking as sent and leaves Refusal unset, so a save through this fake is
    // accepted.
    saved.Booking = save->Booking;
    return base::FromResult(std::optional<BookingSaved>(saved));
  }
  // Records nothing and returns a default text, so a test cannot tell from this fake that a delete
  // took place.
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText,
                                                   base::CancellationToken) override {
    return base::FromResult(base::wire::NullableText());
  }
  base::Task<std::optional<BookingSaved>> TransitionAsync(base::wire::NullableText reference,
                                                          BookingStatus target,
                                                          base::CancellationToken) override {
    // Recorded before the refusal is looked at, so moves lists attempts, refused ones included.
    moves.push_back(target);
    BookingSaved saved;
    if (moveRefusal) {
      saved.Refusal = moveRefusal;
    } else {
      // Only Ref and Status are filled in. A caller that replaced its whole booking with this
      // answer would lose the customer, quote and invoice fields.
      Booking booking;
      booking.Ref = reference;
      booking.Status = target;
      saved.Booking = booking;
    }
    return base::FromResult(std::optional<BookingSaved>(saved));
  }

  // The id matches the customer of the booking used in the page tests, so that customer is among
  // the choices.
  std::vector<OrganizationSummary> customers = {OrganizationOf("ORG-1", "Acme Imports")};
  std::vector<LineChoice> lines;
  std::vector<BookingContainer> containers;
  std::vector<Charge> own;
  std::vector<Charge> moved;
  std::vector<ChargeCodeSummary> codes;
  // While empty, moves succeed. Once set, each move answers with this text and no booking.
  std::optional<std::string> moveRefusal;
  std::vector<BookingSave> saves;
  std::vector<BookingStatus> moves;
};

}  // namespace haulvane_editors_test
