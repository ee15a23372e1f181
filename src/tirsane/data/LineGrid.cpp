#include "tirsane/data/LineGrid.h"

#include <algorithm>

#include "tirsane/controls/Button.h"
#include "tirsane/data/LineRowEditor.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

LineGrid::LineGrid() : addButton_(std::make_shared<Button>()) {
  addButton_->SetText("Add line");
  addButton_->SetVariant(ButtonVariant::Subtle);
  addButton_->SetFontSize(12.5f);
  addButton_->Clicked.Subscribe([this] { AddLine(); });
  addButton_->SetIsVisible(false);
  AddChild(addButton_);
}

void LineGrid::SetIsReadOnly(bool value) {
  CheckDrawThread();
  if (value == isReadOnly_) return;
  isReadOnly_ = value;
  Rebuild();
}

float LineGrid::PreferredHeight() const {
  return static_cast<float>(rows_.size()) * rowHeight_ + rowHeight_ + (CanAdd() ? rowHeight_ : 0);
}

void LineGrid::AddLine() {
  CheckDrawThread();
  if (!CanAdd()) return;
  rows_.push_back(newRow_());
  Rebuild();
  if (linesChanged_) linesChanged_();
}

void LineGrid::Remove(const Item& line) {
  CheckDrawThread();
  if (isReadOnly_) return;
  auto it = std::find(rows_.begin(), rows_.end(), line);
  if (it == rows_.end()) return;
  rows_.erase(it);
  Rebuild();
  if (linesChanged_) linesChanged_();
}

void LineGrid::Rebuild() {
  CheckDrawThread();
  for (const auto& editor : editors_) RemoveChild(editor.get());
  editors_.clear();
  for (const Item& line : rows_) {
    auto editor = std::make_shared<LineRowEditor>(*this, line);
    editors_.push_back(editor);
    AddChild(editor);
  }
  addButton_->SetIsVisible(CanAdd());
}

float LineGrid::CellRoom(float width) const {
  return isReadOnly_ ? std::max(width, 0.0f) : std::max(width - kRemoveRoom, 0.0f);
}

std::vector<float> LineGrid::Widths(float room) const {
  const float count = static_cast<float>(columns_.size());
  float left = room - kGap * std::max(count - 1, 0.0f);
  int stars = 0;
  for (const auto& column : columns_) {
    const GridLength width = column ? column->Width : GridLength::Star(1);
    if (width.Type == GridUnitType::Star) {
      ++stars;
    } else {
      left -= width.Value;
    }
  }
  // Star weights are not honoured: every star column gets the same share.
  const float share = stars > 0 ? std::max(left, 0.0f) / static_cast<float>(stars) : 0;
  std::vector<float> widths;
  for (const auto& column : columns_) {
    const GridLength width = column ? column->Width : GridLength::Star(1);
    widths.push_back(width.Type == GridUnitType::Star ? share : width.Value);
  }
  return widths;
}

void LineGrid::Layout() {
  if (editors_.size() != rows_.size()) Rebuild();
  const gfx::Rect& b = Bounds();
  for (std::size_t k = 0; k < editors_.size(); ++k) {
    const float top = b.Top + rowHeight_ * static_cast<float>(k + 1);
    Place(*editors_[k], gfx::Rect::FromLTRB(b.Left, top, b.Right, top + rowHeight_));
  }
  if (addButton_->IsVisible()) {
    const float top = b.Top + rowHeight_ * static_cast<float>(editors_.size() + 1) + 2;
    Place(*addButton_, gfx::Rect::FromXYWH(b.Left, top, 100, rowHeight_ - 4));
  } else {
    Place(*addButton_, gfx::Rect{});
  }
  UiElement::Layout();
}

void LineGrid::OnDraw(gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
  const gfx::Rect& b = Bounds();
  if (columns_.empty() || !(b.Width() > 0)) return;
  auto theme = Theme::Current();
  const gfx::Font font = theme->Typography.Font(11.5f);
  gfx::Paint paint;
  paint.IsAntialias = true;
  paint.Color = theme->Colors.TextMuted;
  const std::vector<float> widths = Widths(CellRoom(b.Width()));
  float x = b.Left;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const std::string& header = columns_[i] ? columns_[i]->Header : std::string();
    GlyphFallback::Draw(canvas, header, x, b.Top + rowHeight_ * 0.65f, gfx::TextAlign::Left, font, paint);
    x += widths[i] + kGap;
  }
  gfx::Paint line;
  line.Color = theme->Colors.Border;
  canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, b.Top + rowHeight_ - 1, b.Right, b.Top + rowHeight_), line);
}

}  // namespace tirsane
