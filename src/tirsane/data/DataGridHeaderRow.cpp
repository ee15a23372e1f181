/*
 * Draws the grid's header and turns presses on it into sorting, filtering, resizing, ticking and
 * column menus. Column positions come from the grid in content coordinates and are shifted by the
 * scroll offset; drawing and hit testing share the same rectangle helpers, so an icon is pressed
 * where it is drawn. OnPointerDown classifies a left press, OnPointerMove acts only on a resize,
 * OnPointerUp hands the outcome to the released fields and OnClick consumes it, so these calls
 * must come in that order. The column menu takes its own path through OnContextRequested.
 */
#include "tirsane/data/DataGridHeaderRow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "tirsane/controls/MenuItem.h"
#include "tirsane/data/DataGridGeometry.h"
#include "tirsane/data/detail/TickBox.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

constexpr float kResizeReach = 4;
constexpr float kCaptionInset = 10;
// Captions stop this far short of the chooser button so none runs under it.
constexpr float kChooserGap = 4;
// The least a caption beside its funnel needs: a letter and an ellipsis.
constexpr float kLeastCaptionRoom = 24;

GridLength PixelLength(float width) {
  // The length carries no narrowing limits of its own; the column's MinWidth remains the floor,
  // applied while dragging and again in ResolveColumns.
  return {width, GridUnitType::Pixel, 0, std::numeric_limits<float>::max()};
}

}  // namespace

float DataGrid::HeaderRow::ScrollX() const {
  return grid_ ? grid_->HorizontalOffset() : 0;
}

// Left and right edge of a visible column after scrolling. It needs a grid and a valid index;
// callers check both first.
std::pair<float, float> DataGrid::HeaderRow::ColumnEdges(std::size_t i) const {
  const float x0 = Bounds().Left + grid_->ColumnOffsets()[i] - ScrollX();
  return {x0, x0 + grid_->ColumnWidths()[i]};
}

// Where a column's sort chevron and funnel end: its right edge, or short of the chooser button for a
// column that reaches under it, so the last column's funnel stays where a press can reach it.
float DataGrid::HeaderRow::IconsRight(std::size_t i) const {
  const auto [x0, x1] = ColumnEdges(i);
  if (!grid_->ShowColumnChooser()) return x1;
  const float limit = ChooserRect().Left - kChooserGap;
  // With the grid's right edge at 800 the chooser starts at 762 and the limit is 758: a column
  // from 700 to 820 puts its icons at 758, while one starting at 770 gets 770, never left of its
  // own start.
  return x1 > limit ? std::max(x0, limit) : x1;
}

bool DataGrid::HeaderRow::FunnelShown(const DataGridColumn& column) const {
  return grid_->CanFilter() && column.CanFilter;
}

// Drawing and press classification both ask this, so a funnel that is not drawn takes no press.
bool DataGrid::HeaderRow::FunnelFits(std::size_t i) const {
  return FunnelShown(*grid_->VisibleColumns()[i]) &&
         FilterIconRect(static_cast<int>(i)).Left >= ColumnEdges(i).first && !FunnelStarvesCaption(i);
}

// A column that runs on under the chooser keeps its funnel only while its caption keeps room beside it:
// otherwise the header would show a funnel with no title. Scrolled further, the funnel comes back.
bool DataGrid::HeaderRow::FunnelStarvesCaption(std::size_t i) const {
  const DataGridColumn& column = *grid_->VisibleColumns()[i];
  const auto [x0, x1] = ColumnEdges(i);
  if (!grid_->ShowColumnChooser() || column.Header.empty() || x1 <= ChooserRect().Left - kChooserGap)
    return false;
  // CaptionRight is asked directly because CaptionRect calls this method. With icons ending at
  // 758, an unsorted column starting at 700 has 734 - 710 = 24 left and keeps its funnel; one
  // starting at 705 has 19 and loses it.
  return CaptionRight(i, true) - (x0 + kCaptionInset) < kLeastCaptionRoom;
}

bool DataGrid::HeaderRow::IsSortColumn(const DataGridColumn& column) const {
  return grid_->SortColumnId() == column.Id;
}

gfx::Rect DataGrid::HeaderRow::ChooserRect() const {
  const gfx::Rect& b = Bounds();
  // Anchored to the grid's right edge, so the button stays put while the columns scroll beneath
  // it. The 38 plus kChooserGap equals DataGridGeometry::kChooserRoom; change them together.
  const float right = grid_ ? grid_->Bounds().Right : b.Right;
  return gfx::Rect::FromLTRB(right - 38, b.MidY() - 11, right - 14, b.MidY() + 11);
}

gfx::Rect DataGrid::HeaderRow::FilterIconRect(int visibleColumn) const {
  if (!grid_ || visibleColumn < 0 || visibleColumn >= static_cast<int>(grid_->VisibleColumns().size()))
    return {};
  const auto i = static_cast<std::size_t>(visibleColumn);
  const float x1 = IconsRight(i);
  // A sorted column moves its funnel 18 further left to free the chevron's place: the funnel then
  // spans x1 - 40 to x1 - 24 and the chevron x1 - 18 to x1 - 6.
  const float left = x1 - (IsSortColumn(*grid_->VisibleColumns()[i]) ? 40.0f : 22.0f);
  return gfx::Rect::FromXYWH(left, Bounds().MidY() - 8, 16, 16);
}

float DataGrid::HeaderRow::CaptionRight(std::size_t i, bool funnel) const {
  const DataGridColumn& column = *grid_->VisibleColumns()[i];
  // A sorted column with a funnel whose icons end at 200 stops its caption at 200 - 42 = 158, two
  // short of the funnel at 160.
  float right = IconsRight(i) - (6 + (IsSortColumn(column) ? 18.0f : 0.0f) + (funnel ? 18.0f : 0.0f));
  if (grid_->ShowColumnChooser()) right = std::min(right, ChooserRect().Left - kChooserGap);
  return right;
}

gfx::Rect DataGrid::HeaderRow::CaptionRect(int visibleColumn) const {
  if (!grid_ || visibleColumn < 0 || visibleColumn >= static_cast<int>(grid_->VisibleColumns().size()))
    return {};
  const auto i = static_cast<std::size_t>(visibleColumn);
  const DataGridColumn& column = *grid_->VisibleColumns()[i];
  const float x0 = ColumnEdges(i).first;
  // The starvation test must agree with FunnelFits, so that a caption gets back the room of a
  // funnel that was dropped.
  const float right = CaptionRight(i, FunnelShown(column) && !FunnelStarvesCaption(i));
  if (right <= x0) return {};
  return gfx::Rect::FromLTRB(x0, Bounds().Top, right, Bounds().Bottom);
}

// --- Drawing ---

void DataGrid::HeaderRow::OnDraw(gfx::Canvas& canvas) {
  if (!grid_) return;
  const gfx::Rect& b = Bounds();
  const bool enabled = IsEffectivelyEnabled();
  canvas.Save();
  canvas.ClipViewport(b);
  if (grid_->CanTick()) {
    // The tick box scrolls away with the columns, which is why ClassifyPress also takes the scroll
    // off its edge.
    const float left = b.Left - ScrollX();
    detail::DrawTickBox(canvas,
                        gfx::Rect::FromLTRB(left, b.Top, left + DataGridGeometry::kTickWidth, b.Bottom),
                        grid_->AllVisibleTicked(), grid_->AnyVisibleTicked(), enabled);
  }
  const gfx::Font font = Theme::Current()->Typography.Font(grid_->FontSize());
  const gfx::FontMetrics metrics = font.Metrics();
  // Centres the text with an Ascent that is negative above the baseline: -12 and 4 around a middle
  // of 20 put the baseline at 24, so the text spans 12 to 28.
  const float baseline = b.MidY() - (metrics.Ascent + metrics.Descent) / 2;
  for (std::size_t i = 0; i < grid_->VisibleColumns().size(); ++i)
    DrawColumn(canvas, i, font, baseline, enabled);
  // Drawn after the columns so that it covers whatever runs under it.
  if (grid_->ShowColumnChooser()) DrawChooser(canvas, enabled);
  gfx::Paint line;
  line.Color = Theme::Current()->Colors.Border;
  canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, b.Bottom - 1, b.Right, b.Bottom), line);
  canvas.Restore();
}

void DataGrid::HeaderRow::DrawColumn(gfx::Canvas& canvas, std::size_t i, const gfx::Font& font,
                                     float baseline, bool enabled) {
  const ColorTokens& colors = Theme::Current()->Colors;
  const gfx::Rect& b = Bounds();
  const DataGridColumn& column = *grid_->VisibleColumns()[i];
  const auto [x0, x1] = ColumnEdges(i);
  const bool sorted = IsSortColumn(column);
  const bool funnel = FunnelFits(i);
  const gfx::Rect caption = CaptionRect(static_cast<int>(i));
  // A caption wider than its room ends in an ellipsis before the funnel.
  const std::optional<std::string> shown =
      column.Header.empty() || caption.IsEmpty()
          ? std::nullopt
          : TextElide::Fit(column.Header, font, caption.Right - (x0 + kCaptionInset));
  if (shown && !shown->empty()) {
    const float clipRight = caption.Right;
    // The anchor is the point the text is aligned on: the right limit, the middle of the free room
    // or the inset left edge. The clip to the caption's rectangle still holds back what would
    // spill over.
    const float anchor = column.TextAlign == gfx::TextAlign::Right    ? clipRight
                         : column.TextAlign == gfx::TextAlign::Center ? (x0 + kCaptionInset + clipRight) / 2
                                                                      : x0 + kCaptionInset;
    gfx::Paint paint;
    paint.IsAntialias = true;
    paint.Color = enabled ? colors.TextMuted : colors.TextDisabled;
    canvas.Save();
    canvas.ClipRect(caption);
    GlyphFallback::Draw(canvas, *shown, anchor, baseline, column.TextAlign, font, paint);
    canvas.Restore();
  } else if (!column.Header.empty()) {
    // A column that shows less than a caption's least room before the edge is scrolled out, not short.
    const float edge = grid_->ShowColumnChooser() ? ChooserRect().Left - kChooserGap : b.Right;
    // Measured without a funnel, so this is the most room the caption could have had. A header
    // showing nothing is recorded as dropped if its column ends before the edge or if this room
    // was enough.
    const float room = std::min(CaptionRight(i, false), edge) - (x0 + kCaptionInset);
    if (x1 <= edge || room >= kLeastCaptionRoom)
      gfx::DrawRecorder::Drop(canvas, column.Header, gfx::Rect::FromLTRB(x0, b.Top, x1, b.Bottom));
  }
  if (funnel) {
    const bool active = grid_->GetFilter(column.Id).has_value();
    const gfx::Color color = !enabled ? colors.TextDisabled : active ? colors.Accent : colors.TextMuted;
    IconRenderer::Draw(canvas, IconGlyph::Filter, FilterIconRect(static_cast<int>(i)), color, 1.4f);
  }
  // The chevron needs 18 clear units inside its column; a narrower column stays sorted but shows
  // no chevron.
  if (sorted && IconsRight(i) - 18 >= x0) {
    const IconGlyph chevron =
        grid_->SortDirection() == SortDirection::Ascending ? IconGlyph::ChevronUp : IconGlyph::ChevronDown;
    const float iconsRight = IconsRight(i);
    IconRenderer::Draw(canvas, chevron,
                       gfx::Rect::FromLTRB(iconsRight - 18, b.MidY() - 6, iconsRight - 6, b.MidY() + 6),
                       enabled ? colors.Accent : colors.TextDisabled, 1.5f);
  }
  gfx::Paint separator;
  separator.Color = colors.Border;
  // Centred on the column's true edge, not on IconsRight, because this is the line a resize press
  // aims at.
  canvas.DrawRect(gfx::Rect::FromLTRB(x1 - 0.5f, b.Top + 8, x1 + 0.5f, b.Bottom - 8), separator);
}

void DataGrid::HeaderRow::DrawChooser(gfx::Canvas& canvas, bool enabled) {
  const ColorTokens& colors = Theme::Current()->Colors;
  const gfx::Rect r = ChooserRect();
  gfx::Paint paint;
  paint.IsAntialias = true;
  // Any open popup of the grid gives the pressed look, as the test does not ask which one it is.
  paint.Color = grid_->IsPopupOpen() ? colors.SurfacePressed : colors.Surface;
  canvas.DrawRoundRect(r, 4, 4, paint);
  paint.Style = gfx::PaintStyle::Stroke;
  paint.StrokeWidth = 1;
  paint.Color = colors.Border;
  // Half a unit inwards keeps the one-unit stroke within the filled shape.
  canvas.DrawRoundRect(r.Inflate(-0.5f, -0.5f), 3.5f, 3.5f, paint);
  const gfx::Rect icon = gfx::Rect::FromXYWH(r.MidX() - 7, r.MidY() - 7, 14, 14);
  IconRenderer::Draw(canvas, IconGlyph::Columns, icon, enabled ? colors.TextMuted : colors.TextDisabled,
                     1.5f);
}

// --- Pointer ---

void DataGrid::HeaderRow::ClassifyPress(gfx::Point at) {
  kind_ = PressKind::None;
  column_ = -1;
  const gfx::Rect& b = Bounds();
  const float s = ScrollX();
  // Scrolled by 20, only 12 of the tick column's 32 units still take presses.
  if (grid_->CanTick() && at.X < b.Left + DataGridGeometry::kTickWidth - s) {
    pressOnTick_ = true;
    return;
  }
  if (grid_->ShowColumnChooser() && ChooserRect().Contains(at.X, at.Y)) {
    kind_ = PressKind::Chooser;
    return;
  }
  const auto& columns = grid_->VisibleColumns();
  const auto& offsets = grid_->ColumnOffsets();
  const auto& widths = grid_->ColumnWidths();
  // The press in content coordinates, comparable with the offsets: X 150 in a header at 100,
  // scrolled by 60, is 110.
  const float c = at.X - b.Left + s;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // The reach lies on both sides of the edge, so the first 4 units of the next column also
    // resize this one.
    if (std::fabs(offsets[i] + widths[i] - c) > kResizeReach) continue;
    kind_ = PressKind::Resize;
    column_ = static_cast<int>(i);
    resizeStartX_ = at.X;
    resizeStartWidth_ = widths[i];
    resizeChanged_ = false;
    // A star column becomes a pixel column as soon as its edge is taken.
    columns[i]->Width = PixelLength(widths[i]);
    return;
  }
  if (grid_->CanFilter()) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (!FunnelFits(i) || !FilterIconRect(static_cast<int>(i)).Contains(at.X, at.Y)) continue;
      kind_ = PressKind::Funnel;
      column_ = static_cast<int>(i);
      return;
    }
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (offsets[i] <= c && c < offsets[i] + widths[i]) {
      kind_ = PressKind::Caption;
      column_ = static_cast<int>(i);
      return;
    }
  }
}

void DataGrid::HeaderRow::OnPointerDown(const PointerEvent& e) {
  // Cleared here because ClassifyPress only ever sets it; a tick press that never became a click
  // would otherwise turn the next click into a tick.
  pressOnTick_ = false;
  kind_ = PressKind::None;
  column_ = -1;
  // A right press only asks for the column menu.
  if (!grid_ || e.Button != PointerButton::Left) return;
  ClassifyPress(e.Position);
}

void DataGrid::HeaderRow::OnPointerMove(const PointerEvent& e) {
  if (!grid_ || kind_ != PressKind::Resize || column_ < 0 ||
      column_ >= static_cast<int>(grid_->VisibleColumns().size())) {
    return;
  }
  DataGridColumn& column = *grid_->VisibleColumns()[static_cast<std::size_t>(column_)];
  // Measured from the start of the drag, not from the last move, so the edge follows the pointer
  // back after hitting the floor. From 120 at X 300, X 250 gives 70, and X 200 gives 20, raised to
  // a MinWidth of 60.
  const float width = std::max(column.MinWidth, resizeStartWidth_ + (e.Position.X - resizeStartX_));
  // Value can be compared as pixels because the press already made the column a pixel column.
  if (std::fabs(width - column.Width.Value) <= 0.1f) return;
  column.Width = PixelLength(width);
  resizeChanged_ = true;
}

void DataGrid::HeaderRow::OnPointerUp(const PointerEvent&) {
  // Listeners hear of a drag once, at its release, and not at each move.
  if (grid_ && kind_ == PressKind::Resize && resizeChanged_) grid_->StateChanged.Invoke();
  releasedKind_ = kind_;
  releasedColumn_ = column_;
  // Ends the drag: later moves find no resize, while the released copy waits for OnClick.
  kind_ = PressKind::None;
}

void DataGrid::HeaderRow::OnClick() {
  if (!grid_) return;
  if (pressOnTick_) {
    pressOnTick_ = false;
    grid_->ToggleHeaderTick();
    return;
  }
  // Taking the values out means a click without a new press and release before it does nothing.
  const PressKind kind = std::exchange(releasedKind_, PressKind::None);
  const int index = std::exchange(releasedColumn_, -1);
  const auto& columns = grid_->VisibleColumns();
  // The index is checked again, since the visible columns may have changed since the press. The
  // shared pointer keeps the column alive through the call it is passed to.
  std::shared_ptr<DataGridColumn> column = index >= 0 && index < static_cast<int>(columns.size())
                                               ? columns[static_cast<std::size_t>(index)]
                                               : nullptr;
  switch (kind) {
    case PressKind::Caption:
      if (column) grid_->HeaderSortClick(*column);
      break;
    case PressKind::Funnel:
      if (column) grid_->OpenFilterPopup(column);
      break;
    case PressKind::Chooser:
      grid_->OpenColumnChooser();
      break;
    // A click that ends a resize stops here, so dragging an edge does not also sort.
    case PressKind::Resize:
    case PressKind::None:
      break;
  }
}

// Answers true on each path, even when there is nothing to open.
bool DataGrid::HeaderRow::OnContextRequested(const PointerEvent& e) {
  if (!grid_ || !Scene()) return true;
  std::vector<std::shared_ptr<DataGridColumn>> hideable;
  for (const auto& column : grid_->Columns()) {
    if (column && column->CanHide) hideable.push_back(column);
  }
  if (hideable.empty()) return true;
  std::size_t visibleCount = 0;
  // Counts visible columns that cannot be hidden too; with one of those showing, the last hideable
  // column may still be turned off.
  for (const auto& column : grid_->Columns()) visibleCount += column && column->Visible ? 1 : 0;
  MenuItemList items;
  for (const auto& column : hideable) {
    auto item = std::make_shared<MenuItem>(column->Title());
    item->IsCheckable = true;
    item->IsChecked = column->Visible;
    // The last visible column stays.
    item->IsEnabled = !column->Visible || visibleCount > 1;
    // The menu item holds column and grid weakly, so a click after either is gone does nothing and
    // the menu keeps neither alive.
    std::weak_ptr<DataGridColumn> weakColumn = column;
    DataGrid* grid = grid_;
    std::weak_ptr<UiElement> alive = grid->weak_from_this();
    item->Clicked.Subscribe([weakColumn, grid, alive] {
      auto column = weakColumn.lock();
      if (!column || alive.expired()) return;
      // Flips the column's present state rather than copying the item's check mark, which was set
      // when the menu was built.
      column->Visible = !column->Visible;
      grid->BumpViewVersion();
      grid->StateChanged.Invoke();
    });
    items.push_back(std::move(item));
  }
  Scene()->OpenContextMenu(items, e.Position);
  return true;
}

}  // namespace tirsane
