/*
 * Hosts a MainViewFrame in a single star-sized cell and picks its breakpoint on each layout pass.
 * Mount creates frame_, which Layout dereferences, so a derived page mounts before its first
 * layout.
 */
#include "modules/communications/screens/FramedPage.h"

#include "markup/frames/MainViewFrame.h"
#include "markup/frames/PatternFrameV2.h"

namespace modules::communications {

FramedPage::~FramedPage() = default;

void FramedPage::Mount(std::shared_ptr<tirsane::UiElement> list, std::shared_ptr<tirsane::UiElement> foot,
                       std::shared_ptr<tirsane::UiElement> filter) {
  frame_ = markup::MainViewFrame::Build(std::move(list), std::move(foot), std::move(filter));
  SetColumnSpacing(0);
  SetRowSpacing(0);
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  Add(frame_->Frame()->Root(), 0, 0);
}

void FramedPage::Layout() {
  const float width = collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
  // The breakpoint is applied before the grid is laid out, so this same pass already uses the new
  // arrangement.
  frame_->Frame()->ApplyBreakpoint(markup::PatternFrameV2::BreakpointFor(width));
  Grid::Layout();
  // The header's wrapped texts settle their rows on the first pass.
  if (frame_->FitRows()) Grid::Layout();
}

}  // namespace modules::communications
