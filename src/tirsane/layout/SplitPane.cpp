/*
 * Divides one axis between two panes, with a draggable bar between them and a chevron over the
 * bar. The first pane's open size comes from secondSize_ when that is above zero and otherwise
 * from fraction_. Update moves progress_ towards the collapsed or open state, and Layout blends
 * the sizes by it through FirstSize. Input returns from the nested elements to the pane: DragTo
 * during a drag, SplitterReleased for a press that never became one, and ToggleCollapsed for the
 * chevron.
 */
#include "tirsane/layout/SplitPane.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/Exceptions.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

// Tells a drag from a click by the distance moved and passes either on to the pane, which keeps
// all the sizes.
class SplitPane::SplitterBar : public UiElement {
 public:
  explicit SplitterBar(SplitPane& owner) : owner_(owner) {}

  void OnPointerDown(const PointerEvent& e) override {
    pressAt_ = e.Position;
    dragging_ = false;
  }
  void OnPointerMove(const PointerEvent& e) override {
    if (!IsPressed()) return;
    // The distances on both axes are added, so 3 across and 2 down count as 5. Once begun, the
    // drag lasts until release, even if the pointer comes back.
    if (!dragging_ &&
        std::fabs(e.Position.X - pressAt_.X) + std::fabs(e.Position.Y - pressAt_.Y) > DragThreshold) {
      dragging_ = true;
    }
    if (dragging_) owner_.DragTo(e.Position);
  }
  void OnPointerUp(const PointerEvent&) override {
    if (!dragging_) owner_.SplitterReleased();
    dragging_ = false;
  }
  void OnDraw(gfx::Canvas& canvas) override {
    const ColorTokens& colors = Theme::Current()->Colors;
    gfx::Paint paint;
    paint.Color = IsPressed() ? colors.Accent : IsHovered() ? colors.TextMuted : colors.Border;
    canvas.DrawRect(Bounds(), paint);
  }

 private:
  SplitPane& owner_;
  gfx::Point pressAt_;
  bool dragging_ = false;
};

// A button over the bar that toggles the collapse. The pane's layout gives it a default rectangle
// when no side can collapse or a pane is hidden.
class SplitPane::CollapseChevron : public UiElement {
 public:
  explicit CollapseChevron(SplitPane& owner) : owner_(owner) {}

  void Layout() override {
    SetCursor(CursorType::Hand);
    UiElement::Layout();
  }
  void OnClick() override { owner_.ToggleCollapsed(); }
  void OnDraw(gfx::Canvas& canvas) override {
    const ColorTokens& colors = Theme::Current()->Colors;
    const gfx::Rect& b = Bounds();
    gfx::Paint fill = gfx::FillPaint(IsPressed()   ? colors.SurfacePressed
                                     : IsHovered() ? colors.SurfaceHover
                                                   : colors.Surface);
    canvas.DrawRoundRect(b, 5, 5, fill);
    gfx::Paint outline = fill;
    outline.Style = gfx::PaintStyle::Stroke;
    outline.StrokeWidth = 0;
    outline.Color = IsHovered() ? colors.Accent : colors.Border;
    canvas.DrawRoundRect(b, 5, 5, outline);
    // The direction follows the collapsed state and not the slide, so the arrow turns as soon as
    // the pane is toggled.
    bool back = owner_.ChevronPointsBack();
    IconGlyph glyph = owner_.orientation_ == Orientation::Horizontal
                          ? (back ? IconGlyph::ChevronLeft : IconGlyph::ChevronRight)
                          : (back ? IconGlyph::ChevronUp : IconGlyph::ChevronDown);
    gfx::Rect icon = gfx::Rect::FromXYWH(b.MidX() - 6, b.MidY() - 6, 12, 12);
    IconRenderer::Draw(canvas, glyph, icon, IsHovered() ? colors.Accent : colors.TextMuted, 1.7f);
  }

 private:
  SplitPane& owner_;
};

SplitPane::SplitPane()
    : splitter_(std::make_shared<SplitterBar>(*this)),
      collapseButton_(std::make_shared<CollapseChevron>(*this)) {
  RebuildChildren();
}

// The nested elements point back at the pane; someone else may still hold them.
SplitPane::~SplitPane() = default;

// The whole list is rebuilt so that a pane set late still comes before the bar and the chevron,
// with the first pane ahead of the second.
void SplitPane::RebuildChildren() {
  ClearChildren();
  if (first_) AddChild(first_);
  if (second_) AddChild(second_);
  AddChild(splitter_);
  AddChild(collapseButton_);
}

void SplitPane::SetFirst(std::shared_ptr<UiElement> pane) {
  CheckDrawThread();
  first_ = std::move(pane);
  RebuildChildren();
}

void SplitPane::SetSecond(std::shared_ptr<UiElement> pane) {
  CheckDrawThread();
  second_ = std::move(pane);
  RebuildChildren();
}

void SplitPane::SetFraction(float value) {
  CheckDrawThread();
  // NaN equals nothing, so the test for an unchanged value could not stop it from reaching the
  // layout.
  if (std::isnan(value)) return;
  float clamped = std::clamp(value, 0.0f, 1.0f);
  // Compared after clamping: asking for 1.5 while at 1 raises no event.
  if (clamped == fraction_) return;
  fraction_ = clamped;
  FractionChanged.Invoke();
}

// The size given also becomes the one ResetSecondSize returns to, and 0 hands the sizing back to
// fraction_. No event is raised.
void SplitPane::SetSecondSize(float value) {
  CheckDrawThread();
  // Never negative; the clamp to SecondMinSize..SecondMaxSize waits for layout.
  if (value < 0) value = 0;
  secondSize_ = value;
  defaultSecondSize_ = value;
}

void SplitPane::SetCollapsed(bool value) {
  CheckDrawThread();
  if (value == collapsed_) return;
  collapsed_ = value;
  if (value) {
    // Opening puts this share back, and CollapsedChanged is raised after that, so its handlers
    // already read the restored fraction.
    restoreFraction_ = fraction_;
  } else if (restoreFraction_ >= 0) {
    fraction_ = std::clamp(restoreFraction_, 0.0f, 1.0f);
  }
  CollapsedChanged.Invoke(value);
}

void SplitPane::ToggleCollapsed() {
  CheckDrawThread();
  // SetCollapsed itself accepts the state without a collapsible side; FirstSize then ignores it.
  if (collapsibleSide_ != SplitCollapseSide::None) SetCollapsed(!collapsed_);
}

void SplitPane::ResetSecondSize() {
  CheckDrawThread();
  if (secondSize_ <= 0 || secondSize_ == defaultSecondSize_) return;
  secondSize_ = defaultSecondSize_;
  SecondSizeChanged.Invoke(secondSize_);
}

float SplitPane::ClampedSecondSize(float available, float size) const {
  // A maximum below the minimum is raised to it, because std::clamp needs ordered bounds.
  float second = std::clamp(size, secondMinSize_, std::max(secondMinSize_, secondMaxSize_));
  // Applied last, so room for the first pane wins over the second's minimum: with 300 available,
  // minPaneSize_ 100 and secondMinSize_ 250, the result is 200.
  return std::clamp(second, 0.0f, std::max(0.0f, available - minPaneSize_));
}

float SplitPane::OpenFirstSize(float available) const {
  if (secondSize_ > 0) return available - ClampedSecondSize(available, secondSize_);
  // When both minimums do not fit, the first pane gets its own: 150 available with a minimum of
  // 100 leaves the second 50.
  return std::clamp(available * fraction_, minPaneSize_, std::max(minPaneSize_, available - minPaneSize_));
}

float SplitPane::FirstSize(float available) const {
  float open = OpenFirstSize(available);
  if (progress_ <= 0 || collapsibleSide_ == SplitCollapseSide::None) return open;
  float target = collapsibleSide_ == SplitCollapseSide::First ? 0.0f : available;
  if (progress_ >= 1) return target;
  // An open size of 200 that collapses to 0 is 150 at progress 0.25.
  return open + progress_ * (target - open);
}

void SplitPane::Update(float dt) {
  float target = collapsed_ ? 1.0f : 0.0f;
  float duration = Theme::Current()->Motion.Pane();
  // A negative progress_ or a duration of zero goes straight to the target, without a slide.
  if (progress_ < 0 || duration <= 0) {
    progress_ = target;
  } else {
    // The remaining distance shrinks to about 1 percent (e to the -4.6) over one duration, however
    // the frames divide that time.
    progress_ = target + (progress_ - target) * std::exp(-4.6f * dt / duration);
    // The decay only creeps up on its target, so a tiny rest is snapped; otherwise frames would be
    // requested long after the motion could be seen.
    if (std::fabs(progress_ - target) < 0.0005f) progress_ = target;
    if (progress_ != target) FrameRequests::Next();
  }
  UiElement::Update(dt);
}

void SplitPane::Layout() {
  const bool horizontal = orientation_ == Orientation::Horizontal;
  splitter_->SetCursor(horizontal ? CursorType::ResizeHorizontal : CursorType::ResizeVertical);
  // A pane that is not set counts as visible and keeps its space, while a hidden one gives its
  // space to the other.
  const bool firstVisible = !first_ || first_->IsVisible();
  const bool secondVisible = !second_ || second_->IsVisible();
  splitter_->SetIsVisible(firstVisible && secondVisible);
  const gfx::Rect b = Bounds();

  if (firstVisible && secondVisible) {
    float available = (horizontal ? b.Width() : b.Height()) - splitterThickness_;
    // In a width of 406 with a bar of 6, 400 is shared: a first size of 100 puts the bar at 100 to
    // 106 and the second pane at 106 to 406.
    float d = FirstSize(available);
    float t = splitterThickness_;
    gfx::Rect firstRect, splitterRect, secondRect;
    if (horizontal) {
      firstRect = gfx::Rect::FromLTRB(b.Left, b.Top, b.Left + d, b.Bottom);
      splitterRect = gfx::Rect::FromLTRB(b.Left + d, b.Top, b.Left + d + t, b.Bottom);
      secondRect = gfx::Rect::FromLTRB(b.Left + d + t, b.Top, b.Left + d + t + available - d, b.Bottom);
    } else {
      firstRect = gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + d);
      splitterRect = gfx::Rect::FromLTRB(b.Left, b.Top + d, b.Right, b.Top + d + t);
      secondRect = gfx::Rect::FromLTRB(b.Left, b.Top + d + t, b.Right, b.Top + d + t + available - d);
    }
    if (first_) Place(*first_, firstRect);
    if (second_) Place(*second_, secondRect);
    Place(*splitter_, splitterRect);
    gfx::Rect button;
    if (collapsibleSide_ != SplitCollapseSide::None) {
      // Centred across the bar, the button overhangs both panes when the bar is thinner than 20.
      button = horizontal ? gfx::Rect::FromXYWH(splitterRect.MidX() - 10, splitterRect.Top + 4, 20, 24)
                          : gfx::Rect::FromXYWH(splitterRect.Left + 4, splitterRect.MidY() - 10, 24, 20);
    }
    Place(*collapseButton_, button);
  } else {
    if (first_ && firstVisible) Place(*first_, b);
    if (second_ && secondVisible) Place(*second_, b);
    Place(*collapseButton_, gfx::Rect{});
  }
  for (const auto& pane : {first_, second_}) {
    if (pane) pane->SetPlacedThisFrame(true);
  }
  splitter_->SetPlacedThisFrame(true);
  collapseButton_->SetPlacedThisFrame(true);
  UiElement::Layout();
}

void SplitPane::OnDraw(gfx::Canvas&) {}

void SplitPane::DragTo(gfx::Point pointer) {
  const bool horizontal = orientation_ == Orientation::Horizontal;
  const gfx::Rect& b = Bounds();
  float pos = horizontal ? pointer.X - b.Left : pointer.Y - b.Top;
  // At least 1, so the division below never meets zero in a pane that has no room.
  float available = std::max(1.0f, (horizontal ? b.Width() : b.Height()) - splitterThickness_);
  if (secondSize_ <= 0 || collapsibleSide_ != SplitCollapseSide::None) {
    float fraction = pos / available;
    if (collapsibleSide_ != SplitCollapseSide::None) {
      float wouldBe =
          collapsibleSide_ == SplitCollapseSide::First ? available * fraction : available * (1 - fraction);
      // The collapse begins below half the minimum: with a minimum of 100, 49 collapses the pane
      // and 50 keeps it open or opens it again.
      if (wouldBe < minPaneSize_ * 0.5f) {
        SetCollapsed(true);
        return;
      }
      // Must come before SetFraction: opening puts back the share saved at the collapse, which the
      // pointer's position then replaces.
      SetCollapsed(false);
    }
    SetFraction(fraction);
    return;
  }
  // The pointer marks the end of the first pane, so at 250 of 400 the second is offered 150 before
  // clamping.
  float second = ClampedSecondSize(available, available - pos);
  if (second != secondSize_) {
    // The default size is left alone, so a double click can still return to it.
    secondSize_ = second;
    SecondSizeChanged.Invoke(second);
  }
}

void SplitPane::SplitterReleased() {
  // Without a side to collapse or a second size to reset, a double click has nothing to do.
  if (collapsibleSide_ == SplitCollapseSide::None && secondSize_ <= 0) return;
  // ticks_ replaces the clock when set and must count milliseconds too; the steady clock is not
  // moved by changes to the system time.
  std::int64_t now = ticks_ ? ticks_()
                            : std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count();
  if (lastRelease_ && static_cast<double>(now - *lastRelease_) < DoubleClickMilliseconds) {
    if (collapsibleSide_ != SplitCollapseSide::None)
      ToggleCollapsed();
    else
      ResetSecondSize();
    // A third quick click starts a new double click rather than completing another.
    lastRelease_.reset();
    return;
  }
  lastRelease_ = now;
}

// The arrow shows where the bar goes on the next toggle: back when an open first pane would close
// or a collapsed second pane would open.
bool SplitPane::ChevronPointsBack() const {
  return (collapsibleSide_ == SplitCollapseSide::First && !collapsed_) ||
         (collapsibleSide_ == SplitCollapseSide::Second && collapsed_);
}

void SplitPane::AddMarkupChild(std::shared_ptr<UiElement> child) {
  CheckDrawThread();
  if (!child) throw base::ArgumentNullException("child");
  // The first empty place is filled, so the order of the children decides which pane each becomes.
  if (!first_) {
    SetFirst(std::move(child));
  } else if (!second_) {
    SetSecond(std::move(child));
  } else {
    throw base::InvalidOperationException("A SplitPane has two panes; a third child has nowhere to go.");
  }
}

// An unset pane is left out, so a lone second pane is returned as the only entry, and
// AddMarkupChild on an empty SplitPane would make it the first.
std::vector<std::shared_ptr<UiElement>> SplitPane::MarkupChildren() const {
  std::vector<std::shared_ptr<UiElement>> children;
  if (first_) children.push_back(first_);
  if (second_) children.push_back(second_);
  return children;
}

}  // namespace tirsane
