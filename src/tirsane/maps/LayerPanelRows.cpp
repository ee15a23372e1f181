// The layer panel's header and rows.
#include <algorithm>
#include <cmath>

#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/maps/LayerPanel.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapTones.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::maps {
namespace {

// Rows start at this width; Layout afterwards keeps the width the row has been given and only
// recomputes its height.
constexpr float kRowWidth = 316;

// Returns the baseline that centres a line of text on middle, given an Ascent that is negative
// (above the baseline): with -12 and 4 the baseline lies 4 below middle.
float CentredBaseline(const gfx::Font& font, float middle) {
  const gfx::FontMetrics metrics = font.Metrics();
  return middle - (metrics.Ascent + metrics.Descent) / 2;
}

// The state is set before the caller subscribes to Toggled, so a row's initial value never reaches
// its handler as if the user had switched it.
std::shared_ptr<ToggleSwitch> RowSwitch(bool isOn) {
  auto toggle = std::make_shared<ToggleSwitch>();
  toggle->SetAutoSize(false);
  toggle->SetTrackWidth(30);
  toggle->SetTrackHeight(16);
  toggle->SetBounds(gfx::Rect::FromXYWH(0, 0, 30, 18));
  toggle->SetIsOn(isOn);
  return toggle;
}

void PlaceSwitch(ToggleSwitch& toggle, float left, float top) {
  UiElement::Place(toggle, gfx::Rect::FromXYWH(left, top, 30, 18));
  toggle.SetPlacedThisFrame(true);
}

void DrawDivider(gfx::Canvas& canvas, const gfx::Rect& b, const ThemeData& theme) {
  // The half-pixel offset makes the 1-wide stroke cover exactly the strip from Top to Top + 1.
  canvas.DrawLine(b.Left, b.Top + 0.5f, b.Right, b.Top + 0.5f, gfx::StrokePaint(theme.Colors.Border, 1));
}

}  // namespace

// OnPointerMove, OnPointerUp and OnDraw all take the button from here, so the drawn button and the
// clickable area move together when the panel folds.
gfx::Rect LayerPanel::PanelHeader::ButtonBounds() const {
  const gfx::Rect& b = Bounds();
  if (panel_->IsCollapsed()) return gfx::Rect::FromXYWH(b.MidX() - 12, b.Top + 8, 24, 24);
  return gfx::Rect::FromXYWH(b.Right - 12 - 24, b.MidY() - 12, 24, 24);
}

void LayerPanel::PanelHeader::OnPointerMove(const PointerEvent& e) {
  // The position is kept because hovering the header is not enough for OnDraw: the button lights
  // up only while the pointer is over the button itself.
  pointer_ = e.Position;
  if (ButtonBounds().Contains(e.Position.X, e.Position.Y)) {
    SetCursor(CursorType::Hand);
    SetTooltip(panel_->IsCollapsed() ? "Show layers" : "Collapse");
  } else {
    // The pointer can leave the button without leaving the header, so the cursor and tooltip are
    // reset here as well.
    SetCursor(CursorType::Arrow);
    SetTooltip(std::nullopt);
  }
}

void LayerPanel::PanelHeader::OnPointerLeave() {
  pointer_.reset();
}

void LayerPanel::PanelHeader::OnPointerUp(const PointerEvent& e) {
  if (e.Button == PointerButton::Left && ButtonBounds().Contains(e.Position.X, e.Position.Y))
    panel_->SetIsCollapsed(!panel_->IsCollapsed());
}

void LayerPanel::PanelHeader::OnDraw(gfx::Canvas& canvas) {
  const ThemeData& theme = *Theme::Current();
  const gfx::Rect& b = Bounds();
  const bool collapsed = panel_->IsCollapsed();
  if (!collapsed) {
    canvas.DrawLine(b.Left, b.Bottom - 0.5f, b.Right, b.Bottom - 0.5f,
                    gfx::StrokePaint(theme.Colors.Border, 1));
    const gfx::Font title = theme.Typography.SemiBoldFont(13);
    canvas.DrawText(panel_->Title(), b.Left + 12, CentredBaseline(title, b.MidY()), title,
                    gfx::FillPaint(theme.Colors.Text));
  }
  const gfx::Rect button = ButtonBounds();
  // The last position is tested against the button's present bounds, since folding moves the
  // button while the pointer may stay still.
  const bool hot = pointer_ && IsHovered() && button.Contains(pointer_->X, pointer_->Y);
  const float radius = theme.CornerRadius.Small;
  canvas.DrawRoundRect(button, radius, radius,
                       gfx::FillPaint(hot ? theme.Colors.SurfaceHover : theme.Colors.Surface));
  // Drawn half a pixel inside, the 1-wide border stays within the button's 24 × 24 area.
  canvas.DrawRoundRect(button.Inflate(-0.5f, -0.5f), radius, radius,
                       gfx::StrokePaint(theme.Colors.Border, 1));
  gfx::Paint chevron = gfx::StrokePaint(theme.Colors.TextMuted, 1.5f);
  chevron.Cap = gfx::StrokeCap::Round;
  chevron.Join = gfx::StrokeJoin::Round;
  // Expanded it points toward the edge the panel folds to; collapsed, the way it opens.
  const float d = collapsed ? -2 : 2, cx = button.MidX(), cy = button.MidY();
  gfx::Path path;
  // With d = 2 the tip lies right of the two ends and the chevron points right; with d = -2 the
  // same three points are mirrored and it points left.
  path.MoveTo(cx - d, cy - 4);
  path.LineTo(cx + d, cy);
  path.LineTo(cx - d, cy + 4);
  canvas.DrawPath(path, chevron);
}

LayerPanel::BasemapRow::BasemapRow(LayerPanel* panel)
    : panel_(panel), selector_(std::make_shared<SegmentedControl>()) {
  selector_->SetSelectedIndex(0);
  selector_->Items().assign(BasemapCaptions.begin(), BasemapCaptions.end());
  // The enum value indexes BasemapCaptions here and serves as the segment index below, so both
  // must keep the order Off, Streets, Aerials. Segments are disabled by caption, not by index.
  for (MapBasemap value : {MapBasemap::Off, MapBasemap::Streets, MapBasemap::Aerials})
    if (!panel_->IsBasemapAvailable(value))
      selector_->DisabledSegments().insert(BasemapCaptions[static_cast<size_t>(value)]);
  // Selected before the subscription below, so showing the panel's current basemap does not call
  // SetBasemap.
  selector_->SetSelectedIndex(static_cast<int>(panel_->Basemap()));
  selector_->SelectionChanged.Subscribe([this](int index) {
    // Without a map there is nothing to switch; the next update shows Off again.
    if (!panel_->Map()) return;
    const auto chosen = static_cast<MapBasemap>(index);
    // Update writes the panel's value back into the selector, so an event that only repeats that
    // value must not set the basemap again.
    if (chosen != panel_->Basemap()) panel_->SetBasemap(chosen);
  });
  selector_->SetBounds(gfx::Rect::FromXYWH(0, 0, selector_->PreferredWidth(), 28));
  AddChild(selector_);
  SetBounds(gfx::Rect::FromXYWH(0, 0, kRowWidth, RowHeight()));
}

float LayerPanel::BasemapRow::RowHeight() const {
  // A hint line for each missing source; counted from the sources, as the panel holds no row yet while
  // this one is being made.
  const int hints =
      !panel_->IsBasemapAvailable(MapBasemap::Streets) + !panel_->IsBasemapAvailable(MapBasemap::Aerials);
  // Each hint adds a gap of 5 and a line of 18, as OnDraw steps them: both sources missing gives
  // 28 + 46 = 74.
  return 28 + 23.0f * static_cast<float>(hints);
}

void LayerPanel::BasemapRow::Update(float elapsedSeconds) {
  // The panel's value wins on each update, so a choice that did not take effect is replaced by the
  // actual basemap.
  selector_->SetSelectedIndex(static_cast<int>(panel_->Basemap()));
  UiElement::Update(elapsedSeconds);
}

void LayerPanel::BasemapRow::Layout() {
  const gfx::Rect& b = Bounds();
  if (!IsStowed()) SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), RowHeight()));
  Place(*selector_, gfx::Rect::FromXYWH(b.Left, b.Top, std::min(b.Width(), selector_->PreferredWidth()), 28));
  selector_->SetPlacedThisFrame(true);
  UiElement::Layout();
}

void LayerPanel::BasemapRow::OnDraw(gfx::Canvas& canvas) {
  const ThemeData& theme = *Theme::Current();
  const gfx::Rect& b = Bounds();
  const gfx::Font small = theme.Typography.Font(11);
  // Lines are 18 high and 5 apart: the first hint starts at 33, the second at 56 and ends at 74,
  // the height RowHeight gives for two.
  float lineTop = b.Top + 28 + 5;
  for (const std::string& hint : panel_->BasemapHints()) {
    if (auto text = TextElide::Fit(hint, small, std::max(0.0f, b.Width())))
      canvas.DrawText(*text, b.Left, CentredBaseline(small, lineTop + 9), small,
                      gfx::FillPaint(theme.Colors.TextMuted));
    lineTop += 23;
  }
}

// The layer must not be null. The switch reads layer_ rather than the parameter, which has already
// been moved from; this relies on layer_ being declared before switch_.
LayerPanel::LayerRow::LayerRow(LayerPanel* panel, std::shared_ptr<MapLayer> layer, bool isFirst)
    : panel_(panel), layer_(std::move(layer)), isFirst_(isFirst), switch_(RowSwitch(layer_->IsVisible)) {
  switch_->Toggled.Subscribe([this](bool on) { layer_->IsVisible = on; });
  AddChild(switch_);
  // 41 is a first row without a legend (18 + 5 + 18); Layout replaces it with the real height.
  SetBounds(gfx::Rect::FromXYWH(0, 0, kRowWidth, 41));
}

float LayerPanel::LayerRow::RowHeight() const {
  // Label line, gap and count line, then 23 for each legend line: a later row with two legend
  // lines is 7 + 41 + 46 = 94 high. Must agree with the offsets in OnDraw.
  return (isFirst_ ? 0 : 7) + 18 + 5 + 18 + 23 * static_cast<float>(LegendShown(*layer_).size());
}

void LayerPanel::LayerRow::Update(float elapsedSeconds) {
  // Read again on each update, so a visibility change made outside this row also moves the switch.
  switch_->SetIsOn(layer_->IsVisible);
  UiElement::Update(elapsedSeconds);
}

void LayerPanel::LayerRow::Layout() {
  const gfx::Rect& b = Bounds();
  if (!IsStowed()) SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), RowHeight()));
  PlaceSwitch(*switch_, Bounds().Left, Top());
  UiElement::Layout();
}

void LayerPanel::LayerRow::DrawLegendGlyph(gfx::Canvas& canvas, const ThemeData& theme,
                                           const MapLegendRow& row, const gfx::Rect& box) {
  const gfx::Color color = MapTones::Resolve(row.Tone, theme, 1);
  const gfx::Paint fill = gfx::FillPaint(color);
  gfx::Paint stroke = gfx::StrokePaint(color, 1.5f);
  stroke.Cap = gfx::StrokeCap::Round;
  const float cx = box.MidX(), cy = box.MidY();
  switch (row.Glyph) {
    case MapLegendGlyph::Swatch:
      canvas.DrawRoundRect(box, 3, 3, fill);
      break;
    case MapLegendGlyph::Line:
      stroke.StrokeWidth = 3;
      canvas.DrawLine(box.Left + 1, cy, box.Right - 1, cy, stroke);
      break;
    case MapLegendGlyph::DottedLine:
      stroke.StrokeWidth = 2;
      // In a box 14 wide the dashes run 1–3, 6–8 and 11–13 from its left edge; the min keeps the
      // last one from passing the right inset. The round caps add 1 at each end, leaving visible
      // gaps of 1.
      for (float x = box.Left + 1; x <= box.Right - 1; x += 5)
        canvas.DrawLine(x, cy, std::min(x + 2, box.Right - 1), cy, stroke);
      break;
    case MapLegendGlyph::Dot:
      canvas.DrawCircle(cx, cy, 4, fill);
      break;
    case MapLegendGlyph::HollowDot:
      canvas.DrawCircle(cx, cy, 4, stroke);
      break;
    case MapLegendGlyph::DashedDot:
      // Round caps would lengthen each dash by 0.75 at both ends and leave only 0.5 of the 2-long
      // gaps.
      stroke.Cap = gfx::StrokeCap::Butt;
      stroke.PathEffect = gfx::PathEffect::CreateDash({2, 2}, 0);
      canvas.DrawCircle(cx, cy, 4, stroke);
      break;
    case MapLegendGlyph::Diamond: {
      gfx::Path path;
      path.MoveTo(cx, cy - 5);
      path.LineTo(cx + 5, cy);
      path.LineTo(cx, cy + 5);
      path.LineTo(cx - 5, cy);
      path.Close();
      canvas.DrawPath(path, fill);
      break;
    }
    case MapLegendGlyph::Square:
      canvas.DrawRoundRect(gfx::Rect::FromXYWH(cx - 4.5f, cy - 4.5f, 9, 9), 2, 2, fill);
      break;
    case MapLegendGlyph::Hatch: {
      canvas.DrawRoundRect(box, 3, 3, fill);
      const int saved = canvas.Save();
      // The slanted stripes start a box height left of the box so they cover its left part too.
      // The clip trims what sticks out, and restoring the canvas afterwards keeps it from cutting
      // later drawing.
      canvas.ClipRoundRect(box, 3, 3, true);
      const gfx::Paint stripe = gfx::StrokePaint(MapTones::Resolve(MapTone::Text, theme, 0.75f), 1.6f);
      const float h = box.Height();
      for (float x = box.Left - h; x <= box.Right; x += 6)
        canvas.DrawLine(x, box.Bottom, x + h, box.Top, stripe);
      canvas.RestoreToCount(saved);
      break;
    }
    case MapLegendGlyph::None:
      break;
  }
}

void LayerPanel::LayerRow::OnDraw(gfx::Canvas& canvas) {
  const ThemeData& theme = *Theme::Current();
  const gfx::Rect& b = Bounds();
  if (!isFirst_) DrawDivider(canvas, b, theme);
  const gfx::Font regular = theme.Typography.Font(12);
  const gfx::Font small = theme.Typography.Font(11);
  const gfx::Paint muted = gfx::FillPaint(theme.Colors.TextMuted);
  const float top = Top();

  // The credit goes first because its measured width decides how much room the label gets; it may
  // take up to 45% of the row.
  float creditWidth = 0;
  if (layer_->Source && !layer_->Source->empty()) {
    if (auto credit = TextElide::Fit(*layer_->Source, small, b.Width() * 0.45f)) {
      creditWidth = small.MeasureText(*credit);
      canvas.DrawText(*credit, b.Right, CentredBaseline(small, top + 9), gfx::TextAlign::Right, small, muted);
    }
  }
  const std::string& label = layer_->Label ? *layer_->Label : layer_->Id();
  // The 38 is the switch's 30 plus a gap of 8. In a row 316 wide with a credit of 60, the label
  // gets 316 - 60 - 8 - 38 = 210; the max guards against a negative width in a very narrow row.
  const float labelRoom = std::max(0.0f, b.Right - creditWidth - 8 - (b.Left + 38));
  if (auto text = TextElide::Fit(label, regular, labelRoom))
    canvas.DrawText(*text, b.Left + 38, CentredBaseline(regular, top + 9), regular,
                    gfx::FillPaint(theme.Colors.Text));
  canvas.DrawText(panel_->CountLine(*layer_), b.Left + 38, CentredBaseline(small, top + 23 + 9), small,
                  muted);

  // Starts at the count line and is advanced before each legend line, so the first one lies at top
  // + 46.
  float lineTop = top + 23;
  for (const MapLegendRow& row : LegendShown(*layer_)) {
    lineTop += 23;
    float textLeft = b.Left + 38;
    if (row.Glyph != MapLegendGlyph::None) {
      DrawLegendGlyph(canvas, theme, row, gfx::Rect::FromXYWH(b.Left + 38, lineTop + 4, 14, 10));
      // Skips the glyph's 14 plus a gap of 8; a line without a glyph starts flush with the label.
      textLeft = b.Left + 38 + 22;
    }
    canvas.DrawText(row.Text, textLeft, CentredBaseline(small, lineTop + 9), small, muted);
  }
}

// isOn is called during construction and must hold a callable, as an empty std::function throws.
// Declaring isOn_ before switch_ ensures it is filled by then.
LayerPanel::OptionRow::OptionRow(std::string label, std::function<bool()> isOn, std::function<void(bool)> set)
    : label_(std::move(label)), isOn_(std::move(isOn)), set_(std::move(set)), switch_(RowSwitch(isOn_())) {
  switch_->Toggled.Subscribe([this](bool on) { set_(on); });
  AddChild(switch_);
  SetBounds(gfx::Rect::FromXYWH(0, 0, kRowWidth, 25));
}

void LayerPanel::OptionRow::Update(float elapsedSeconds) {
  // The switch follows isOn_ rather than its own last state, so it flips back if set_ did not
  // change the option.
  switch_->SetIsOn(isOn_());
  UiElement::Update(elapsedSeconds);
}

void LayerPanel::OptionRow::Layout() {
  const gfx::Rect& b = Bounds();
  if (!IsStowed()) SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), 25));
  // 7 below the divider, as in LayerRow; with the switch's 18 this fills the row's 25, and OnDraw
  // centres the label at the matching 7 + 9 = 16.
  PlaceSwitch(*switch_, Bounds().Left, Bounds().Top + 7);
  UiElement::Layout();
}

void LayerPanel::OptionRow::OnDraw(gfx::Canvas& canvas) {
  const ThemeData& theme = *Theme::Current();
  const gfx::Rect& b = Bounds();
  DrawDivider(canvas, b, theme);
  const gfx::Font regular = theme.Typography.Font(12);
  if (auto text = TextElide::Fit(label_, regular, std::max(0.0f, b.Width() - 38)))
    canvas.DrawText(*text, b.Left + 38, CentredBaseline(regular, b.Top + 16), regular,
                    gfx::FillPaint(theme.Colors.Text));
}

}  // namespace tirsane::maps
