#include "tirsane/controls/CommandBar.h"

#include <algorithm>
#include <limits>

#include "tirsane/animation/Animation.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

constexpr float kEdge = 6;
constexpr float kGap = 4;
constexpr float kOverflowReserve = 42;
constexpr float kOverflowWidth = 36;
constexpr float kCommandRowHeight = 28;
constexpr float kRowGap = 8;

bool IsActivationKey(const KeyEvent& e) {
  return (e.Key == Key::Enter || e.Key == Key::Space) && e.Modifiers == KeyModifiers::None;
}

}  // namespace

float CommandBar::WrappedRowHeight(int rows) {
  int count = std::max(1, rows);
  return static_cast<float>(count) * kCommandRowHeight + static_cast<float>(count - 1) * kRowGap;
}

float CommandBar::TextLeft(const CommandBarItem& item) {
  return item.Glyph != IconGlyph::None ? 32.0f : 12.0f;
}

gfx::Color CommandBar::ResolveBackground(const ColorTokens&) const {
  return Background().value_or(gfx::Colors::Transparent);
}

std::shared_ptr<CommandBar::OverflowButton> CommandBar::Overflow() const {
  if (Children().empty()) return nullptr;
  return std::dynamic_pointer_cast<OverflowButton>(Children().back());
}

void CommandBar::Invoke(CommandBarItem& item) {
  if (!item.IsEnabled) return;
  std::string key = item.Key();
  item.Clicked.Invoke();
  ItemInvoked.Invoke(key);
}

void CommandBar::HookSecondaries() {
  std::weak_ptr<UiElement> weakSelf = weak_from_this();
  for (const auto& item : secondaryItems_) {
    if (!item || !hooked_.insert(item.get()).second) continue;
    std::weak_ptr<MenuItem> weakItem = item;
    item->Clicked.Subscribe([weakSelf, weakItem] {
      auto self = std::static_pointer_cast<CommandBar>(weakSelf.lock());
      auto menuItem = weakItem.lock();
      if (!self || !menuItem) return;
      self->ItemInvoked.Invoke(menuItem->Id.empty() ? menuItem->Text : menuItem->Id);
    });
  }
}

MenuItemList CommandBar::OverflowMenu() {
  CheckDrawThread();
  MenuItemList menu;
  std::weak_ptr<UiElement> weakSelf = weak_from_this();
  for (const auto& item : overflowed_) {
    auto entry = std::make_shared<MenuItem>(item->Text.empty() ? item->Key() : item->Text);
    entry->Id = item->Key();
    entry->Glyph = item->Glyph;
    entry->GlyphColor = item->GlyphColor;
    entry->IsEnabled = item->IsEnabled;
    if (!item->Tooltip.empty()) entry->Tooltip = item->Tooltip;
    entry->Clicked.Subscribe([weakSelf, item] {
      if (auto self = std::static_pointer_cast<CommandBar>(weakSelf.lock())) self->Invoke(*item);
    });
    menu.push_back(entry);
  }
  menu.insert(menu.end(), secondaryItems_.begin(), secondaryItems_.end());
  return menu;
}

float CommandBar::ButtonWidth(const CommandBarItem& item, const gfx::Font& font, bool wrapped) const {
  if (!item.Text.empty()) return TextLeft(item) + detail::TextWidth(item.Text, font) + 12;
  return wrapped ? 32.0f : (Bounds().Height() - 12) + 4;
}

void CommandBar::EnsureChildren(bool withOverflow) {
  std::size_t wanted = primaryItems_.size() + (withOverflow ? 1 : 0);
  if (Children().size() == wanted) return;
  ClearChildren();
  for (std::size_t i = 0; i < primaryItems_.size(); ++i) AddChild(std::make_shared<CommandButton>(*this, i));
  if (withOverflow) AddChild(std::make_shared<OverflowButton>(*this));
}

void CommandBar::Layout() {
  HookSecondaries();
  const gfx::Rect& b = Bounds();
  if (fitsCell_ && PlacedThisFrame() && b.Width() > 0) cellWidth_ = b.Width();
  bool limitedByCell = fitsCell_ && autoSize_ && cellWidth_ > 0;
  gfx::Font font = Theme::Current()->Typography.Font(13);
  if (wrap_ && limitedByCell) {
    LayoutWrapped(font);
  } else {
    LayoutSingleRow(font, limitedByCell);
  }
  Panel::Layout();
}

void CommandBar::LayoutSingleRow(const gfx::Font& font, bool limitedByCell) {
  rowCount_ = 1;
  if (autoSize_) {
    // Settle the height first so that the buttons of the very first frame already have theirs.
    const gfx::Rect& b = Bounds();
    if (b.Height() <= 0) SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), 40));
  }
  const gfx::Rect b = Bounds();
  float h = b.Height() - 12;
  std::vector<float> widths;
  for (const auto& item : primaryItems_) widths.push_back(ButtonWidth(*item, font, false));

  auto limitFor = [&](float reserve) {
    if (limitedByCell) return b.Left + cellWidth_ - kEdge - reserve;
    if (!autoSize_ && b.Width() > 0) return b.Right - kEdge - reserve;
    return std::numeric_limits<float>::infinity();
  };
  auto fitting = [&](float limit) {
    float x = b.Left + kEdge;
    std::size_t n = 0;
    for (; n < widths.size(); ++n) {
      if (limit < x + widths[n]) break;
      x += widths[n] + kGap;
    }
    return n;
  };
  std::size_t n = fitting(limitFor(secondaryItems_.empty() ? 0 : kOverflowReserve));
  if (n < primaryItems_.size() && secondaryItems_.empty()) n = fitting(limitFor(kOverflowReserve));
  overflowed_.assign(primaryItems_.begin() + static_cast<std::ptrdiff_t>(n), primaryItems_.end());
  bool hasMenu = !secondaryItems_.empty() || !overflowed_.empty();
  EnsureChildren(hasMenu);

  float x = b.Left + kEdge;
  for (std::size_t i = 0; i < primaryItems_.size(); ++i) {
    UiElement& button = *Children()[i];
    const CommandBarItem& item = *primaryItems_[i];
    if (i < n) {
      button.SetIsVisible(true);
      Place(button, gfx::Rect::FromLTRB(x, b.MidY() - h / 2, x + widths[i], b.MidY() + h / 2));
      button.SetTooltip(item.Tooltip.empty() ? std::nullopt : std::optional<std::string>(item.Tooltip));
      button.SetIsEnabled(item.IsEnabled);
      x += widths[i] + kGap;
    } else {
      Place(button, gfx::Rect{});
      button.SetIsVisible(false);
    }
    button.SetPlacedThisFrame(true);
  }

  if (autoSize_) {
    float width = (x - b.Left) + (hasMenu ? kOverflowReserve : 2.0f);
    if (limitedByCell) width = std::min(width, cellWidth_);
    float height = b.Height() > 0 ? b.Height() : 40.0f;
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, width, height));
  }
  if (hasMenu) {
    const gfx::Rect& now = Bounds();
    UiElement& overflow = *Children().back();
    Place(overflow, gfx::Rect::FromLTRB(now.Right - kEdge - kOverflowWidth, now.MidY() - h / 2,
                                        now.Right - kEdge, now.MidY() + h / 2));
    overflow.SetPlacedThisFrame(true);
  }
}

void CommandBar::LayoutWrapped(const gfx::Font& font) {
  overflowed_.clear();
  bool hasOverflow = !secondaryItems_.empty();
  EnsureChildren(hasOverflow);
  const gfx::Rect b = Bounds();
  float limit = b.Left + cellWidth_ - kEdge;
  float rowTop = b.Top + kEdge;
  float x = b.Left + kEdge;
  bool rowEmpty = true;
  int rows = 1;
  float extent = 0;
  auto place = [&](UiElement& element, float width) {
    if (!rowEmpty && limit < x + width) {
      ++rows;
      rowTop += kCommandRowHeight + kRowGap;
      x = b.Left + kEdge;
    }
    Place(element, gfx::Rect::FromLTRB(x, rowTop, x + width, rowTop + kCommandRowHeight));
    element.SetPlacedThisFrame(true);
    rowEmpty = false;
    x += width + kGap;
  };
  for (std::size_t i = 0; i < primaryItems_.size(); ++i) {
    UiElement& button = *Children()[i];
    const CommandBarItem& item = *primaryItems_[i];
    button.SetIsVisible(true);
    button.SetTooltip(item.Tooltip.empty() ? std::nullopt : std::optional<std::string>(item.Tooltip));
    button.SetIsEnabled(item.IsEnabled);
    place(button, ButtonWidth(item, font, true));
    extent = std::max(extent, x - b.Left);
  }
  if (hasOverflow) {
    UiElement& overflow = *Children().back();
    place(overflow, kOverflowWidth);
    extent = std::max(extent, overflow.Bounds().Right + kEdge - b.Left);
  }
  rowCount_ = rows;
  float width = std::min(std::max(2.0f, extent + 2), cellWidth_);
  SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, width, WrappedRowHeight(rows) + 12));
}

CommandBarItem* CommandBar::CommandButton::Item() const {
  if (index_ >= bar_.primaryItems_.size()) return nullptr;
  return bar_.primaryItems_[index_].get();
}

void CommandBar::CommandButton::Update(float elapsedSeconds) {
  hover_ = detail::EaseState(hover_, IsHovered() && IsEffectivelyEnabled(), elapsedSeconds);
  UiElement::Update(elapsedSeconds);
}

void CommandBar::CommandButton::OnClick() {
  if (auto shared = index_ < bar_.primaryItems_.size() ? bar_.primaryItems_[index_] : nullptr)
    bar_.Invoke(*shared);
}

bool CommandBar::CommandButton::OnKeyDown(const KeyEvent& e) {
  if (!IsActivationKey(e)) return false;
  OnClick();
  return true;
}

void CommandBar::CommandButton::OnDraw(gfx::Canvas& canvas) {
  CommandBarItem* item = Item();
  if (!item) return;
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  bool enabled = IsEffectivelyEnabled();
  gfx::Color fill =
      !enabled ? c.ControlDisabled
      : IsPressed()
          ? detail::PressedOf(*theme, c.Surface, c.SurfacePressed, c.Text)
          : Animation::Lerp(c.Surface, detail::HoverOf(*theme, c.Surface, c.SurfaceHover, c.Text), hover_);
  canvas.DrawRoundRect(b, 6, 6, detail::FillPaint(fill));
  if (item->Glyph != IconGlyph::None) {
    float x = item->Text.empty() ? b.MidX() - 8 : b.Left + 10;
    gfx::Color glyph = enabled ? item->GlyphColor.value_or(c.Text) : c.TextDisabled;
    IconRenderer::Draw(canvas, item->Glyph, detail::GlyphSquare(x, b.MidY(), 16), glyph, 1.5f);
  }
  detail::DrawTextCentredV(canvas, item->Text, b.Left + TextLeft(*item), b, theme->Typography.Font(13),
                           enabled ? c.Text : c.TextDisabled);
}

void CommandBar::OverflowButton::Update(float elapsedSeconds) {
  hover_ = detail::EaseState(hover_, IsHovered() && IsEffectivelyEnabled(), elapsedSeconds);
  UiElement::Update(elapsedSeconds);
}

void CommandBar::OverflowButton::OnPointerDown(const PointerEvent& e) {
  if (e.Button != PointerButton::Left) return;
  Open();
}

bool CommandBar::OverflowButton::OnKeyDown(const KeyEvent& e) {
  if (!IsActivationKey(e) && !(e.Key == Key::Down && e.Modifiers == KeyModifiers::None)) return false;
  Open();
  return true;
}

void CommandBar::OverflowButton::Open() {
  if (isOpen_) return;
  std::weak_ptr<UiElement> weakSelf = weak_from_this();
  isOpen_ = MenuPopup::OpenBelow(*this, bar_.OverflowMenu(), 12.5f, [weakSelf] {
    if (auto self = weakSelf.lock()) static_cast<OverflowButton&>(*self).isOpen_ = false;
  });
}

void CommandBar::OverflowButton::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  gfx::Color fill =
      isOpen_
          ? detail::PressedOf(*theme, c.Surface, c.SurfacePressed, c.Text)
          : Animation::Lerp(c.Surface, detail::HoverOf(*theme, c.Surface, c.SurfaceHover, c.Text), hover_);
  canvas.DrawRoundRect(b, 6, 6, detail::FillPaint(fill));
  IconRenderer::Draw(canvas, IconGlyph::More, detail::GlyphSquare(b.MidX() - 9, b.MidY(), 18),
                     IsEffectivelyEnabled() ? c.Text : c.TextDisabled, 1.8f);
}

}  // namespace tirsane
