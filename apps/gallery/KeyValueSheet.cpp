/*
 * Draws the key-value grid and the line grid in editable and read-only form, once per theme. Build
 * assembles one panel from small helpers that place elements, make rows and make columns; Render
 * then switches the global theme, runs the panel through a scene and saves the result. Because
 * Build reads a theme colour while assembling, the switch has to come first, and the panel is
 * built afresh for each theme.
 */
#include <memory>
#include <string>
#include <vector>

#include "Sheet.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/data/LineGrid.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;

constexpr int kWidth = 1100;
constexpr int kHeight = 620;

// One row of the line grid. The fields are strings so that a column can point at any of them with
// the same pointer-to-member type.
struct OrderLine {
  std::string Item;
  std::string Quantity;
  std::string Price;
};

template <class T>
std::shared_ptr<T> At(const std::shared_ptr<Panel>& page, float x, float y, float w, float h) {
  auto element = std::make_shared<T>();
  element->SetBounds(gfx::Rect::FromXYWH(x, y, w, h));
  page->AddChild(element);
  return element;
}

void Caption(const std::shared_ptr<Panel>& page, const std::string& text, float x, float y) {
  auto caption = At<TextBlock>(page, x, y, 500, 16);
  caption->SetText(text);
  caption->SetFontSize(11);
  caption->SetBold(true);
}

// The optional arguments are positional, so a row that is locked or unchecked has to pass
// std::nullopt for a missing hint first. A false enabled is the unchecked state.
std::shared_ptr<KeyValueGrid::Row> Pair(std::string key, std::string value,
                                        std::optional<std::string> hint = {}, bool locked = false,
                                        bool enabled = true) {
  auto row = std::make_shared<KeyValueGrid::Row>();
  row->Key = std::move(key);
  row->Value = std::move(value);
  row->Hint = std::move(hint);
  row->IsLocked = locked;
  row->IsEnabled = enabled;
  return row;
}

// The column does not know which line it shows: it keeps a pointer to a member, and the factory
// applies it to whichever item it is given. For &OrderLine::Price and the first row the text box
// gets "42.00". The pointer is captured by value because the factory outlives this call.
std::shared_ptr<LineColumn> Column(std::string header, GridLength width, std::string OrderLine::*field) {
  auto column = std::make_shared<LineColumn>();
  column->Header = std::move(header);
  column->Width = width;
  column->Cell = ItemTemplate::FromFactory([field](const Item& item, int) {
    auto box = std::make_shared<TextBox>();
    box->SetFontSize(12);
    // The item has to hold a shared_ptr<OrderLine>, exactly the type wrapped by SetRows and
    // SetNewRow in Lines; with another type there would be nothing to dereference.
    box->SetText((*item.As<std::shared_ptr<OrderLine>>()).get()->*field);
    return box;
  });
  return column;
}

std::shared_ptr<LineGrid> Lines(const std::shared_ptr<Panel>& page, float x, float y, bool readOnly) {
  auto grid = At<LineGrid>(page, x, y, 500, 150);
  // The two fixed widths take 80 + 100 of the 500 px, and the star column gets what remains.
  grid->SetColumns({Column("Item", GridLength::Star(1), &OrderLine::Item),
                    Column("Quantity", {80}, &OrderLine::Quantity),
                    Column("Unit price", {100}, &OrderLine::Price)});
  grid->SetRows({Item(std::make_shared<OrderLine>(OrderLine{"Reefer plug-in, per day", "6", "42.00"})),
                 Item(std::make_shared<OrderLine>(OrderLine{"Terminal handling", "1", "310.50"})),
                 Item(std::make_shared<OrderLine>(OrderLine{"Customs inspection", "1", "95.00"}))});
  // A new line starts with three empty strings. Each call makes its own OrderLine, so added lines
  // never share data.
  grid->SetNewRow([] { return Item(std::make_shared<OrderLine>()); });
  grid->SetIsReadOnly(readOnly);
  // Called last, once columns, rows and the read-only flag are in place, so the rebuild sees the
  // final state.
  grid->Rebuild();
  return grid;
}

std::shared_ptr<Panel> Build() {
  auto root = std::make_shared<Panel>();
  root->SetBounds(gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));

  Caption(root, "KEY-VALUE GRID, A HINT, A LOCKED ROW, ONE UNCHECKED", 20, 14);
  auto editable = At<KeyValueGrid>(root, 20, 34, 500, 200);
  // Three rows for three states: locked without a hint, hinted, and unchecked.
  editable->SetRows({Pair("region", "eu-west", std::nullopt, true),
                     Pair("batch.size", "500", std::string("derived")),
                     Pair("retry.count", "3", std::nullopt, false, false)});

  Caption(root, "READ-ONLY, LONG VALUE ELIDED", 20, 220);
  auto readOnly = At<KeyValueGrid>(root, 20, 240, 360, 120);
  readOnly->SetIsReadOnly(true);
  // The Source value is far longer than a 360 px grid can show, which forces the elision named in
  // the caption.
  readOnly->SetRows(
      {Pair("Run", "DF-20261216-0042"),
       Pair("Source", "sftp://exchange.example.org/outbound/daily/ledger-extract-2026-12-16.csv"),
       Pair("Rows", "18,204")});

  Caption(root, "READ-ONLY, EMPTY", 20, 350);
  // No rows are ever set here, and the surface colour makes the extent of the empty grid visible.
  auto empty = At<KeyValueGrid>(root, 20, 370, 360, 30);
  empty->SetIsReadOnly(true);
  empty->SetBackground(Theme::Current()->Colors.Surface);

  Caption(root, "LINE GRID", 560, 14);
  Lines(root, 560, 34, false);
  Caption(root, "LINE GRID, READ-ONLY", 560, 220);
  Lines(root, 560, 240, true);
  return root;
}

void Render(const std::string& outDir, const std::shared_ptr<ThemeData>& theme, const std::string& name) {
  auto previous = Theme::Current();
  // The inner block ends before the old theme returns, so the sheet, the scene and the panel are
  // destroyed while the theme they were built with is still current.
  Theme::SetCurrent(theme);
  {
    auto root = Build();
    UiScene scene;
    scene.SetRoot(root);
    Sheet sheet(kWidth, kHeight, theme->Colors.AppBackground, theme->Colors.Text);
    // Three passes go to the same canvas, and the image is saved after the last.
    for (int i = 0; i < 3; ++i) scene.Render(sheet.Canvas(), 0.1f);
    sheet.Save(outDir, "keyvaluegrid-" + name + ".png");
  }
  Theme::SetCurrent(previous);
}

void KeyValueSheet(const std::string& outDir) {
  Render(outDir, ThemeData::Dark(), "dark");
  Render(outDir, ThemeData::Light(), "light");
}

const SheetRegistration registered("keyvaluegrid", &KeyValueSheet);

}  // namespace
}  // namespace gallery
