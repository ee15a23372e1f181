#pragma once

#include "tirsane/data/DataGrid.h"

namespace tirsane {

// The strip above a data grid's rows: the header tick, captions with sort chevrons and filter funnels,
// column separators and the column-chooser button. A press is classified where it lands (tick, chooser,
// a column edge to resize, a funnel, a caption) and acted on at the click; a right click opens the
// show/hide menu of the columns.
class DataGrid::HeaderRow : public UiElement {
 public:
  enum class PressKind { None, Caption, Resize, Funnel, Chooser };

  explicit HeaderRow(DataGrid& grid) : grid_(&grid) {}
  void Detach() { Assign(grid_, nullptr); }

  gfx::Rect ChooserRect() const;
  // The funnel of a visible column.
  gfx::Rect FilterIconRect(int visibleColumn) const;
  // Where a visible column's caption may draw: clear of its sort chevron and funnel, and of the chooser
  // button at any horizontal scroll. Empty when nothing of it is left.
  gfx::Rect CaptionRect(int visibleColumn) const;
  // Whether the visible column's funnel is shown and has room inside its column, short of the chooser: a
  // column that starts under the chooser, or is too narrow, shows none.
  bool FunnelFits(std::size_t i) const;
  PressKind CurrentPress() const { return kind_; }

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnClick() override;
  bool OnContextRequested(const PointerEvent& e) override;

 private:
  float ScrollX() const;
  // The visible column's left and right edges in scene coordinates.
  std::pair<float, float> ColumnEdges(std::size_t i) const;
  float IconsRight(std::size_t i) const;
  // Where the caption's room ends, with or without the funnel beside it.
  float CaptionRight(std::size_t i, bool funnel) const;
  bool FunnelStarvesCaption(std::size_t i) const;
  bool FunnelShown(const DataGridColumn& column) const;
  bool IsSortColumn(const DataGridColumn& column) const;
  void ClassifyPress(gfx::Point at);
  void DrawColumn(gfx::Canvas& canvas, std::size_t i, const gfx::Font& font, float baseline, bool enabled);
  void DrawChooser(gfx::Canvas& canvas, bool enabled);

  DataGrid* grid_;
  PressKind kind_ = PressKind::None;
  int column_ = -1;
  PressKind releasedKind_ = PressKind::None;
  int releasedColumn_ = -1;
  float resizeStartX_ = 0;
  float resizeStartWidth_ = 0;
  bool resizeChanged_ = false;
  bool pressOnTick_ = false;
};

}  // namespace tirsane
