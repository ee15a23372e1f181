#pragma once

#include <functional>

#include "tirsane/scene/Panel.h"

namespace tirsane {

// Shows one content element through its rectangle and scrolls it vertically by the wheel or by
// dragging a thin thumb over the right edge. The content is laid out at its own height (usually a
// self-sizing stack or grid) and clipped to the viewport for drawing and hit testing. Given a minimum
// content width, a viewport narrower than it scrolls sideways too: a second thumb along the bottom edge,
// the horizontal wheel, or Shift with the vertical one.
class ScrollView : public Panel {
 public:
  static constexpr float BarWidth = 14;
  static constexpr float TrackInset = 4;
  static constexpr float MinThumb = 24;

  const std::shared_ptr<UiElement>& Content() const { return content_; }
  // Makes it the only child and scrolls back to the top.
  void SetContent(std::shared_ptr<UiElement> content);
  // Clamped to [0, MaxOffset] and rounded to a whole pixel during layout. In double precision: a list of
  // millions of rows scrolls hundreds of millions of pixels.
  double ScrollOffset() const { return scrollOffset_; }
  // Never negative; layout clamps the far end.
  void SetScrollOffset(double value) {
    CheckDrawThread();
    scrollOffset_ = value < 0 ? 0 : value;
  }
  // A content that places its own rows for the offset: the content is laid over the viewport and not
  // moved, and `extent` gives the height being scrolled through. For lists too tall for a float.
  void SetVirtualExtent(std::function<double()> extent) { Assign(virtualExtent_, std::move(extent)); }
  // Pixels per unit of wheel delta.
  float ScrollSpeed() const { return scrollSpeed_; }
  void SetScrollSpeed(float value) { Assign(scrollSpeed_, value); }
  // Room kept free at the right so the content does not sit under the thumb.
  float ContentInsetRight() const { return contentInsetRight_; }
  void SetContentInsetRight(float value) { Assign(contentInsetRight_, value); }
  // The narrowest the content is laid out; where the viewport is narrower the rest scrolls sideways. 0
  // (the default) keeps the content at the viewport's width; a width that is not a finite positive number
  // counts as 0.
  float MinContentWidth() const { return minContentWidth_; }
  void SetMinContentWidth(float value);
  // Clamped to [0, MaxHorizontalOffset] and rounded to a whole pixel during layout.
  float HorizontalOffset() const { return horizontalOffset_; }
  void SetHorizontalOffset(float value) {
    CheckDrawThread();
    horizontalOffset_ = value > 0 ? value : 0;
  }
  // Lays the content out at least viewport-tall.
  bool FillViewport() const { return fillViewport_; }
  void SetFillViewport(bool value) { Assign(fillViewport_, value); }

  // How far the content can scroll: its height beyond the viewport, 0 without content.
  double MaxOffset() const;
  // How far the content can scroll sideways: its minimum width beyond the viewport, 0 without content.
  float MaxHorizontalOffset() const;
  // The viewport's height: the bounds less the horizontal bar's strip while there is one.
  float ViewportHeight() const;
  // The height scrolled through: the virtual extent, or the content's height.
  double ContentExtent() const;
  // Scrolls the least distance that shows the rectangle (scene coordinates); a rectangle taller than
  // the viewport ends with its top visible.
  void ScrollIntoView(const gfx::Rect& rect);
  // The thumb as drawn; meaningful only while MaxOffset > 0.
  gfx::Rect ThumbRect() const;
  // The horizontal thumb as drawn; meaningful only while MaxHorizontalOffset > 0.
  gfx::Rect HorizontalThumbRect() const;
  bool IsDragging() const { return dragging_ != Drag::None; }
  void BringIntoView(const gfx::Rect& rect) override;

  void Layout() override;
  void Draw(gfx::Canvas& canvas) override;
  UiElement* FindElementAt(gfx::Point point) override;
  UiElement* FindFocusableAt(gfx::Point point) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  using Panel::OnScroll;
  bool OnScroll(float deltaY, float deltaX) override;
  // A horizontal delta, or Shift with a vertical one, scrolls sideways; a view with no room sideways
  // leaves it to what encloses it.
  bool OnScroll(float deltaY, float deltaX, KeyModifiers modifiers) override;

  // Called whenever the user moves the offset (wheel, thumb or bar press), before it moves.
  virtual void OnUserScrolled();

 private:
  enum class Drag { None, Vertical, Horizontal };

  bool InBar(gfx::Point point) const;
  bool InHorizontalBar(gfx::Point point) const;
  float ThumbHeight() const;
  float HorizontalTrackLength() const;
  void ScrollToThumbTop(float thumbTop);
  void ScrollToThumbLeft(float thumbLeft);

  std::shared_ptr<UiElement> content_;
  double scrollOffset_ = 0;
  std::function<double()> virtualExtent_;
  float scrollSpeed_ = 40;
  float contentInsetRight_ = 0;
  bool fillViewport_ = false;
  float minContentWidth_ = 0;
  float horizontalOffset_ = 0;
  Drag dragging_ = Drag::None;
  float grabOffset_ = 0;
};

}  // namespace tirsane
