/*
 * Shows a list of named rows, each with a tick and an amount, and reports the ticked ones as its
 * value. A row's controls are made once per name and kept in made_, while rows_ holds only the
 * rows on show, so a row that leaves and returns still has its tick and amount. User edits,
 * ShowRows and SetValue all report through Changed, and suppress_ holds back the row handlers
 * while SetValue fills the rows.
 */
#include "markup/frames/ScaleTable.h"

#include <map>

#include "base/RecordText.h"
#include "base/Text.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/layout/Grid.h"

namespace markup {

namespace gfx = tirsane::gfx;
using tirsane::Alignment;
using tirsane::GridLength;
using tirsane::GridUnitType;

std::string ScaleTable::Row::ToString() const {
  return base::RecordText("Row")
      .Add("Name", Name)
      .Add("Tick", Tick ? "CheckBox" : "")
      .Add("Amount", Amount ? "TextBox" : "")
      .Add("NotPriced", NotPriced ? "Label" : "")
      .Build();
}

ScaleTable::ScaleTable(const std::vector<std::string>& rows) {
  SetCornerRadius(6);
  SetPadding(1);
  grid_ = std::make_shared<tirsane::Grid>();
  grid_->SetAutoSize(true);
  grid_->SetRowSpacing(0);
  grid_->SetColumnSpacing(10);
  grid_->SetPaddingTop(0);
  grid_->SetPaddingBottom(0);
  grid_->SetPaddingHorizontal(10);
  grid_->SetColumns({GridLength::Star(1), GridLength{96, GridUnitType::Pixel}});
  AddChild(grid_);
  ShowRows(rows);
}

std::vector<std::string> ScaleTable::Rows() const {
  std::vector<std::string> names;
  names.reserve(rows_.size());
  for (const Row& row : rows_) names.push_back(row.Name);
  return names;
}

// Follows the order on screen and ignores ticks of rows not shown. Amounts are trimmed, and a
// ticked row with nothing typed still gives an entry with an empty amount.
std::vector<ScaleEntry> ScaleTable::Value() const {
  std::vector<ScaleEntry> value;
  for (const Row& row : rows_)
    if (row.Tick->IsChecked()) value.push_back({row.Name, base::Trim(row.Amount->Text())});
  return value;
}

void ScaleTable::ShowRows(const std::vector<std::string>& rows) {
  CheckDrawThread();
  // Taken before rows_ is cleared, since the value is read from the rows on show.
  std::vector<ScaleEntry> before = Value();
  grid_->ClearChildren();
  grid_->Rows().clear();
  rows_.clear();
  for (const std::string& name : rows) {
    bool shown = false;
    // A name given twice is shown once, at its first place.
    for (const Row& row : rows_) shown = shown || row.Name == name;
    if (shown) continue;
    auto kept = made_.find(name);
    if (kept == made_.end()) kept = made_.emplace(name, NewRow(name)).first;
    Row row = kept->second;
    auto gridRow = static_cast<int>(grid_->Rows().size());
    grid_->Rows().push_back({36, GridUnitType::Pixel});
    grid_->Add(row.Tick, gridRow, 0);
    grid_->Add(row.Amount, gridRow, 1);
    // Shares the cell with the amount; Show keeps exactly one of the two visible.
    grid_->Add(row.NotPriced, gridRow, 1);
    rows_.push_back(std::move(row));
  }
  // Hiding a ticked row or reordering ticked rows changes the value and is reported; adding an
  // unticked row is not.
  if (Value() != before) Changed.Invoke();
}

// Replaces the whole value: shown rows without an entry are unticked and emptied, and entries for
// rows not on show are dropped. If a row is named twice, the last amount wins.
void ScaleTable::SetValue(const std::vector<ScaleEntry>& entries) {
  CheckDrawThread();
  std::map<std::string, std::string> amounts;
  for (const ScaleEntry& entry : entries) amounts[entry.Row] = entry.Amount;
  suppress_ = true;
  for (const Row& row : rows_) {
    auto entry = amounts.find(row.Name);
    row.Tick->SetIsChecked(entry != amounts.end());
    row.Amount->SetText(entry != amounts.end() ? entry->second : std::string());
    Show(row);
  }
  suppress_ = false;
  // One event stands for the whole update, raised even when the value is the same as before.
  Changed.Invoke();
}

ScaleTable::Row ScaleTable::NewRow(const std::string& name) {
  auto tick = std::make_shared<tirsane::CheckBox>();
  tick->SetText(name);
  tick->SetFontSize(12.5f);
  tick->SetVerticalAlignment(Alignment::Center);
  tick->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, 28));
  auto amount = std::make_shared<tirsane::TextBox>();
  amount->SetPlaceholder("—");
  amount->SetVerticalAlignment(Alignment::Center);
  amount->SetBounds(gfx::Rect::FromXYWH(0, 0, 96, 28));
  auto notPriced = std::make_shared<tirsane::Label>();
  notPriced->SetText("not priced");
  notPriced->SetFontSize(11.5f);
  notPriced->SetIsEnabled(false);
  notPriced->SetAutoSize(true);
  notPriced->SetHorizontalAlignment(Alignment::End);
  notPriced->SetVerticalAlignment(Alignment::Center);
  Row row{name, tick, amount, notPriced};
  // The handlers find their row by its tick: the table owns the rows, and rows leave and come back.
  const tirsane::CheckBox* key = tick.get();
  tick->CheckedChanged.Subscribe([this, key](bool) {
    for (const Row& shown : rows_)
      if (shown.Tick.get() == key) Show(shown);
    if (!suppress_) Changed.Invoke();
  });
  // Text in an unticked row is no part of the value, so it raises nothing. The weak pointer keeps
  // this handler from holding the tick alive.
  amount->TextChanged.Subscribe(
      [this, weakTick = std::weak_ptr<tirsane::CheckBox>(tick)](const std::string&) {
        auto ticked = weakTick.lock();
        if (ticked && ticked->IsChecked() && !suppress_) Changed.Invoke();
      });
  Show(row);
  return row;
}

void ScaleTable::Show(const Row& row) {
  bool ticked = row.Tick->IsChecked();
  row.Amount->SetIsVisible(ticked);
  row.NotPriced->SetIsVisible(!ticked);
}

void ScaleTable::Layout() {
  Card::Layout();
  const gfx::Rect& b = Bounds();
  // The extra 2 matches the padding of 1 above and below the grid: three rows of 36 make 108, so
  // the card is 110 high.
  SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), grid_->SizeRequest().Height + 2));
}

}  // namespace markup
