/*
 * Lays out a counter tile by hand: label on top, value under it, trend line in the bottom-right
 * corner. Label and value go straight to their text blocks, while the series is kept in the tile
 * and reaches the trend line during Layout.
 */
#include "modules/communications/screens/Tile.h"

#include "modules/communications/screens/Placement.h"
#include "tirsane/charts/Sparkline.h"
#include "tirsane/controls/TextBlock.h"

namespace modules::communications {

using tirsane::gfx::Rect;

Tile::Tile()
    : label_(std::make_shared<tirsane::TextBlock>()),
      value_(std::make_shared<tirsane::TextBlock>()),
      trend_(std::make_shared<tirsane::charts::Sparkline>()) {
  SetRaiseOnHover(true);
  label_->SetFontSize(11);
  label_->SetBold(true);
  value_->SetFontSize(24);
  AddChild(label_);
  AddChild(value_);
  AddChild(trend_);
}

void Tile::SetLabel(std::string value) {
  CheckDrawThread();
  label_->SetText(std::move(value));
}

void Tile::SetValue(std::string value) {
  CheckDrawThread();
  value_->SetText(std::move(value));
}

void Tile::Layout() {
  const Rect& b = Bounds();
  // A margin of 14 on each side: a tile 160 wide leaves 132 for label and value.
  const float inner = b.Width() - 28;
  if (!(inner > 0) || !(b.Height() > 0)) {
    Placement::Hide(*label_);
    Placement::Hide(*value_);
    Placement::Hide(*trend_);
  } else {
    Placement::In(*label_, Rect::FromLTRB(b.Left + 14, b.Top + 14, b.Left + 14 + inner, b.Top + 28));
    Placement::In(*value_, Rect::FromLTRB(b.Left + 14, b.Top + 32, b.Left + 14 + inner, b.Top + 62));
    if (DrawsSeries()) {
      // The sparkline gets its values only here, so a changed series shows after the next layout
      // pass.
      trend_->SetValues(series_);
      // A box 64 wide and 18 high, measured from the right and bottom edges, so it keeps its
      // corner whatever the tile's size.
      Placement::In(*trend_, Rect::FromLTRB(b.Right - 78, b.Bottom - 32, b.Right - 14, b.Bottom - 14));
    } else {
      Placement::Hide(*trend_);
    }
  }
  // The card's own pass without its padded placement: the children are where this put them.
  Panel::Layout();
}

}  // namespace modules::communications
