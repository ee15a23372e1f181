// The commercial editors of the haulage module, part of haulvane_bench: the quote editor's LoadAsync
// filling 200 charge lines followed by one layout and draw of the page (target under 20 ms), and the
// charges tab applying 200 rating results (target under 5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "markup/catalog/MarkupCatalog.h"
#include "modules/haulvane/contracts/bookings/BookingSaved.h"
#include "modules/haulvane/contracts/ports/IQuoteCommands.h"
#include "modules/haulvane/contracts/ports/IQuoteConversion.h"
#include "modules/haulvane/contracts/ports/IQuoteQueries.h"
#include "modules/haulvane/contracts/ports/IQuoteTransitions.h"
#include "modules/haulvane/contracts/rows/QuoteCharges.h"
#include "modules/haulvane/screens/editors/ChargesTab.h"
#include "modules/haulvane/screens/editors/QuoteEditorPage.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

using namespace modules::haulvane;

// Takes the vector by value and moves each element into the optional-wrapped form the ports
// return, so every entry holds a value and a vector passed by name stays intact for its owner.
// Callers write T out because a braced argument such as ({}) gives the compiler nothing to deduce
// it from; that argument yields a list without entries, not a null pointer.
template <class T>
base::wire::RecordList<T> EditorsBenchList(std::vector<T> items) {
  auto list = std::make_shared<std::vector<std::optional<T>>>();
  for (auto& item : items) list->push_back(std::move(item));
  return list;
}

// The ids run from CC-0 to CC-11, the same range EditorsBenchCharges takes its ChargeCodeId from,
// so each charge refers to a code in this list. Change the count here and the modulus there
// together.
std::vector<ChargeCodeSummary> EditorsBenchCodes() {
  std::vector<ChargeCodeSummary> codes;
  for (int i = 0; i < 12; ++i) {
    ChargeCodeSummary code;
    code.Id = "CC-" + std::to_string(i);
    code.Code = "CODE" + std::to_string(i);
    code.Name = "Charge " + std::to_string(i);
    codes.push_back(code);
  }
  return codes;
}

std::vector<Charge> EditorsBenchCharges() {
  std::vector<Charge> charges;
  for (int i = 0; i < 200; ++i) {
    Charge charge;
    charge.Id = "CH-" + std::to_string(i);
    charge.ChargeCodeId = "CC-" + std::to_string(i % 12);
    charge.Description = "Line " + std::to_string(i);
    charge.Qty = base::Decimal(1 + i % 4);
    charge.Rate = base::Decimal(100 + i);
    charge.Unit = "move";
    // Indexes divisible by five, starting with 0, are "Unrated", which makes 40 of the 200 lines.
    charge.Provenance = i % 5 ? std::string("Rated by R-") + std::to_string(i) : std::string("Unrated");
    charges.push_back(charge);
  }
  return charges;
}

// Answers every quote port from memory.
struct EditorsBenchQuotes : IQuoteQueries, IQuoteCommands, IQuoteTransitions, IQuoteConversion {
  std::vector<Charge> own = EditorsBenchCharges();
  base::Task<base::wire::RecordList<QuoteRow>> ListAsync(base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<QuoteRow>());
  }
  // The single customer has the id that BM_QuoteEditorLoadCharges puts in its quote, so the
  // quote's customer is found among the choices.
  base::Task<base::wire::RecordList<OrganizationSummary>> CustomerChoicesAsync(
      base::CancellationToken) override {
    OrganizationSummary customer;
    customer.Id = "ORG-1";
    customer.Name = "Acme Imports";
    return base::FromResult(EditorsBenchList<OrganizationSummary>({customer}));
  }
  base::Task<base::wire::RecordList<Lane>> LaneChoicesAsync(base::CancellationToken) override {
    return base::FromResult(EditorsBenchList<Lane>({}));
  }
  base::Task<base::wire::RecordList<QuoteContainer>> ContainersAsync(base::wire::NullableText,
                                                                     base::CancellationToken) override {
    return base::FromResult(EditorsBenchList<QuoteContainer>({}));
  }
  base::Task<std::optional<QuoteCharges>> ChargesAsync(base::wire::NullableText,
                                                       base::CancellationToken) override {
    QuoteCharges charges;
    // Passes a copy of `own`, since the helper empties what it is given. Moving `own` instead
    // would leave the second load without lines, and the timed loop loads again and again.
    charges.Own = EditorsBenchList<Charge>(own);
    charges.MovedAway = EditorsBenchList<Charge>({});
    return base::FromResult(std::optional<QuoteCharges>(charges));
  }
  base::Task<base::wire::RecordList<PartyContact>> PartyContactsAsync(base::wire::NullableText,
                                                                      base::CancellationToken) override {
    return base::FromResult(EditorsBenchList<PartyContact>({}));
  }
  // The list argument is ignored: the full set of codes comes back, built anew on each call.
  base::Task<base::wire::RecordList<ChargeCodeSummary>> ChargeCodeChoicesAsync(
      base::wire::List<base::wire::NullableText>, base::CancellationToken) override {
    return base::FromResult(EditorsBenchList<ChargeCodeSummary>(EditorsBenchCodes()));
  }
  // From here on the ports that would change a quote store nothing and answer with an empty
  // optional or a default text, so one iteration can't alter what the next one loads.
  base::Task<std::optional<QuoteSaved>> SaveAsync(std::optional<QuoteSave>,
                                                  base::CancellationToken) override {
    return base::FromResult(std::optional<QuoteSaved>());
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText,
                                                   base::CancellationToken) override {
    return base::FromResult(base::wire::NullableText());
  }
  base::Task<std::optional<QuoteSaved>> TransitionAsync(base::wire::NullableText, QuoteStatus,
                                                        base::CancellationToken) override {
    return base::FromResult(std::optional<QuoteSaved>());
  }
  base::Task<std::optional<BookingSaved>> ConvertAsync(base::wire::NullableText,
                                                       base::CancellationToken) override {
    return base::FromResult(std::optional<BookingSaved>());
  }
};

void BM_QuoteEditorLoadCharges(benchmark::State& state) {
  markup::MarkupCatalog::Install();
  auto ports = std::make_shared<EditorsBenchQuotes>();
  Quote quote;
  quote.Ref = "Q-1042";
  quote.Kind = QuoteKind::Quote;
  quote.CustomerOrganizationId = "ORG-1";
  quote.Status = QuoteStatus::Sent;
  // One object implements all four port interfaces, so the same pointer serves for each parameter.
  auto editor = std::make_shared<QuoteEditorPage>(ports, quote, ports, ports, ports);
  // Chosen before the first load and draw, so the tab that gets drawn is the one with the 200
  // lines.
  editor->SetOpenTab("Charges");
  tirsane::UiScene scene;
  scene.SetRoot(editor);
  tirsane::UiElement::Place(*editor, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  // One load and draw ahead of the loop keeps first-time work out of the figure; the timed passes
  // refill a page that has already been filled. The ports return finished tasks, so no pass waits
  // for outside data.
  editor->LoadAsync().GetResult();
  scene.Render(surface->Canvas(), 0);
  for (auto _ : state) {
    editor->LoadAsync().GetResult();
    scene.Render(surface->Canvas(), 0);
  }
}
BENCHMARK(BM_QuoteEditorLoadCharges)->Unit(benchmark::kMillisecond);

// Works without a scene, a surface or LoadAsync: the lines go straight in through Show, and the
// loop times Apply alone, with no drawing.
void BM_ChargesTabApply(benchmark::State& state) {
  markup::MarkupCatalog::Install();
  auto ports = std::make_shared<EditorsBenchQuotes>();
  auto editor = std::make_shared<QuoteEditorPage>(ports, std::nullopt, ports, ports, ports);
  ChargesTab& charges = *editor->Charges();
  charges.Show(EditorsBenchCodes(), EditorsBenchCharges(), {});
  std::vector<RatedLine> results;
  for (int i = 0; i < 200; ++i) {
    RatedLine line;
    line.Key = std::to_string(i);
    line.Rate = base::Decimal(250 + i);
    line.Provenance = "Rated by R-" + std::to_string(i);
    results.push_back(line);
  }
  for (auto _ : state) charges.Apply(results);
}
BENCHMARK(BM_ChargesTabApply)->Unit(benchmark::kMillisecond);

}  // namespace
