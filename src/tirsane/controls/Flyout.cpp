#include "tirsane/controls/Flyout.h"

#include <algorithm>

#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

Flyout::Flyout() = default;

Flyout::~Flyout() {
  *alive_ = false;
  if (popup_) {
    popup_->flyout_ = nullptr;
    if (UiScene* scene = popup_->Scene()) scene->ClosePopup(popup_.get());
  }
}

void Flyout::ShowAt(const std::shared_ptr<UiElement>& anchor) {
  if (popup_ || !content_ || !anchor || !anchor->Scene()) return;
  UiScene* scene = anchor->Scene();
  auto popup = std::make_shared<FlyoutPopup>(*this, anchor);
  popup->AddChild(content_);
  popup_ = popup;
  std::weak_ptr<bool> alive = alive_;
  scene->OpenPopup(
      popup,
      [this, alive, raw = popup.get()] {
        auto flag = alive.lock();
        if (!flag || !*flag || popup_.get() != raw) return;
        popup_.reset();
        Closed.Invoke();
      },
      true);
}

void Flyout::Hide() {
  if (!popup_) return;
  if (UiScene* scene = popup_->Scene()) {
    scene->ClosePopup(popup_.get());
  } else {
    // Opened but not yet rendered: the scene has not attached it, so find it through the anchor.
    auto anchor = popup_->anchor_.lock();
    if (anchor && anchor->Scene()) anchor->Scene()->ClosePopup(popup_.get());
  }
}

Flyout::FlyoutPopup::FlyoutPopup(Flyout& flyout, const std::shared_ptr<UiElement>& anchor)
    : flyout_(&flyout), anchor_(anchor) {}

gfx::Color Flyout::FlyoutPopup::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

void Flyout::FlyoutPopup::Layout() {
  SetCornerRadius(Theme::Current()->CornerRadius.Control);
  if (!flyout_ || Children().empty()) {
    Panel::Layout();
    return;
  }
  const Flyout& flyout = *flyout_;
  UiElement& content = *Children().front();
  gfx::Size contentSize = ResolveSize(content, {});
  float padding = flyout.padding_;
  float width = contentSize.Width + 2 * padding;
  float height = contentSize.Height + 2 * padding;

  gfx::Rect window;
  if (UiScene* scene = Scene(); scene && scene->Root()) window = scene->Root()->Bounds();
  auto anchorElement = anchor_.lock();
  gfx::Rect anchor = anchorElement ? anchorElement->Bounds() : gfx::Rect{};

  float left = flyout.alignRight_ ? anchor.Right - width : anchor.Left;
  left = std::clamp(left, window.Left + 4, std::max(window.Left + 4, window.Right - 4 - width));
  float top = anchor.Bottom + flyout.verticalOffset_;
  if (top + height > window.Bottom - 4) top = anchor.Top - flyout.verticalOffset_ - height;
  Place(*this, gfx::Rect::FromXYWH(left, top, width, height));
  Place(content, gfx::Rect::FromXYWH(left + padding, top + padding, contentSize.Width, contentSize.Height));
  content.SetPlacedThisFrame(true);
  Panel::Layout();
}

void Flyout::FlyoutPopup::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  float radius = CornerRadius();
  Elevation::DrawShadow(canvas, Bounds(), radius, theme->Shadows.Elevation3);
  Panel::OnDraw(canvas);
  canvas.DrawRoundRect(Bounds(), radius, radius, detail::StrokePaint(theme->Colors.Border, 1));
}

}  // namespace tirsane
