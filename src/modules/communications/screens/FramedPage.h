#pragma once

#include <memory>

#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"

namespace markup {
class MainViewFrame;
}

namespace modules::communications {

// A list page on the list-and-blade frame: the frame's root fills the page's one cell, and the frame's
// pattern takes the breakpoint of the collapse width (of the page's own width while none is set).
class FramedPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  ~FramedPage() override;

  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  float CollapseWidth() const { return collapseWidth_; }
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }
  void Layout() override;

 protected:
  FramedPage() = default;
  // The frame of the page's list, foot and filter band, placed in the page's cell.
  void Mount(std::shared_ptr<tirsane::UiElement> list, std::shared_ptr<tirsane::UiElement> foot,
             std::shared_ptr<tirsane::UiElement> filter);

 private:
  std::shared_ptr<markup::MainViewFrame> frame_;
  float collapseWidth_ = 0;
};

}  // namespace modules::communications
