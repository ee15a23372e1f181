#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "base/Event.h"
#include "tirsane/scene/IMarkupChildren.h"
#include "tirsane/scene/Orientation.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

enum class SplitCollapseSide : std::int32_t { None = 0, First = 1, Second = 2 };

// Divides its rectangle between two panes with a draggable splitter: by a fraction for the first
// pane, or, when SecondSize is set, by a pixel size for the second within limits. One pane may
// collapse (drag it nearly shut, double-click the splitter or click its chevron) with a slide, and
// reopens at the fraction it had.
class SplitPane : public UiElement, public IMarkupChildren {
 public:
  // Milliseconds of a monotonic clock; the splitter times double clicks with it.
  using TickSource = std::function<std::int64_t()>;

  static constexpr double DoubleClickMilliseconds = 400;
  static constexpr float DragThreshold = 3;

  SplitPane();
  ~SplitPane() override;

  const std::shared_ptr<UiElement>& First() const { return first_; }
  void SetFirst(std::shared_ptr<UiElement> pane);
  const std::shared_ptr<UiElement>& Second() const { return second_; }
  void SetSecond(std::shared_ptr<UiElement> pane);
  // Horizontal: side by side; Vertical: stacked.
  tirsane::Orientation Orientation() const { return orientation_; }
  void SetOrientation(tirsane::Orientation value) { Assign(orientation_, value); }
  // The first pane's share, clamped to [0, 1]; with MinPaneSize 0 the ends close a pane fully.
  float Fraction() const { return fraction_; }
  void SetFraction(float value);
  float SplitterThickness() const { return splitterThickness_; }
  void SetSplitterThickness(float value) { Assign(splitterThickness_, value); }
  // Pixel size of the second pane; 0 keeps the fraction model. Also what a double click restores.
  float SecondSize() const { return secondSize_; }
  void SetSecondSize(float value);
  float SecondMinSize() const { return secondMinSize_; }
  void SetSecondMinSize(float value) { Assign(secondMinSize_, value); }
  // Below SecondMinSize it acts as SecondMinSize.
  float SecondMaxSize() const { return secondMaxSize_; }
  void SetSecondMaxSize(float value) { Assign(secondMaxSize_, value); }
  // What either pane keeps in the fraction model, and the first pane in the pixel model.
  float MinPaneSize() const { return minPaneSize_; }
  void SetMinPaneSize(float value) { Assign(minPaneSize_, value); }
  SplitCollapseSide CollapsibleSide() const { return collapsibleSide_; }
  void SetCollapsibleSide(SplitCollapseSide value) { Assign(collapsibleSide_, value); }
  // Hides the collapsible pane; reopening restores the fraction it had before.
  bool Collapsed() const { return collapsed_; }
  void SetCollapsed(bool value);
  // Flips Collapsed when a side can collapse.
  void ToggleCollapsed();
  // Puts a dragged second size back to the one last set.
  void ResetSecondSize();

  // 0 open … 1 collapsed; −1 before the first frame.
  float CollapseProgress() const { return progress_; }
  UiElement& Splitter() const { return *splitter_; }
  UiElement& CollapseButton() const { return *collapseButton_; }
  void SetTickSource(TickSource ticks) { Assign(ticks_, std::move(ticks)); }

  base::Event<> FractionChanged;
  base::Event<bool> CollapsedChanged;
  base::Event<float> SecondSizeChanged;

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  // First, then Second; a third child is refused.
  void AddMarkupChild(std::shared_ptr<UiElement> child) override;
  std::vector<std::shared_ptr<UiElement>> MarkupChildren() const override;

  // The first pane's length along the split axis for that much room (the length less the splitter).
  float FirstSize(float available) const;

 private:
  class SplitterBar;
  class CollapseChevron;
  friend class SplitterBar;
  friend class CollapseChevron;

  void RebuildChildren();
  float ClampedSecondSize(float available, float size) const;
  float OpenFirstSize(float available) const;
  void DragTo(gfx::Point pointer);
  void SplitterReleased();
  bool ChevronPointsBack() const;

  std::shared_ptr<UiElement> first_;
  std::shared_ptr<UiElement> second_;
  tirsane::Orientation orientation_ = Orientation::Horizontal;
  float fraction_ = 0.5f;
  float splitterThickness_ = 6;
  float secondSize_ = 0;
  float defaultSecondSize_ = 0;
  float secondMinSize_ = 60;
  float secondMaxSize_ = std::numeric_limits<float>::max();
  float minPaneSize_ = 60;
  SplitCollapseSide collapsibleSide_ = SplitCollapseSide::None;
  bool collapsed_ = false;
  float restoreFraction_ = -1;
  float progress_ = -1;
  std::shared_ptr<UiElement> splitter_;
  std::shared_ptr<UiElement> collapseButton_;
  TickSource ticks_;
  std::optional<std::int64_t> lastRelease_;
};

}  // namespace tirsane
