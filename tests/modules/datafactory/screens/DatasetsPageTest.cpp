/*
 * Runs the dataset list page and the dataset detail page against scripted answers. List tests
 * follow one path: script the install, await RefreshAsync, then read the grid, counts and foot; a
 * selection additionally needs BindDetailAsync before the blade shows its facts. Changing a filter
 * or the script shows in the list after the next refresh, which is why the tests await one each
 * time. The detail page needs no service: it is handed a DatasetDetail through Show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "markup/frames/MainViewFrame.h"
#include "modules/datafactory/screens/DatasetDetailPage.h"
#include "modules/datafactory/screens/DatasetsPage.h"
#include "modules/datafactory/screens/ScreensFixture.h"
#include "modules/datafactory/services/DatasetService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/editor/JsonView.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/shell/Breadcrumb.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;
using datafactory_test::DataFactoryData;
using tirsane::gfx::Rect;

// Page() hands out a placed page that has loaded nothing, so each test starts its own refresh. The
// provider, the scripted install and the waiting helpers come from the base fixture.
class DatasetsPageTest : public ::testing::Test, protected ScreensFixture {
 protected:
  std::shared_ptr<DatasetsPage> Page() {
    auto page = std::make_shared<DatasetsPage>(Provider()->GetRequiredService<DatasetService>());
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    return page;
  }
  // Value of the first fact with this label. A missing label yields "(none)", so it fails a
  // comparison visibly instead of passing for an empty value.
  static std::string Fact(const BladeView& blade, const std::string& label) {
    for (const auto& [name, value] : blade.Facts)
      if (name == label) return value;
    return "(none)";
  }
};

// A schema two levels deep with a drift note, as the detail page shows it.
DatasetDetail NestedDataset() {
  // Depth is given by hand and has to match the nesting: 0 at the top, 1 inside payload, 2 inside
  // lines.
  const auto field = [](std::string name, std::string type, bool nullable, std::int32_t depth,
                        std::vector<SchemaField> children = {}) {
    return SchemaField{.Name = std::move(name),
                       .Type = std::move(type),
                       .Nullable = nullable,
                       .Depth = depth,
                       .Children = base::wire::MakeList(std::move(children))};
  };
  // Everything but the schema and the drift note stays as the sample has it, so the sample must
  // contain orders-raw.
  DatasetDetail detail = *DataFactoryData::Sample().DatasetDetailOf("orders-raw");
  detail.Schema = base::wire::MakeList(std::vector<SchemaField>{
      field("id", "string", false, 0),
      field("payload", "object", false, 0,
            {field("amount", "decimal", true, 1),
             field("lines", "array", false, 1,
                   {field("sku", "string", false, 2), field("qty", "int", true, 2)})}),
      field("captured_at", "timestamp", false, 0)});
  detail.DriftNote = "Field payload.discount appeared on 12 Mar; the sink does not have it yet.";
  return detail;
}

TEST_F(DatasetsPageTest, SaysWhetherTheInstallHoldsNoDatasetOrTheFilterMatchesNone) {
  auto page = Page();
  // WaitFor hands back the exception the task ended with; nullptr means the refresh succeeded.
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  EXPECT_EQ(page->Counts(), "9 datasets");
  EXPECT_EQ(page->Foot()->Text(), "");
  const auto cells = Cells(*page->List());
  EXPECT_EQ(cells[0], (std::vector<std::string>{"ledger-lines", "erp-sql", "Parquet", "1.3M", "14 Mar 02:00",
                                                "Fresh"}));

  // The third segment is Stale. CurrentFilter follows at once, while the rows change with the
  // refresh below.
  page->Filters()->Segments()->SetSelectedIndex(2);
  EXPECT_EQ(page->CurrentFilter(), DatasetFilter::Stale);
  page->Filters()->Search()->SetText("no-such-thing");
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  EXPECT_EQ(page->Counts(), "0 datasets");
  EXPECT_EQ(page->List()->EmptyMessage(), "No dataset matches this filter and search.");
  EXPECT_EQ(page->Foot()->Text(), "");

  // The Stale filter and the search text are still set here. An install without datasets must win
  // over them, or the page would blame the filter for an empty store.
  auto none = DataFactoryData::Sample();
  none.Datasets.clear();
  datafactory_test::ScriptDataFactory(install, none);
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  EXPECT_EQ(page->List()->EmptyMessage(), "No datasets yet");
  EXPECT_EQ(page->Foot()->Text(), "Datasets are created by the agent, not by hand");
  // The grid's own column filters have a separate message, independent of the segments and the
  // search box.
  EXPECT_EQ(page->List()->FilteredEmptyMessage(), "No dataset matches the column filters.");
}

TEST_F(DatasetsPageTest, CompactCountsAndTheBlade) {
  struct Case {
    std::int64_t rows;
    const char* text;
  };
  // One decimal is kept and a zero decimal dropped: 1250 is 1.25 and reads 1.3k, 1000 reads 1k.
  // The unit is picked before rounding, so 999960 becomes 999.96, rounds to 1000 and stays in k.
  for (const Case& c : {Case{999, "999"}, Case{1000, "1k"}, Case{1250, "1.3k"}, Case{15400, "15.4k"},
                        Case{999960, "1000k"}, Case{3000000, "3M"}, Case{2450000, "2.5M"}})
    EXPECT_EQ(ListTexts::Compact(c.rows), c.text) << c.rows;
  EXPECT_EQ(ListTexts::Counted(1, "dataset"), "1 dataset");

  auto page = Page();
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  // Selecting chooses the row; the facts checked below are read after the separate detail call has
  // finished.
  ASSERT_TRUE(page->SelectById("invoices"));
  ASSERT_EQ(WaitFor(page->BindDetailAsync()), nullptr);
  BladeView blade = page->Blade();
  EXPECT_EQ(blade.Badge, "Ageing");
  EXPECT_EQ(blade.Meta, "Csv \u00B7 landing/invoices");
  EXPECT_EQ(Fact(blade, "Path"), "lake/invoices");
  EXPECT_EQ(Fact(blade, "Rows"), "12.5k");
  EXPECT_EQ(Fact(blade, "Used in"), "sales-ledger-daily");
  EXPECT_EQ(blade.NoticeTitle, std::nullopt);

  // An empty drift note opens no notice; no pipeline reads "nothing yet"; two are joined.
  auto detail = *DataFactoryData::Sample().DatasetDetailOf("invoices");
  // Present but empty, which is a different value from no note at all; neither may open a notice.
  detail.DriftNote = "";
  install.OnCall("datafactory", "IDatasetStoreReads", "DetailAsync",
                 test_support::Reply{200, datafactory_test::ValueReply(detail)});
  for (const auto& [used, text] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{}, "nothing yet"}, {{"p1", "p2"}, "p1, p2"}}) {
    // Scripting the same call again replaces its answer, so binding the unchanged selection once
    // more picks up the new list.
    install.OnCall("datafactory", "IDatasetStoreReads", "UsedInAsync",
                   test_support::Reply{200, datafactory_test::ValueReply(base::wire::MakeList(used))});
    ASSERT_EQ(WaitFor(page->BindDetailAsync()), nullptr);
    EXPECT_EQ(Fact(page->Blade(), "Used in"), text);
    EXPECT_EQ(page->Blade().NoticeTitle, std::nullopt);
  }
  detail.DriftNote = "A column went away.";
  install.OnCall("datafactory", "IDatasetStoreReads", "DetailAsync",
                 test_support::Reply{200, datafactory_test::ValueReply(detail)});
  ASSERT_EQ(WaitFor(page->BindDetailAsync()), nullptr);
  EXPECT_EQ(page->Blade().NoticeTitle, "Blocked");
  EXPECT_EQ(page->Blade().NoticeText, "A column went away.");
  EXPECT_EQ(page->Blade().NoticeLevel, tirsane::InfoBarSeverity::Error);

  std::vector<std::string> opened;
  auto open =
      page->OpenSchemaRequested().SubscribeScoped([&](const std::string& id) { opened.push_back(id); });
  // Invoking the frame's action by its key stands in for the button; the page adds the id of the
  // selected dataset.
  page->Frame()->ActionInvoked.Invoke("openSchema");
  EXPECT_EQ(opened, std::vector<std::string>{"invoices"});

  // Kept across a refresh while still listed, dropped once filtered out.
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  EXPECT_EQ(page->Selected()->Id, "invoices");
  // Invoices is Ageing and the second segment does not list it, so the refresh must clear the
  // selection as well as the row.
  page->Filters()->Segments()->SetSelectedIndex(1);
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  EXPECT_FALSE(page->Selected());
  EXPECT_EQ(page->Blade().Title, "Nothing selected");
  EXPECT_EQ(EmptyTitle(*page->Frame()), "Nothing selected");
}

TEST_F(DatasetsPageTest, RowsAndLastWriteSortByValue) {
  auto page = Page();
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  auto& columns = page->List()->Columns();
  // Sorts a copy of the grid's items with the column's own comparer and returns the ids, leaving
  // the grid's order alone. The comparer gives a signed result, so below zero means "comes first";
  // the stable sort keeps ties in listed order.
  const auto order = [&](const char* id) {
    for (const auto& column : columns)
      if (column->Id == id) {
        std::vector<tirsane::Item> items = page->List()->Items();
        std::stable_sort(items.begin(), items.end(), [&](const tirsane::Item& a, const tirsane::Item& b) {
          return column->Comparer(a, b) < 0;
        });
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item.As<DatasetSummary>()->Id);
        return ids;
      }
    return std::vector<std::string>{};
  };
  const auto rows = order("rows");
  EXPECT_EQ(rows.front(), "fuel-prices");  // 730 before 3.3k, although "3.3k" < "730" as text
  EXPECT_EQ(rows.back(), "gate-events");
  EXPECT_EQ(order("written").front(), "customers");  // four days ago
}

TEST_F(DatasetsPageTest, TheDetailPageIndentsTheSchemaAndShowsTheDrift) {
  DatasetDetailPage page;
  tirsane::UiElement::Place(page, Rect::FromXYWH(0, 0, 1000, 700));
  std::vector<int> backs;
  auto back = page.BackRequested().SubscribeScoped([&] { backs.push_back(1); });
  page.Show(NestedDataset());
  EXPECT_EQ(page.Crumbs()->Items(), (std::vector<std::string>{"Datasets", "orders-feed"}));
  EXPECT_EQ(page.Title()->Text(), "orders-raw");
  EXPECT_TRUE(page.Drift()->IsOpen());
  // The tree is flattened parent first: id, payload, amount, lines, sku, qty, captured_at. Index 4
  // is therefore sku, at depth 2.
  ASSERT_EQ(page.Fields().size(), 7u);
  EXPECT_EQ(page.Fields()[0].Text->Text(), "   id   string   required");
  // A field with children carries the arrow; the others carry spaces in its place.
  EXPECT_EQ(page.Fields()[1].Text->Text(), "\u25BE payload   object   required");
  EXPECT_EQ(page.Fields()[4].Text->Text(), "   sku   string   required");
  EXPECT_EQ(page.Fields()[5].Text->Text(), "   qty   int   nullable");
  const Rect schema = page.Tabs()->ContentAt(0)->Bounds();
  // Sku is two levels below id, and the two levels together indent it by 32.
  EXPECT_FLOAT_EQ(page.Fields()[4].Text->Bounds().Left - page.Fields()[0].Text->Bounds().Left, 32);
  // Rows are 30 high and start 16 below the top of the tab's content, so the fifth row sits 16 +
  // 120 = 136 down.
  EXPECT_FLOAT_EQ(page.Fields()[4].Text->Bounds().Top, schema.Top + 16 + 4 * 30);
  EXPECT_GT(page.Tabs()->Bounds().Top, 80 + 34);
  // The page lives on the stack but SavePng takes a shared pointer, hence the deleter that does
  // nothing; an ordinary one would delete a local object.
  SavePng(std::shared_ptr<tirsane::UiElement>(&page, [](tirsane::UiElement*) {}), 1000, 700,
          "datafactory--dataset-detail.png");

  // An empty note still opens the bar; none closes it, and the tabs move up to the line under the title.
  DatasetDetail quiet = NestedDataset();
  quiet.DriftNote = "";
  page.Show(quiet);
  EXPECT_TRUE(page.Drift()->IsOpen());
  EXPECT_EQ(page.Drift()->Message(), "");
  quiet.DriftNote.reset();
  quiet.Schema = base::wire::MakeList(std::vector<SchemaField>{{.Name = "only", .Type = "string"}});
  page.Show(quiet);
  EXPECT_FALSE(page.Drift()->IsOpen());
  EXPECT_FLOAT_EQ(page.Tabs()->Bounds().Top, 80);
  // Show replaces the rows: the seven of the nested schema are gone, not added to.
  EXPECT_EQ(page.Fields().size(), 1u);

  // The first crumb is Datasets, and pressing it asks to go back.
  page.Crumbs()->ItemClicked().Invoke(0);
  EXPECT_EQ(backs.size(), 1u);
}

// Keeps copied text in memory, away from the system clipboard. The optional tells "nothing copied
// yet" from an empty text.
struct KeptClipboard : tirsane::IClipboard {
  std::optional<std::string> text;
  std::optional<std::string> GetText() override { return text; }
  void SetText(const std::string& value) override { text = value; }
};

TEST_F(DatasetsPageTest, CopyRecordPutsTheSampleOnTheClipboard) {
  auto page = std::make_shared<DatasetDetailPage>();
  page->Show(NestedDataset());
  EXPECT_EQ(page->Record()->Text(),
            "{\n  \"id\": \"a41f\",\n  \"captured_at\": \"2026-08-26T02:15:00Z\",\n"
            "  \"payload\": { \"amount\": 1284.50, \"currency\": \"EUR\" }\n}");
  // Four line breaks make five lines.
  EXPECT_EQ(page->Record()->LineCount(), 5);
  page->CopyButton()->Clicked.Invoke();  // in no scene: nothing to copy to, nothing fails
  tirsane::UiScene scene;
  auto clipboard = std::make_shared<KeptClipboard>();
  // The page finds its clipboard through the scene it sits in, so the same press that did nothing
  // above now has a target.
  scene.SetClipboard(clipboard);
  scene.SetRoot(page);
  auto surface = tirsane::gfx::Surface::Create(800, 600);
  scene.Render(surface->Canvas(), 0);
  page->CopyButton()->Clicked.Invoke();
  // An empty optional never equals a string, so this also proves that something was copied.
  EXPECT_EQ(clipboard->text, page->Record()->Text());
}

}  // namespace
}  // namespace datafactory_screens_test
