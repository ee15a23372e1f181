// The invoices page: Show of 10,000 invoices with their totals, then one layout and draw at 1280 × 820
// (target 15 ms). The offset composer: Rebuild over 100 funding and 100 cost lines (target 5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "modules/accounting/contracts/ports/IInvoiceCommands.h"
#include "modules/accounting/screens/documents/InvoicesPage.h"
#include "modules/accounting/screens/settlement/OffsetComposer.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

using modules::accounting::InvoiceSummary;

// Never called: the benchmark only shows.
class IdleInvoiceCommands : public modules::accounting::IInvoiceCommands {
 public:
  using Outcome = base::Task<std::optional<modules::accounting::InvoiceCreateOutcome>>;
  Outcome CreateDraftAsync(base::wire::NullableText, base::DateOnly,
                           base::wire::RecordList<modules::accounting::DocumentLine>,
                           std::optional<base::DateOnly>, base::CancellationToken) override {
    // The arguments are ignored and the answer is an empty optional. The overrides exist so that
    // the class can be instantiated for the page's constructor.
    return base::FromResult(std::optional<modules::accounting::InvoiceCreateOutcome>());
  }
  Outcome UpdateDraftAsync(base::wire::NullableText, base::wire::NullableText, base::DateOnly,
                           base::wire::RecordList<modules::accounting::DocumentLine>,
                           std::optional<base::DateOnly>, base::CancellationToken) override {
    return base::FromResult(std::optional<modules::accounting::InvoiceCreateOutcome>());
  }
  base::Task<std::optional<modules::accounting::InvoiceSendResult>> SendAsync(
      base::wire::NullableText, base::wire::NullableText, base::CancellationToken) override {
    return base::FromResult(std::optional<modules::accounting::InvoiceSendResult>());
  }
  base::Task<std::optional<modules::accounting::InvoiceBulkSendResult>> SendEachAsync(
      base::wire::List<base::wire::NullableText>, base::CancellationToken) override {
    return base::FromResult(std::optional<modules::accounting::InvoiceBulkSendResult>());
  }
  base::Task<std::optional<modules::accounting::InvoiceDetail>> RecordPaymentAsync(
      base::wire::NullableText, base::Decimal, base::CancellationToken) override {
    return base::FromResult(std::optional<modules::accounting::InvoiceDetail>());
  }
  base::Task<std::optional<modules::accounting::InvoiceVoidResult>> VoidAsync(
      base::wire::NullableText, base::CancellationToken) override {
    return base::FromResult(std::optional<modules::accounting::InvoiceVoidResult>());
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText,
                                                   base::CancellationToken) override {
    return base::FromResult(base::wire::NullableText());
  }
};

// Rows, totals, page, scene and surface are built once, ahead of the timed loop. An iteration
// therefore pays for Show, Layout and Render, not for making test data.
void BM_InvoicesShowLayoutRender(benchmark::State& state) {
  auto rows = std::make_shared<std::vector<std::optional<InvoiceSummary>>>();
  rows->reserve(10'000);
  // Everything derives from the index, so each run sees the same data. Row 301, for example, is
  // INV-10301 for ORG-1, issued 2026-02-22, with amount 401.50 and 1.25 outstanding.
  for (int i = 0; i < 10'000; ++i) {
    InvoiceSummary invoice;
    invoice.Number = "INV-" + std::to_string(10'000 + i);
    invoice.Customer = "ORG-" + std::to_string(i % 300);
    // Takes the same remainder as the customer code above, so a code is always paired with one
    // name across the 300 customers.
    invoice.CustomerName = "Customer " + std::to_string(i % 300);
    // The day stays within 1 to 28, which is valid in every month, February included.
    invoice.Issued = base::DateOnly(2026, 1 + i % 12, 1 + i % 28);
    invoice.Due = invoice.Issued.AddDays(30);
    invoice.Amount = base::Decimal::Parse(std::to_string(100 + i % 900) + ".50");
    // At most 99.25, while the amount is at least 100.50, so no row owes more than it was issued
    // for.
    invoice.Outstanding = base::Decimal::Parse(std::to_string(i % 100) + ".25");
    // The cast is unchecked: the remainder yields 0 to 3, and the enum has to give those four
    // values a meaning.
    invoice.Status = static_cast<modules::accounting::InvoiceStatus>(i % 4);
    rows->push_back(invoice);
  }
  // Fixed figures handed to Show as they are; nothing here adds them up from the rows.
  const modules::accounting::InvoiceTotals totals{.Outstanding = base::Decimal::Parse("512345.75"),
                                                  .OverdueCount = 1'200,
                                                  .OverdueValue = base::Decimal::Parse("60100.00")};
  // The date is a constant rather than the clock's, so the page gets the same input whatever day
  // the benchmark runs.
  auto page = std::make_shared<modules::accounting::InvoicesPage>(
      nullptr, std::make_shared<IdleInvoiceCommands>(), nullptr, base::DateOnly(2026, 6, 15));
  tirsane::UiScene scene;
  scene.SetRoot(page);
  // The page's rectangle matches the surface created below; change the two sizes together.
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  const base::wire::RecordList<InvoiceSummary> roster = rows;
  // One render before the loop keeps first-draw costs out of the timing. The page has not been
  // given its rows yet.
  scene.Render(surface->Canvas(), 0);
  for (auto _ : state) {
    page->Show(roster, totals);
    page->Layout();
    scene.Render(surface->Canvas(), 0);
  }
}
BENCHMARK(BM_InvoicesShowLayoutRender)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Only Rebuild is timed: there is no scene or surface, and the lines are added beforehand.
void BM_OffsetComposerRebuild(benchmark::State& state) {
  auto composer = std::make_shared<modules::accounting::OffsetComposer>(nullptr);
  tirsane::UiElement::Place(*composer, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  // Each pass adds one funding line and one applied line, giving 100 on either side.
  for (int i = 0; i < 100; ++i)
    for (bool applied : {false, true}) {
      auto line = std::make_shared<modules::accounting::OffsetLine>();
      // Integer division puts four consecutive lines on one document: 0 to 3 share INV-0 or
      // BILL-0, and 99 lands on 24, so each side has 25 documents.
      line->DocumentId = (applied ? "BILL-" : "INV-") + std::to_string(i / 4);
      // The id repeats across the two sides; the document prefix tells them apart.
      line->Line.Id = "L" + std::to_string(i);
      line->Line.Description = applied ? "Subcontracted haulage" : "Haulage leg";
      line->OpenAmount = base::Decimal::Parse(std::to_string(50 + i) + ".25");
      // Funding lines start with their full open amount, 60.25 for index 10, while applied lines
      // keep a default Decimal.
      line->Amount = applied ? base::Decimal() : line->OpenAmount;
      line->Balance = line->OpenAmount;
      (applied ? composer->AppliedLines() : composer->FundingLines()).push_back(line);
    }
  // The lines are not altered between iterations, so each call starts from the same input lines.
  for (auto _ : state) composer->Rebuild();
}
BENCHMARK(BM_OffsetComposerRebuild)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
