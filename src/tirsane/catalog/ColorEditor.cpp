/*
 * Edits one colour property of the grid's selected object through a hex field and a picker in a
 * flyout. Both write through the grid's SetValue and then put the formatted colour in the hex
 * field. The editor stores no colour of its own: drawing and opening the picker read the property
 * afresh through CurrentColor.
 */
#include "tirsane/catalog/ColorEditor.h"

#include <algorithm>

#include "base/Text.h"
#include "tirsane/catalog/ColorText.h"
#include "tirsane/catalog/InspectableProperty.h"
#include "tirsane/catalog/PropertyGrid.h"
#include "tirsane/controls/ColorPicker.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/PointerEvent.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

// The language wants an explicit specialization declared before any use that would instantiate the
// general template, so this stands above the code that boxes and reads colours.
template <>
const TypeDescriptor& TypeOf<gfx::Color>();

// The grid is held by reference and used by the handlers, so it must outlive the editor.
ColorEditor::ColorEditor(PropertyGrid& grid, std::shared_ptr<const InspectableProperty> property,
                         bool nullable)
    : grid_(grid),
      property_(std::move(property)),
      nullable_(nullable),
      hexBox_(std::make_shared<TextBox>()),
      picker_(std::make_shared<ColorPicker>()) {
  SetBounds(gfx::Rect::FromXYWH(0, 0, 0, kHeight));
  hexBox_->SetFontSize(12);
  hexBox_->SetPlaceholder(nullable_ ? "(theme)" : "#AARRGGBB");
  if (auto colour = CurrentColor()) hexBox_->SetText(FormatColorText(*colour));
  hexBox_->Submitted.Subscribe([this](const std::string&) { ApplyHex(); });
  AddChild(hexBox_);

  picker_->SetBounds(gfx::Rect::FromXYWH(0, 0, 260, 140));
  picker_->ColorChanged.Subscribe([this](gfx::Color colour) {
    grid_.SetValue(*property_, DynamicValue::Boxed(colour));
    // Keeps the text in step with the picker, so pressing Enter in the field afterwards applies
    // the picked colour and not an older one.
    hexBox_->SetText(FormatColorText(colour));
  });
  flyout_.SetContent(picker_);
  flyout_.SetVerticalOffset(4);
  flyout_.SetPadding(12);
}

ColorEditor::~ColorEditor() = default;

std::optional<gfx::Color> ColorEditor::CurrentColor() const {
  if (grid_.SelectedObject().IsNone()) return std::nullopt;
  const DynamicValue value = property_->GetValue(grid_.SelectedObject());
  if (const auto* colour = value.TryGet<gfx::Color>()) return *colour;
  return std::nullopt;
}

void ColorEditor::ApplyHex() {
  CheckDrawThread();
  const std::string text = base::Trim(hexBox_->Text());
  if (text.empty()) {
    // Empty text writes none to a nullable property. For any other property it changes nothing,
    // and the field stays empty.
    if (nullable_) grid_.SetValue(*property_, DynamicValue());
    return;
  }
  const auto colour = ParseColorText(text);
  if (!colour) return;
  grid_.SetValue(*property_, DynamicValue::Boxed(*colour));
  // Rewrites the accepted text in the standard form, whatever spelling or surrounding spaces were
  // typed.
  hexBox_->SetText(FormatColorText(*colour));
}

gfx::Rect ColorEditor::SwatchRect() const {
  const gfx::Rect& b = Bounds();
  // 11 is half the height of 22, which centres the swatch: in a row from 0 to 28 it runs from 3 to
  // 25.
  return gfx::Rect::FromXYWH(b.Left, b.MidY() - 11, 24, 22);
}

void ColorEditor::Layout() {
  const gfx::Rect& b = Bounds();
  // The offset of 30 is the swatch's 24 plus a gap of 6. The field is never narrower than 40, even
  // when the row is less than 70 wide.
  Place(*hexBox_, gfx::Rect::FromXYWH(b.Left + 30, b.Top, std::max(40.0f, b.Width() - 30), b.Height()));
  UiElement::Layout();
}

void ColorEditor::OnPointerDown(const PointerEvent& e) {
  // OnClick receives no position, so the press is remembered here for it to tell the swatch from
  // the rest of the row.
  pressedAt_ = e.Position;
}

void ColorEditor::OnClick() {
  if (!SwatchRect().Contains(pressedAt_.X, pressedAt_.Y)) return;
  // The picker is set to the property's present value each time it opens; without one it starts
  // from the theme's accent colour.
  picker_->SetColor(CurrentColor().value_or(Theme::Current()->Colors.Accent));
  // shared_from_this needs the editor to be owned by a shared_ptr.
  flyout_.ShowAt(shared_from_this());
}

void ColorEditor::OnDraw(gfx::Canvas& canvas) {
  const auto& colors = Theme::Current()->Colors;
  const gfx::Rect swatch = SwatchRect();
  if (auto colour = CurrentColor()) {
    canvas.DrawRoundRect(swatch, 4, 4, gfx::FillPaint(*colour));
  } else {
    // No colour shows as a neutral fill with a diagonal stroke, so it cannot be mistaken for a
    // real colour.
    canvas.DrawRoundRect(swatch, 4, 4, gfx::FillPaint(colors.SurfaceHover));
    canvas.DrawLine(swatch.Left + 3, swatch.Bottom - 3, swatch.Right - 3, swatch.Top + 3,
                    gfx::StrokePaint(colors.TextMuted, 1.2f));
  }
  // Drawn last so that the border lies over the fill and the ends of the stroke.
  canvas.DrawRoundRect(swatch, 4, 4, gfx::StrokePaint(colors.Border, 1));
}

}  // namespace tirsane
