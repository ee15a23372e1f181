#include "tirsane/controls/MenuPopup.h"

#include <algorithm>

#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {
constexpr float kMenuRowHeight = 28;
constexpr float kSeparatorHeight = 9;
constexpr float kMinWidth = 224;
}  // namespace

namespace detail {

bool RegisterContextMenus() {
  UiScene::SetContextMenuFactory([](const MenuItemList& items, gfx::Point at) -> std::shared_ptr<UiElement> {
    return std::make_shared<MenuPopup>(items, MenuPlacement::AtPoint, nullptr, at, 12.5f);
  });
  return true;
}

}  // namespace detail

MenuPopup::MenuPopup(MenuItemList items, MenuPlacement placement, const std::shared_ptr<UiElement>& anchor,
                     gfx::Point anchorPoint, float fontSize)
    : items_(std::move(items)),
      placement_(placement),
      anchor_(anchor),
      anchorPoint_(anchorPoint),
      fontSize_(fontSize) {
  for (const auto& item : items_) {
    if (!item) continue;
    if (item->Glyph != IconGlyph::None || item->IsCheckable) hasGlyphColumn_ = true;
    AddChild(std::make_shared<MenuItemRow>(*this, item));
  }
}

gfx::Color MenuPopup::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

void MenuPopup::Layout() {
  auto theme = Theme::Current();
  SetCornerRadius(theme->CornerRadius.Control);

  gfx::Font font = theme->Typography.Font(fontSize_);
  float width = kMinWidth;
  float height = 8;
  for (const auto& child : Children()) {
    const MenuItem& item = *static_cast<MenuItemRow&>(*child).Item();
    if (item.IsSeparator) {
      height += kSeparatorHeight;
      continue;
    }
    height += kMenuRowHeight;
    float proposal = detail::TextWidth(item.Text, font) + 24;
    if (hasGlyphColumn_) proposal += 24;
    if (item.ShortcutText) proposal += detail::TextWidth(*item.ShortcutText, font) + 24;
    if (!item.Items.empty()) proposal += 20;
    width = std::max(width, proposal);
  }

  auto anchorElement = anchor_.lock();
  gfx::Rect anchor =
      anchorElement ? anchorElement->Bounds() : gfx::Rect::FromXYWH(anchorPoint_.X, anchorPoint_.Y, 0, 0);
  float l = anchorPoint_.X;
  float t = anchorPoint_.Y;
  switch (placement_) {
    case MenuPlacement::BelowLeft:
      l = anchor.Left;
      t = anchor.Bottom + 2;
      break;
    case MenuPlacement::Beside:
      l = anchor.Right - 2;
      t = anchor.Top - 4;
      break;
    case MenuPlacement::BelowRight:
      l = anchor.Right - width;
      t = anchor.Bottom + 2;
      break;
    case MenuPlacement::AtPoint:
      break;
  }

  gfx::Rect root;
  if (UiScene* scene = Scene(); scene && scene->Root()) root = scene->Root()->Bounds();
  l = std::max(l, root.Left + 4);
  if (l + width > root.Right - 4) {
    l = placement_ == MenuPlacement::Beside ? anchor.Left - width + 2
                                            : std::max(root.Right - 4 - width, root.Left + 4);
  }
  if (t + height > root.Bottom - 4) {
    bool below = placement_ == MenuPlacement::BelowLeft || placement_ == MenuPlacement::BelowRight;
    t = below ? anchor.Top - 2 - height : std::max(root.Bottom - 4 - height, root.Top + 4);
  }
  Place(*this, gfx::Rect::FromXYWH(l, t, width, height));

  float y = t + 4;
  for (const auto& child : Children()) {
    float rowHeight =
        static_cast<MenuItemRow&>(*child).Item()->IsSeparator ? kSeparatorHeight : kMenuRowHeight;
    Place(*child, gfx::Rect::FromLTRB(l + 4, y, l + width - 4, y + rowHeight));
    child->SetPlacedThisFrame(true);
    y += rowHeight;
  }
  Panel::Layout();
}

void MenuPopup::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  float radius = CornerRadius();
  Elevation::DrawShadow(canvas, Bounds(), radius, theme->Shadows.Elevation3);
  Panel::OnDraw(canvas);
  canvas.DrawRoundRect(Bounds(), radius, radius, detail::StrokePaint(theme->Colors.Border, 1));
}

void MenuPopup::OnRowHovered(MenuItemRow& row) {
  CheckDrawThread();
  if (Selectable(*row.Item())) highlighted_ = &row;
  OpenSubMenu(row);
}

void MenuPopup::OpenSubMenu(MenuItemRow& row) {
  if (subMenu_ && subMenuRow_ == &row) return;
  UiScene* scene = Scene();
  if (subMenu_) {
    auto open = subMenu_;
    if (scene) scene->ClosePopup(open.get());
    // Without a scene nothing will call back; forget it here.
    subMenu_.reset();
    subMenuRow_ = nullptr;
  }
  const MenuItem& item = *row.Item();
  if (!scene || !item.IsEnabled || item.Items.empty()) return;
  auto sub = std::make_shared<MenuPopup>(item.Items, MenuPlacement::Beside, row.shared_from_this(),
                                         gfx::Point{}, fontSize_);
  subMenu_ = sub;
  subMenuRow_ = &row;
  std::weak_ptr<UiElement> weakSelf = weak_from_this();
  scene->OpenPopup(sub, this, [weakSelf, raw = sub.get()] {
    auto self = std::static_pointer_cast<MenuPopup>(weakSelf.lock());
    if (self && self->subMenu_.get() == raw) {
      self->subMenu_.reset();
      self->subMenuRow_ = nullptr;
    }
  });
}

MenuPopup::MenuItemRow* MenuPopup::Step(int step) const {
  const auto& rows = Children();
  const auto count = static_cast<std::ptrdiff_t>(rows.size());
  if (count == 0) return nullptr;
  std::ptrdiff_t at = -1;
  for (std::ptrdiff_t i = 0; i < count; ++i)
    if (rows[static_cast<std::size_t>(i)].get() == highlighted_) at = i;
  // From no highlight, Down lands on the first row and Up on the last.
  if (at < 0) at = step > 0 ? -1 : count;
  for (std::ptrdiff_t n = 1; n <= count; ++n) {
    const std::ptrdiff_t i = ((at + step * n) % count + count) % count;
    auto& row = static_cast<MenuItemRow&>(*rows[static_cast<std::size_t>(i)]);
    if (Selectable(*row.Item())) return &row;
  }
  return nullptr;
}

bool MenuPopup::OnPopupKeyDown(const KeyEvent& e) {
  if (e.Modifiers != KeyModifiers::None) return false;
  UiScene* scene = Scene();
  switch (e.Key) {
    case Key::Down:
    case Key::Up:
      if (MenuItemRow* row = Step(e.Key == Key::Down ? 1 : -1)) highlighted_ = row;
      return true;
    case Key::Home:
    case Key::End:
      highlighted_ = nullptr;
      if (MenuItemRow* row = Step(e.Key == Key::Home ? 1 : -1)) highlighted_ = row;
      return true;
    case Key::Left:
      // A sub-menu closes back to its parent's row; a top menu stays.
      if (placement_ == MenuPlacement::Beside && scene) scene->ClosePopup(this);
      return true;
    case Key::Right:
    case Key::Enter:
    case Key::Space: {
      MenuItemRow* row = highlighted_;
      if (!row) return true;
      const std::shared_ptr<MenuItem> item = row->Item();
      if (!item->Items.empty()) {
        OpenSubMenu(*row);
        if (subMenu_) subMenu_->highlighted_ = subMenu_->Step(1);
        return true;
      }
      if (e.Key != Key::Right) row->OnClick();
      return true;
    }
    default:
      return false;
  }
}

void MenuPopup::Choose(MenuItem& item) {
  // The handler may close or replace this menu; keep both alive until the group is closed.
  auto keepSelf = shared_from_this();
  item.Clicked.Invoke();
  if (UiScene* scene = Scene()) scene->ClosePopupGroup(this);
}

MenuPopup::MenuItemRow::MenuItemRow(MenuPopup& popup, std::shared_ptr<MenuItem> item)
    : popup_(popup), item_(std::move(item)) {
  if (item_->IsSeparator) SetIsHitTestVisible(false);
  if (item_->Tooltip && !item_->Tooltip->empty()) SetTooltip(item_->Tooltip);
}

void MenuPopup::MenuItemRow::OnPointerEnter() {
  popup_.OnRowHovered(*this);
}

void MenuPopup::MenuItemRow::OnClick() {
  if (item_->IsSeparator || !item_->IsEnabled || !item_->Items.empty()) return;
  auto item = item_;
  popup_.Choose(*item);
}

void MenuPopup::MenuItemRow::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  const MenuItem& item = *item_;
  if (item.IsSeparator) {
    canvas.DrawLine(b.Left + 6, b.MidY(), b.Right - 6, b.MidY(), detail::StrokePaint(c.Border, 1));
    return;
  }
  bool highlighted =
      IsHovered() || popup_.highlighted_ == this || (popup_.subMenuRow_ == this && popup_.subMenu_);
  if (item.IsEnabled && highlighted) {
    canvas.DrawRoundRect(b, 5, 5,
                         detail::FillPaint(detail::HoverOf(*theme, c.Surface, c.SurfaceHover, c.Text)));
  }

  gfx::Color label = item.IsEnabled ? item.TextColor.value_or(c.Text) : c.TextDisabled;
  float textX = b.Left + 8;
  if (popup_.hasGlyphColumn_) {
    textX = b.Left + 30;
    gfx::Rect square = detail::GlyphSquare(b.Left + 6, b.MidY(), 14);
    if (item.IsCheckable) {
      if (item.IsChecked) {
        IconRenderer::Draw(canvas, IconGlyph::Check, square, item.IsEnabled ? c.Text : c.TextDisabled, 1.6f);
      }
    } else if (item.Glyph != IconGlyph::None) {
      gfx::Color glyph = item.IsEnabled ? item.GlyphColor.value_or(c.Text) : c.TextDisabled;
      IconRenderer::Draw(canvas, item.Glyph, square, glyph, 1.5f);
    }
  }
  gfx::Font font = theme->Typography.Font(popup_.fontSize_);
  detail::DrawTextCentredV(canvas, item.Text, textX, b, font, label);

  if (item.ShortcutText) {
    detail::DrawTextCentredV(canvas, *item.ShortcutText, b.Right - 8, b, font, c.TextMuted,
                             gfx::TextAlign::Right);
  } else if (!item.Items.empty()) {
    gfx::Path chevron;
    chevron.MoveTo(b.Right - 14, b.MidY() - 4);
    chevron.LineTo(b.Right - 10, b.MidY());
    chevron.LineTo(b.Right - 14, b.MidY() + 4);
    canvas.DrawPath(chevron, detail::RoundStroke(c.TextMuted, 1.5f));
  }
}

bool MenuPopup::OpenBelow(UiElement& anchor, MenuItemList items, float fontSize,
                          std::function<void()> onClosed) {
  UiScene* scene = anchor.Scene();
  if (!scene || items.empty()) return false;
  auto popup = std::make_shared<MenuPopup>(std::move(items), MenuPlacement::BelowLeft,
                                           anchor.shared_from_this(), gfx::Point{}, fontSize);
  scene->OpenPopup(popup, std::move(onClosed), true);
  return true;
}

}  // namespace tirsane
