// The commercial lists of the haulage module, part of haulvane_bench: the bookings list's Show of 10,000
// bookings followed by one layout and draw of the page (target under 15 ms), sorting those rows by their
// reference's number (target under 100 ms), and the billing page's check of 1,000 ticked lines, its
// OnTicks with the rule note and the foot line (target under 5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "markup/frames/MainView.h"
#include "modules/haulvane/screens/commercial/BillingPage.h"
#include "modules/haulvane/screens/commercial/BookingsPage.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

using namespace modules::haulvane;

constexpr int kCommercialRows = 10'000;

base::wire::RecordList<BookingRow> CommercialBookings() {
  auto rows = std::make_shared<std::vector<std::optional<BookingRow>>>();
  rows->reserve(kCommercialRows);
  for (int i = 0; i < kCommercialRows; ++i) {
    BookingRow row;
    // Scattered numbers, so the sort has work to do.
    row.Booking = Booking{.Ref = "BK-2026-" + std::to_string((i * 7919) % kCommercialRows),
                          .CustomerRef = "PO-" + std::to_string(i % 900),
                          .CustomerOrganizationId = "CUST-" + std::to_string(i % 300)};
    row.Booking->Vessel = "VESSEL " + std::to_string(i % 40);
    row.Customer = OrganizationSummary{.Id = row.Booking->CustomerOrganizationId,
                                       .Name = "Customer " + std::to_string(i % 300)};
    row.ContainerLines = 1 + i % 6;
    row.Numbered = i % 4;
    row.Value = base::Decimal::Parse(std::to_string(500 + i % 4000) + ".25");
    rows->push_back(std::move(row));
  }
  return rows;
}

void BM_BookingsShow(benchmark::State& state) {
  const auto rows = CommercialBookings();
  auto page = std::make_shared<BookingsPage>(nullptr, nullptr);
  tirsane::UiScene scene;
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  page->Show(rows);
  scene.Render(surface->Canvas(), 0);
  for (auto _ : state) {
    page->Show(rows);
    scene.Render(surface->Canvas(), 0);
  }
}
BENCHMARK(BM_BookingsShow)->Unit(benchmark::kMillisecond);

void BM_BookingsSortByRef(benchmark::State& state) {
  const auto rows = CommercialBookings();
  auto page = std::make_shared<BookingsPage>(nullptr, nullptr);
  page->Show(rows);
  auto& grid = *page->View()->List();
  bool ascending = true;
  for (auto _ : state) {
    grid.ApplySort("ref", ascending ? tirsane::SortDirection::Ascending : tirsane::SortDirection::Descending, false,
                   true);
    ascending = !ascending;
  }
}
BENCHMARK(BM_BookingsSortByRef)->Unit(benchmark::kMillisecond);

void BM_BillingTicks(benchmark::State& state) {
  auto rows = std::make_shared<std::vector<std::optional<BillingRow>>>();
  for (int i = 0; i < 1'000; ++i) {
    BillingRow row;
    row.Charge = Charge{.Id = "C-" + std::to_string(i), .OwnerRef = "BK-" + std::to_string(i / 5)};
    row.Charge->Amount = base::Decimal::Parse("125.50");
    row.CustomerOrganizationId = "CUST-1";
    row.Code = "DRAY";
    rows->push_back(std::move(row));
  }
  BillingPage page(nullptr, nullptr);
  page.Show(rows);
  auto& grid = *page.View()->List();
  for (const auto& item : grid.Items()) grid.SetTicked(item, true);
  for (auto _ : state) page.OnTicks();
}
BENCHMARK(BM_BillingTicks)->Unit(benchmark::kMillisecond);

}  // namespace
