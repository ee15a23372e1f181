/*
 * Shows a clickable header over one content element and slides the content open or shut. A click
 * or key on the header flips isExpanded_ at once; Update then eases reveal_ between 0 and 1, and
 * Layout, Draw and the chevron's turn all follow reveal_. SyncChildren keeps the content in the
 * child list only while it is expanded or still partly revealed, always after the header, so the
 * content's place is index 1. Layout gives the content its full height and the expander a partial
 * one, and Draw and FindElementAt cut off what lies outside.
 */
#include "tirsane/controls/Expander.h"

#include <cmath>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "tirsane/animation/Animation.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

// The header is a child element of its own so that it can take focus, hover and clicks apart from
// the content. It keeps a plain reference to its owner and reads the owner's fields as it draws,
// so it must not be used after the expander is gone.
class Expander::ExpanderHeader : public UiElement {
 public:
  explicit ExpanderHeader(Expander& owner) : owner_(owner) { SetIsFocusable(true); }

  void OnClick() override { owner_.SetIsExpanded(!owner_.IsExpanded()); }
  bool OnKeyDown(const KeyEvent& e) override {
    if ((e.Key == Key::Enter || e.Key == Key::Space) && e.Modifiers == KeyModifiers::None) {
      OnClick();
      return true;
    }
    return false;
  }
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  void DrawCardStyle(gfx::Canvas& canvas, const ThemeData& theme, float reveal);
  void DrawSectionStyle(gfx::Canvas& canvas, const ThemeData& theme, float reveal);

  Expander& owner_;
};

void Expander::ExpanderHeader::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  // Until the first Update reveal_ is unset, and the chevron is drawn at its resting angle for the
  // current state.
  float reveal = owner_.reveal_.value_or(owner_.isExpanded_ ? 1.0f : 0.0f);
  if (owner_.headerStyle_ == ExpanderHeaderStyle::SectionLabel) {
    DrawSectionStyle(canvas, *theme, reveal);
  } else {
    DrawCardStyle(canvas, *theme, reveal);
  }
}

void Expander::ExpanderHeader::DrawCardStyle(gfx::Canvas& canvas, const ThemeData& theme, float reveal) {
  const ColorTokens& c = theme.Colors;
  const gfx::Rect& b = Bounds();
  bool enabled = IsEffectivelyEnabled();
  // With no frame, an enabled header that is not hovered gets no fill, so whatever is behind it
  // shows through.
  std::optional<gfx::Color> fill;
  if (!enabled) {
    fill = c.ControlDisabled;
  } else if (IsHovered()) {
    fill = detail::HoverOf(theme, c.Surface, c.SurfaceHover, c.Text);
  } else if (owner_.frame_) {
    fill = c.Surface;
  }
  if (fill) {
    if (owner_.frame_) {
      canvas.DrawRoundRect(b, 6, 6, detail::FillPaint(*fill));
    } else {
      canvas.DrawRect(b, detail::FillPaint(*fill));
    }
  }

  gfx::Color muted = enabled ? c.TextMuted : c.TextDisabled;
  float cx = b.Left + 14;
  float cy = b.MidY();
  canvas.Save();
  canvas.Translate(cx, cy);
  // The path points right at 0 and turns a quarter to point down when fully open. Save and Restore
  // keep the shift and turn away from the glyph and label drawn next.
  canvas.Rotate(90 * reveal);
  gfx::Path chevron;
  chevron.MoveTo(-2, -4);
  chevron.LineTo(2, 0);
  chevron.LineTo(-2, 4);
  canvas.DrawPath(chevron, detail::RoundStroke(muted, 1.5f));
  canvas.Restore();

  if (owner_.glyph_ != IconGlyph::None) {
    IconRenderer::Draw(canvas, owner_.glyph_, owner_.HeaderGlyphBounds(), muted, 1.6f);
  }
  gfx::Font font = theme.Typography.Font(15);
  detail::DrawTextCentredV(canvas, owner_.header_, owner_.HeaderLabelLeft(), b, font,
                           enabled ? c.Text : c.TextDisabled);
}

void Expander::ExpanderHeader::DrawSectionStyle(gfx::Canvas& canvas, const ThemeData& theme, float reveal) {
  const ColorTokens& c = theme.Colors;
  const gfx::Rect& b = Bounds();
  bool enabled = IsEffectivelyEnabled();
  if (!enabled) {
    canvas.DrawRect(b, detail::FillPaint(c.ControlDisabled));
  } else if (IsHovered()) {
    canvas.DrawRect(b, detail::FillPaint(detail::HoverOf(theme, c.Surface, c.SurfaceHover, c.Text)));
  }
  gfx::Color ink = enabled ? c.TextMuted : c.TextDisabled;
  if (owner_.glyph_ != IconGlyph::None) {
    IconRenderer::Draw(canvas, owner_.glyph_, owner_.HeaderGlyphBounds(), ink, 1.6f);
  }

  gfx::Rect chevronBox = owner_.HeaderChevronBounds();
  gfx::Font font = theme.Typography.BoldFont(11);
  float left = owner_.HeaderLabelLeft();
  // The label must end 8 before the chevron; with no room left it is skipped altogether.
  float room = chevronBox.Left - 8 - left;
  if (room > 0) {
    if (auto fitted = TextElide::Fit(owner_.HeaderText(), font, room)) {
      float baseline = detail::CentredBaseline(b.MidY(), font);
      gfx::Paint paint = detail::FillPaint(ink);
      float x = left;
      // Drawn one text element at a time to add 1.2 of spacing after each. Stepping by element
      // rather than by byte keeps a character of several bytes whole.
      for (std::string_view element : TextElide::TextElements(*fitted)) {
        GlyphFallback::Draw(canvas, element, x, baseline, gfx::TextAlign::Left, font, paint);
        x += GlyphFallback::Measure(element, font) + 1.2f;
      }
    }
  }

  canvas.Save();
  canvas.Translate(chevronBox.MidX(), chevronBox.MidY());
  // The path points down when shut and, after half a turn, up when fully open.
  canvas.Rotate(180 * reveal);
  gfx::Path chevron;
  chevron.MoveTo(-4, -2);
  chevron.LineTo(0, 2);
  chevron.LineTo(4, -2);
  canvas.DrawPath(chevron, detail::RoundStroke(ink, 1.5f));
  canvas.Restore();
}

// The header is added first and stays, which the index test in SyncChildren relies on.
Expander::Expander() : headerElement_(std::make_shared<ExpanderHeader>(*this)) {
  AddChild(headerElement_);
}

// Only the flag changes here; the movement is left to Update. Handlers see the new state, and
// setting the same value raises nothing.
void Expander::SetIsExpanded(bool value) {
  CheckDrawThread();
  if (isExpanded_ == value) return;
  isExpanded_ = value;
  ExpandedChanged.Invoke(value);
}

void Expander::SetContent(std::shared_ptr<UiElement> value) {
  CheckDrawThread();
  if (content_ == value) return;
  // The former content is taken out while content_ still points to it. SyncChildren adds the new
  // one only if it should be showing.
  if (content_) RemoveChild(content_.get());
  content_ = std::move(value);
  SyncChildren();
}

void Expander::AddMarkupChild(std::shared_ptr<UiElement> child) {
  CheckDrawThread();
  if (content_) {
    throw base::InvalidOperationException(
        "An Expander holds one content element; a second child has nowhere to go.");
  }
  SetContent(std::move(child));
}

std::vector<std::shared_ptr<UiElement>> Expander::MarkupChildren() const {
  if (!content_) return {};
  return {content_};
}

float Expander::HeaderLabelLeft() const {
  float left = Bounds().Left;
  bool glyph = glyph_ != IconGlyph::None;
  if (headerStyle_ == ExpanderHeaderStyle::SectionLabel) return glyph ? left + 24 : left;
  return glyph ? left + 51 : left + 28;
}

gfx::Rect Expander::HeaderRect() const {
  const gfx::Rect& b = Bounds();
  return gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), headerHeight_);
}

gfx::Rect Expander::HeaderGlyphBounds() const {
  if (glyph_ == IconGlyph::None) return {};
  gfx::Rect header = HeaderRect();
  if (headerStyle_ == ExpanderHeaderStyle::SectionLabel)
    return detail::GlyphSquare(header.Left, header.MidY(), 16);
  return detail::GlyphSquare(header.Left + 29, header.MidY(), 14);
}

gfx::Rect Expander::HeaderChevronBounds() const {
  gfx::Rect header = HeaderRect();
  return detail::GlyphSquare(header.Right - 14, header.MidY(), 14);
}

std::string Expander::HeaderText() const {
  if (headerStyle_ == ExpanderHeaderStyle::SectionLabel) return base::ToUpperInvariant(header_);
  return header_;
}

void Expander::SyncChildren() {
  // While closing, isExpanded_ is already false but reveal_ is above 0, so the content stays
  // attached until the slide ends.
  bool shown = content_ && (isExpanded_ || reveal_.value_or(0) > 0);
  bool present = content_ && Children().size() > 1 && Children()[1] == content_;
  if (shown && !present) AddChild(content_);
  if (!shown && present) RemoveChild(content_.get());
}

void Expander::Update(float elapsedSeconds) {
  float target = isExpanded_ ? 1.0f : 0.0f;
  // The first Update jumps to the target, so an expander that starts open does not slide open.
  if (!reveal_) {
    reveal_ = target;
  } else {
    float next = Animation::EaseTowards(*reveal_, target, elapsedSeconds, Theme::Current()->Motion.Pane());
    // The snap makes the reveal land exactly on its target. Closing depends on this, since
    // SyncChildren lets go of the content only when the reveal is no longer above 0.
    if (std::fabs(next - target) < 0.001f) next = target;
    reveal_ = next;
  }
  SyncChildren();
  UiElement::Update(elapsedSeconds);
}

void Expander::Layout() {
  SyncChildren();
  Place(*headerElement_, HeaderRect());
  headerElement_->SetPlacedThisFrame(true);
  float reveal = reveal_.value_or(isExpanded_ ? 1.0f : 0.0f);
  bool contentShown = content_ && Children().size() > 1 && reveal > 0;
  const gfx::Rect& b = Bounds();
  if (contentShown) {
    float height = ResolveSize(*content_, b.Size()).Height;
    Place(*content_, gfx::Rect::FromXYWH(b.Left, b.Top + headerHeight_ + 6, b.Width(), height));
    content_->SetPlacedThisFrame(true);
  }
  UiElement::Layout();
  // Read after the children's layout, because an element can resize itself there, as this one does
  // just below.
  float contentHeight = contentShown ? content_->Bounds().Height() : 0.0f;
  // The gap of 6 is revealed along with the content. With a header of 40 and content of 100, the
  // height is 40 when shut, 93 at a reveal of 0.5 and 146 when open.
  SelfSize(*this,
           gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), headerHeight_ + (contentHeight + 6) * reveal));
}

void Expander::Draw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if (!IsVisible() || (b.Width() <= 0 && b.Height() <= 0)) return;
  headerElement_->Draw(canvas);
  if (content_ && Children().size() > 1 && reveal_.value_or(0) > 0) {
    canvas.Save();
    // During the slide the content is taller than the space revealed, so without the clip it would
    // paint over whatever lies below.
    canvas.ClipRect(b);
    content_->Draw(canvas);
    canvas.Restore();
  }
}

void Expander::OnDraw(gfx::Canvas&) {}

UiElement* Expander::FindElementAt(gfx::Point point) {
  // The content's own bounds reach past the revealed part during a slide; this test keeps the
  // hidden part from taking the pointer.
  if (!Bounds().Contains(point.X, point.Y)) return nullptr;
  return UiElement::FindElementAt(point);
}

}  // namespace tirsane
