/*
 * Measures, draws and hit-tests a list of warnings that is read from the source again on each use
 * rather than cached. Layout turns the number of warnings into the strip's height. Drawing and
 * pointer handling both take a row's place from RowBounds, so the row seen and the row clicked
 * agree. A pointer move keeps the position that DrawRow later uses for the hover fill, and a left
 * release looks up the row and hands its warning to Activate.
 */
#include "tirsane/maps/MapWarningsStrip.h"

#include <algorithm>

#include "base/Text.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/maps/MapTones.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::maps {
namespace {

// Margin at the strip's sides, also used as the gap between the texts in the head.
constexpr float kInset = 12;

bool HasText(const std::optional<std::string>& text) {
  return text && !text->empty();
}

}  // namespace

// Starts 600 wide with no height; Layout later sets the height from the warnings and keeps the
// left and right edges.
MapWarningsStrip::MapWarningsStrip() {
  SetBounds(gfx::Rect::FromXYWH(0, 0, 600, 0));
}

std::shared_ptr<const std::vector<MapWarning>> MapWarningsStrip::Warnings() const {
  // One shared empty list stands in for a missing source or a null list, so callers can
  // dereference the result unchecked.
  static const auto none = std::make_shared<const std::vector<MapWarning>>();
  auto warnings = source_ ? source_->Warnings() : nullptr;
  return warnings ? warnings : none;
}

std::string MapWarningsStrip::CountText() const {
  const size_t count = Warnings()->size();
  return std::to_string(count) + " " + (count == 1 ? one_ : many_);
}

MapWarningSeverity MapWarningsStrip::WorstSeverity() const {
  MapWarningSeverity worst = MapWarningSeverity::Info;
  // Held here: a source may hand out a fresh list on every call.
  const auto warnings = Warnings();
  // std::max compares the enum by declaration order, so reordering its values would change the
  // result. Without warnings it stays at Info.
  for (const MapWarning& warning : *warnings) worst = std::max(worst, warning.Severity);
  return worst;
}

bool MapWarningsStrip::HasNote() const {
  // A note of nothing but white space counts as no note, so it gets no band in StripHeight and no
  // text in OnDraw.
  return note_ && !base::IsBlank(*note_);
}

float MapWarningsStrip::StripHeight() const {
  const size_t count = Warnings()->size();
  if (count == 0) return 0;
  // Three warnings take 38 + 3 * 30 = 128, or 160 with a note. OnDraw stacks the same three parts
  // in the same order, so a new band has to be added in both places.
  return HeadHeight + RowHeight * count + (HasNote() ? NoteHeight : 0);
}

gfx::Rect MapWarningsStrip::HeadBounds() const {
  const gfx::Rect& b = Bounds();
  // Without warnings the head shrinks to zero height at the strip's top edge.
  return gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + (IsShown() ? HeadHeight : 0));
}

gfx::Rect MapWarningsStrip::RowBounds(int index) const {
  const gfx::Rect& b = Bounds();
  // Rows start right under the head: row 2 of a strip at top 0 runs from 38 + 60 = 98 to 128. The
  // index is not checked against the number of warnings.
  const float top = b.Top + HeadHeight + RowHeight * index;
  return gfx::Rect::FromLTRB(b.Left, top, b.Right, top + RowHeight);
}

int MapWarningsStrip::RowAt(gfx::Point point) const {
  const size_t count = Warnings()->size();
  // The strip's own bounds are tested first, so a row lying past the laid-out height cannot be
  // hit.
  if (count == 0 || !Bounds().Contains(point.X, point.Y)) return -1;
  for (size_t i = 0; i < count; ++i)
    if (RowBounds(static_cast<int>(i)).Contains(point.X, point.Y)) return static_cast<int>(i);
  return -1;
}

void MapWarningsStrip::Activate(const MapWarning& warning) {
  CheckDrawThread();
  // The map is moved before the event goes out, so handlers run after the focus request.
  if (map_) map_->FocusFeature(warning.FeatureId, warning.Center, warning.Zoom, warning.FeatureKind);
  Activated.Invoke(warning);
}

float MapWarningsStrip::Baseline(const gfx::Font& font, float top, float height) {
  const gfx::FontMetrics metrics = font.Metrics();
  // Centres the span from ascent to descent in the band, with the ascent counted as negative above
  // the baseline. For a height of 30, an ascent of -11 and a descent of 3 the baseline is at top +
  // 19, and the text spans top + 8 to top + 22.
  return top + height / 2 - (metrics.Ascent + metrics.Descent) / 2;
}

void MapWarningsStrip::DrawGlyph(gfx::Canvas& canvas, MapLegendGlyph glyph, gfx::Color color,
                                 const gfx::Rect& box) {
  // Half the width serves as the radius, so the box is expected to be square.
  const float cx = box.MidX(), cy = box.MidY(), h = box.Width() / 2;
  const gfx::Paint fill = gfx::FillPaint(color);
  switch (glyph) {
    case MapLegendGlyph::Swatch:
    case MapLegendGlyph::Square:
      canvas.DrawRoundRect(box, 2, 2, fill);
      break;
    case MapLegendGlyph::Line:
    case MapLegendGlyph::DottedLine: {
      gfx::Paint line = gfx::StrokePaint(color, 3);
      line.Cap = gfx::StrokeCap::Round;
      canvas.DrawLine(box.Left, cy, box.Right, cy, line);
      break;
    }
    case MapLegendGlyph::HollowDot:
    case MapLegendGlyph::DashedDot:
      // The radius is reduced by half the stroke, so the ring's outer edge ends at the box. A
      // dashed dot is drawn as a plain ring here.
      canvas.DrawCircle(cx, cy, h - 0.75f, gfx::StrokePaint(color, 1.5f));
      break;
    case MapLegendGlyph::Diamond: {
      gfx::Path path;
      // The corners reach one unit past the box on each side: 5 from the centre for a box of 8.
      path.MoveTo(cx, cy - h - 1);
      path.LineTo(cx + h + 1, cy);
      path.LineTo(cx, cy + h + 1);
      path.LineTo(cx - h - 1, cy);
      path.Close();
      canvas.DrawPath(path, fill);
      break;
    }
    // A warning left with the glyph None also ends up here and gets a filled dot.
    default:
      canvas.DrawCircle(cx, cy, h, fill);
      break;
  }
}

void MapWarningsStrip::Layout() {
  if (!IsStowed()) {
    const gfx::Rect& b = Bounds();
    // Only the bottom edge moves. A stowed strip keeps the bounds it has.
    SelfSize(*this, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + StripHeight()));
  }
  SetIsHitTestVisible(IsShown());
  UiElement::Layout();
}

void MapWarningsStrip::OnDraw(gfx::Canvas& canvas) {
  // The list is held for the whole draw, so the rows drawn below come from one and the same list.
  const auto warnings = Warnings();
  const gfx::Rect& b = Bounds();
  if (warnings->empty() || !(b.Height() > 0)) return;
  const ThemeData& theme = *Theme::Current();
  const int saved = canvas.Save();
  // Rows and note are cut off at the strip's edge when the list has grown since the last layout.
  canvas.ClipRect(b);
  canvas.DrawRect(b, gfx::FillPaint(theme.Colors.Surface));
  const gfx::Paint border = gfx::StrokePaint(theme.Colors.Border, 1);
  canvas.DrawLine(b.Left, b.Top + 0.5f, b.Right, b.Top + 0.5f, border);
  DrawHead(canvas, theme);
  for (size_t i = 0; i < warnings->size(); ++i) DrawRow(canvas, theme, (*warnings)[i], static_cast<int>(i));
  if (HasNote()) {
    const gfx::Font small = theme.Typography.Font(11);
    // The note band begins where the last row ends, matching the sum in StripHeight.
    const float top = b.Top + HeadHeight + RowHeight * warnings->size();
    if (auto note = TextElide::Fit(*note_, small, std::max(0.0f, b.Width() - 24)))
      canvas.DrawText(*note, b.Left + kInset, Baseline(small, top, NoteHeight), small,
                      gfx::FillPaint(theme.Colors.TextMuted));
  }
  canvas.RestoreToCount(saved);
}

void MapWarningsStrip::DrawHead(gfx::Canvas& canvas, const ThemeData& theme) {
  const gfx::Rect head = HeadBounds();
  const gfx::Font regular = theme.Typography.Font(12);
  const gfx::Font semibold = theme.Typography.SemiBoldFont(12);
  const gfx::Font mono = theme.Typography.FixedPitchFont(12);
  const gfx::Font small = theme.Typography.Font(11);
  const gfx::Paint text = gfx::FillPaint(theme.Colors.Text), muted = gfx::FillPaint(theme.Colors.TextMuted);
  const gfx::Paint border = gfx::StrokePaint(theme.Colors.Border, 1);
  canvas.DrawLine(head.Left, head.Bottom - 0.5f, head.Right, head.Bottom - 0.5f, border);

  const std::string countText = CountText();
  const float countWidth = small.MeasureText(countText);
  // The pill holds 22 for the dot and its margin, then the text, then 8. A count text 60 wide
  // gives a pill of 90.
  const float pillWidth = 22 + countWidth + 8;
  const gfx::Rect pill = gfx::Rect::FromXYWH(head.Right - kInset - pillWidth, head.Top + 8, pillWidth, 22);
  canvas.DrawRoundRect(pill.Inflate(-0.5f, -0.5f), 11, 11, border);
  canvas.DrawCircle(pill.Left + 12, pill.MidY(), 4,
                    gfx::FillPaint(MapTones::Resolve(MapWarning::ToneOf(WorstSeverity()), theme)));
  canvas.DrawText(countText, pill.Left + 22, Baseline(small, pill.Top, pill.Height()), small, text);

  // What is left for title, summary and provenance between the left margin and a gap before the
  // pill.
  const float room = (pill.Left - kInset) - (head.Left + kInset);
  const float t = HasText(title_) ? semibold.MeasureText(*title_) : 0;
  const float s = HasText(summary_) ? mono.MeasureText(*summary_) : 0;
  const float p = HasText(provenance_) ? regular.MeasureText(*provenance_) : 0;
  bool showSummary = HasText(summary_), showProvenance = HasText(provenance_);
  // Captures by reference, so each call reflects the parts already dropped.
  auto total = [&] { return t + (showSummary ? s + kInset : 0) + (showProvenance ? p + kInset : 0); };
  // The provenance goes first, then the summary. With a room of 300 and widths of 120, 100 and 90
  // the total is 120 + 112 + 102 = 334, so the provenance is dropped, and the remaining 232 fits.
  if (room < total()) showProvenance = false;
  if (room < total()) showSummary = false;
  const float baseline = Baseline(regular, head.Top, HeadHeight);
  float x = head.Left + kInset;
  if (HasText(title_)) {
    // The title is never dropped for lack of room but shortened, and it may use the whole room
    // because the other two are gone by the time it is too wide.
    if (auto title = TextElide::Fit(*title_, semibold, std::max(0.0f, room))) {
      canvas.DrawText(*title, x, baseline, semibold, text);
      x += semibold.MeasureText(*title) + kInset;
    }
  }
  if (showSummary) {
    canvas.DrawText(*summary_, x, baseline, mono, text);
    x += s + kInset;
  }
  if (showProvenance) canvas.DrawText(*provenance_, x, baseline, regular, muted);
}

void MapWarningsStrip::DrawRow(gfx::Canvas& canvas, const ThemeData& theme, const MapWarning& warning,
                               int index) {
  const gfx::Rect row = RowBounds(index);
  // Both tests are needed: the stored position says which row, and IsHovered says whether the
  // pointer is still on the strip.
  if (pointer_ && IsHovered() && row.Contains(pointer_->X, pointer_->Y))
    canvas.DrawRect(row, gfx::FillPaint(theme.Colors.SurfaceHover));
  canvas.DrawLine(row.Left, row.Bottom - 0.5f, row.Right, row.Bottom - 0.5f,
                  gfx::StrokePaint(theme.Colors.Border, 1));
  const gfx::Color tone = MapTones::Resolve(MapWarning::ToneOf(warning.Severity), theme);
  DrawGlyph(canvas, warning.Glyph, tone, gfx::Rect::FromXYWH(row.Left + kInset, row.MidY() - 4, 8, 8));

  const gfx::Font regular = theme.Typography.Font(12);
  const gfx::Font small = theme.Typography.Font(11);
  const std::string trailing = HasText(warning.ActionText) ? *warning.ActionText + " ›" : "›";
  const float trailingWidth = small.MeasureText(trailing);
  // The action text is measured first, since its left edge limits how wide the warning's text may
  // be.
  const float trailingLeft = row.Right - kInset - trailingWidth;
  canvas.DrawText(trailing, trailingLeft, Baseline(small, row.Top, RowHeight), small,
                  gfx::FillPaint(theme.Colors.TextMuted));
  const float textLeft = row.Left + 30;
  // In a row 600 wide with a trailing text of 50, that text starts at 538 and the warning gets 538
  // - 10 - 30 = 498. The zero floor covers rows too narrow for any text.
  if (auto text = TextElide::Fit(warning.Text, regular, std::max(0.0f, trailingLeft - 10 - textLeft)))
    canvas.DrawText(*text, textLeft, Baseline(regular, row.Top, RowHeight), regular,
                    gfx::FillPaint(theme.Colors.Text));
}

void MapWarningsStrip::OnPointerMove(const PointerEvent& e) {
  // Kept for DrawRow, which receives no pointer position of its own.
  pointer_ = e.Position;
  const int row = RowAt(e.Position);
  if (row >= 0) {
    SetTooltip((*Warnings())[row].Text);
    SetCursor(CursorType::Hand);
  } else {
    SetTooltip(std::nullopt);
    SetCursor(CursorType::Arrow);
  }
}

void MapWarningsStrip::OnPointerLeave() {
  // Without a stored position DrawRow fills no row as hovered.
  pointer_.reset();
  SetTooltip(std::nullopt);
}

void MapWarningsStrip::OnPointerUp(const PointerEvent& e) {
  if (e.Button != PointerButton::Left) return;
  const auto warnings = Warnings();
  // The row under the release decides; where the press began plays no part.
  const int row = RowAt(e.Position);
  if (row >= 0) Activate((*warnings)[row]);
}

}  // namespace tirsane::maps
