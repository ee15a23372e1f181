/*
 * Draws one inspector line and lays out its value side. Layout puts the editor, when there is one,
 * beside the name column, and OnDraw paints the name, the divider and, for a row without editor,
 * the current value as text. The column split is read from the grid on each use, so rows of equal
 * width stay aligned.
 */
#include "tirsane/catalog/PropertyGridRow.h"

#include <new>

#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/InspectableProperty.h"
#include "tirsane/catalog/PropertyGrid.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

PropertyGridRow::PropertyGridRow(PropertyGrid& grid, std::shared_ptr<const InspectableProperty> property,
                                 std::shared_ptr<UiElement> editor)
    : grid_(grid), property_(std::move(property)), editor_(std::move(editor)) {
  SetBounds(gfx::Rect::FromXYWH(0, 0, 0, kHeight));
  if (editor_) AddChild(editor_);
}

float PropertyGridRow::NameWidth() const {
  return Bounds().Width() * grid_.NameColumnFraction();
}

std::string PropertyGridRow::FormatReadOnly(const DynamicValue& value, const TypeDescriptor& propertyType) {
  if (value.IsNone()) return "null";
  if (const auto* list = value.AsList()) {
    const TypeDescriptor* argument = propertyType.ElementType();
    return "List<" + (argument != nullptr ? argument->Name() : std::string("?")) + "> (" +
           std::to_string((*list)->Count()) + ")";
  }
  return value.ToString().value_or("null");
}

std::string PropertyGridRow::ReadOnlyText() const {
  try {
    return FormatReadOnly(property_->GetValue(grid_.SelectedObject()), property_->PropertyType());
  } catch (const std::bad_alloc&) {
    // Running out of memory is not a failure of the getter as such, so it is passed on rather than
    // drawn as an ellipsis.
    throw;
  } catch (...) {
    // A getter that fails while drawing must not take the frame down with it.
    return "\u2026";
  }
}

// With a row 400 wide and the default fraction of 0.42, the name column takes 168; the editor
// starts at 170 and is 226 wide, which leaves 4 free at the right. A check box stays 24 wide, and
// an editor that requests no height gets 28.
void PropertyGridRow::Layout() {
  if (editor_) {
    const gfx::Rect& b = Bounds();
    const float requested = editor_->SizeRequest().Height;
    const float h = requested > 0 ? requested : 28;
    const bool check = dynamic_cast<CheckBox*>(editor_.get()) != nullptr;
    const float w = check ? 24 : b.Width() - NameWidth() - 6;
    Place(*editor_, gfx::Rect::FromXYWH(b.Left + NameWidth() + 2, b.MidY() - h / 2, w, h));
  }
  UiElement::Layout();
}

void PropertyGridRow::OnClick() {
  grid_.ShowDescription(*property_);
}

void PropertyGridRow::OnDraw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  const auto& theme = *Theme::Current();
  const gfx::Font font = theme.Typography.Font(kFontSize);
  const float baseline = detail::CentredBaseline(b.MidY(), font);
  const float nameWidth = NameWidth();

  canvas.Save();
  // The clip cuts a long name 4 before the value column, so it cannot run into the editor.
  canvas.ClipRect(gfx::Rect::FromLTRB(b.Left, b.Top, b.Left + nameWidth - 4, b.Bottom));
  GlyphFallback::Draw(canvas, property_->Name(), b.Left + 6, baseline, gfx::TextAlign::Left, font,
                      gfx::FillPaint(theme.Colors.Text));
  canvas.Restore();

  // Without a selected object there is nothing to read, so the value side stays blank.
  if (!editor_ && !grid_.SelectedObject().IsNone()) {
    canvas.Save();
    canvas.ClipRect(gfx::Rect::FromLTRB(b.Left + nameWidth, b.Top, b.Right - 4, b.Bottom));
    GlyphFallback::Draw(canvas, ReadOnlyText(), b.Left + nameWidth + 4, baseline, gfx::TextAlign::Left, font,
                        gfx::FillPaint(theme.Colors.TextMuted));
    canvas.Restore();
  }

  gfx::Paint line;
  line.Color = theme.Colors.Border.WithAlpha(80);
  canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, b.Bottom - 1, b.Right, b.Bottom), line);
}

}  // namespace tirsane
