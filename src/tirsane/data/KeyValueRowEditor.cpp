#include "tirsane/data/KeyValueRowEditor.h"

#include <algorithm>

#include "base/Text.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

std::shared_ptr<TextBox> MakeBox(const std::string& text, const std::string& placeholder) {
  auto box = std::make_shared<TextBox>();
  box->SetFontSize(KeyValueRowEditor::kFontSize);
  box->SetText(text);
  box->SetPlaceholder(placeholder);
  return box;
}

bool IsBlank(const std::string& text) {
  return base::Trim(text).empty();
}

}  // namespace

KeyValueRowEditor::KeyValueRowEditor(KeyValueGrid& grid, std::shared_ptr<KeyValueGrid::Row> row)
    : grid_(grid), row_(std::move(row)) {
  if (grid_.IsReadOnly()) return;
  check_ = std::make_shared<CheckBox>();
  check_->SetIsChecked(row_ ? row_->IsEnabled : true);
  keyBox_ = MakeBox(row_ ? row_->Key : std::string(), row_ ? std::string() : grid_.KeyPlaceholder());
  valueBox_ = MakeBox(row_ ? row_->Value : std::string(), row_ ? std::string() : grid_.ValuePlaceholder());
  if (row_ && row_->IsLocked) keyBox_->SetIsEnabled(false);
  AddChild(check_);
  AddChild(keyBox_);
  AddChild(valueBox_);
  // Attached after the initial texts, so filling the boxes raises nothing.
  check_->CheckedChanged.Subscribe([this](bool checked) {
    if (!row_) return;
    row_->IsEnabled = checked;
    grid_.Changed.Invoke();
  });
  keyBox_->TextChanged.Subscribe([this](const std::string& text) { Edit(text, std::nullopt); });
  valueBox_->TextChanged.Subscribe([this](const std::string& text) { Edit(std::nullopt, text); });
}

void KeyValueRowEditor::Edit(std::optional<std::string> key, std::optional<std::string> value) {
  if (row_) {
    if (key) row_->Key = std::move(*key);
    if (value) row_->Value = std::move(*value);
    grid_.Changed.Invoke();
    return;
  }
  std::string k = key ? std::move(*key) : keyBox_->Text();
  std::string v = value ? std::move(*value) : valueBox_->Text();
  if (IsBlank(k) && IsBlank(v)) return;
  auto row = std::make_shared<KeyValueGrid::Row>();
  row->IsEnabled = check_->IsChecked();
  row->Key = std::move(k);
  row->Value = std::move(v);
  row_ = row;
  grid_.CommitAddRow(std::move(row));
}

std::string KeyValueRowEditor::Shorten(const std::string& text, float width, float fontSize) {
  const gfx::Font font = Theme::Current()->Typography.Font(fontSize);
  return TextElide::Fit(text, font, width).value_or("\u2026");
}

float KeyValueRowEditor::KeyColumn() const {
  return std::max(60.0f, 0.35f * Bounds().Width());
}

void KeyValueRowEditor::Layout() {
  const gfx::Rect& b = Bounds();
  if (grid_.IsReadOnly() || !check_) {
    if (row_) {
      const float valueWidth = b.Width() - KeyColumn();
      const bool shortened = Shorten(row_->Value, valueWidth, kFontSize) != row_->Value;
      SetTooltip(shortened ? std::optional<std::string>(row_->Value) : std::nullopt);
    }
    UiElement::Layout();
    return;
  }
  const float mid = b.MidY();
  const float hint = grid_.HintColumn();
  const float w = std::max(40.0f, (b.Width() - 24 - 24 - hint - 18) / 2);
  Place(*check_, gfx::Rect::FromXYWH(b.Left, mid - 9, 18, 18));
  Place(*keyBox_, gfx::Rect::FromXYWH(b.Left + 24, mid - 13, w, 26));
  Place(*valueBox_, gfx::Rect::FromXYWH(b.Left + 24 + w + 6, mid - 13, w, 26));
  UiElement::Layout();
}

void KeyValueRowEditor::OnDraw(gfx::Canvas& canvas) {
  if (grid_.IsReadOnly() || !check_) {
    DrawReadOnly(canvas);
    return;
  }
  if (!row_) return;
  const gfx::Rect& b = Bounds();
  const float mid = b.MidY();
  const ColorTokens& colors = Theme::Current()->Colors;
  if (!row_->IsLocked) {
    gfx::Paint cross;
    cross.Color = colors.TextMuted;
    cross.Style = gfx::PaintStyle::Stroke;
    cross.StrokeWidth = 1.4f;
    cross.Cap = gfx::StrokeCap::Round;
    cross.IsAntialias = true;
    const float cx = b.Right - 14;
    canvas.DrawLine(cx - 4, mid - 4, cx + 4, mid + 4, cross);
    canvas.DrawLine(cx - 4, mid + 4, cx + 4, mid - 4, cross);
  }
  if (row_->Hint && !row_->Hint->empty()) {
    gfx::Paint paint;
    paint.Color = colors.TextMuted;
    paint.IsAntialias = true;
    const gfx::Font font = Theme::Current()->Typography.Font(kHintFontSize);
    GlyphFallback::Draw(canvas, *row_->Hint, valueBox_->Bounds().Right + 8, mid + 3.5f, gfx::TextAlign::Left,
                        font, paint);
  }
}

void KeyValueRowEditor::DrawReadOnly(gfx::Canvas& canvas) {
  if (!row_) return;
  const gfx::Rect& b = Bounds();
  const ColorTokens& colors = Theme::Current()->Colors;
  const gfx::Font font = Theme::Current()->Typography.Font(kFontSize);
  const float k = KeyColumn();
  const float baseline = b.MidY() + font.Size() / 2.6f;
  gfx::Paint paint;
  paint.IsAntialias = true;
  paint.Color = colors.TextMuted;
  GlyphFallback::Draw(canvas, Shorten(row_->Key, k - 8, kFontSize), b.Left, baseline, gfx::TextAlign::Left,
                      font, paint);
  paint.Color = colors.Text;
  GlyphFallback::Draw(canvas, Shorten(row_->Value, b.Width() - k, kFontSize), b.Left + k, baseline,
                      gfx::TextAlign::Left, font, paint);
}

void KeyValueRowEditor::OnPointerDown(const PointerEvent& e) {
  pressX_ = e.Position.X;
}

void KeyValueRowEditor::OnClick() {
  if (grid_.IsReadOnly() || !row_ || row_->IsLocked) return;
  if (pressX_ > Bounds().Right - kDeleteZone) grid_.Remove(row_);
}

}  // namespace tirsane
