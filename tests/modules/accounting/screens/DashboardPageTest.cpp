/*
 * Checks the dashboard page against a fake navigator and a fake host: where its parts are placed
 * at each width, what they read, and what a click asks for. Tests take a page from the fixture,
 * bind a hand-made snapshot with Show and read the page's own elements back. Clicks are raised by
 * invoking an element's event, and Drain then lets the navigator's answers through before requests
 * or notices are read. Requests and notices add up over one test, so their indexes count from its
 * start. The last test draws images and asserts nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "modules/accounting/screens/BookFakes.h"
#include "modules/accounting/screens/dashboard/DashboardPage.h"
#include "modules/accounting/screens/shared/Tile.h"
#include "tirsane/charts/BarChart.h"
#include "tirsane/charts/ChartSeries.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/SplitButton.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

// The title doubles as the key, so two items with the same title also share a key. Without a
// module the item gets no target at all, and a record key passed along with it is dropped.
AttentionItem Attention(std::string title, std::string detail, AttentionKind kind,
                        std::optional<std::string> module, std::optional<std::string> key = std::nullopt) {
  AttentionItem item{.Key = title, .Title = title, .Detail = std::move(detail), .Kind = kind};
  if (module) item.Target = AccountingModuleTarget{.Module = std::move(module), .RecordKey = std::move(key)};
  return item;
}

// Builds a readable book with a chart; the arguments set the list sizes, and 0 gives an empty
// list. Amounts cycle so that expected values can be worked out: month 1 (May) has 9000 + 700 =
// 9700 in and 8000 + 900 = 8900 out. No unbalanced entries are set, so a test that wants the
// out-of-balance bar adds them itself.
DashboardSnapshot Snapshot(int months = 6, int attention = 4, int activity = 6) {
  DashboardSnapshot snapshot;
  snapshot.Book = BookProfile{.Name = "Quayside Haulage Ltd", .HasChart = true};
  snapshot.Balances = Balances{.CashOnHand = Money("48210.55"),
                               .Receivable = Money("12940.00"),
                               .Payable = Money("7311.20"),
                               .AsAt = base::DateOnly(2025, 3, 18)};
  snapshot.ProfitAndLoss =
      ProfitAndLoss{.Period = AccountingPeriod{.Label = "Mar 2025"}, .NetIncome = Money("5120.4")};
  const char* labels[] = {"Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan", "Feb", "Mar"};
  std::vector<CashflowMonth> cash;
  for (int i = 0; i < months; ++i)
    cash.push_back({.Label = labels[i % 12],
                    .In = Money(std::to_string(9000 + 700 * (i % 5)).c_str()),
                    .Out = Money(std::to_string(8000 + 900 * (i % 3)).c_str())});
  snapshot.Cashflow = ListOf(std::move(cash));
  const AttentionKind kinds[] = {AttentionKind::Invoices, AttentionKind::Bills, AttentionKind::Reconcile,
                                 AttentionKind::Journal};
  // Names in two letter cases and one plain number, since a target may be written either way.
  const char* modules[] = {"Invoices", "bills", "4", "journal"};
  std::vector<AttentionItem> items;
  for (int i = 0; i < attention; ++i)
    items.push_back(Attention("Item " + std::to_string(i + 1), i % 2 ? "due in 3 days" : "", kinds[i % 4],
                              modules[i % 4], "K-" + std::to_string(i + 1)));
  snapshot.Attention = ListOf(std::move(items));
  std::vector<ActivityEntry> rows;
  for (int i = 0; i < activity; ++i)
    rows.push_back({.Key = "A-" + std::to_string(i),
                    .When = std::to_string(i + 1) + " h ago",
                    .Description = "Invoice INV-" + std::to_string(300 + i) + " sent to Atlas Freight",
                    .Source = AccountingModuleTarget{.Module = "Invoices",
                                                     .RecordKey = "INV-" + std::to_string(300 + i)}});
  snapshot.Activity = ListOf(std::move(rows));
  return snapshot;
}

class DashboardPageTest : public ::testing::Test {
 protected:
  // The page comes back placed but with nothing bound; a test calls Show, or sets one of the other
  // states, before it reads content.
  std::shared_ptr<DashboardPage> Page(float width = 1500, float height = 900) {
    auto page = std::make_shared<DashboardPage>(navigator, host);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, width, height));
    return page;
  }
  // Lets the navigator's answers come back through the frame.
  void Drain() {
    // Work run in one pass can post more work for the next, so a single pass might stop halfway
    // through an answer.
    for (int i = 0; i < 3; ++i) dispatcher->Drain({});
  }
  static std::vector<std::string> RowTexts(const DashboardPage& page) {
    std::vector<std::string> texts;
    for (const auto& row : page.AttentionRows()) texts.push_back(row->Text());
    return texts;
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeNavigator> navigator = std::make_shared<FakeNavigator>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
};

// A hidden element reads as an empty rectangle, so comparing with a real one also checks that the
// element is visible.
Rect DashboardAt(const tirsane::UiElement& element) {
  return element.IsVisible() ? element.Bounds() : Rect{};
}

// A text block keeps its slot's origin and width and takes the height of its lines.
Rect DashboardLine(const tirsane::UiElement& element) {
  const Rect at = DashboardAt(element);
  // Height is set to zero so that the expected values hold whatever the font measures; position
  // and width are still compared.
  return Rect::FromXYWH(at.Left, at.Top, at.Width(), 0);
}

// The expected numbers follow from a margin of 16 and a gap of 12. At 1500 the content is 1500 -
// 32 = 1468 wide, so four tiles take (1468 - 3 * 12) / 4 = 358 each and the last starts at 16 + 3
// * 370 = 1126. Two columns take (1468 - 12) / 2 = 728 each. The activity grid ends at 900, which
// is the page height of 916 less the margin.
TEST_F(DashboardPageTest, TilesAndSectionsFollowTheTier) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    // A collapse width of 0 leaves the tier to the page's own width. With 1479 the page goes to
    // two across but still measures with its real 1500, as the tile width of 728 shows.
    float width, collapse;
    int across;
    Rect tile3, attention, trend, activity;
  } cases[] = {
      // Four across: one row of tiles; two columns under them.
      {1500, 0, 4, Rect::FromXYWH(1126, 60, 358, 96), Rect::FromXYWH(16, 168, 320, 28),
       Rect::FromXYWH(756, 168, 728, 170), Rect::FromXYWH(756, 364, 728, 536)},
      // Collapsed to 1479: two across in two rows, still side by side below.
      {1500, 1479, 2, Rect::FromXYWH(756, 168, 728, 96), Rect::FromXYWH(16, 276, 320, 28),
       Rect::FromXYWH(756, 276, 728, 170), Rect::FromXYWH(756, 472, 728, 428)},
      {1100, 0, 2, Rect::FromXYWH(556, 168, 528, 96), Rect::FromXYWH(16, 276, 320, 28),
       Rect::FromXYWH(556, 276, 528, 170), Rect::FromXYWH(556, 472, 528, 428)},
      // 1099 stacks attention, trend and activity in one column, a third of the height each.
      {1099, 0, 2, Rect::FromXYWH(555.5f, 168, 527.5f, 96), Rect::FromXYWH(16, 276, 320, 28),
       Rect::FromXYWH(16, 496, 1067, 170), Rect::FromXYWH(16, 692, 1067, 208)},
      {899, 0, 1, Rect::FromXYWH(16, 384, 867, 96), Rect::FromXYWH(16, 492, 320, 28),
       Rect::FromXYWH(16, 640, 867, 118), Rect::FromXYWH(16, 784, 867, 116)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    SCOPED_TRACE(c.collapse);
    auto page = Page(c.width, 916);
    page->SetCollapseWidth(c.collapse);
    page->Show(Snapshot());
    EXPECT_EQ(page->TilesAcross(), c.across);
    EXPECT_EQ(DashboardAt(*page->Tiles()[3]), c.tile3);
    EXPECT_EQ(DashboardAt(*page->AttentionFilter()), c.attention);
    EXPECT_EQ(DashboardAt(*page->Trend()), c.trend);
    EXPECT_EQ(DashboardAt(*page->Activity()), c.activity);
    // Rows of 30 every 34 under the filter, while they end inside the section.
    const Rect& filter = c.attention;
    // Row 1 starts 28 + 12 + 34 = 74 below the filter's top. In two columns it is (width - 32 -
    // 12) / 2 wide; stacked, it takes the full content width.
    EXPECT_EQ(DashboardAt(*page->AttentionRows()[1]),
              Rect::FromXYWH(16, filter.Top + 74, c.width < 1100 ? c.width - 32 : (c.width - 44) / 2, 30));
    // Row 2 would end 108 + 30 = 138 below the section's top. At 899 the section is only (900 -
    // 492) / 3 = 136 high, so the row is hidden rather than cut; at 1099 it is 208 high and the
    // row fits.
    EXPECT_EQ(page->AttentionRows()[2]->IsVisible(), c.width != 899);
  }
  // Nothing has room on a page 32 wide, of no height or of no number at all.
  for (const Rect bounds : {Rect::FromXYWH(0, 0, 32, 900), Rect::FromXYWH(0, 0, 1500, 0),
                            Rect::FromXYWH(0, 0, nan, 900), Rect::FromXYWH(0, 0, 1500, nan)}) {
    // Shown at a usable size first, so the later layout has to hide elements that already had a
    // place. A width of 32 is just the two margins. NaN makes every ordered comparison false, so a
    // plain "too small" test would let it through.
    auto page = Page();
    page->Show(Snapshot());
    tirsane::UiElement::Place(*page, bounds);
    page->Layout();
    EXPECT_FALSE(page->Title()->IsVisible());
    EXPECT_FALSE(page->Tiles()[0]->IsVisible());
    EXPECT_FALSE(page->AttentionRows()[0]->IsVisible());
  }
}

TEST_F(DashboardPageTest, TheHeaderAndTheOutOfBalanceBarTakeTheirPlaces) {
  auto page = Page(1500, 900);
  DashboardSnapshot snapshot = Snapshot();
  // Three entries are out of balance, but the bar names the first one and its button opens that
  // same entry. The amount 12.5 is written with two decimals.
  snapshot.Unbalanced = ListOf<UnbalancedEntry>({{.Key = "J-7", .OutBy = Money("12.5")},
                                                 {.Key = "J-8", .OutBy = Money("1")},
                                                 {.Key = "J-9", .OutBy = Money("2")}});
  page->Show(snapshot);
  EXPECT_EQ(page->OutOfBalance()->Message(),
            "J-7 is out of balance by 12.50. Every figure below is provisional.");
  // The header is filled from the right: 1500 - 16 - 140 = 1344 for the button, then 1344 - 12 -
  // 140 = 1192 for the picker. The book name gets what is left between the title and the picker.
  EXPECT_EQ(DashboardLine(*page->Title()), Rect::FromXYWH(16, 16, 220, 0));
  EXPECT_EQ(DashboardAt(*page->NewInvoice()), Rect::FromXYWH(1344, 16, 140, 28));
  EXPECT_EQ(DashboardAt(*page->PeriodPicker()), Rect::FromXYWH(1192, 16, 140, 28));
  EXPECT_EQ(DashboardLine(*page->BookName()), Rect::FromXYWH(246, 20, 924, 0));
  // The bar stops one gap short of its button: 16 + 1326 = 1342, and the button starts at 1354.
  EXPECT_EQ(DashboardAt(*page->OutOfBalance()).Left, 16);
  EXPECT_EQ(DashboardAt(*page->OutOfBalance()).Width(), 1326);
  EXPECT_EQ(DashboardAt(*page->OpenEntry()), Rect::FromXYWH(1354, 60, 130, 28));
  // The bar's height is read from the page instead of being fixed here. The tiles move down from
  // their usual 60 by that height plus one gap.
  EXPECT_EQ(DashboardAt(*page->Tiles()[0]).Top, 60 + DashboardAt(*page->OutOfBalance()).Height() + 12);
  page->OpenEntry()->Clicked.Invoke();
  Drain();
  ASSERT_EQ(navigator->requests.size(), 1u);
  EXPECT_EQ(navigator->requests[0],
            (AccountingDestination{.Module = AccountingModuleId::Journal, .Id = "J-7"}));
  // The book name yields to the picker on a narrow header.
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 500, 900));
  // By the same sums the picker would start at 500 - 16 - 140 - 12 - 140 = 192, left of the 246
  // where the book name begins.
  page->Layout();
  EXPECT_FALSE(page->BookName()->IsVisible());
}

TEST_F(DashboardPageTest, TheAttentionFilterListsOneAreaWithoutAskingTheInstall) {
  auto page = Page();
  DashboardSnapshot snapshot = Snapshot(6, 0);
  snapshot.Attention =
      ListOf<AttentionItem>({Attention("Overdue INV-301", "", AttentionKind::Invoices, "Invoices"),
                             Attention("Bill B-12 unapproved", "Harbour Fuel", AttentionKind::Bills, "Bills"),
                             Attention("Bill B-14 due", "", AttentionKind::Bills, "Bills")});
  page->Show(snapshot);
  // The separator appears only with a detail; an empty detail leaves the bare title.
  EXPECT_EQ(RowTexts(*page),
            (std::vector<std::string>{"Overdue INV-301", "Bill B-12 unapproved  \u00B7  Harbour Fuel",
                                      "Bill B-14 due"}));
  // Index 0 stands for all areas and 2 for bills. The filter works on the items the page already
  // holds, so going back to 0 restores the full list without a new Show.
  page->AttentionFilter()->SetSelectedIndex(2);
  EXPECT_EQ(RowTexts(*page),
            (std::vector<std::string>{"Bill B-12 unapproved  \u00B7  Harbour Fuel", "Bill B-14 due"}));
  page->AttentionFilter()->SetSelectedIndex(0);
  EXPECT_EQ(RowTexts(*page).size(), 3u);
  EXPECT_EQ(RowTexts(*page)[0], "Overdue INV-301");
  EXPECT_TRUE(navigator->requests.empty());
}

TEST_F(DashboardPageTest, ATargetReadsAsAModuleNameOrAnyNumber) {
  auto page = Page();
  DashboardSnapshot snapshot = Snapshot(6, 0);
  // Five targets lead to three requests. A name is matched whatever its letter case and a number
  // is taken as it stands, so 5 reaches the journal and 99 is still put to the navigator. An
  // unknown word or a missing target asks nothing and says nothing.
  snapshot.Attention = ListOf<AttentionItem>({Attention("a", "", AttentionKind::Journal, "journal", "J-1"),
                                              Attention("b", "", AttentionKind::Journal, "5"),
                                              Attention("c", "", AttentionKind::Journal, "nowhere"),
                                              Attention("d", "", AttentionKind::Journal, "99"),
                                              Attention("e", "", AttentionKind::Journal, std::nullopt)});
  page->Show(snapshot);
  for (const auto& row : page->AttentionRows()) row->Clicked.Invoke();
  Drain();
  ASSERT_EQ(navigator->requests.size(), 3u);
  EXPECT_EQ(navigator->requests[0],
            (AccountingDestination{.Module = AccountingModuleId::Journal, .Id = "J-1"}));
  EXPECT_EQ(navigator->requests[1].Module, AccountingModuleId::Journal);
  EXPECT_EQ(static_cast<int>(navigator->requests[2].Module), 99);
  // The one notice belongs to 99. Its thread is compared because answers must be handled on the
  // frame thread, which here is the thread that drains.
  ASSERT_EQ(host->notices.size(), 1u);
  EXPECT_EQ(host->notices[0].Text, "No page shows 99.");
  EXPECT_EQ(host->notices[0].Severity, 2);
  EXPECT_EQ(host->notices[0].Thread, std::this_thread::get_id());
  // An activated activity row leads to its source; one without a source is inert.
  DashboardSnapshot withActivity = Snapshot(1, 0, 1);
  withActivity.Activity =
      ListOf<ActivityEntry>({{.Key = "E-1",
                              .Description = "Bill B-9 approved",
                              .Source = AccountingModuleTarget{.Module = "BILLS", .RecordKey = "B-9"}},
                             {.Key = "E-2", .Description = "Backup taken"}});
  page->Show(withActivity);
  for (const auto& item : page->Activity()->Items()) page->Activity()->RowActivated.Invoke(item);
  Drain();
  // The navigator's list goes on growing after the new Show, so the bill is the fourth request, at
  // index 3.
  ASSERT_EQ(navigator->requests.size(), 4u);
  EXPECT_EQ(navigator->requests[3],
            (AccountingDestination{.Module = AccountingModuleId::Bills, .Id = "B-9"}));
  // A failed request shows nothing and answers that it did not navigate.
  navigator->fails = true;
  auto failed = page->Go(AccountingModuleId::Bills, std::nullopt);
  Drain();
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_EQ(failed.Result().Refusal, "the request failed");
  // Still only the notice for 99 from above; the failure is carried in the result instead.
  EXPECT_EQ(host->notices.size(), 1u);
}

TEST_F(DashboardPageTest, TheTrendCaptionSpansTheMonthsAndNetIncomeRebindsAlone) {
  auto page = Page();
  // Net income alone cannot start a page: before the first Show it is dropped, which leaves no
  // snapshot and an empty tile.
  page->ShowNetIncome({.Period = AccountingPeriod{.Label = "Feb 2025"}, .NetIncome = Money("1")});
  EXPECT_FALSE(page->Snapshot().has_value());
  EXPECT_EQ(page->Tiles()[3]->Value()->Text(), "");
  page->Show(Snapshot(0));
  EXPECT_EQ(page->TrendCaption()->Text(), "");
  // The caption names the first and the last month, so a single month is named twice and no months
  // give no caption.
  page->Show(Snapshot(1));
  EXPECT_EQ(page->TrendCaption()->Text(), "Apr \u2014 Apr");
  page->Show(Snapshot(3));
  EXPECT_EQ(page->TrendCaption()->Text(), "Apr \u2014 Jun");
  // This reference is read again at the end, after ShowNetIncome, so it counts on that call
  // leaving the chart's points in place.
  const auto& points = page->Trend()->Series().at(0)->Points();
  ASSERT_EQ(points.size(), 3u);
  // Each point is money in less money out, which is 800 for May.
  EXPECT_EQ(points[1].Y, 9700 - 8900);
  EXPECT_EQ(points[1].Label, "May");
  EXPECT_EQ(page->Tiles()[0]->Hint()->Text(), "as at 18 Mar");
  // Only the fourth tile takes the new figure and period; the first keeps what Show gave it.
  page->ShowNetIncome({.Period = AccountingPeriod{.Label = "Feb 2025"}, .NetIncome = Money("-310")});
  EXPECT_EQ(page->Tiles()[3]->Value()->Text(), "-310.00");
  EXPECT_EQ(page->Tiles()[3]->Hint()->Text(), "Feb 2025");
  EXPECT_EQ(page->Tiles()[0]->Value()->Text(), "48,210.55");
  EXPECT_EQ(points.size(), 3u);
}

TEST_F(DashboardPageTest, RefillingThePeriodsKeepsTheChoiceAndAsksNothing) {
  auto page = Page();
  std::vector<std::string> asked;
  // Subscribed before the first fill, so an event raised by filling the picker would be recorded
  // too.
  auto asking =
      page->PeriodChanged.SubscribeScoped([&](const AccountingPeriod& p) { asked.push_back(*p.Label); });
  page->SetPeriods(ListOf<AccountingPeriod>({{.Label = "Mar 2025"}, {.Label = "Feb 2025"}}));
  page->PeriodPicker()->SetSelectedIndex(1);
  page->SetPeriods(
      ListOf<AccountingPeriod>({{.Label = "Apr 2025"}, {.Label = "Mar 2025"}, {.Label = "Feb 2025"}}));
  // The choice is kept by label and not by position: Feb 2025 moves from index 1 to index 2. The
  // single recorded entry is the pick made between the two fills.
  EXPECT_EQ(page->PeriodPicker()->SelectedItem(), "Feb 2025");
  EXPECT_EQ(asked, (std::vector<std::string>{"Feb 2025"}));
}

TEST_F(DashboardPageTest, UnreadableAndChartlessBooksShowOnlyWhatTheyOffer) {
  auto page = Page();
  page->Show(Snapshot());
  // The page already holds a good snapshot here, yet the unreadable state must hide the tiles, the
  // picker and the invoice button. The title keeps its place.
  page->ShowUnreadable("The install did not answer.");
  EXPECT_EQ(page->UnreadableMessage()->Text(),
            "The install did not answer. Nothing is shown until it can be read.");
  EXPECT_EQ(DashboardLine(*page->Title()), Rect::FromXYWH(16, 16, 220, 0));
  EXPECT_EQ(DashboardLine(*page->UnreadableHeading()), Rect::FromXYWH(16, 68, 640, 0));
  EXPECT_EQ(DashboardLine(*page->UnreadableMessage()), Rect::FromXYWH(16, 94, 640, 0));
  EXPECT_EQ(DashboardAt(*page->Retry()), Rect::FromXYWH(16, 140, 120, 28));
  EXPECT_FALSE(page->PeriodPicker()->IsVisible());
  EXPECT_FALSE(page->NewInvoice()->IsVisible());
  EXPECT_FALSE(page->Tiles()[0]->IsVisible());
  int retries = 0;
  auto retrying = page->RetryRequested.SubscribeScoped([&] { ++retries; });
  page->Retry()->Clicked.Invoke();
  EXPECT_EQ(retries, 1);

  // A new snapshot ends the unreadable state by itself. Because its book has no chart, the page
  // offers the sample ledgers in place of figures.
  DashboardSnapshot fresh = Snapshot();
  fresh.Book->HasChart = false;
  page->Show(fresh);
  EXPECT_TRUE(page->ShowsEmptyState());
  EXPECT_EQ(DashboardAt(*page->SamplePrompt()), Rect::FromXYWH(16, 68, 220, 28));
  EXPECT_FALSE(page->UnreadableHeading()->IsVisible());
  EXPECT_FALSE(page->Tiles()[0]->IsVisible());
  EXPECT_FALSE(page->AttentionFilter()->IsVisible());
  EXPECT_FALSE(page->NewInvoice()->IsVisible());
  EXPECT_TRUE(page->Title()->IsVisible());
  page->SamplePrompt()->Clicked.Invoke();
  Drain();
  ASSERT_EQ(navigator->requests.size(), 1u);
  EXPECT_EQ(navigator->requests[0].Module, AccountingModuleId::SampleLedgers);
}

TEST_F(DashboardPageTest, DrawsTheWideNarrowAndUnreadableDashboards) {
  struct Shot {
    float width;
    bool unreadable;
    const char* name;
  } shots[] = {{1500, false, "accounting-dashboard-wide.png"},
               {1000, false, "accounting-dashboard-narrow.png"},
               {1224, true, "accounting-dashboard-unreadable.png"}};
  for (const Shot& shot : shots) {
    auto page = Page(shot.width, 900);
    DashboardSnapshot snapshot = Snapshot(12, 8, 10);
    snapshot.Unbalanced = ListOf<UnbalancedEntry>({{.Key = "J-7", .OutBy = Money("12.5")}});
    page->Show(snapshot);
    page->SetPeriods(ListOf<AccountingPeriod>({{.Label = "Mar 2025"}, {.Label = "Feb 2025"}}));
    // Called after Show, because a Show that came later would bring the figures back.
    if (shot.unreadable) page->ShowUnreadable("The install at books.example.test did not answer in 30 s.");
    tirsane::UiScene scene;
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, shot.width, 900));
    auto surface = tirsane::gfx::Surface::Create(static_cast<int>(shot.width), 900);
    // Four steps of 0.5 advance the scene by 2 before the picture is saved; the two steps of 0
    // draw again without advancing it.
    for (float elapsed : {0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + shot.name);
  }
}

}  // namespace
}  // namespace accounting_screens_test
