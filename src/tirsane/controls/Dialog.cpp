#include "tirsane/controls/Dialog.h"

#include <algorithm>
#include <cmath>

#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {
constexpr float kButtonGap = 10;
// What a dialog too tall for the window keeps free above and below it.
constexpr float kWindowMargin = 16;
constexpr float kWheelStep = 40;
constexpr float kProblemFont = 12.5f;
constexpr float kProblemGap = 10;
}  // namespace

Dialog::Dialog()
    : closeButton_(std::make_shared<TitleCloseButton>(*this)), problem_(std::make_shared<TextBlock>()) {
  problem_->SetFontSize(kProblemFont);
  problem_->SetIsHitTestVisible(false);
}

std::shared_ptr<Button> Dialog::DefaultButton() const {
  if (defaultButton_) return defaultButton_;
  if (buttons_.empty() || !buttons_.back() || buttons_.back()->Variant() != ButtonVariant::Primary)
    return nullptr;
  return buttons_.back();
}

void Dialog::ShowProblem(std::string sentence, UiElement* fix) {
  CheckDrawThread();
  const bool shown = !sentence.empty();
  problem_->SetText(std::move(sentence));
  problemFix_ = {};
  // Once the user edits the box at fault the sentence no longer describes what is there.
  if (auto* box = dynamic_cast<TextBox*>(fix); box && shown)
    problemFix_ = box->TextChanged.SubscribeScoped([this](const std::string&) {
      CheckDrawThread();
      ShowProblem({});
    });
  if (UiScene* scene = Scene(); scene && fix && fix->IsFocusable()) scene->SetFocus(fix);
}

const std::string& Dialog::Problem() const {
  return problem_->Text();
}

bool Dialog::OnDescendantKeyDown(const KeyEvent& e) {
  if (e.Key != Key::Enter || e.Modifiers != KeyModifiers::None) return false;
  const std::shared_ptr<Button> button = DefaultButton();
  if (!button || !button->IsEffectivelyEnabled() || !button->IsVisible() || button->Bounds().IsEmpty())
    return false;
  button->OnClick();
  return true;
}

float Dialog::ProblemHeight() {
  if (problem_->Text().empty()) return 0;
  const float width = std::max(1.0f, width_ - 2 * ResolvedPadding());
  Place(*problem_, gfx::Rect::FromXYWH(0, 0, width, 1000));
  problem_->Layout();
  return kProblemGap + std::max(1.0f, static_cast<float>(problem_->LineCount()) * problem_->LineHeight());
}

float Dialog::ResolvedFooterHeight() const {
  if (buttons_.empty() && leftButtons_.empty()) return ResolvedPadding();
  return footerHeight_.value_or(56.0f);
}

void Dialog::Close() {
  CheckDrawThread();
  if (UiScene* scene = Scene()) scene->CloseDialog(this);
}

std::size_t Dialog::ExpectedChildCount() const {
  return (showClose_ ? 1 : 0) + (content_ ? 1 : 0) + 1 + leftButtons_.size() + buttons_.size();
}

void Dialog::SyncChildren() {
  CheckDrawThread();
  ClearChildren();
  if (showClose_) AddChild(closeButton_);
  if (content_) AddChild(content_);
  AddChild(problem_);
  for (const auto& button : leftButtons_) AddChild(button);
  for (const auto& button : buttons_) AddChild(button);
}

float Dialog::ContentHeight() const {
  if (!content_) return 0;
  if (auto* wants = dynamic_cast<const IDialogContent*>(content_.get())) return wants->PreferredHeight();
  return content_->Bounds().Height();
}

void Dialog::Layout() {
  if (Children().size() != ExpectedChildCount()) SyncChildren();
  float contentHeight = ContentHeight();
  gfx::Rect host = Bounds();
  if (UiScene* scene = Scene(); scene && scene->Root()) host = scene->Root()->Bounds();

  float titleHeight = ResolvedTitleHeight();
  float padding = ResolvedPadding();
  float footerHeight = ResolvedFooterHeight();
  const float problemHeight = ProblemHeight();
  float height = titleHeight + padding + contentHeight + problemHeight + footerHeight;
  const float tallest = std::max(0.0f, host.Height() - 2 * kWindowMargin);
  float shownHeight = contentHeight;
  if (height > tallest && tallest > 0) {
    shownHeight = std::max(0.0f, tallest - (titleHeight + padding + problemHeight + footerHeight));
    height = titleHeight + padding + shownHeight + problemHeight + footerHeight;
  }
  contentScroll_ = std::clamp(contentScroll_, 0.0f, std::max(0.0f, contentHeight - shownHeight));
  float left = host.Left + (host.Width() - width_) / 2;
  float top = host.Top + (host.Height() - height) / 2;
  gfx::Rect frame = gfx::Rect::FromXYWH(left, top, width_, height);
  Place(*this, frame);

  if (showClose_) {
    float right = frame.Right - padding;
    float midY = frame.Top + titleHeight / 2;
    Place(*closeButton_, gfx::Rect::FromLTRB(right - 24, midY - 12, right, midY + 12));
    closeButton_->SetPlacedThisFrame(true);
  }
  const float contentTop = frame.Top + titleHeight + padding;
  contentViewport_ = shownHeight < contentHeight
                         ? gfx::Rect::FromLTRB(frame.Left, contentTop, frame.Right, contentTop + shownHeight)
                         : gfx::Rect{};
  if (content_) {
    Place(*content_, gfx::Rect::FromXYWH(frame.Left + padding, contentTop - contentScroll_,
                                         width_ - 2 * padding, contentHeight));
    content_->SetPlacedThisFrame(true);
  }
  problem_->SetColor(Theme::Current()->Colors.StatusFail);
  if (problemHeight > 0)
    Place(*problem_, gfx::Rect::FromXYWH(frame.Left + padding, contentTop + shownHeight + kProblemGap,
                                         width_ - 2 * padding, problemHeight - kProblemGap));
  else
    Place(*problem_, gfx::Rect{});
  problem_->SetPlacedThisFrame(true);

  float footerMid = frame.Bottom - footerHeight / 2;
  auto sizeOf = [](Button& button) {
    // A size the application set on the button wins; otherwise it is measured.
    gfx::Size request = button.SizeRequest();
    float w = request.Width > 0 ? request.Width : std::max(90.0f, button.MeasuredWidth());
    float h = request.Height > 0 ? request.Height : 34.0f;
    return gfx::Size{w, h};
  };
  float cursor = frame.Right - padding;
  for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
    gfx::Size size = sizeOf(**it);
    Place(**it, gfx::Rect::FromLTRB(cursor - size.Width, footerMid - size.Height / 2, cursor,
                                    footerMid + size.Height / 2));
    (*it)->SetPlacedThisFrame(true);
    cursor -= size.Width + kButtonGap;
  }
  cursor = frame.Left + padding;
  for (const auto& button : leftButtons_) {
    gfx::Size size = sizeOf(*button);
    Place(*button, gfx::Rect::FromXYWH(cursor, footerMid - size.Height / 2, size.Width, size.Height));
    button->SetPlacedThisFrame(true);
    cursor += size.Width + kButtonGap;
  }
  UiElement::Layout();
}

void Dialog::Draw(gfx::Canvas& canvas) {
  DrawUnderlay(canvas);
  DrawOverUnderlay(canvas);
}

void Dialog::DrawUnderlay(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if ((b.Width() <= 0 && b.Height() <= 0) || !IsVisible()) return;
  OnDraw(canvas);
}

void Dialog::DrawOverUnderlay(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if ((b.Width() <= 0 && b.Height() <= 0) || !IsVisible()) return;
  for (const auto& child : Children()) {
    if (child != content_ || contentViewport_.IsEmpty()) {
      child->Draw(canvas);
      continue;
    }
    canvas.Save();
    canvas.ClipViewport(contentViewport_);
    child->Draw(canvas);
    canvas.Restore();
  }
}

UiElement* Dialog::FindElementAt(gfx::Point point) {
  if (!IsVisible()) return nullptr;
  const auto& children = Children();
  for (std::size_t i = children.size(); i-- > 0;) {
    // Content scrolled out of view takes no press.
    if (children[i] == content_ && !contentViewport_.IsEmpty() &&
        !contentViewport_.Contains(point.X, point.Y))
      continue;
    if (UiElement* hit = children[i]->FindElementAt(point)) return hit;
  }
  return HitTest(point) ? this : nullptr;
}

bool Dialog::OnScroll(float deltaY, float) {
  if (contentViewport_.IsEmpty() || !std::isfinite(deltaY) || deltaY == 0) return false;
  const float before = contentScroll_;
  contentScroll_ = std::max(0.0f, contentScroll_ - deltaY * kWheelStep);
  // The upper end is clamped by the next layout, which knows the content's height.
  Layout();
  return contentScroll_ != before;
}

void Dialog::BringIntoView(const gfx::Rect& rect) {
  const gfx::Rect view = contentViewport_;
  if (view.IsEmpty()) return;
  float scroll = contentScroll_;
  if (rect.Bottom > view.Bottom) scroll += rect.Bottom - view.Bottom;
  // A rectangle taller than the view ends with its top in it.
  if (rect.Top - (scroll - contentScroll_) < view.Top)
    scroll -= view.Top - (rect.Top - (scroll - contentScroll_));
  if (scroll == contentScroll_) return;
  contentScroll_ = std::max(0.0f, scroll);
  // Placed at once: the next key may move the focus before a frame.
  Layout();
}

gfx::Rect Dialog::CoveredRect() const {
  auto theme = Theme::Current();
  const gfx::Rect b = Bounds().Sorted();
  if (!IsVisible() || b.IsEmpty() || theme->Colors.Surface.Alpha() != 0xFF) return {};
  const float radius =
      std::isfinite(theme->CornerRadius.Large) ? std::max(0.0f, theme->CornerRadius.Large) : 0;
  const gfx::Rect across = b.Inflate(0, -radius), down = b.Inflate(-radius, 0);
  const auto area = [](const gfx::Rect& r) { return r.IsEmpty() ? 0.0f : r.Width() * r.Height(); };
  return area(across) >= area(down) ? across : down;
}

void Dialog::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  float radius = theme->CornerRadius.Large;
  // The body covers the shadow's middle: only its rim is blended, not the whole blurred mask.
  Elevation::DrawShadow(canvas, b, radius, theme->Shadows.Elevation4, c.Surface);
  canvas.DrawRoundRect(b, radius, radius, detail::FillPaint(c.Surface));
  canvas.DrawRoundRect(b, radius, radius, detail::StrokePaint(c.Border, 1));

  float titleHeight = ResolvedTitleHeight();
  float padding = ResolvedPadding();
  gfx::Rect titleBar = gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), titleHeight);
  float x = b.Left + padding;
  if (titleGlyph_ != IconGlyph::None) {
    IconRenderer::Draw(canvas, titleGlyph_, detail::GlyphSquare(x, titleBar.MidY(), 18), c.Accent, 1.6f);
    x += 28;
  }
  detail::DrawTextCentredV(canvas, title_, x, titleBar, theme->Typography.BoldFont(17), c.Text);
  canvas.DrawLine(b.Left, titleBar.Bottom - 0.5f, b.Right, titleBar.Bottom - 0.5f,
                  detail::StrokePaint(c.Border, 1));
}

void Dialog::TitleCloseButton::OnDraw(gfx::Canvas& canvas) {
  const ColorTokens& c = Theme::Current()->Colors;
  IconRenderer::Draw(canvas, IconGlyph::Close, Bounds().Inflate(-5, -5), IsHovered() ? c.Text : c.TextMuted,
                     1.6f);
}

void Dialog::TitleCloseButton::OnClick() {
  owner_.Close();
}

}  // namespace tirsane
