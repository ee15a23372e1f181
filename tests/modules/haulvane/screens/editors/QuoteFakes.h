/*
 * Implements the four quote ports in one in-memory object, so a test can pass the same instance
 * for each of them and read the results in one place. Answers come from public fields the test
 * fills beforehand, and each call returns a task that is already complete. Saves, moves and
 * conversions are recorded as they arrive, before a refusal is considered, so refused requests
 * count too. The reference passed to a query is ignored: the same rows come back for whichever
 * quote is asked about.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/bookings/BookingSaved.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IQuoteCommands.h"
#include "modules/haulvane/contracts/ports/IQuoteConversion.h"
#include "modules/haulvane/contracts/ports/IQuoteQueries.h"
#include "modules/haulvane/contracts/ports/IQuoteTransitions.h"
#include "modules/haulvane/contracts/rows/QuoteCharges.h"
#include "modules/haulvane/screens/editors/EditorFakes.h"

namespace haulvane_editors_test {

// Sets the id and the name and leaves other fields at their defaults. It is inline because a
// header may be included by several test sources.
inline OrganizationSummary OrganizationOf(std::string id, std::string name) {
  OrganizationSummary organization;
  organization.Id = std::move(id);
  organization.Name = std::move(name);
  return organization;
}

// Every quote port in one: answers what the test set, remembers what was sent.
class FakeQuotePorts final : public IQuoteQueries,
                             public IQuoteCommands,
                             public IQuoteTransitions,
                             public IQuoteConversion {
 public:
  base::Task<base::wire::RecordList<QuoteRow>> ListAsync(base::CancellationToken) override {
    return base::FromResult(ListOf<QuoteRow>({}));
  }
  base::Task<base::wire::RecordList<OrganizationSummary>> CustomerChoicesAsync(
      base::CancellationToken) override {
    return base::FromResult(ListOf<OrganizationSummary>(customers));
  }
  base::Task<base::wire::RecordList<Lane>> LaneChoicesAsync(base::CancellationToken) override {
    return base::FromResult(ListOf<Lane>(lanes));
  }
  // Returns the current containers for any reference, so a test that opens two quotes must change
  // the field between the openings if they should differ.
  base::Task<base::wire::RecordList<QuoteContainer>> ContainersAsync(base::wire::NullableText,
                                                                     base::CancellationToken) override {
    return base::FromResult(ListOf<QuoteContainer>(containers));
  }
  // The answer holds a value even when own and moved are both empty, so the case of a quote
  // without a charges record cannot be produced here.
  base::Task<std::optional<QuoteCharges>> ChargesAsync(base::wire::NullableText,
                                                       base::CancellationToken) override {
    QuoteCharges charges;
    charges.Own = ListOf<Charge>(own);
    charges.MovedAway = ListOf<Charge>(moved);
    return base::FromResult(std::optional<QuoteCharges>(charges));
  }
  base::Task<base::wire::RecordList<PartyContact>> PartyContactsAsync(base::wire::NullableText,
                                                                      base::CancellationToken) override {
    return base::FromResult(ListOf<PartyContact>({}));
  }
  base::Task<base::wire::RecordList<ChargeCodeSummary>> ChargeCodeChoicesAsync(
      base::wire::List<base::wire::NullableText>, base::CancellationToken) override {
    // The failure is carried by the returned task and not thrown from the call, so the caller
    // meets it when it awaits the codes.
    if (codesNotComposed)
      return base::FromException<base::wire::RecordList<ChargeCodeSummary>>(
          std::make_exception_ptr(AccountingNotComposedException()));
    return base::FromResult(ListOf<ChargeCodeSummary>(codes));
  }
  // The save must hold a value, since it is dereferenced at once. An accepted save echoes the
  // quote exactly as sent; a refused one carries the sentence and no quote.
  base::Task<std::optional<QuoteSaved>> SaveAsync(std::optional<QuoteSave> save,
                                                  base::CancellationToken) override {
    saves.push_back(*save);
    QuoteSaved saved;
    if (saveRefusal)
      saved.Refusal = saveRefusal;
    else
      saved.Quote = save->Quote;
    return base::FromResult(std::optional<QuoteSaved>(saved));
  }
  // Answers with a default text and records nothing, so a deletion leaves no trace to assert on.
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText,
                                                   base::CancellationToken) override {
    return base::FromResult(base::wire::NullableText());
  }
  base::Task<std::optional<QuoteSaved>> TransitionAsync(base::wire::NullableText reference,
                                                        QuoteStatus target,
                                                        base::CancellationToken) override {
    // Recorded before the refusal is looked at: one refused and one accepted move leave two
    // entries.
    moves.push_back(target);
    QuoteSaved saved;
    if (moveRefusal) {
      saved.Refusal = moveRefusal;
    } else {
      // The answer is built from scratch, not from a stored quote. It has the reference, kind, new
      // status and change time, and the kind is Quote whatever was moved.
      Quote quote;
      quote.Ref = reference;
      quote.Kind = QuoteKind::Quote;
      quote.Status = target;
      // A fixed time, so a test can recognise it in a later save and prove that the save started
      // from this answer.
      quote.ChangedAt = base::DateTimeOffset::FromUnixTimeSeconds(1797588000);
      saved.Quote = quote;
    }
    return base::FromResult(std::optional<QuoteSaved>(saved));
  }
  // Has no refusal: each call succeeds with the same booking reference. The count tells a test how
  // often it was reached.
  base::Task<std::optional<BookingSaved>> ConvertAsync(base::wire::NullableText,
                                                       base::CancellationToken) override {
    ++conversions;
    BookingSaved saved;
    Booking booking;
    booking.Ref = "B-7";
    saved.Booking = booking;
    return base::FromResult(std::optional<BookingSaved>(saved));
  }

  // ORG-1 is the customer that AQuote in the editor tests refers to, so that quote's customer is
  // among the choices.
  std::vector<OrganizationSummary> customers = {OrganizationOf("ORG-1", "Acme Imports"),
                                                OrganizationOf("ORG-2", "Harbor Goods")};
  std::vector<Lane> lanes;
  std::vector<QuoteContainer> containers;
  std::vector<Charge> own;
  std::vector<Charge> moved;
  std::vector<ChargeCodeSummary> codes;
  bool codesNotComposed = false;
  // While set, each save is refused with this sentence; reset it to let saves through again.
  // moveRefusal works the same way for moves.
  std::optional<std::string> saveRefusal;
  std::optional<std::string> moveRefusal;
  std::vector<QuoteSave> saves;
  std::vector<QuoteStatus> moves;
  int conversions = 0;
};

}  // namespace haulvane_editors_test
