/*
 * Turns a list of tabs into header elements plus one visible content element. Layout and header
 * drawing read captions and badges by index through shared accessors, so a changed caption needs
 * no new headers. A click or key moves selectedIndex_ and sets rebuild_, while the swap of child
 * elements waits for the next Layout. managed_ holds the children that the control itself added: a
 * header for each tab, then the selected code-first content, if any. Pages are children in their
 * own right and stay out of it.
 */
#include "tirsane/controls/TabControl.h"

#include <algorithm>

#include "tirsane/controls/ChipRenderer.h"
#include "tirsane/controls/TabPage.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

std::vector<std::shared_ptr<TabPage>> TabControl::Pages() const {
  std::vector<std::shared_ptr<TabPage>> pages;
  for (const auto& child : Children()) {
    if (auto page = std::dynamic_pointer_cast<TabPage>(child)) pages.push_back(page);
  }
  return pages;
}

int TabControl::TabCount() const {
  auto pages = Pages();
  return pages.empty() ? static_cast<int>(tabs_.size()) : static_cast<int>(pages.size());
}

std::string TabControl::HeaderText(int index) const {
  auto pages = Pages();
  if (!pages.empty())
    return index >= 0 && index < static_cast<int>(pages.size()) ? pages[index]->Header() : "";
  return index >= 0 && index < static_cast<int>(tabs_.size()) ? tabs_[index] ? tabs_[index]->Header : "" : "";
}

std::optional<std::pair<std::string, std::optional<gfx::Color>>> TabControl::HeaderBadge(int index) const {
  std::optional<std::string> text;
  std::optional<gfx::Color> color;
  auto pages = Pages();
  if (!pages.empty()) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return std::nullopt;
    text = pages[index]->Badge();
    color = pages[index]->BadgeColor();
  } else {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return std::nullopt;
    if (!tabs_[index]) return std::nullopt;
    text = tabs_[index]->Badge;
    color = tabs_[index]->BadgeColor;
  }
  // An empty badge counts as none, so Layout reserves no pill width and the header draws no pill.
  if (!text || text->empty()) return std::nullopt;
  return std::make_pair(*text, color);
}

std::shared_ptr<UiElement> TabControl::ContentAt(int index) const {
  auto pages = Pages();
  if (!pages.empty()) return index >= 0 && index < static_cast<int>(pages.size()) ? pages[index] : nullptr;
  return index >= 0 && index < static_cast<int>(tabs_.size()) ? tabs_[index] ? tabs_[index]->Content : nullptr
                                                              : nullptr;
}

std::vector<std::shared_ptr<TabControl::TabHeader>> TabControl::Headers() const {
  std::vector<std::shared_ptr<TabHeader>> headers;
  for (const auto& element : managed_) {
    if (auto header = std::dynamic_pointer_cast<TabHeader>(element)) headers.push_back(header);
  }
  return headers;
}

void TabControl::SetSelectedIndex(int value) {
  CheckDrawThread();
  int count = TabCount();
  // Without tabs a non-negative index is kept as it is, so a selection may be set before the tabs
  // arrive: 2 stays 2, and Layout lowers it to 1 if just two tabs exist by then.
  value = count > 0 ? std::clamp(value, 0, count - 1) : std::max(value, 0);
  if (value == selectedIndex_) return;
  if (UiScene* scene = Scene()) {
    // The old content has to be looked up before selectedIndex_ moves, or focus could stay inside
    // an element about to be hidden.
    auto old = ContentAt(selectedIndex_);
    if (old && scene->Focused() && UiScene::IsInSubtree(old.get(), scene->Focused()))
      scene->SetFocus(nullptr);
  }
  selectedIndex_ = value;
  rebuild_ = true;
  // Raised last, so a handler reads the new index; managed_ still holds the old tab's elements
  // until Layout runs.
  SelectionChanged.Invoke(value);
}

gfx::Font TabControl::BadgeFont() const {
  // Layout and header drawing both take the badge font from here, so the reserved width fits the
  // pill. Size 13 gives 10.5, and size 10 gives 8.5 because of the floor.
  return Theme::Current()->Typography.Font(std::max(8.5f, fontSize_ - 2.5f));
}

void TabControl::Layout() {
  int count = TabCount();
  // This clamp raises no SelectionChanged, even when removed tabs force the index down.
  if (count > 0) selectedIndex_ = std::clamp(selectedIndex_, 0, count - 1);
  bool pageMode = !Pages().empty();
  std::shared_ptr<UiElement> selected = pageMode ? nullptr : ContentAt(selectedIndex_);

  std::size_t wanted = static_cast<std::size_t>(count) + (selected ? 1 : 0);
  // The last managed element must be the selected content, or a header when there is none (a tab
  // control that has just switched to pages still holds the old code-first content).
  bool staleTail = !managed_.empty() && (selected ? managed_.back() != selected
                                                  : !std::dynamic_pointer_cast<TabHeader>(managed_.back()));
  // The count alone can't tell: two tabs with content make three elements and so do three pages,
  // and only the tail check catches that switch.
  if (rebuild_ || managed_.size() != wanted || staleTail) {
    for (const auto& element : managed_) RemoveChild(element.get());
    managed_.clear();
    for (int i = 0; i < count; ++i) managed_.push_back(std::make_shared<TabHeader>(*this, i));
    if (selected) managed_.push_back(selected);
    for (const auto& element : managed_) AddChild(element);
    rebuild_ = false;
  }

  auto theme = Theme::Current();
  gfx::Font font = theme->Typography.Font(fontSize_);
  gfx::Font badgeFont = BadgeFont();
  const gfx::Rect b = Bounds();
  float x = b.Left;
  for (const auto& header : Headers()) {
    int index = header->Index();
    // The 32 is 16 of padding on each side; a badge adds its pill (text plus 10) and a gap of 6. A
    // caption 40 wide with a badge text 12 wide gives 40 + 32 + 12 + 16 = 100.
    float width = detail::TextWidth(HeaderText(index), font) + 32;
    if (auto badge = HeaderBadge(index)) width += detail::TextWidth(badge->first, badgeFont) + 10 + 6;
    Place(*header, gfx::Rect::FromXYWH(x, b.Top, width, headerHeight_));
    // A control whose header strip is folded away draws no tab captions over whatever lies above it.
    header->SetIsVisible(headerHeight_ > 0);
    header->SetPlacedThisFrame(true);
    x += width;
  }

  float slotTop = b.Top + headerHeight_ + 8;
  // The bottom never lies above the top: with a slot top of 44 and bounds ending at 30, the slot
  // has zero height, not a negative one.
  gfx::Rect slot = gfx::Rect::FromLTRB(b.Left, slotTop, b.Right, std::max(slotTop, b.Bottom));
  if (pageMode) {
    auto pages = Pages();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
      // The pages left behind need the flag cleared too, since TabPage draws and takes hits by it.
      pages[i]->SetIsActivePage(i == selectedIndex_);
      if (i == selectedIndex_) {
        Place(*pages[i], AlignInSlot(*pages[i], slot));
        pages[i]->SetPlacedThisFrame(true);
      }
    }
  } else if (selected) {
    Place(*selected, slot);
    selected->SetPlacedThisFrame(true);
  }
  UiElement::Layout();
}

void TabControl::Draw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if (!IsVisible() || (b.Width() <= 0 && b.Height() <= 0)) return;
  canvas.Save();
  canvas.ClipRect(b);
  UiElement::Draw(canvas);
  canvas.Restore();
}

void TabControl::OnDraw(gfx::Canvas&) {}

// Hits stop at the bounds just as the clip in Draw does, so overflowing content can't take a press
// where it isn't seen.
UiElement* TabControl::FindElementAt(gfx::Point point) {
  if (!Bounds().Contains(point.X, point.Y)) return nullptr;
  return UiElement::FindElementAt(point);
}

UiElement* TabControl::FindFocusableAt(gfx::Point point) {
  if (!Bounds().Contains(point.X, point.Y)) return nullptr;
  return UiElement::FindFocusableAt(point);
}

// An arrow at the first or last tab still counts as handled, though SetSelectedIndex clamps and
// changes nothing. With a modifier held the key is left unhandled.
bool TabControl::OnKeyDown(const KeyEvent& e) {
  int count = TabCount();
  if (count <= 0 || e.Modifiers != KeyModifiers::None) return false;
  switch (e.Key) {
    case Key::Left:
      SetSelectedIndex(selectedIndex_ - 1);
      return true;
    case Key::Right:
      SetSelectedIndex(selectedIndex_ + 1);
      return true;
    case Key::Home:
      SetSelectedIndex(0);
      return true;
    case Key::End:
      SetSelectedIndex(count - 1);
      return true;
    default:
      return false;
  }
}

void TabControl::TabHeader::OnClick() {
  owner_.SetSelectedIndex(index_);
}

void TabControl::TabHeader::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  bool enabled = IsEffectivelyEnabled();
  bool selected = owner_.selectedIndex_ == index_;
  if (IsHovered() && enabled && !selected) {
    canvas.DrawRoundRect(gfx::Rect::FromLTRB(b.Left, b.Top + 4, b.Right, b.Bottom - 4), 5, 5,
                         detail::FillPaint(c.SurfaceHover));
  }
  gfx::Color ink = !enabled ? c.TextDisabled : selected ? c.Text : c.TextMuted;
  gfx::Font font = theme->Typography.Font(owner_.fontSize_);
  std::string text = owner_.HeaderText(index_);
  auto badge = owner_.HeaderBadge(index_);
  if (!badge) {
    detail::DrawTextCentredV(canvas, text, b.MidX(), b, font, ink, gfx::TextAlign::Center);
  } else {
    gfx::Font badgeFont = owner_.BadgeFont();
    float textWidth = detail::TextWidth(text, font);
    float pillWidth = detail::TextWidth(badge->first, badgeFont) + 10;
    // Caption, gap and pill are centred as one group, with the measures Layout used: 40 + 6 + 22 =
    // 68 in a header 100 wide leaves 16 on each side.
    float x = b.MidX() - (textWidth + 6 + pillWidth) / 2;
    detail::DrawTextCentredV(canvas, text, x, b, font, ink);
    gfx::Color tint = badge->second.value_or(selected ? c.Accent : c.TextMuted);
    ChipRenderer::Draw(canvas, gfx::Rect::FromXYWH(x + textWidth + 6, b.MidY() - 7.5f, pillWidth, 15),
                       badge->first, tint, badgeFont);
  }
  if (selected) {
    canvas.DrawRect(gfx::Rect::FromLTRB(b.Left + 8, b.Bottom - 2.5f, b.Right - 8, b.Bottom),
                    detail::FillPaint(c.Accent));
  }
}

}  // namespace tirsane
