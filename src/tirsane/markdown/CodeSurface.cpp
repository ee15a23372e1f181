/*
 * Builds a panel from tokenized code, places its children by hand under a header band and draws
 * them clipped to rounded corners. The constructor wires the buttons to ToggleWrap and Copy; Copy
 * starts a countdown that Update runs down before it restores the button's text. Layout takes the
 * panel's height from the placed code, so a change of wrapping has to be followed by it. Draw
 * calls OnDraw for the background, band, label and outline, then draws the children on top.
 */
#include "tirsane/markdown/CodeSurface.h"

#include <algorithm>

#include "tirsane/animation/FrameRequests.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/detail/SceneClipboard.h"
#include "tirsane/editor/CodeView.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/code/CodeLexers.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

constexpr float kRadius = 6;

std::shared_ptr<Button> HeaderButton(const char* text, IconGlyph glyph) {
  auto button = std::make_shared<Button>();
  button->SetText(text);
  button->SetGlyph(glyph);
  button->SetVariant(ButtonVariant::Subtle);
  button->SetFontSize(10.5f);
  return button;
}

}  // namespace

CodeSurface::CodeSurface(const std::string& language, std::string literal, bool wrap)
    : label_(CodeLexers::DisplayName(language)), literal_(std::move(literal)) {
  SetCornerRadius(kRadius);
  code_ = std::make_shared<tirsane::CodeView>();
  // Reads the member, because the parameter was moved from in the initialiser list.
  code_->SetLines(CodeLexers::Tokenize(language, literal_));
  code_->SetFontSize(12.5f);
  code_->SetLineHeight(19);
  code_->SetWrap(wrap);
  wrap_ = HeaderButton("Wrap", IconGlyph::WrapLayout);
  copy_ = HeaderButton("Copy", IconGlyph::Copy);
  wrap_->Clicked.Subscribe([this] { ToggleWrap(); });
  copy_->Clicked.Subscribe([this] { Copy(); });
  AddChild(code_);
  AddChild(wrap_);
  AddChild(copy_);
}

void CodeSurface::ToggleWrap() {
  CheckDrawThread();
  code_->SetWrap(!code_->Wrap());
  // Raised before Layout, so handlers see the new wrap state while the surface is not yet laid out
  // for it.
  WrapToggled.Invoke(code_->Wrap());
  Layout();
}

void CodeSurface::Copy() {
  CheckDrawThread();
  IClipboard* clipboard = detail::SceneClipboard(*this);
  if (!clipboard) return;
  clipboard->SetText(literal_);
  copy_->SetText("Copied");
  // Pressing Copy again while "Copied" shows starts the full time over.
  copiedLeft_ = CopiedSeconds;
}

gfx::Color CodeSurface::ResolveBackground(const ColorTokens& colors) const {
  return colors.ControlDisabled;
}

void CodeSurface::Update(float elapsedSeconds) {
  if (copiedLeft_ > 0) {
    // Until the time is up, asks for a frame within what remains: after a step of 0.5 s, 1.2 s
    // leaves 0.7 s.
    copiedLeft_ -= elapsedSeconds;
    if (copiedLeft_ <= 0)
      copy_->SetText("Copy");
    else
      FrameRequests::Within(copiedLeft_);
  }
  Panel::Update(elapsedSeconds);
}

void CodeSurface::Layout() {
  const gfx::Rect b = Bounds();
  const float top = b.Top + 4;
  // Placed from the right edge inwards: in a surface from 0 to 300, Copy spans 222 to 292 and Wrap
  // 148 to 216.
  const float copyLeft = b.Right - 8 - 70;
  Place(*copy_, gfx::Rect::FromXYWH(copyLeft, top, 70, 20));
  Place(*wrap_, gfx::Rect::FromXYWH(copyLeft - 6 - 68, top, 68, 20));
  const gfx::Rect slot =
      gfx::Rect::FromXYWH(b.Left, b.Top + HeaderHeight, b.Width(), code_->SizeRequest().Height);
  Place(*code_, AlignInSlot(*code_, slot));
  for (const auto& child : Children()) child->SetPlacedThisFrame(true);
  Panel::Layout();
  // The height comes from the code's bounds after placement, not from its request. A stowed
  // surface keeps the size it has.
  if (!IsStowed())
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), code_->Bounds().Height() + HeaderHeight));
}

void CodeSurface::Draw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if ((b.Width() <= 0 && b.Height() <= 0) || !IsVisible()) return;
  OnDraw(canvas);
  canvas.Save();
  // Keeps the children's square corners inside the rounded ones; Restore then lifts the clip for
  // whatever is drawn next.
  canvas.ClipRoundRect(b, kRadius, kRadius, true);
  for (const auto& child : Children()) child->Draw(canvas);
  canvas.Restore();
}

void CodeSurface::OnDraw(gfx::Canvas& canvas) {
  const auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const gfx::Rect& b = Bounds();
  canvas.DrawRoundRect(b, kRadius, kRadius, gfx::FillPaint(ResolveBackground(colors)));
  canvas.Save();
  // The band and its divider are plain rectangles, so the clip rounds their corners. It is lifted
  // before the outline, whose stroke lies half outside the bounds and would be cut.
  canvas.ClipRoundRect(b, kRadius, kRadius, true);
  canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + HeaderHeight),
                  gfx::FillPaint(colors.Surface));
  canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, b.Top + HeaderHeight - 1, b.Right, b.Top + HeaderHeight),
                  gfx::FillPaint(colors.Border));
  canvas.Restore();
  const gfx::Font font = theme->Typography.Font(10.5f);
  const gfx::FontMetrics metrics = font.Metrics();
  // Centres the text 14 below the top, the middle of the band. Ascent counts as negative: with -10
  // and 2 the baseline lands at 14 + 4 = 18.
  GlyphFallback::Draw(canvas, label_, b.Left + 12, b.Top + 14 - (metrics.Ascent + metrics.Descent) / 2,
                      gfx::TextAlign::Left, font, gfx::FillPaint(colors.TextMuted));
  gfx::Paint outline = gfx::FillPaint(colors.Border);
  outline.Style = gfx::PaintStyle::Stroke;
  outline.StrokeWidth = 1;
  canvas.DrawRoundRect(b, kRadius, kRadius, outline);
}

}  // namespace tirsane
