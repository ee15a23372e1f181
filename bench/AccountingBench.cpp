// Settlement of a large document: 1,000 lines with 10,000 allocations (ten a line, one in twenty at
// document level, a few naming no line), asked for its Remaining and its OpenLines. The target is
// under 2 ms for each; the allocations are summed per line once, so both cost one pass.
// The books: a report of 10,000 lines exported (target 5 ms), and a proposal accepted in a
// reconciliation of 10,000 bank lines (target 1 ms).
// The wire: the serialiser's first use, building the context and finding a roster's type (target
// 1 ms, measured once, before anything else touches it), and reading an invoice roster of 10,000 rows
// (target 10 ms).
// The contacts page: Show of 10,000 people, then one layout and draw at 1280 × 820 (target 15 ms).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"
#include "modules/accounting/contracts/books/ReconcileRules.h"
#include "modules/accounting/contracts/books/ReportRules.h"
#include "modules/accounting/contracts/documents/InvoiceSummary.h"
#include "modules/accounting/contracts/ports/IContactCommands.h"
#include "modules/accounting/contracts/ports/IContactQueries.h"
#include "modules/accounting/contracts/settlement/SettleableDocument.h"
#include "modules/accounting/screens/parties/ContactsPage.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

using modules::accounting::AccountingRelayJson;
using modules::accounting::Allocation;
using Roster = base::wire::RecordList<modules::accounting::InvoiceSummary>;

// Registered first so that it is the process's first use of the context.
void BM_ContextFirstUse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AccountingRelayJson::Default().Find<Roster>());
}
BENCHMARK(BM_ContextFirstUse)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadInvoiceRoster(benchmark::State& state) {
  std::vector<std::optional<modules::accounting::InvoiceSummary>> rows;
  rows.reserve(10'000);
  for (int i = 0; i < 10'000; ++i)
    rows.push_back(modules::accounting::InvoiceSummary{
        .Number = "INV-" + std::to_string(10'000 + i),
        .Customer = "ORG-" + std::to_string(i % 300),
        .Issued = base::DateOnly(2025, 1 + i % 12, 1 + i % 28),
        .Due = base::DateOnly(2025, 1 + (i + 1) % 12, 1 + i % 28),
        .Amount = base::Decimal::Parse(std::to_string(100 + i % 900) + ".50"),
        .Outstanding = base::Decimal::Parse(std::to_string(i % 100) + ".25"),
        .Status = static_cast<modules::accounting::InvoiceStatus>(i % 4),
        .CustomerName = "Customer " + std::to_string(i % 300)});
  const auto& json = AccountingRelayJson::Default();
  const std::string reply = json.Serialize(base::wire::MakeList(std::move(rows)));
  for (auto _ : state) benchmark::DoNotOptimize(json.Deserialize<Roster>(reply));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_ReadInvoiceRoster)->Unit(benchmark::kMillisecond);

using modules::accounting::DocumentLine;
using modules::accounting::SettleableDocument;

constexpr int kLines = 1'000;
constexpr int kAllocations = 10'000;

const SettleableDocument& LargeDocument() {
  static const SettleableDocument document = [] {
    std::vector<std::optional<DocumentLine>> lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
      lines.push_back(DocumentLine{.Id = "LINE-" + std::to_string(i),
                                   .Description = "Haulage leg",
                                   .Quantity = base::Decimal(1 + i % 7),
                                   .UnitPrice = base::Decimal::Parse(std::to_string(100 + i % 400) + ".25")});
    std::vector<std::optional<Allocation>> allocations;
    allocations.reserve(kAllocations);
    for (int i = 0; i < kAllocations; ++i) {
      base::wire::NullableText lineId = "LINE-" + std::to_string(i % kLines);
      if (i % 20 == 0) lineId.reset();
      if (i % 997 == 0) lineId = "ELSEWHERE";
      allocations.push_back(Allocation{.Id = "A-" + std::to_string(i),
                                       .SettlementId = "R-" + std::to_string(i / 10),
                                       .DocumentId = "INV-1",
                                       .LineId = std::move(lineId),
                                       .Amount = base::Decimal::Parse(std::to_string(1 + i % 30) + ".10"),
                                       .At = base::DateOnly(2025, 3, 1)});
    }
    return SettleableDocument{.Id = "INV-1",
                              .OrganizationId = "ORG-1",
                              .Lines = base::wire::MakeList(std::move(lines)),
                              .Allocations = base::wire::MakeList(std::move(allocations))};
  }();
  return document;
}

void BM_Remaining(benchmark::State& state) {
  const SettleableDocument& document = LargeDocument();
  for (auto _ : state) benchmark::DoNotOptimize(document.Remaining());
}
BENCHMARK(BM_Remaining)->Unit(benchmark::kMillisecond);

void BM_OpenLines(benchmark::State& state) {
  const SettleableDocument& document = LargeDocument();
  for (auto _ : state) benchmark::DoNotOptimize(document.OpenLines());
}
BENCHMARK(BM_OpenLines)->Unit(benchmark::kMillisecond);

constexpr int kRows = 10'000;

void BM_Export(benchmark::State& state) {
  std::vector<std::optional<modules::accounting::ReportLine>> lines;
  for (int i = 0; i < kRows; ++i)
    lines.push_back(
        modules::accounting::ReportLine{.Label = "Account " + std::to_string(i),
                                        .Amount = base::Decimal::Parse(std::to_string(i * 37) + ".50"),
                                        .AccountCode = std::to_string(4000 + i),
                                        .Depth = i % 3});
  const modules::accounting::Report report{.Period = "Mar 2025",
                                           .From = base::DateOnly(2025, 3, 1),
                                           .To = base::DateOnly(2025, 3, 31),
                                           .Lines = base::wire::MakeList(std::move(lines))};
  for (auto _ : state) benchmark::DoNotOptimize(modules::accounting::ReportRules::Export(report));
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

void BM_Accept(benchmark::State& state) {
  std::vector<std::optional<modules::accounting::BankLine>> lines;
  for (int i = 0; i < kRows; ++i)
    lines.push_back(modules::accounting::BankLine{.Id = "BL-" + std::to_string(i),
                                                  .Date = base::DateOnly(2025, 3, 1 + i % 28),
                                                  .Description = "Transfer " + std::to_string(i),
                                                  .Amount = base::Decimal::Parse(std::to_string(i) + ".25")});
  const modules::accounting::Reconciliation reconciliation{.Id = "REC-1",
                                                           .AccountCode = "1000",
                                                           .Period = "Mar 2025",
                                                           .Lines = base::wire::MakeList(std::move(lines))};
  const modules::accounting::MatchProposal proposal{.BankLineId = "BL-5000", .EntryId = "JE-1"};
  for (auto _ : state)
    benchmark::DoNotOptimize(modules::accounting::ReconcileRules::Accept(reconciliation, proposal));
}
BENCHMARK(BM_Accept)->Unit(benchmark::kMillisecond);

// The page reads nothing here: the roster is handed to Show directly.
struct IdleContacts : modules::accounting::IContactCommands {
  base::Task<std::optional<modules::accounting::ContactOutcome>> SaveAsync(
      std::optional<modules::accounting::Contact>, base::wire::RecordList<modules::accounting::ContactLink>,
      base::CancellationToken) override {
    return base::FromResult(std::optional<modules::accounting::ContactOutcome>());
  }
  base::Task<> ArchiveAsync(base::wire::NullableText, base::CancellationToken) override {
    return base::Task<>::CompletedTask();
  }
};

void BM_ContactsShowLayoutRender(benchmark::State& state) {
  using modules::accounting::Contact;
  auto rows = std::make_shared<std::vector<std::optional<Contact>>>();
  for (int i = 0; i < 10'000; ++i) {
    Contact contact;
    contact.Id = "C-" + std::to_string(i);
    contact.Name = "Person " + std::to_string(i);
    contact.Email = "person" + std::to_string(i) + "@example.test";
    contact.Phone = "+1 555 " + std::to_string(1000 + i % 9000);
    contact.ActsForCount = i % 3;
    rows->push_back(contact);
  }
  auto page =
      std::make_shared<modules::accounting::ContactsPage>(nullptr, std::make_shared<IdleContacts>(), nullptr);
  tirsane::UiScene scene;
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  const base::wire::RecordList<Contact> roster = rows;
  scene.Render(surface->Canvas(), 0);
  for (auto _ : state) {
    page->Show(roster);
    page->Layout();
    scene.Render(surface->Canvas(), 0);
  }
}
BENCHMARK(BM_ContactsShowLayoutRender)->Unit(benchmark::kMillisecond);

}  // namespace
