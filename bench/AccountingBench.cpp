// Settlement of a large document: 1,000 lines with 10,000 allocations (ten a line, one in twenty at
// document level, a few naming no line), asked for its Remaining and its OpenLines. The target is
// under 2 ms for each; the allocations are summed per line once, so both cost one pass.
// The books: a report of 10,000 lines exported (target 5 ms), and a proposal accepted in a
// reconciliation of 10,000 bank lines (target 1 ms).
// The wire: the serialiser's first use, building the context and finding a roster's type (target
// 1 ms, measured once, before anything else touches it), and reading an invoice roster of 10,000 rows
// (target 10 ms).
// The contacts page: Show of 10,000 people, then one layout and draw at 1280 × 820 (target 15 ms).
// The chart of accounts: Show of 2,000 accounts in three levels, then one layout and draw (target 15 ms).
// The dashboard: Show of a full snapshot (12 months, 20 attention items, 50 activity rows), then one
// layout and draw (target 3 ms).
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
#include "modules/accounting/contracts/hosting/IAccountingNavigator.h"
#include "modules/accounting/contracts/ports/IAccountCommands.h"
#include "modules/accounting/contracts/ports/IContactCommands.h"
#include "modules/accounting/contracts/ports/IContactQueries.h"
#include "modules/accounting/contracts/settlement/SettleableDocument.h"
#include "modules/accounting/screens/dashboard/DashboardPage.h"
#include "modules/accounting/screens/ledger/ChartOfAccountsPage.h"
#include "modules/accounting/screens/parties/ContactsPage.h"
#include "tirsane/charts/BarChart.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

using modules::accounting::AccountingRelayJson;
using modules::accounting::Allocation;
using Roster = base::wire::RecordList<modules::accounting::InvoiceSummary>;

// Registered first so that it is the process's first use of the context.
void BM_ContextFirstUse(benchmark::State& state) {
  // Times both the call to Default and the type lookup. No static initialiser in these benchmarks
  // may use the context, or this would measure one that is already warm; LargeDocument is built on
  // demand and the roster inside its own benchmark.
  for (auto _ : state) benchmark::DoNotOptimize(AccountingRelayJson::Default().Find<Roster>());
}
// Fixed at one iteration because any later pass would find the context already built, and the
// average would hide the cost of the first use.
BENCHMARK(BM_ContextFirstUse)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadInvoiceRoster(benchmark::State& state) {
  std::vector<std::optional<modules::accounting::InvoiceSummary>> rows;
  rows.reserve(10'000);
  // Days stay within 1 to 28, so every generated date exists in whichever month the remainder
  // picks. The 300 customers repeat, while the invoice numbers are unique.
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
  // The text is produced once, before the timed loop, by the same context that reads it back, so
  // only the reading is measured and the input is valid by construction.
  const std::string reply = json.Serialize(base::wire::MakeList(std::move(rows)));
  for (auto _ : state) benchmark::DoNotOptimize(json.Deserialize<Roster>(reply));
  // Set after the loop, when the iteration count is final, so that the report also shows bytes
  // read per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_ReadInvoiceRoster)->Unit(benchmark::kMillisecond);

using modules::accounting::DocumentLine;
using modules::accounting::SettleableDocument;

constexpr int kLines = 1'000;
constexpr int kAllocations = 10'000;

// Built at the first call and then shared by the two settlement benchmarks. Both call it before
// their loops, so whichever runs first pays for the construction outside its measured time. The
// document is const, so neither can alter what the other reads.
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
      // The line number wraps at 1,000, so allocations 1, 1001, 2001 and so on up to 9001 all name
      // LINE-1.
      base::wire::NullableText lineId = "LINE-" + std::to_string(i % kLines);
      if (i % 20 == 0) lineId.reset();
      // Comes after the reset and overrides it, so allocation 0 names an unknown line rather than
      // none. Of the 10,000 allocations, 11 name an unknown line, 499 name no line and 9,490 name
      // a line that exists.
      if (i % 997 == 0) lineId = "ELSEWHERE";
      // Integer division puts ten consecutive allocations under one settlement, R-0 to R-999.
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
  // DoNotOptimize makes the result count as used, so the compiler cannot drop the call and leave
  // an empty loop to be timed.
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
  // The report is assembled before the timed loop and is const, so each pass exports the same
  // 10,000 lines. Depth cycles through 0, 1 and 2, which mixes the indentation levels instead of
  // exporting one flat list.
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
  // Names a line in the middle of BL-0 to BL-9999, so a search from either end has to pass about
  // half of the rows.
  const modules::accounting::MatchProposal proposal{.BankLineId = "BL-5000", .EntryId = "JE-1"};
  // The reconciliation is const and the accepted version is a separate result that is thrown away,
  // so every pass accepts the proposal on the same unmatched rows.
  for (auto _ : state)
    benchmark::DoNotOptimize(modules::accounting::ReconcileRules::Accept(reconciliation, proposal));
}
BENCHMARK(BM_Accept)->Unit(benchmark::kMillisecond);

// The page reads nothing here: the roster is handed to Show directly.
struct IdleContacts : modules::accounting::IContactCommands {
  base::Task<std::optional<modules::accounting::ContactOutcome>> SaveAsync(
      std::optional<modules::accounting::Contact>, base::wire::RecordList<modules::accounting::ContactLink>,
      base::CancellationToken) override {
    // Completes at once with an empty outcome. It exists to satisfy the interface, as the
    // benchmark shows a roster and saves nothing.
    return base::FromResult(std::optional<modules::accounting::ContactOutcome>());
  }
  base::Task<> ArchiveAsync(base::wire::NullableText, base::CancellationToken) override {
    return base::Task<>::CompletedTask();
  }
};

void BM_ContactsShowLayoutRender(benchmark::State& state) {
  using modules::accounting::Contact;
  // The list is held by shared pointer, so handing it to Show passes a reference to the same
  // 10,000 rows and the loop does not pay for building them again.
  auto rows = std::make_shared<std::vector<std::optional<Contact>>>();
  for (int i = 0; i < 10'000; ++i) {
    Contact contact;
    contact.Id = "C-" + std::to_string(i);
    contact.Name = "Person " + std::to_string(i);
    contact.Email = "person" + std::to_string(i) + "@example.test";
    // The remainder keeps the last part at four digits, 1000 to 9999; the numbers start to repeat
    // at person 9,000.
    contact.Phone = "+1 555 " + std::to_string(1000 + i % 9000);
    contact.ActsForCount = i % 3;
    rows->push_back(contact);
  }
  auto page =
      std::make_shared<modules::accounting::ContactsPage>(nullptr, std::make_shared<IdleContacts>(), nullptr);
  tirsane::UiScene scene;
  scene.SetRoot(page);
  // The page gets the same size as the surface below, so everything it lays out within its bounds
  // has pixels to be drawn on.
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  const base::wire::RecordList<Contact> roster = rows;
  // Draws one frame before timing starts, so that one-time costs of a first draw stay out of the
  // result.
  scene.Render(surface->Canvas(), 0);
  // The order matters: Show replaces the content, Layout positions it and Render draws it. The
  // elapsed time of 0 keeps the passes alike, since no animation moves on between them.
  for (auto _ : state) {
    page->Show(roster);
    page->Layout();
    scene.Render(surface->Canvas(), 0);
  }
}
BENCHMARK(BM_ContactsShowLayoutRender)->Unit(benchmark::kMillisecond);

// Supplies the page with commands that finish immediately and change nothing, so no waiting enters
// the measurement.
struct IdleAccounts : modules::accounting::IAccountCommands {
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText,
                                                   base::CancellationToken) override {
    return base::FromResult(base::wire::NullableText());
  }
  base::Task<> ArchiveAsync(base::wire::NullableText, base::CancellationToken) override {
    return base::Task<>::CompletedTask();
  }
};

// 20 roots of 9 groups of 10 accounts: 20 + 180 + 1,800 = 2,000, every node expanded.
void BM_ChartOfAccountsShow(benchmark::State& state) {
  using modules::accounting::Account;
  using modules::accounting::AccountTreeNode;
  using modules::accounting::AccountTreeNodes;
  // Makes one account and its tree node, with i spreading the values. Leaf 3 of group 2 under the
  // second root has code 1010-2-3, parent 1010-2 and i = 1 + 2 + 3 = 6, which gives kind 1,
  // balance 106.25 and 6 entries. When i is a multiple of 4 the balance is zero, and an empty
  // parent marks a root.
  const auto node = [](std::string code, std::string parent, int i, AccountTreeNodes children) {
    Account account{.Code = code,
                    .Name = "Account " + code,
                    .Kind = static_cast<modules::accounting::AccountKind>(i % 5),
                    .ParentCode = parent.empty() ? std::nullopt : std::optional<std::string>(parent),
                    .Balance = base::Decimal::Parse(i % 4 ? std::to_string(100 + i) + ".25" : "0"),
                    .EntryCount = i % 7};
    // The child list is never null: a leaf carries an empty one.
    return std::make_shared<AccountTreeNode>(account,
                                             std::make_shared<AccountTreeNodes>(std::move(children)));
  };
  // The tree is built from the leaves up, because a node takes its finished children when it is
  // created and they are moved into it.
  std::vector<std::shared_ptr<AccountTreeNode>> roots;
  for (int r = 0; r < 20; ++r) {
    // Steps of 10 give the roots the codes 1000 to 1190. Groups and leaves append their index to
    // the parent's code, which keeps all 2,000 codes distinct.
    const std::string root = std::to_string(1000 + r * 10);
    AccountTreeNodes groups;
    for (int g = 0; g < 9; ++g) {
      const std::string group = root + "-" + std::to_string(g);
      AccountTreeNodes leaves;
      for (int l = 0; l < 10; ++l)
        leaves.push_back(node(group + "-" + std::to_string(l), group, r + g + l, {}));
      groups.push_back(node(group, root, r + g, std::move(leaves)));
    }
    roots.push_back(node(root, "", r, std::move(groups)));
  }
  const auto forest = base::wire::MakeList(std::move(roots));
  auto page = std::make_shared<modules::accounting::ChartOfAccountsPage>(
      nullptr, std::make_shared<IdleAccounts>(), nullptr);
  tirsane::UiScene scene;
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  scene.Render(surface->Canvas(), 0);
  // The same forest is shown on each pass, so this measures replacing a full tree with an equal
  // one, not filling an empty page.
  for (auto _ : state) {
    page->Show(forest);
    page->Layout();
    scene.Render(surface->Canvas(), 0);
  }
}
BENCHMARK(BM_ChartOfAccountsShow)->Unit(benchmark::kMillisecond);

struct IdleNavigator : modules::accounting::IAccountingNavigator {
  base::Task<modules::accounting::NavigationOutcome> RequestAsync(modules::accounting::AccountingDestination,
                                                                  base::CancellationToken) override {
    // Reports success at once, so a request from the page would never wait or fail.
    return base::FromResult(modules::accounting::NavigationOutcome{.Navigated = true});
  }
};

void BM_DashboardShow(benchmark::State& state) {
  namespace acc = modules::accounting;
  acc::DashboardSnapshot snapshot;
  snapshot.Book = acc::BookProfile{.Name = "Quayside Haulage Ltd", .HasChart = true};
  snapshot.Balances = acc::Balances{.CashOnHand = base::Decimal::Parse("48210.55"),
                                    .Receivable = base::Decimal::Parse("12940.00"),
                                    .Payable = base::Decimal::Parse("7311.20"),
                                    .AsAt = base::DateOnly(2025, 3, 18)};
  snapshot.ProfitAndLoss = acc::ProfitAndLoss{.Period = acc::AccountingPeriod{.Label = "Mar 2025"},
                                              .NetIncome = base::Decimal::Parse("5120.40")};
  std::vector<std::optional<acc::UnbalancedEntry>> unbalanced = {
      acc::UnbalancedEntry{.Key = "J-7", .OutBy = base::Decimal::Parse("12.50")}};
  snapshot.Unbalanced = base::wire::MakeList(std::move(unbalanced));
  std::vector<std::optional<acc::CashflowMonth>> months;
  // The remainder keeps the month between 4 and 12, so it is valid for all 12 bars. In and Out
  // cycle at different lengths, which gives months of both signs: at i = 5 the inflow is 9,000
  // against an outflow of 9,800.
  for (int i = 0; i < 12; ++i)
    months.push_back(
        acc::CashflowMonth{.Label = acc::AccountingPeriod::For(base::DateOnly(2024, 4 + i % 9, 1)).Label,
                           .In = base::Decimal::Parse(std::to_string(9000 + 650 * (i % 5))),
                           .Out = base::Decimal::Parse(std::to_string(8200 + 800 * (i % 3)))});
  snapshot.Cashflow = base::wire::MakeList(std::move(months));
  std::vector<std::optional<acc::AttentionItem>> attention;
  // The kind runs from 1 to 4 and leaves out the enum's zero value. Every other item has an empty
  // detail, so rows with and without a second text are both laid out.
  for (int i = 0; i < 20; ++i)
    attention.push_back(
        acc::AttentionItem{.Key = "A-" + std::to_string(i),
                           .Title = "Invoice INV-" + std::to_string(400 + i) + " is overdue",
                           .Detail = i % 2 ? "Atlas Freight · 1,250.00" : "",
                           .Kind = static_cast<acc::AttentionKind>(1 + i % 4),
                           .Target = acc::AccountingModuleTarget{
                               .Module = "Invoices", .RecordKey = "INV-" + std::to_string(400 + i)}});
  snapshot.Attention = base::wire::MakeList(std::move(attention));
  std::vector<std::optional<acc::ActivityEntry>> activity;
  for (int i = 0; i < 50; ++i)
    activity.push_back(acc::ActivityEntry{.Key = "E-" + std::to_string(i),
                                          .When = std::to_string(i + 1) + " h ago",
                                          .Description = "Bill B-" + std::to_string(200 + i) + " approved",
                                          .Source = acc::AccountingModuleTarget{.Module = "Bills"}});
  snapshot.Activity = base::wire::MakeList(std::move(activity));
  auto page = std::make_shared<acc::DashboardPage>(std::make_shared<IdleNavigator>(), nullptr);
  // Turned off before the first frame. The frames below pass an elapsed time of 0, in which an
  // entrance animation could not progress, so the chart would not be drawn in its final state.
  page->Trend()->SetAnimateEntrance(false);
  tirsane::UiScene scene;
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1500, 900));
  auto surface = tirsane::gfx::Surface::Create(1500, 900);
  scene.Render(surface->Canvas(), 0);
  // The snapshot is complete before timing starts and is reused, so each pass covers only showing,
  // laying out and drawing it.
  for (auto _ : state) {
    page->Show(snapshot);
    page->Layout();
    scene.Render(surface->Canvas(), 0);
  }
}
BENCHMARK(BM_DashboardShow)->Unit(benchmark::kMillisecond);

}  // namespace
