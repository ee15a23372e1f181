/*
 * Builds a page of invoice grids with their foot strips, filter strips and a facts grid, and saves
 * it once per theme. Build makes the tree and returns the three grids that Render still has to act
 * on; InvoiceGrid fills each of them with the same forty rows. Render sets the shared current
 * theme before building, since the filter strips read it, and draws a frame before opening the
 * popups and hovering a row.
 */
#include <memory>
#include <string>
#include <vector>

#include "Sheet.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FactsGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;

constexpr int kWidth = 1400;
constexpr int kHeight = 880;

// The amount is ready-made text, so the grid is handed no number for it. The tone is kept beside
// the state name because the dot needs a tone and the cell a word.
struct Invoice {
  std::string Number;
  std::string Party;
  std::string Port;
  std::string Amount;
  StatusTone Tone = StatusTone::Neutral;
  std::string State;
  std::optional<std::string> ToString() const { return Number; }
};

// The item must hold an Invoice, as the pointer is followed without a check. The grids here are
// filled only by InvoiceGrid, which keeps that true.
const Invoice& Of(const Item& item) {
  return *item.As<Invoice>();
}

template <class T>
std::shared_ptr<T> At(const std::shared_ptr<Panel>& page, float x, float y, float w, float h) {
  auto element = std::make_shared<T>();
  element->SetBounds(gfx::Rect::FromXYWH(x, y, w, h));
  page->AddChild(element);
  return element;
}

void Caption(const std::shared_ptr<Panel>& page, const std::string& text, float x, float y) {
  auto caption = At<TextBlock>(page, x, y, 660, 16);
  caption->SetText(text);
  caption->SetFontSize(11);
  caption->SetBold(true);
}

// The pointer to member is copied into the lambda, and the field is read from the item at each
// call. One helper thus serves every text column.
std::shared_ptr<DataGridColumn> Column(std::string id, std::string header, std::string Invoice::*field) {
  return std::make_shared<DataGridColumn>(std::move(id), std::move(header),
                                          [field](const Item& i) { return Of(i).*field; });
}

std::shared_ptr<DataGrid> InvoiceGrid(const std::shared_ptr<Panel>& page, float x, float y, float w,
                                      float h) {
  static const char* kParties[] = {"Maersk Line", "Hapag-Lloyd", "CMA CGM", "Evergreen", "ONE", "MSC"};
  static const char* kPorts[] = {"Rotterdam", "Hamburg", "Antwerp", "Le Havre", "Bremerhaven"};
  static const StatusTone kTones[] = {StatusTone::Pass, StatusTone::Warn, StatusTone::Fail, StatusTone::New,
                                      StatusTone::Neutral};
  static const char* kStates[] = {"Paid", "Due", "Overdue", "Draft", "Void"};
  auto grid = At<DataGrid>(page, x, y, w, h);
  for (int i = 0; i < 40; ++i) {
    // Rows depend only on i, so each run gives the same picture. For i = 1 the row is INV-24107,
    // Hapag-Lloyd, Le Havre, 1097.11, Due. Tone and state share i % 5, which keeps each word with
    // its colour, and the part after the point stays two digits since it starts at 10.
    grid->Items().emplace_back(
        Invoice{"INV-" + std::to_string(24100 + i * 7), kParties[i % 6], kPorts[(i * 3) % 5],
                std::to_string(120 + (i * 977) % 9000) + "." + std::to_string(10 + i % 90), kTones[i % 5],
                kStates[i % 5]});
  }
  auto number = Column("number", "Invoice", &Invoice::Number);
  number->Mono = true;
  auto state = Column("state", "State", &Invoice::State);
  state->Dot = true;
  state->ToneSelector = [](const Item& i) { return std::optional<StatusTone>(Of(i).Tone); };
  auto amount = Column("amount", "Amount", &Invoice::Amount);
  amount->TextAlign = gfx::TextAlign::Right;
  amount->Mono = true;
  grid->Columns() = {number, Column("party", "Party", &Invoice::Party),
                     Column("port", "Port", &Invoice::Port), state, amount};
  // Items and columns were changed through references to the grid's own lists, so the refresh
  // comes after both.
  grid->Refresh();
  return grid;
}

// Root exists as soon as a Page does, while the grid pointers stay null until Build sets them.
struct Page {
  std::shared_ptr<Panel> Root = std::make_shared<Panel>();
  std::shared_ptr<DataGrid> Main;
  std::shared_ptr<DataGrid> Filtered;
  std::shared_ptr<DataGrid> Chosen;
};

Page Build() {
  Page page;
  auto& root = page.Root;
  root->SetBounds(gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));

  Caption(root, "DATA GRID: TICKS, SORT, FILTER, SELECTION, HOVER, STATUS DOTS, HORIZONTAL BAR", 20, 14);
  page.Main = InvoiceGrid(root, 20, 34, 640, 330);
  // Five columns of at least 130 need 650, more than the 640 of the grid, which brings up the
  // horizontal bar.
  for (const auto& column : page.Main->Columns()) column->MinWidth = 130;
  page.Main->SetCanTick(true);
  page.Main->SetCanTickItem([](const Item& i) { return Of(i).State != "Void"; });
  page.Main->ApplySort("party", SortDirection::Descending, false, false);
  page.Main->SetFilter("port", DataGridFilterOperator::NotContains, "havre");
  // Rows are picked after sorting and filtering, because both change which item stands at a given
  // row. Moving this up would tick other invoices.
  for (int r : {1, 2, 5}) page.Main->SetTicked(page.Main->ItemAtRow(r), true);
  page.Main->SetSelectedItem(page.Main->ItemAtRow(3));

  Caption(root, "FOOT STRIP, BULK MODE (FOLLOWS THE GRID ABOVE)", 20, 372);
  auto bulk = At<FootStrip>(root, 20, 390, 640, 44);
  // The text is made from the number of items, not from their amounts: three items give 930.28.
  bulk->SetSelectedSum(
      [](const std::vector<Item>& items) { return std::to_string(items.size() * 310) + ".28"; });
  bulk->SetDeleteEligible([](const Item& i) { return Of(i).State != "Paid"; });
  bulk->AddSetAction("remind", "Send reminder");
  // The strip is tied to the grid last, when its sum, delete rule and action are already in place.
  bulk->SetGrid(page.Main);

  Caption(root, "FOOT STRIP AT REST", 20, 444);
  auto rest = At<FootStrip>(root, 20, 462, 640, 44);
  rest->SetText("16 of 24 shown \u00B7 Open 5 \u00B7 Overdue 2");
  rest->SetFootAction("Export CSV", IconGlyph::Copy);

  Caption(root, "FACTS GRID", 20, 520);
  auto facts = At<FactsGrid>(root, 20, 540, 320, 150);
  facts->Show({{"Invoice", "INV-24107"},
               {"Party", "Hapag-Lloyd"},
               {"State", "Overdue"},
               {"Note", "Disputed demurrage for two reefers held at the terminal past the free days."},
               {"Amount", "4,310.28"}});

  Caption(root, "FILTER STRIP, 900 PX", 20, 700);
  auto wide = At<FilterStrip>(root, 20, 718, 900, 44);
  wide->SetBackground(Theme::Current()->Colors.Surface);
  wide->Segments()->Items() = {"All", "Open", "Overdue", "Paid"};
  wide->List()->Items() = {"Every port", "Rotterdam", "Hamburg"};
  wide->List()->SetSelectedIndex(0);
  wide->Search()->SetPlaceholder("Search invoices");
  Caption(root, "FILTER STRIP, 500 PX (SEARCH DROPPED)", 20, 776);
  auto narrow = At<FilterStrip>(root, 20, 794, 500, 44);
  narrow->SetBackground(Theme::Current()->Colors.Surface);
  narrow->Segments()->Items() = {"All", "Open", "Overdue", "Paid"};
  narrow->List()->Items() = {"Every port", "Rotterdam"};
  narrow->List()->SetSelectedIndex(1);

  Caption(root, "FILTER POPUP", 700, 14);
  page.Filtered = InvoiceGrid(root, 700, 34, 680, 300);
  page.Filtered->SetEmptyMessage("No invoices yet.");
  Caption(root, "COLUMN CHOOSER, EMPTY STATE", 700, 372);
  page.Chosen = InvoiceGrid(root, 700, 390, 680, 250);
  // Hides the port column, so the chooser opened later has one column switched off.
  page.Chosen->Columns()[2]->Visible = false;
  // No party has this name, so all forty rows drop out and the message for a filtered grid
  // applies, not the one for a grid without items.
  page.Chosen->SetFilter("party", DataGridFilterOperator::Equals, "nobody");
  page.Chosen->SetFilteredEmptyMessage("No invoices match the filters. Clear a filter to see more.");
  return page;
}

// The inner block ends the page, scene and sheet before the previous theme is restored.
void Render(const std::string& outDir, const std::shared_ptr<ThemeData>& theme, const std::string& name) {
  auto previous = Theme::Current();
  Theme::SetCurrent(theme);
  {
    const ColorTokens& colors = theme->Colors;
    Page page = Build();
    UiScene scene;
    scene.SetRoot(page.Root);
    Sheet sheet(kWidth, kHeight, colors.AppBackground, colors.Text);
    scene.Render(sheet.Canvas(), 0.1f);
    // Column 1 is the party. Both popups open after a first frame, and the frame that follows
    // draws them.
    page.Filtered->OpenFilterPopup(page.Filtered->Columns()[1]);
    page.Chosen->OpenColumnChooser();
    scene.Render(sheet.Canvas(), 0.1f);
    // Hover a row of the main grid.
    const gfx::Rect& main = page.Main->Bounds();
    // Half a row past seven full rows is the middle of the eighth: with rows 28 high, 210 below
    // the header. Aiming at the middle keeps the pointer off the line between two rows.
    scene.PointerMove(
        {main.Left + 300, main.Top + page.Main->HeaderHeight() + 7.5f * page.Main->RowHeight()});
    // Four more frames follow the pointer move, so the hover is in the saved picture.
    for (int i = 0; i < 4; ++i) scene.Render(sheet.Canvas(), 0.1f);
    sheet.Save(outDir, "datagrid-" + name + ".png");
  }
  Theme::SetCurrent(previous);
}

void DataGridSheet(const std::string& outDir) {
  Render(outDir, ThemeData::Dark(), "dark");
  Render(outDir, ThemeData::Light(), "light");
}

const SheetRegistration registered("datagrid", &DataGridSheet);

}  // namespace
}  // namespace gallery
