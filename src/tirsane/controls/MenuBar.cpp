/*
 * Lays out and draws a row of top-level items and manages their drop-down. Layout makes one child
 * per item; a child holds the bar and an index, and looks the item up when drawn or pressed.
 * Pressing an item with sub-items, or hovering another while a menu is open, leads to OpenMenu,
 * which closes the current popup before it opens the next. openIndex_ and openPopup_ change
 * together: set on opening and cleared by the popup's close callback.
 */
#include "tirsane/controls/MenuBar.h"

#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void MenuBar::OpenMenu(int index) {
  CheckDrawThread();
  UiScene* scene = Scene();
  // Asking for the open menu again leaves it open. An index of -1 closes the open menu and opens
  // none.
  if (!scene || index == openIndex_) return;
  if (openPopup_) {
    // The local copy keeps the popup alive while its close callback resets openPopup_.
    auto open = openPopup_;
    scene->ClosePopupGroup(open.get());
  }
  // Children are made in Layout, so a newly added item may not yet have an element to anchor its
  // popup to.
  if (index < 0 || index >= static_cast<int>(items_.size()) || index >= static_cast<int>(Children().size()))
    return;
  const MenuItem& item = *items_[static_cast<std::size_t>(index)];
  if (item.Items.empty()) return;
  auto popup =
      std::make_shared<MenuPopup>(item.Items, MenuPlacement::BelowLeft,
                                  Children()[static_cast<std::size_t>(index)], gfx::Point{}, fontSize_);
  openIndex_ = index;
  openPopup_ = popup;
  // The callback owns neither object: the bar is held weakly, and the raw popup pointer is
  // compared but not dereferenced.
  std::weak_ptr<UiElement> weakSelf = weak_from_this();
  scene->OpenPopup(
      popup,
      [weakSelf, raw = popup.get()] {
        auto self = std::static_pointer_cast<MenuBar>(weakSelf.lock());
        // A late callback from an earlier popup must not clear the state of the one that replaced
        // it.
        if (self && self->openPopup_.get() == raw) {
          self->openIndex_ = -1;
          self->openPopup_.reset();
        }
      },
      true);
}

void MenuBar::Layout() {
  if (Children().size() != items_.size()) {
    ClearChildren();
    for (std::size_t i = 0; i < items_.size(); ++i)
      AddChild(std::make_shared<MenuBarItem>(*this, static_cast<int>(i)));
  }
  gfx::Font font = Theme::Current()->Typography.Font(fontSize_);
  const gfx::Rect b = Bounds();
  float x = b.Left + 6;
  float limit = b.Right - 6;
  bool overflowed = false;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    UiElement& child = *Children()[i];
    float width = detail::TextWidth(items_[i]->Text, font) + 24;
    // In a bar from 0 to 200 the limit is 194. Items 90, 100 and 30 wide start with 6 to 96; the
    // second would end at 198 and is hidden, and so is the third, though it would fit. The visible
    // items thus stay an unbroken run from the start.
    if (overflowed || x + width > limit) {
      overflowed = true;
      Place(child, gfx::Rect{});
    } else {
      Place(child, gfx::Rect::FromLTRB(x, b.Top + 4, x + width, b.Bottom - 4));
      x += width + 2;
    }
    child.SetPlacedThisFrame(true);
  }
  UiElement::Layout();
}

void MenuBar::OnDraw(gfx::Canvas& canvas) {
  const ColorTokens& c = Theme::Current()->Colors;
  const gfx::Rect& b = Bounds();
  canvas.DrawRoundRect(b, 6, 6, detail::FillPaint(c.Surface));
  canvas.DrawLine(b.Left, b.Bottom - 0.5f, b.Right, b.Bottom - 0.5f, detail::StrokePaint(c.Border, 1));
}

void MenuBar::MenuBarItem::OnDraw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  // Layout gives hidden items an empty rectangle, which is caught here, as is an index left over
  // after the list shrank.
  if (b.Width() <= 0 || index_ >= static_cast<int>(bar_.items_.size())) return;
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const MenuItem& item = *bar_.items_[static_cast<std::size_t>(index_)];
  bool open = bar_.openIndex_ == index_;
  if (open) {
    canvas.DrawRoundRect(b, 5, 5, detail::FillPaint(c.Accent));
  } else if (IsHovered() && IsEffectivelyEnabled()) {
    canvas.DrawRoundRect(b, 5, 5,
                         detail::FillPaint(detail::HoverOf(*theme, c.Surface, c.SurfaceHover, c.Text)));
  }
  gfx::Color ink = !item.IsEnabled || !IsEffectivelyEnabled() ? c.TextDisabled
                   : open                                     ? c.TextOnAccent
                                                              : c.Text;
  gfx::Font font = theme->Typography.Font(bar_.fontSize_);
  detail::DrawTextCentredV(canvas, item.Text, b.MidX(), b, font, ink, gfx::TextAlign::Center);
}

void MenuBar::MenuBarItem::OnPointerEnter() {
  // Hover switches menus just while one is open. Moving onto an item without sub-items closes the
  // open menu, as OpenMenu closes before it checks for entries.
  if (bar_.openIndex_ >= 0 && bar_.openIndex_ != index_) bar_.OpenMenu(index_);
}

void MenuBar::MenuBarItem::OnPointerDown(const PointerEvent& e) {
  if (e.Button != PointerButton::Left || index_ >= static_cast<int>(bar_.items_.size())) return;
  // Holding a shared copy keeps the item alive if a Clicked handler edits the bar's list.
  auto item = bar_.items_[static_cast<std::size_t>(index_)];
  if (!item->Items.empty()) {
    bar_.OpenMenu(index_);
  } else if (item->IsEnabled) {
    item->Clicked.Invoke();
  }
}

}  // namespace tirsane
