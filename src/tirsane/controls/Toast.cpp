/*
 * Shows a brief message in a pill near the bottom of a scene, with one current toast per scene.
 * Show closes the previous toast, records the new one in the map behind Shown and opens it as a
 * popup. The view counts down in Update and closes itself when time runs out or it is clicked, and
 * the popup's close callback then removes its entry.
 */
#include "tirsane/controls/Toast.h"

#include <algorithm>
#include <limits>
#include <map>

#include "tirsane/animation/FrameRequests.h"
#include "tirsane/controls/SeverityVisual.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

constexpr float kHeight = 44;
constexpr float kFontSize = 13.5f;

// Frame thread only, like every other scene operation.
std::map<const UiScene*, std::shared_ptr<Toast::ToastView>>& Shown() {
  static std::map<const UiScene*, std::shared_ptr<Toast::ToastView>> shown;
  return shown;
}

}  // namespace

std::shared_ptr<Toast::ToastView> Toast::Show(UiScene& scene, std::string message,
                                              std::optional<std::string> actionText,
                                              std::function<void()> onAction, float seconds,
                                              std::optional<InfoBarSeverity> severity) {
  auto& shown = Shown();
  if (auto it = shown.find(&scene); it != shown.end()) {
    // A copy, not a reference into the map: closing runs the callback, which may erase the entry
    // and invalidate the iterator.
    auto previous = it->second;
    scene.ClosePopup(previous.get());
    // A toast that was never opened on this scene leaves nothing to call back; drop it here.
    if (auto again = shown.find(&scene); again != shown.end() && again->second == previous)
      shown.erase(again);
  }
  auto view = std::make_shared<ToastView>(std::move(message), std::move(actionText), std::move(onAction),
                                          seconds, severity);
  // Recorded before opening, so the close callback finds the entry whenever it runs.
  shown[&scene] = view;
  // The callback holds the scene and the view as plain addresses that it compares but does not
  // follow, so it extends neither one's life.
  const UiScene* key = &scene;
  scene.OpenPopup(
      view,
      [key, raw = view.get()] {
        auto& map = Shown();
        // Only this toast's own entry goes: a newer toast may already stand in its place.
        if (auto it = map.find(key); it != map.end() && it->second.get() == raw) map.erase(it);
      },
      false);
  return view;
}

std::shared_ptr<Toast::ToastView> Toast::Current(const UiScene& scene) {
  auto& shown = Shown();
  auto it = shown.find(&scene);
  return it == shown.end() ? nullptr : it->second;
}

Toast::ToastView::ToastView(std::string message, std::optional<std::string> actionText,
                            std::function<void()> action, float seconds,
                            std::optional<InfoBarSeverity> severity)
    : message_(std::move(message)),
      actionText_(std::move(actionText)),
      action_(std::move(action)),
      remaining_(seconds),
      severity_(severity) {}

float Toast::ToastView::ActionZoneLeft() const {
  // Infinity lies right of every press, so without an action no click can fall in the zone.
  if (!HasAction()) return std::numeric_limits<float>::infinity();
  gfx::Font font = Theme::Current()->Typography.Font(kFontSize);
  // With the right edge at 500 and an action text 60 wide, the zone starts at 418, 6 ahead of the
  // text.
  return Bounds().Right - 16 - detail::TextWidth(*actionText_, font) - 6;
}

void Toast::ToastView::CloseSelf() {
  if (UiScene* scene = Scene()) scene->ClosePopup(this);
}

void Toast::ToastView::Update(float elapsedSeconds) {
  UiElement::Update(elapsedSeconds);
  // While time is left, a frame is requested for the moment it ends, so the toast can close even
  // if nothing else asks for a redraw.
  remaining_ -= elapsedSeconds;
  if (remaining_ <= 0)
    CloseSelf();
  else
    FrameRequests::Within(remaining_);
}

void Toast::ToastView::Layout() {
  gfx::Font font = Theme::Current()->Typography.Font(kFontSize);
  // The 32 is a padding of 16 on both sides. An icon adds its 16 and a gap of 10; an action adds
  // its text, the 6 of its zone and a gap of 16. OnDraw and ActionZoneLeft use the same distances,
  // so they must change together.
  float width = detail::TextWidth(message_, font) + 32;
  if (severity_) width += 26;
  if (HasAction()) width += detail::TextWidth(*actionText_, font) + 22;
  gfx::Rect window;
  if (UiScene* scene = Scene(); scene && scene->Root()) window = scene->Root()->Bounds();
  // A long message leaves 20 free at either side of the window.
  width = std::min(width, window.Width() - 40);
  float left = window.Left + (window.Width() - width) / 2;
  Place(*this, gfx::Rect::FromXYWH(left, window.Bottom - 24 - kHeight, width, kHeight));
  UiElement::Layout();
}

void Toast::ToastView::OnPointerDown(const PointerEvent& e) {
  // Remembered because OnClick is given no position.
  lastPressX_ = e.Position.X;
}

void Toast::ToastView::OnClick() {
  // The action may itself show another toast, which closes this one and erases its entry, so the
  // view holds itself until the method ends.
  auto keep = shared_from_this();
  if (lastPressX_ >= ActionZoneLeft() && action_) action_();
  CloseSelf();
}

void Toast::ToastView::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  float radius = b.Height() / 2;
  Elevation::DrawShadow(canvas, b, radius, theme->Shadows.Elevation2);
  canvas.DrawRoundRect(b, radius, radius, detail::FillPaint(c.Surface));
  canvas.DrawRoundRect(b, radius, radius, detail::StrokePaint(c.Border, 1));

  gfx::Font font = theme->Typography.Font(kFontSize);
  float baseline = detail::CentredBaseline(b.MidY(), font);
  float x = b.Left + 16;
  if (severity_) {
    SeverityVisual visual = SeverityVisual::For(*severity_, c);
    IconRenderer::Draw(canvas, visual.Glyph, detail::GlyphSquare(x, b.MidY(), 16), visual.Accent, 1.6f);
    x += 26;
  }
  // A message wider than the window is cut at the pill's inner edge, never wrapped.
  float textRight = HasAction() ? ActionZoneLeft() : b.Right - 16;
  canvas.Save();
  // The max keeps the clip from turning inside out when the action leaves the message no room.
  canvas.ClipRect(gfx::Rect::FromLTRB(x, b.Top, std::max(x, textRight), b.Bottom));
  detail::DrawText(canvas, message_, x, baseline, font, c.Text);
  canvas.Restore();
  if (HasAction())
    detail::DrawText(canvas, *actionText_, b.Right - 16, baseline, font, c.Accent, gfx::TextAlign::Right);
}

}  // namespace tirsane
