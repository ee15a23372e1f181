/*
 * Runs a vertical navigation rail: an optional mode toggle, a run of items under group headings
 * that can scroll, and items pinned at the bottom. Layout places the rows and stores the run's
 * viewport, scroll range and heading rectangles; drawing, hit testing, wheel and keyboard code
 * read these, so they are valid only after a layout. Clicks on items and the Enter and Space keys
 * meet in ItemClicked, which changes the selection through SetSelectedIndex and then reports the
 * invocation. Rows keep just their index and hover state, and read the rest from the rail when
 * they draw.
 */
#include "tirsane/shell/NavigationView.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

// Content pixels per wheel unit in the scrolling run.
constexpr float kWheelStep = 40;

// value = target + (value − target) · e^(−4.6 · dt / duration): about 99 % of the way in one duration.
float Approach(float value, float target, float dt, float duration) {
  // A zero duration jumps to the target and avoids the division below.
  if (duration <= 0) return target;
  // The exponential makes the result independent of the frame rate: two short steps end where one
  // long step does. Going from 0 to 1 with half the duration elapsed, e^(-2.3) is about 0.1 and
  // the value about 0.9.
  float next = target + (value - target) * std::exp(-4.6f * dt / duration);
  // Asks for another frame while there is visible distance left. The curve never quite reaches its
  // target, so without the limit a resting rail would keep requesting frames.
  if (std::fabs(next - target) > 1e-3f) FrameRequests::Next();
  return next;
}

float Baseline(const gfx::Font& font, float centre) {
  gfx::FontMetrics m = font.Metrics();
  // With an Ascent of -12 and a Descent of 4 the baseline lies 4 below the centre, and the text
  // spans from 8 above the centre to 8 below it.
  return centre - (m.Ascent + m.Descent) / 2;
}

}  // namespace

// Rows reach their rail through the parent link, which is cleared when the rail lets them go: the
// scene may still hold a row (hovered, pressed) after its rail is gone.
class NavigationView::ToggleRow : public UiElement {
 public:
  void OnClick() override {
    auto* rail = static_cast<NavigationView*>(Parent());
    if (!rail) return;
    rail->SetDisplayMode(rail->DisplayMode() == NavigationDisplayMode::Expanded
                             ? NavigationDisplayMode::Compact
                             : NavigationDisplayMode::Expanded);
  }

  void OnDraw(gfx::Canvas& canvas) override {
    auto* rail = static_cast<NavigationView*>(Parent());
    if (!rail) return;
    const ColorTokens& colors = Theme::Current()->Colors;
    const gfx::Rect& b = Bounds();
    if (IsPressed() || IsHovered()) {
      gfx::Paint fill = gfx::FillPaint(IsPressed() ? colors.SurfacePressed : colors.SurfaceHover);
      canvas.DrawRoundRect(b, 6, 6, fill);
    }
    gfx::Color ink = IsEffectivelyEnabled() ? colors.TextMuted : colors.TextDisabled;
    gfx::Rect icon = rail->DisplayMode() == NavigationDisplayMode::Compact
                         ? gfx::Rect::FromXYWH(b.MidX() - 9, b.MidY() - 9, 18, 18)
                         : gfx::Rect::FromXYWH(b.Left + 12, b.MidY() - 8, 16, 16);
    IconRenderer::Draw(canvas, IconGlyph::Menu, icon, ink, 1.6f);
  }
};

// Bound to a position, not to an item: Layout rebuilds rows when their number changes, so an item
// replaced in place is picked up by the existing row at its next draw.
class NavigationView::ItemRow : public UiElement {
 public:
  explicit ItemRow(std::int32_t index) : index_(index) {}

  std::int32_t Index() const { return index_; }

  void Update(float elapsedSeconds) override {
    float target = IsHovered() && IsEffectivelyEnabled() ? 1.0f : 0.0f;
    hover_ = Approach(hover_, target, elapsedSeconds, Theme::Current()->Motion.StateChange());
    UiElement::Update(elapsedSeconds);
  }

  void OnClick() override {
    if (auto* rail = static_cast<NavigationView*>(Parent())) rail->ItemClicked(index_);
  }

  void OnDraw(gfx::Canvas& canvas) override {
    auto* railPtr = static_cast<NavigationView*>(Parent());
    // Items may have been removed since the last Layout, which leaves this row without an item
    // until the rows are rebuilt.
    if (!railPtr || index_ < 0 || static_cast<std::size_t>(index_) >= railPtr->Items().size()) return;
    NavigationView& rail = *railPtr;
    const NavigationItem& item = *rail.Items()[static_cast<std::size_t>(index_)];
    auto theme = Theme::Current();
    const ColorTokens& colors = theme->Colors;
    const gfx::Rect& b = Bounds();
    bool selected = rail.SelectedIndex() == index_;
    bool enabled = IsEffectivelyEnabled();

    // The small threshold drops the tail of the fade, where hover_ lingers just above 0. A
    // selected row gets the full hover fill whatever hover_ is.
    if (selected || hover_ > 0.02f) {
      gfx::Color hoverFill = theme->Interaction.MixOverlays
                                 ? gfx::Color::Lerp(colors.Surface, colors.Text, theme->Interaction.HoverMix)
                                 : colors.SurfaceHover;
      gfx::Paint fill =
          gfx::FillPaint(selected ? hoverFill : gfx::Color::Lerp(colors.Surface, hoverFill, hover_));
      canvas.DrawRoundRect(b, 6, 6, fill);
    }
    if (selected) {
      gfx::Paint bar = gfx::FillPaint(enabled ? colors.Accent : colors.AccentDisabled);
      // An expanded row is inset by 8, so the bar stands 4 to its left. A compact row starts at
      // the rail's edge, where the maximum keeps the bar from sticking out.
      float left = std::max(rail.Bounds().Left, b.Left - 4);
      canvas.DrawRoundRect(gfx::Rect::FromXYWH(left, b.MidY() - 11, 3, 22), 1.5f, 1.5f, bar);
    }

    gfx::Color caption = !enabled ? colors.TextDisabled : selected ? colors.AccentText : colors.TextMuted;
    // An item's own tint gives way to the caption colour when the row is disabled or selected.
    gfx::Color glyph = !enabled || selected ? caption : item.GlyphColor.value_or(caption);

    if (rail.DisplayMode() == NavigationDisplayMode::Compact) {
      if (item.Glyph != IconGlyph::None) {
        IconRenderer::Draw(canvas, item.Glyph, gfx::Rect::FromXYWH(b.MidX() - 10, b.MidY() - 10, 20, 20),
                           glyph, 1.7f);
        return;
      }
      // Without an icon the compact row shows the caption's first letter.
      std::string trimmed = base::Trim(item.Text);
      auto elements = TextElide::TextElements(trimmed);
      // A blank caption has no first letter, so the row stays empty apart from its fill and bar.
      if (elements.empty()) return;
      std::string letter = base::ToUpperInvariant(elements.front());
      gfx::Font font = theme->Typography.SemiBoldFont(14);
      gfx::Paint ink = gfx::FillPaint(glyph);
      GlyphFallback::Draw(canvas, letter, b.MidX(), Baseline(font, b.MidY()), gfx::TextAlign::Center, font,
                          ink);
      return;
    }

    IconRenderer::Draw(canvas, item.Glyph, gfx::Rect::FromXYWH(b.Left + 12, b.MidY() - 8, 16, 16), glyph,
                       1.5f);
    gfx::Font font = theme->Typography.Font(13.5f);
    gfx::Paint ink = gfx::FillPaint(caption);
    GlyphFallback::Draw(canvas, item.Text, b.Left + 38, Baseline(font, b.MidY()), gfx::TextAlign::Left, font,
                        ink);
  }

 private:
  std::int32_t index_;
  float hover_ = 0;
};

NavigationView::NavigationView() {
  SetIsFocusable(true);
}

NavigationView::~NavigationView() = default;

void NavigationView::SetDisplayMode(NavigationDisplayMode value) {
  CheckDrawThread();
  if (value == displayMode_) return;
  // Stored before the event, because listeners such as ModuleShell's Layout read the mode back
  // from the rail.
  displayMode_ = value;
  displayModeChanged_.Invoke(value);
}

void NavigationView::SetSelectedIndex(std::int32_t value) {
  CheckDrawThread();
  std::int32_t lowest = allowDeselect_ ? -1 : 0;
  // With five items, 9 becomes 4 and -3 becomes 0, or -1 where deselecting is allowed. An empty
  // list still gives 0 as the highest value, so the selected index can be 0 with no item behind
  // it, and readers have to check it against the item count.
  std::int32_t highest = std::max<std::int32_t>(0, static_cast<std::int32_t>(items_.size()) - 1);
  value = std::clamp(value, lowest, std::max(lowest, highest));
  if (value == selectedIndex_) return;
  selectedIndex_ = value;
  keyboardIndex_ = value;
  ScrollItemIntoView(value);
  // Raised last, since a listener may call SetSelectedIndex again from inside it, as ModuleShell
  // does for action rows. The state set by that inner call then stands.
  selectionChanged_.Invoke(value);
}

void NavigationView::ItemClicked(std::int32_t index) {
  CheckDrawThread();
  if (allowDeselect_ && index == selectedIndex_)
    SetSelectedIndex(-1);
  else
    SetSelectedIndex(index);
  // Reported even when the selection did not change, so a click on the selected item is noticed
  // too. It carries the clicked index, although a selection listener may have moved the selection
  // elsewhere by now.
  itemInvoked_.Invoke(index);
}

UiElement* NavigationView::RowOf(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= itemRows_.size()) return nullptr;
  return itemRows_[static_cast<std::size_t>(index)].get();
}

UiElement* NavigationView::ToggleRowElement() const {
  return toggleRow_.get();
}

bool NavigationView::StartsGroup(const ItemList& items, std::size_t index) {
  if (index >= items.size() || items[index]->Group.empty()) return false;
  // Compares with the previous item only, so a group that returns later gets a second heading: A,
  // A, B, A starts groups at 0, 2 and 3.
  return index == 0 || items[index - 1]->Group != items[index]->Group;
}

std::size_t NavigationView::RunCount() const {
  // The clamp keeps the subtraction below from wrapping. Seven items with two pinned leave a run
  // of five; one item with a count of three leaves none.
  std::size_t pinned = static_cast<std::size_t>(std::clamp<std::int64_t>(bottomItemCount_, 0, items_.size()));
  return items_.size() - pinned;
}

void NavigationView::RebuildRows() {
  // All rows are replaced together, because each has its index fixed at construction and
  // itemRows_[i] must stand for items_[i].
  ClearChildren();
  toggleRow_.reset();
  itemRows_.clear();
  if (showModeToggle_) {
    toggleRow_ = std::make_shared<ToggleRow>();
    AddChild(toggleRow_);
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    auto row = std::make_shared<ItemRow>(static_cast<std::int32_t>(i));
    itemRows_.push_back(row);
    AddChild(row);
  }
}

gfx::Rect NavigationView::RowRect(float y) const {
  const gfx::Rect& b = Bounds();
  if (displayMode_ == NavigationDisplayMode::Compact)
    return gfx::Rect::FromLTRB(b.Left, y, b.Right, y + itemHeight_);
  return gfx::Rect::FromLTRB(b.Left + 8, y, b.Right - 8, y + itemHeight_);
}

void NavigationView::Update(float elapsedSeconds) {
  float target = PreferredWidth();
  // The first update takes the width as it is, so a new rail does not appear to slide open.
  if (firstUpdate_) {
    animatedWidth_ = target;
    firstUpdate_ = false;
  } else {
    animatedWidth_ = Approach(animatedWidth_, target, elapsedSeconds, Theme::Current()->Motion.Pane());
    // Ends the animation on the exact width instead of a value slightly beside it.
    if (std::fabs(animatedWidth_ - target) < 0.05f) animatedWidth_ = target;
  }
  Panel::Update(elapsedSeconds);
}

// Works inwards from both ends: header and toggle from the top, pinned items from the bottom, and
// the run gets what is left. The scroll offset has to be settled before the run's rows are placed,
// as their positions derive from it.
void NavigationView::Layout() {
  // The toggle counts as a row, so switching it on or off rebuilds as well.
  if (itemRows_.size() != items_.size() || static_cast<bool>(toggleRow_) != showModeToggle_) RebuildRows();

  const bool compact = displayMode_ == NavigationDisplayMode::Compact;
  const float headingHeight = compact ? 15 : 26;
  const float topInset = compact ? 6 : 8;
  const float headerHeight = !compact && !header_.empty() ? 34 : 0;
  const gfx::Rect& b = Bounds();

  float y = b.Top + topInset + headerHeight;
  if (toggleRow_) {
    toggleRow_->SetTooltip(compact ? "Expand" : "Collapse");
    Place(*toggleRow_, RowRect(y));
    toggleRow_->SetPlacedThisFrame(true);
    y += itemHeight_;
  }

  const std::size_t run = RunCount();
  const std::size_t pinned = items_.size() - run;
  // With a bottom edge at 600, an inset of 8 and two pinned rows of 40, the pinned block starts at
  // 512.
  const float pinnedTop = b.Bottom - topInset - static_cast<float>(pinned) * itemHeight_;
  // In a rail too short for everything the viewport shrinks to height 0 and never turns negative.
  runViewport_ = gfx::Rect::FromLTRB(b.Left, y, b.Right, std::max(y, pinnedTop));
  const float viewportHeight = runViewport_.Height();

  float content = 0;
  for (std::size_t i = 0; i < run; ++i) content += itemHeight_ + (StartsGroup(items_, i) ? headingHeight : 0);
  maxScroll_ = std::max(0.0f, content - viewportHeight);

  // A value of -1 becomes a huge number here; the test for >= 0 in the next condition keeps it
  // from being used as an index.
  const auto selected = static_cast<std::size_t>(bringIntoView_);
  if (RunScrolls() && bringIntoView_ >= 0 && selected < run) {
    float rowTop = 0;
    for (std::size_t i = 0; i < selected; ++i)
      rowTop += itemHeight_ + (StartsGroup(items_, i) ? headingHeight : 0);
    // Scrolling up goes to the heading if the item starts a group, so that both come into view.
    // Scrolling down goes just far enough to show the row's bottom: for a row of 40 at 240 in a
    // viewport of 200, the offset becomes 240 + 40 - 200 = 80.
    float headingTop = rowTop;
    if (StartsGroup(items_, selected)) rowTop += headingHeight;
    if (scrollOffset_ > headingTop)
      scrollOffset_ = headingTop;
    else if (rowTop + itemHeight_ > scrollOffset_ + viewportHeight)
      scrollOffset_ = rowTop + itemHeight_ - viewportHeight;
  }
  // The request is used up even if nothing had to move. If it were kept, each later layout would
  // pull the rail back from where the user has scrolled it.
  bringIntoView_ = -1;
  // Repeated on each layout because the range shrinks when items go or the rail grows taller.
  scrollOffset_ = std::clamp(scrollOffset_, 0.0f, maxScroll_);

  headings_.clear();
  y = runViewport_.Top - scrollOffset_;
  for (std::size_t i = 0; i < run; ++i) {
    ItemRow& row = *itemRows_[i];
    row.SetTooltip(compact ? std::optional<std::string>(items_[i]->Text) : std::nullopt);
    if (StartsGroup(items_, i)) {
      headings_.push_back({items_[i]->Group, gfx::Rect::FromLTRB(b.Left, y, b.Right, y + headingHeight)});
      y += headingHeight;
    }
    gfx::Rect rect = RowRect(y);
    // Rows wholly out of view get an empty rectangle. A row that is partly in view keeps its full
    // one, so drawing and hit testing must both restrict themselves to the viewport.
    bool outside = rect.Bottom <= runViewport_.Top || rect.Top >= runViewport_.Bottom;
    Place(row, outside ? gfx::Rect{} : rect);
    row.SetPlacedThisFrame(true);
    y += itemHeight_;
  }

  // When space runs out, pinned rows begin at the viewport's top and overflow downwards instead of
  // covering the toggle.
  y = std::max(runViewport_.Top, pinnedTop);
  for (std::size_t i = run; i < items_.size(); ++i) {
    ItemRow& row = *itemRows_[i];
    row.SetTooltip(compact ? std::optional<std::string>(items_[i]->Text) : std::nullopt);
    Place(row, RowRect(y));
    row.SetPlacedThisFrame(true);
    y += itemHeight_;
  }

  Panel::Layout();
}

void NavigationView::Draw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if ((b.Width() <= 0 && b.Height() <= 0) || !IsVisible()) return;
  OnDraw(canvas);
  if (toggleRow_) toggleRow_->Draw(canvas);

  // Items added since the last Layout have no row yet, so the run is capped at the rows that
  // exist.
  const std::size_t run = std::min(RunCount(), itemRows_.size());
  if (RunScrolls()) {
    canvas.Save();
    canvas.ClipViewport(runViewport_);
  }
  for (std::size_t i = 0; i < run; ++i) itemRows_[i]->Draw(canvas);
  // The clip must end here, because pinned rows lie outside the run's viewport.
  if (RunScrolls()) canvas.Restore();
  for (std::size_t i = run; i < itemRows_.size(); ++i) itemRows_[i]->Draw(canvas);
  DrawKeyboardRing(canvas);

  if (RunScrolls()) {
    float h = runViewport_.Height();
    // The thumb takes the share of the track that the viewport has of the content, but at least
    // 24. With a height of 200 and a scroll range of 200 it is 100 long, and at offset 100 it
    // starts 50 below the top.
    float length = std::max(24.0f, h * h / (h + maxScroll_));
    float top = runViewport_.Top + scrollOffset_ / maxScroll_ * (h - length);
    gfx::Paint thumb = gfx::FillPaint(Theme::Current()->Colors.Border);
    canvas.DrawRoundRect(gfx::Rect::FromLTRB(b.Right - 4, top, b.Right - 1, top + length), 1.5f, 1.5f, thumb);
  }
}

void NavigationView::OnDraw(gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
  DrawHeadings(canvas);
  if (displayMode_ == NavigationDisplayMode::Expanded && !header_.empty()) {
    auto theme = Theme::Current();
    gfx::Font font = theme->Typography.Font(15);
    gfx::Paint ink = gfx::FillPaint(IsEffectivelyEnabled() ? theme->Colors.Text : theme->Colors.TextDisabled);
    GlyphFallback::Draw(canvas, header_, Bounds().Left + 16, Bounds().Top + 26, gfx::TextAlign::Left, font,
                        ink);
  }
}

void NavigationView::DrawHeadings(gfx::Canvas& canvas) const {
  if (headings_.empty()) return;
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  bool enabled = IsEffectivelyEnabled();
  // Headings are drawn from OnDraw, before Draw sets its own clip for the rows, so they need one
  // of their own.
  if (RunScrolls()) {
    canvas.Save();
    canvas.ClipViewport(runViewport_);
  }
  if (displayMode_ == NavigationDisplayMode::Compact) {
    gfx::Paint line;
    line.Color = colors.TextDisabled;
    for (const auto& h : headings_) {
      // Moves the line to the middle of a pixel row, so that 100 and 100.8 both become 100.5 and
      // it stays sharp.
      float y = std::floor(h.Bounds.MidY()) + 0.5f;
      canvas.DrawLine(h.Bounds.Left + 12, y, h.Bounds.Right - 12, y, line);
    }
  } else {
    gfx::Font font = theme->Typography.SemiBoldFont(11);
    gfx::FontMetrics m = font.Metrics();
    gfx::Paint ink = gfx::FillPaint(enabled ? colors.TextMuted : colors.TextDisabled);
    for (const auto& h : headings_) {
      std::string upper = base::ToUpperInvariant(h.Text);
      float x = h.Bounds.Left + 20;
      float baseline = h.Bounds.Top + 16 - (m.Ascent + m.Descent) / 2;
      // Drawn element by element to add 1.2 of letter spacing after each one.
      for (std::string_view element : TextElide::TextElements(upper)) {
        GlyphFallback::Draw(canvas, element, x, baseline, gfx::TextAlign::Left, font, ink);
        x += GlyphFallback::Measure(element, font) + 1.2f;
      }
    }
  }
  if (RunScrolls()) canvas.Restore();
}

UiElement* NavigationView::FindElementAt(gfx::Point point) {
  if (!IsVisible()) return nullptr;
  const bool inRun = runViewport_.Contains(point.X, point.Y);
  const std::size_t run = RunCount();
  for (std::size_t i = itemRows_.size(); i-- > 0;) {
    // A half-scrolled row still reaches under the toggle or the pinned rows. Without this test its
    // hidden part would catch their clicks.
    if (i < run && !inRun) continue;
    if (UiElement* hit = itemRows_[i]->FindElementAt(point)) return hit;
  }
  if (toggleRow_) {
    if (UiElement* hit = toggleRow_->FindElementAt(point)) return hit;
  }
  return HitTest(point) ? this : nullptr;
}

bool NavigationView::OnScroll(float deltaY, float) {
  if (!RunScrolls()) return false;
  // A negative delta moves further down the list: -1 adds 40 to the offset. Layout follows at once
  // so that the rows and their hit areas move with it.
  scrollOffset_ = std::clamp(scrollOffset_ - deltaY * kWheelStep, 0.0f, maxScroll_);
  Layout();
  return true;
}

void NavigationView::ScrollItemIntoView(std::int32_t index) {
  // Only noted here, since the row heights and viewport needed for scrolling are worked out in
  // Layout.
  bringIntoView_ = index;
}

void NavigationView::OnFocusGained() {
  Panel::OnFocusGained();
  // The keyboard walk starts from the selected item, whatever position it was left at earlier.
  if (selectedIndex_ >= 0) keyboardIndex_ = selectedIndex_;
}

bool NavigationView::OnKeyDown(const KeyEvent& e) {
  if (e.Modifiers != KeyModifiers::None) return false;
  const auto count = static_cast<std::int32_t>(items_.size());
  // The toggle stands above the first item in the walk, where it stands on the rail.
  const std::int32_t first = showModeToggle_ ? ToggleKeyboardIndex : 0;
  const bool onToggle = showModeToggle_ && keyboardIndex_ == ToggleKeyboardIndex;
  const bool valid = keyboardIndex_ >= 0 && keyboardIndex_ < count;
  std::int32_t next = keyboardIndex_;
  switch (e.Key) {
    case Key::Enter:
    case Key::Space:
      if (onToggle) {
        if (toggleRow_) toggleRow_->OnClick();
        FrameRequests::Next();
        return true;
      }
      if (!valid) return false;
      ItemClicked(keyboardIndex_);
      return true;
    case Key::Down:
      // From the toggle or an invalid position Down goes to the first item, and at the last item
      // it stays there. None of the walking keys selects anything; Enter or Space does that.
      next = valid ? std::min(count - 1, keyboardIndex_ + 1) : 0;
      break;
    case Key::Up:
      // From item 0 Up reaches the toggle if it is shown, otherwise it stays. From an invalid
      // position it goes to the last item.
      next = valid ? (keyboardIndex_ > 0 ? keyboardIndex_ - 1 : first) : onToggle ? first : count - 1;
      break;
    case Key::Home:
      next = first;
      break;
    case Key::End:
      next = count - 1;
      break;
    default:
      return false;
  }
  // In a rail without items Down gives 0, which has no row, so the key is left unhandled.
  if (count == 0 && next != ToggleKeyboardIndex) return false;
  keyboardIndex_ = next;
  // The toggle is not part of the scrolling run and needs no scrolling.
  if (next >= 0) ScrollItemIntoView(next);
  Layout();
  FrameRequests::Next();
  return true;
}

void NavigationView::DrawKeyboardRing(gfx::Canvas& canvas) const {
  UiScene* scene = Scene();
  if (!IsFocused() || !scene || !scene->IsFocusRingShown()) return;
  const bool onToggle = keyboardIndex_ == ToggleKeyboardIndex;
  const UiElement* row = onToggle ? toggleRow_.get() : RowOf(keyboardIndex_);
  // A row scrolled out of view has empty bounds, so no ring appears for it.
  if (!row || row->Bounds().IsEmpty()) return;
  const bool inRun = !onToggle && static_cast<std::size_t>(keyboardIndex_) < RunCount();
  gfx::Rect ring = row->Bounds();
  // For a partly visible row the ring surrounds just the visible part and does not run over the
  // toggle or the pinned rows.
  if (inRun) ring = ring.Intersect(runViewport_);
  if (ring.IsEmpty()) return;
  // Inside the rail, where a compact rail's full-width row leaves no room outside it.
  ring = ring.Inflate(-2, -1);
  canvas.DrawRoundRect(ring, 6, 6, gfx::StrokePaint(Theme::Current()->Colors.Accent, 2));
}

gfx::Color NavigationView::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

}  // namespace tirsane
