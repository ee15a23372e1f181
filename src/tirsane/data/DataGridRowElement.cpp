/*
 * Paints one pooled grid row and turns presses on it into ticks, selection and activation. Bind
 * stores the item and creates or refreshes the template cells, Layout puts those cells over their
 * columns, and OnDraw paints the row state and the tick box before DrawCells fills in the columns
 * without a template. OnPointerDown records where a press began and OnClick acts on that record.
 * The grid pointer is null after Detach, so the entry points test it before use.
 */
#include "tirsane/data/DataGridRowElement.h"

#include <algorithm>

#include "tirsane/controls/StatusBadge.h"
#include "tirsane/data/DataGridGeometry.h"
#include "tirsane/data/detail/TickBox.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/HoverFill.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

constexpr float kCellInset = 10;

// The width a cell's text may take: the cell less its insets, and less the tone dot beside it.
float CellTextRoom(const gfx::Rect& cell, bool dot) {
  // A 100 px cell leaves 80 for text, or 66 beside a dot; a cell narrower than its insets gives 0,
  // not a negative width.
  return std::max(0.0f, cell.Width() - 2 * kCellInset - (dot ? 14.0f : 0.0f));
}

constexpr std::int64_t kDoubleClickMilliseconds = 400;

// The clamp keeps the value within a byte before the cast, which drops the fraction: alpha 101 at
// a share of 0.5 gives 50.
std::uint8_t ScaledAlpha(gfx::Color color, float share) {
  return static_cast<std::uint8_t>(std::clamp(static_cast<float>(color.Alpha()) * share, 0.0f, 255.0f));
}

}  // namespace

void DataGrid::RowElement::Bind(int row, std::uint64_t version, Item item, int index) {
  CheckDrawThread();
  // Row and version are recorded before the early return, so IsBoundTo also recognises a row bound
  // to a null item.
  row_ = row;
  version_ = version;
  item_ = std::move(item);
  if (!grid_ || item_.IsNull()) return;
  for (const auto& column : grid_->VisibleColumns()) {
    if (!column->CellTemplate) continue;
    // A cell is created once per column id and then reused: later binds only run the template's
    // Bind on it.
    auto cell = cells_.find(column->Id);
    if (cell == cells_.end()) {
      auto made = column->CellTemplate->Create()();
      // No entry is stored when the factory yields nothing, so the next Bind asks it again.
      if (!made) continue;
      AddChild(made);
      cell = cells_.emplace(column->Id, std::move(made)).first;
    }
    column->CellTemplate->Bind()(*cell->second, item_, index);
  }
}

void DataGrid::RowElement::Layout() {
  const gfx::Rect& b = Bounds();
  for (const auto& [id, cell] : cells_) {
    // The slot stays empty when the column is not visible, which collapses the cell but keeps it
    // for the column's return.
    gfx::Rect slot;
    if (grid_ && !b.IsEmpty()) {
      const auto& columns = grid_->VisibleColumns();
      for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i]->Id != id) continue;
        // Offsets count from the row's left edge: a row at 50 with offset 120 and width 80 gives a
        // cell from 170 to 250.
        const float left = b.Left + grid_->ColumnOffsets()[i];
        slot = gfx::Rect::FromLTRB(left, b.Top, left + grid_->ColumnWidths()[i], b.Bottom);
        break;
      }
    }
    Place(*cell, slot);
  }
  UiElement::Layout();
}

void DataGrid::RowElement::OnDraw(gfx::Canvas& canvas) {
  if (!grid_ || item_.IsNull()) return;
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  const bool ticked = grid_->IsTicked(item_);
  gfx::Paint fill;
  // Only one fill is drawn: selection wins over a tick, and a tick over hover.
  if (item_ == grid_->SelectedItem()) {
    fill.Color = colors.Selection;
    canvas.DrawRect(b, fill);
    const float edge = b.Left + grid_->HorizontalOffset();
    fill.Color = enabled ? colors.Accent : colors.AccentDisabled;
    canvas.DrawRect(gfx::Rect::FromLTRB(edge, b.Top, edge + 3, b.Bottom), fill);
  } else if (ticked && grid_->CanTick()) {
    fill.Color = colors.Selection.WithAlpha(ScaledAlpha(colors.Selection, 0.35f));
    canvas.DrawRect(b, fill);
  } else if (IsHovered() && enabled) {
    fill.Color = detail::HoverFill(*theme);
    canvas.DrawRect(b, fill);
  }
  if (grid_->CanTick()) {
    // MayTick is asked only about unticked rows; a ticked row in an enabled grid keeps an enabled
    // box whatever MayTick would say.
    const bool tickEnabled = enabled && (ticked || grid_->MayTick(item_));
    detail::DrawTickBox(canvas,
                        gfx::Rect::FromLTRB(b.Left, b.Top, b.Left + DataGridGeometry::kTickWidth, b.Bottom),
                        ticked, false, tickEnabled);
  }
  DrawCells(canvas, enabled);
  // Drawn last so that the separator lies over the fills and the cells.
  gfx::Paint line;
  line.Color = colors.Border.WithAlpha(96);
  canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, b.Bottom - 1, b.Right, b.Bottom), line);
}

// Relies on OnDraw having checked the grid and the item; it tests neither itself.
void DataGrid::RowElement::DrawCells(gfx::Canvas& canvas, bool enabled) {
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const gfx::Rect& b = Bounds();
  const gfx::Color textColor = enabled ? colors.Text : colors.TextDisabled;
  const gfx::FontMetrics metrics = grid_->rowFont_.Metrics();
  // Centres the ascent-to-descent box on the row: ascent -10, descent 4 and middle 20 give
  // baseline 23. Mono cells share this baseline, so all texts of a row stand on one line.
  const float baseline = b.MidY() - (metrics.Ascent + metrics.Descent) / 2;
  const auto& columns = grid_->VisibleColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const DataGridColumn& column = *columns[i];
    if (column.CellTemplate || !column.ValueSelector) continue;
    const float left = b.Left + grid_->ColumnOffsets()[i];
    const gfx::Rect cell = gfx::Rect::FromLTRB(left, b.Top, left + grid_->ColumnWidths()[i], b.Bottom);
    // Cells scrolled out of the grid cost neither a selector call nor shaping.
    if (cell.Right <= grid_->Bounds().Left || cell.Left >= grid_->Bounds().Right) continue;
    std::optional<std::string> text = column.ValueSelector(item_);
    std::string shown = text.value_or(std::string());
    const gfx::Font& font = column.Mono ? grid_->monoFont_ : grid_->rowFont_;
    float anchor = column.TextAlign == gfx::TextAlign::Right    ? cell.Right - kCellInset
                   : column.TextAlign == gfx::TextAlign::Center ? cell.MidX()
                                                                : cell.Left + kCellInset;
    gfx::Color color = textColor;
    std::optional<StatusTone> tone = column.ToneSelector ? column.ToneSelector(item_) : std::nullopt;
    canvas.Save();
    canvas.ClipRect(cell);
    if (tone) {
      const gfx::Color toneColor = StatusBadge::ToneColors(*theme, *tone).second;
      // With a dot the tone colours only the dot; without one it colours the text, unless the row
      // is disabled and keeps its disabled colour.
      if (column.Dot) {
        float dotLeft = anchor;
        if (column.TextAlign == gfx::TextAlign::Right) {
          // The 14 px are an 8 px dot and a 6 px gap. Right-aligned text ends at the anchor, so
          // the dot goes before it: anchor 200 and 50 px of text put the dot at 136 to 144 and the
          // text at 150.
          dotLeft = anchor - GlyphFallback::Measure(shown, font) - 14;
        } else {
          anchor += 14;
        }
        gfx::Paint dot;
        dot.IsAntialias = true;
        dot.Color = toneColor;
        canvas.DrawCircle(dotLeft + 4, b.MidY(), 4, dot);
      } else if (enabled) {
        color = toneColor;
      }
    }
    gfx::Paint paint;
    paint.IsAntialias = true;
    paint.Color = color;
    // A value wider than its cell ends in an ellipsis rather than being cut mid-glyph.
    const float room = CellTextRoom(cell, tone && column.Dot);
    if (!shown.empty() && GlyphFallback::Measure(shown, font) > room)
      shown = TextElide::Fit(shown, font, room).value_or(std::string());
    if (!shown.empty()) GlyphFallback::Draw(canvas, shown, anchor, baseline, column.TextAlign, font, paint);
    canvas.Restore();
  }
}

void DataGrid::RowElement::OnPointerDown(const PointerEvent& e) {
  // Remembered at the press because OnClick receives no position.
  pressInTick_ = grid_ && grid_->CanTick() && e.Position.X < Bounds().Left + DataGridGeometry::kTickWidth;
}

void DataGrid::RowElement::OnClick() {
  if (!grid_) return;
  if (pressInTick_) {
    // Returning from this branch keeps a tick from also selecting the row or counting towards a
    // double click.
    pressInTick_ = false;
    if (!item_.IsNull()) grid_->SetTicked(item_, !grid_->IsTicked(item_));
    return;
  }
  // Hold the grid's items here: a handler may rebuild the pool's bindings.
  Item item = item_;
  grid_->SetSelectedItem(item);
  const std::int64_t now = grid_->NowMilliseconds();
  if (lastClick_ && now - *lastClick_ < kDoubleClickMilliseconds) {
    // Forgetting the time makes a third click start a new pair: clicks at 0, 300 and 500 ms
    // activate once, at 300.
    lastClick_.reset();
    if (!item.IsNull()) grid_->RowActivated.Invoke(item);
  } else {
    lastClick_ = now;
  }
}

bool DataGrid::RowElement::OnContextRequested(const PointerEvent&) {
  // A right click selects the row it lands on; a row without an item leaves the selection alone.
  if (grid_ && !item_.IsNull()) grid_->SetSelectedItem(item_);
  return false;
}

}  // namespace tirsane
