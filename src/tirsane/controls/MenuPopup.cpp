/*
 * Lays out, draws and drives a popup list of menu entries that come either from a fixed list or
 * from a source that makes them on demand. The constructor totals the height and hands two
 * callbacks to a WindowedStack inside a ScrollView; rows are then built as the stack asks, and
 * Layout measures those built before it picks a place. Pointer and keys meet in highlighted_, and
 * both choose through Choose, which raises the click before the group closes. subMenu_ and
 * subMenuIndex_ are set and cleared as a pair, also when the scene reports that a sub-menu has
 * closed.
 */
#include "tirsane/controls/MenuPopup.h"

#include <algorithm>
#include <cmath>

#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/WindowedStack.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {
// Besides sizing rows, this height sets the total for a source, the Page Up and Page Down distance
// and the scroll speed. Rows made from a source get it even when the entry is a separator.
constexpr float kMenuRowHeight = 28;
constexpr float kSeparatorHeight = 9;
constexpr float kMinWidth = 224;
constexpr float kContextFontSize = 12.5f;
}  // namespace

namespace detail {

// The null anchor makes Layout work from the point alone, through an empty rectangle at `at`.
bool RegisterContextMenus() {
  UiScene::SetContextMenuFactory([](const MenuItemList& items, gfx::Point at) -> std::shared_ptr<UiElement> {
    return std::make_shared<MenuPopup>(items, MenuPlacement::AtPoint, nullptr, at, kContextFontSize);
  });
  return true;
}

}  // namespace detail

MenuPopup::MenuPopup(MenuItemList items, MenuPlacement placement, const std::shared_ptr<UiElement>& anchor,
                     gfx::Point anchorPoint, float fontSize)
    : MenuPopup(std::move(items), {}, placement, anchor, anchorPoint, fontSize) {}

MenuPopup::MenuPopup(MenuItemSource source, MenuPlacement placement, const std::shared_ptr<UiElement>& anchor,
                     gfx::Point anchorPoint, float fontSize)
    : MenuPopup({}, std::move(source), placement, anchor, anchorPoint, fontSize) {}

// Both public constructors end here, each leaving the other's argument empty. Whether
// source_.ItemAt is set decides from then on which of the two supplies the entries.
MenuPopup::MenuPopup(MenuItemList items, MenuItemSource source, MenuPlacement placement,
                     const std::shared_ptr<UiElement>& anchor, gfx::Point anchorPoint, float fontSize)
    : items_(std::move(items)),
      source_(std::move(source)),
      placement_(placement),
      anchor_(anchor),
      anchorPoint_(anchorPoint),
      fontSize_(fontSize),
      scroll_(std::make_shared<ScrollView>()),
      rows_(std::make_shared<WindowedStack>()) {
  if (source_.ItemAt) {
    count_ = source_.Count;
    // Multiplied as double, so a large count is rounded once, on the final narrowing to float. Ten
    // entries give 8 + 10 × 28 = 288, the 8 being the padding above and below the rows.
    contentHeight_ += static_cast<float>(static_cast<double>(count_) * kMenuRowHeight);
  } else {
    // Null entries are left out, as if never listed.
    std::erase(items_, nullptr);
    // Counted after the null entries are erased, so indices below count_ always reach a real item
    // in items_.
    count_ = items_.size();
    for (const auto& item : items_) {
      if (item->Glyph != IconGlyph::None || item->IsCheckable) hasGlyphColumn_ = true;
      contentHeight_ += item->IsSeparator ? kSeparatorHeight : kMenuRowHeight;
    }
  }
  ListRows();
}

// Must agree with the sums in the constructor: contentHeight_ sizes the popup, while the stack
// spaces its rows by this answer.
float MenuPopup::EntryHeight(std::size_t index) const {
  // Over a source, the heights are known without making the entries.
  return source_.ItemAt || !items_[index]->IsSeparator ? kMenuRowHeight : kSeparatorHeight;
}

void MenuPopup::ListRows() {
  // Four above and four below make up the 8 that contentHeight_ starts from; the two have to
  // change together.
  rows_->SetPadding(4);
  rows_->SetSpacing(0);
  rows_->SetStretchCross(true);
  rows_->SetAutoSize(true);
  // Both callbacks hold a plain `this`, so the stack must not ask for heights or rows once the
  // popup is gone.
  rows_->SetItems(
      count_,
      [this](std::size_t i) {
        CheckDrawThread();
        return EntryHeight(i);
      },
      [this](std::size_t i, std::shared_ptr<UiElement>) -> std::shared_ptr<UiElement> {
        CheckDrawThread();
        std::shared_ptr<MenuItem> item = source_.ItemAt ? Made(i) : items_[i];
        // For a listed menu the constructor has already settled this. Over a source, an entry's
        // glyph is known only once its row is built, so the column can appear while scrolling.
        if (item->Glyph != IconGlyph::None || item->IsCheckable) hasGlyphColumn_ = true;
        auto row = std::make_shared<MenuItemRow>(*this, std::move(item), i);
        // Only the height matters here; the zero width is left to the stack, which stretches rows
        // across.
        row->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, EntryHeight(i)));
        return row;
      });
  scroll_->SetScrollSpeed(kMenuRowHeight * 2);
  scroll_->SetContent(rows_);
  AddChild(scroll_);
}

// A built row's own item comes first, so callers get the same object the row draws and clicks.
// Without a row, a source makes a new entry on each call, and changes to that one do not reach a
// row built later.
std::shared_ptr<MenuItem> MenuPopup::ItemAt(std::size_t index) const {
  if (index >= count_) return nullptr;
  if (!source_.ItemAt) return items_[index];
  if (const std::shared_ptr<UiElement> row = rows_->RowOf(index))
    return static_cast<const MenuItemRow&>(*row).item_;
  return Made(index);
}

// A source may return null for an entry. A disabled blank takes its place, so callers can
// dereference the result, and Selectable makes the keys pass over it.
std::shared_ptr<MenuItem> MenuPopup::Made(std::size_t index) const {
  if (std::shared_ptr<MenuItem> made = source_.ItemAt(index)) return made;
  auto blank = std::make_shared<MenuItem>();
  blank->IsEnabled = false;
  return blank;
}

gfx::Color MenuPopup::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

MenuPopup::MenuItemRow* MenuPopup::RowOf(std::size_t index) {
  CheckDrawThread();
  return static_cast<MenuItemRow*>(rows_->BuildAround(index).get());
}

// Looks only at the rows in the stack's current window and measures each of them once, keeping the
// result in proposal_. width_ never shrinks, so the menu does not narrow as wide rows scroll away.
// A label of 100 with a glyph column and a shortcut of 60 asks for 100 + 24 + 24 + 60 + 24 = 232,
// which beats the minimum of 224.
float MenuPopup::MeasureRows() {
  auto theme = Theme::Current();
  const gfx::Font font = theme->Typography.Font(fontSize_);
  width_ = std::max(width_, kMinWidth);
  for (std::size_t i = rows_->WindowStart(); i < rows_->WindowEnd(); ++i) {
    auto& row = static_cast<MenuItemRow&>(*rows_->RowOf(i));
    if (row.proposal_ < 0) {
      const MenuItem& item = *row.item_;
      float proposal = 0;
      if (!item.IsSeparator) {
        proposal = detail::TextWidth(item.Text, font) + 24;
        if (hasGlyphColumn_) proposal += 24;
        if (item.ShortcutText) proposal += detail::TextWidth(*item.ShortcutText, font) + 24;
        if (!item.Items.empty()) proposal += 20;
      }
      row.proposal_ = proposal;
    }
    width_ = std::max(width_, row.proposal_);
  }
  return width_;
}

// Works out size and position afresh each time: measure, place by the anchor, then shift, flip or
// shorten to keep 4 from the window's edges. The anchor is held weakly; once it is gone, an empty
// rectangle at anchorPoint_ stands in for it.
void MenuPopup::Layout() {
  auto theme = Theme::Current();
  SetCornerRadius(theme->CornerRadius.Control);
  scroll_->SetCornerRadius(CornerRadius());

  // Measured before Panel::Layout, so a row built later in this pass counts towards the width from
  // the next one.
  const float width = MeasureRows();
  float height = contentHeight_;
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
      // Overlaps the parent row by 2. Starting 4 higher cancels the sub-menu's top padding, so its
      // first row lines up with the row that opened it.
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
  const bool inWindow = !root.IsEmpty();
  // A menu taller than the window scrolls inside it.
  if (inWindow) height = std::min(height, std::max(0.0f, root.Height() - 8));
  l = std::max(l, root.Left + 4);
  if (l + width > root.Right - 4) {
    // A sub-menu flips to the left side of its row with the same overlap of 2, since sliding it
    // back would cover the row. Other menus slide left, but no further than the window's left
    // margin.
    l = placement_ == MenuPlacement::Beside ? anchor.Left - width + 2
                                            : std::max(root.Right - 4 - width, root.Left + 4);
  }
  if (t + height > root.Bottom - 4) {
    const bool below = placement_ == MenuPlacement::BelowLeft || placement_ == MenuPlacement::BelowRight;
    // With a window from 0 to 600, an anchor from 500 to 530 and a height of 200, t is 532. That
    // leaves 64 below and 494 above, so the menu flips and t becomes 500 - 2 - 200 = 298. For an
    // anchor from 250 to 280 and a height of 400, the room is 314 below against 244 above, so it
    // stays below, cut to 314.
    if (below && inWindow) {
      // Above the anchor when it fits there; a menu that fits neither side takes the larger one.
      const float roomBelow = std::max(0.0f, root.Bottom - 4 - t);
      const float roomAbove = std::max(0.0f, anchor.Top - 2 - (root.Top + 4));
      if (height <= roomAbove || roomAbove > roomBelow) {
        height = std::min(height, roomAbove);
        t = anchor.Top - 2 - height;
      } else {
        height = roomBelow;
      }
    } else {
      // A sub-menu or context menu has no edge to flip over here, so it slides up until its bottom
      // meets the margin, stopping at the top one.
      t = below ? anchor.Top - 2 - height : std::max(root.Bottom - 4 - height, root.Top + 4);
    }
  }
  Place(*this, gfx::Rect::FromXYWH(l, t, width, height));
  Place(*scroll_, Bounds());
  scroll_->SetPlacedThisFrame(true);
  Panel::Layout();
}

void MenuPopup::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  float radius = CornerRadius();
  // The shadow goes first so that the panel covers its inner part, and the border last so that the
  // panel's fill does not paint over it.
  Elevation::DrawShadow(canvas, Bounds(), radius, theme->Shadows.Elevation3);
  Panel::OnDraw(canvas);
  canvas.DrawRoundRect(Bounds(), radius, radius, detail::StrokePaint(theme->Colors.Border, 1));
}

void MenuPopup::Update(float elapsedSeconds) {
  // A sub-menu stays beside its row: once the row is scrolled out of the rows built, it closes.
  if (subMenu_ && subMenuIndex_ && !rows_->RowOf(*subMenuIndex_)) CloseSubMenu();
  Panel::Update(elapsedSeconds);
}

// A disabled row leaves the highlight where it was, yet still reaches OpenSubMenu, which closes a
// sub-menu belonging to another row.
void MenuPopup::OnRowHovered(MenuItemRow& row) {
  CheckDrawThread();
  if (Selectable(*row.Item())) highlighted_ = row.Index();
  OpenSubMenu(row);
}

void MenuPopup::CloseSubMenu() {
  if (!subMenu_) return;
  // Closing runs the callback from OpenSubMenu, which resets subMenu_. This copy keeps the
  // sub-menu alive until ClosePopup has returned.
  auto open = subMenu_;
  if (UiScene* scene = Scene()) scene->ClosePopup(open.get());
  // Without a scene nothing will call back; forget it here.
  subMenu_.reset();
  subMenuIndex_.reset();
}

// Leaves the sub-menu alone when the row already owns it, so hovering that row again does not
// rebuild it. For any other row the old one closes first, even if the new row has nothing to open.
void MenuPopup::OpenSubMenu(MenuItemRow& row) {
  if (subMenu_ && subMenuIndex_ == row.Index()) return;
  CloseSubMenu();
  UiScene* scene = Scene();
  const MenuItem& item = *row.Item();
  if (!scene || !item.IsEnabled || item.Items.empty()) return;
  auto sub = std::make_shared<MenuPopup>(item.Items, MenuPlacement::Beside, row.shared_from_this(),
                                         gfx::Point{}, fontSize_);
  subMenu_ = sub;
  subMenuIndex_ = row.Index();
  std::weak_ptr<UiElement> weakSelf = weak_from_this();
  // The callback may run after this menu is gone, hence the weak pointer. `raw` is only compared,
  // not dereferenced: it stops the late closing of an old sub-menu from clearing the record of a
  // newer one.
  scene->OpenPopup(sub, this, [weakSelf, raw = sub.get()] {
    auto self = std::static_pointer_cast<MenuPopup>(weakSelf.lock());
    if (self && self->subMenu_.get() == raw) {
      self->subMenu_.reset();
      self->subMenuIndex_.reset();
    }
  });
}

// Tries each entry at most once and ends on the starting one, so a lone selectable entry keeps the
// highlight and a menu with none gives nothing. Over a source, a probe of an unbuilt row makes an
// entry.
std::optional<std::size_t> MenuPopup::Step(std::optional<std::size_t> from, int step) const {
  const auto count = static_cast<std::ptrdiff_t>(count_);
  if (count == 0) return std::nullopt;
  // From no highlight, Down lands on the first entry and Up on the last.
  const std::ptrdiff_t at = from ? static_cast<std::ptrdiff_t>(*from) : (step > 0 ? -1 : count);
  for (std::ptrdiff_t n = 1; n <= count; ++n) {
    // The second `+ count` and `%` are for Up, as the remainder of a negative number is negative
    // in C++. With 5 entries, Up from 0 gives -1, then 4; Down from 4 gives 5, then 0.
    const auto i = static_cast<std::size_t>(((at + step * n) % count + count) % count);
    if (Selectable(i)) return i;
  }
  return std::nullopt;
}

// Unlike Step, this does not wrap. With `target` 3 and `step` 1 it tries 3, 4 and so on to the
// end, then 3, 2, 1, 0.
std::optional<std::size_t> MenuPopup::Nearest(std::size_t target, int step) const {
  const auto count = static_cast<std::ptrdiff_t>(count_);
  for (int direction : {step, -step})
    for (auto i = static_cast<std::ptrdiff_t>(target); i >= 0 && i < count; i += direction)
      if (Selectable(static_cast<std::size_t>(i))) return static_cast<std::size_t>(i);
  return std::nullopt;
}

void MenuPopup::Highlight(std::size_t index) {
  highlighted_ = index;
  rows_->ScrollToItem(index);
  // Builds the row at once, so Enter right after a move finds the row's own item through ItemAt.
  rows_->BuildAround(index);
}

// True means the menu has taken the key, even where nothing moves, as with Down in a menu without
// selectable entries. Keys with a modifier and keys not listed are declined.
bool MenuPopup::OnPopupKeyDown(const KeyEvent& e) {
  if (e.Modifiers != KeyModifiers::None) return false;
  UiScene* scene = Scene();
  const std::size_t count = count_;
  std::optional<std::size_t> target;
  switch (e.Key) {
    case Key::Down:
    case Key::Up:
      target = Step(highlighted_, e.Key == Key::Down ? 1 : -1);
      break;
    case Key::Home:
    case Key::End:
      if (count > 0) target = e.Key == Key::Home ? Nearest(0, 1) : Nearest(count - 1, -1);
      break;
    case Key::PageDown:
    case Key::PageUp: {
      if (count == 0) break;
      const int step = e.Key == Key::PageDown ? 1 : -1;
      // One row less than fits, so a row of the old page stays in view: a viewport of 280 holds 10
      // rows and moves 9. The lower bound of 1 keeps the keys working in a very short menu.
      const auto page = static_cast<std::ptrdiff_t>(
          std::max(1.0f, std::floor(scroll_->ViewportHeight() / kMenuRowHeight) - 1));
      const auto from = static_cast<std::ptrdiff_t>(highlighted_.value_or(0));
      // The early exit for an empty menu matters here, because std::clamp needs its upper bound,
      // count - 1, to be no less than 0.
      const auto to =
          std::clamp<std::ptrdiff_t>(from + step * page, 0, static_cast<std::ptrdiff_t>(count) - 1);
      target = Nearest(static_cast<std::size_t>(to), step);
      break;
    }
    case Key::Left:
      // A sub-menu closes back to its parent's row; a top menu stays.
      if (placement_ == MenuPlacement::Beside && scene) scene->ClosePopup(this);
      return true;
    case Key::Space:
      // Inside a word being typed, a space is part of the search.
      if (typeAhead_.Typing()) return true;
      [[fallthrough]];
    case Key::Right:
    case Key::Enter: {
      if (!highlighted_ || *highlighted_ >= count) return true;
      const std::shared_ptr<MenuItem> item = ItemAt(*highlighted_);
      if (!item->Items.empty()) {
        if (MenuItemRow* row = RowOf(*highlighted_)) OpenSubMenu(*row);
        // Starts from no highlight, so Step gives the first selectable entry. subMenu_ is null
        // here if OpenSubMenu declined to open one.
        if (subMenu_) subMenu_->highlighted_ = subMenu_->Step(std::nullopt, 1);
        return true;
      }
      // Right shares this path only to open sub-menus; on a plain entry it is taken without
      // choosing.
      if (e.Key != Key::Right && Selectable(*item)) Choose(*item);
      return true;
    }
    default:
      return false;
  }
  if (target) Highlight(*target);
  return true;
}

bool MenuPopup::OnPopupTextInput(const std::u16string& units) {
  const std::optional<std::size_t> found = typeAhead_.Type(
      units, count_, highlighted_,
      [this](std::size_t i) -> const std::string& {
        CheckDrawThread();
        if (!source_.ItemAt) return items_[i]->Text;
        // The callback returns a reference, so a label from a source needs a home that outlives
        // the call. The next lookup overwrites it. TextAt, when given, spares making a whole entry
        // per comparison.
        typedText_ = source_.TextAt ? source_.TextAt(i) : ItemAt(i)->Text;
        return typedText_;
      },
      [this](std::size_t i) {
        CheckDrawThread();
        return Selectable(i);
      });
  if (found) Highlight(*found);
  return typeAhead_.Typing();
}

// `item` is a plain reference, so the caller must hold a shared pointer to it throughout: OnClick
// copies the row's, and the key path keeps the one ItemAt returned.
void MenuPopup::Choose(MenuItem& item) {
  // The handler may close or replace this menu; keep both alive until the group is closed.
  auto keepSelf = shared_from_this();
  item.Clicked.Invoke();
  if (UiScene* scene = Scene()) scene->ClosePopupGroup(this);
}

MenuPopup::MenuItemRow::MenuItemRow(MenuPopup& popup, std::shared_ptr<MenuItem> item, std::size_t index)
    : popup_(popup), item_(std::move(item)), index_(index) {
  // The pointer passes through separators, so crossing one neither moves the highlight nor closes
  // an open sub-menu.
  if (item_->IsSeparator) SetIsHitTestVisible(false);
  if (item_->Tooltip && !item_->Tooltip->empty()) SetTooltip(item_->Tooltip);
}

void MenuPopup::MenuItemRow::OnPointerEnter() {
  popup_.OnRowHovered(*this);
}

void MenuPopup::MenuItemRow::OnClick() {
  // An entry with sub-items is not chosen by a click; its sub-menu opens on hover instead.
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
  // The row whose sub-menu is open stays lit while the pointer is inside that sub-menu. An empty
  // optional equals no index, so having no highlight lights nothing.
  const bool highlighted =
      IsHovered() || popup_.highlighted_ == index_ || (popup_.subMenuIndex_ == index_ && popup_.subMenu_);
  if (item.IsEnabled && highlighted) {
    canvas.DrawRoundRect(b, 5, 5,
                         detail::FillPaint(detail::HoverOf(*theme, c.Surface, c.SurfaceHover, c.Text)));
  }

  gfx::Color label = item.IsEnabled ? item.TextColor.value_or(c.Text) : c.TextDisabled;
  float textX = b.Left + 8;
  // Once one entry needs the column, labels shift in rows without a glyph too, which keeps them
  // aligned.
  if (popup_.hasGlyphColumn_) {
    textX = b.Left + 30;
    gfx::Rect square = detail::GlyphSquare(b.Left + 6, b.MidY(), 14);
    // A checkable entry uses the column for its check mark alone: unchecked it stays blank, even
    // if the entry also has a glyph.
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

  // Shortcut and chevron share the right end, and the shortcut wins when an entry has both.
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

bool MenuPopup::OpenAt(UiScene& scene, MenuItemSource source, gfx::Point at) {
  // Checked before the source is moved from. The constructor would take a source without ItemAt
  // for an empty listed menu.
  if (!source.ItemAt || source.Count == 0) return false;
  scene.OpenPopup(
      std::make_shared<MenuPopup>(std::move(source), MenuPlacement::AtPoint, nullptr, at, kContextFontSize),
      {}, true);
  return true;
}

}  // namespace tirsane
