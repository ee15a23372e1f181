#include "tirsane/data/KeyValueGrid.h"

#include <algorithm>

#include "tirsane/data/KeyValueRowEditor.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void KeyValueGrid::SetRows(std::vector<std::shared_ptr<Row>> rows) {
  CheckDrawThread();
  rows_.clear();
  for (auto& row : rows) {
    if (row) rows_.push_back(std::move(row));
  }
  Rebuild();
}

void KeyValueGrid::SetIsReadOnly(bool value) {
  CheckDrawThread();
  isReadOnly_ = value;
  Rebuild();
}

void KeyValueGrid::Rebuild() {
  CheckDrawThread();
  ClearChildren();
  for (const auto& row : rows_) AddEditor(row);
  if (!isReadOnly_) AddEditor(nullptr);
}

void KeyValueGrid::AddEditor(std::shared_ptr<Row> row) {
  AddChild(std::make_shared<KeyValueRowEditor>(*this, std::move(row)));
}

void KeyValueGrid::CommitAddRow(std::shared_ptr<Row> row) {
  CheckDrawThread();
  rows_.push_back(std::move(row));
  // Appending rather than rebuilding keeps the focused box, and its caret, under the user's typing.
  AddEditor(nullptr);
  Changed.Invoke();
}

void KeyValueGrid::Remove(const std::shared_ptr<Row>& row) {
  CheckDrawThread();
  if (!row || row->IsLocked) return;
  auto it = std::find(rows_.begin(), rows_.end(), row);
  if (it == rows_.end()) return;
  rows_.erase(it);
  Rebuild();
  Changed.Invoke();
}

float KeyValueGrid::ContentHeight() const {
  return std::max(kRowHeight, kRowHeight * static_cast<float>(Children().size()));
}

float KeyValueGrid::MeasureHintColumn() const {
  const gfx::Font font = Theme::Current()->Typography.Font(KeyValueRowEditor::kHintFontSize);
  float widest = 0;
  bool any = false;
  for (const auto& row : rows_) {
    if (!row->Hint || row->Hint->empty()) continue;
    any = true;
    widest = std::max(widest, GlyphFallback::Measure(*row->Hint, font));
  }
  return any ? widest + 8 : 0;
}

void KeyValueGrid::Layout() {
  const gfx::Rect b = Bounds();
  clipHeight_ = b.Height();
  hintColumn_ = MeasureHintColumn();
  float y = b.Top;
  for (const auto& child : Children()) {
    Place(*child, gfx::Rect::FromLTRB(b.Left, y, b.Right, y + kRowHeight));
    y += kRowHeight;
  }
  SelfSize(*this, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + ContentHeight()));
  UiElement::Layout();
}

std::optional<gfx::Rect> KeyValueGrid::Clip() const {
  const gfx::Rect& b = Bounds();
  if (clipHeight_ > 0 && clipHeight_ < b.Height()) {
    return gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + clipHeight_);
  }
  return std::nullopt;
}

void KeyValueGrid::Draw(gfx::Canvas& canvas) {
  const auto clip = Clip();
  if (!clip) {
    Panel::Draw(canvas);
    return;
  }
  canvas.Save();
  canvas.ClipRect(*clip);
  Panel::Draw(canvas);
  canvas.Restore();
}

UiElement* KeyValueGrid::FindElementAt(gfx::Point point) {
  const auto clip = Clip();
  if (clip && point.Y >= clip->Bottom) return nullptr;
  return Panel::FindElementAt(point);
}

UiElement* KeyValueGrid::FindFocusableAt(gfx::Point point) {
  const auto clip = Clip();
  if (clip && point.Y >= clip->Bottom) return nullptr;
  return Panel::FindFocusableAt(point);
}

}  // namespace tirsane
