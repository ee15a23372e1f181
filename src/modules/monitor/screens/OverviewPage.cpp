/*
 * Puts the overview surface and an "All faults" button into a workbench frame and passes their
 * events on as the page's own. Show hands the counts to the surface and sums them up in the
 * frame's header. Layout chooses one width and gives it to both the surface and the frame, so the
 * two collapse by the same measure.
 */
#include "modules/monitor/screens/OverviewPage.h"

#include "base/NumberFormat.h"
#include "markup/frames/PatternFrameV2.h"
#include "markup/frames/WorkbenchFrame.h"
#include "modules/monitor/screens/OverviewSurface.h"
#include "tirsane/controls/Button.h"

namespace modules::monitor {

// The frame's foot: nothing of its own to draw, the button at its left.
class OverviewPage::FootContainer : public tirsane::UiElement {
 public:
  explicit FootContainer(std::shared_ptr<tirsane::Button> button) : button_(std::move(button)) {
    AddChild(button_);
  }
  void Layout() override {
    const auto& b = Bounds();
    // A foot without width gives the button an empty rectangle instead of 110 by 26 outside its
    // bounds.
    Place(*button_, b.Width() > 0 ? tirsane::gfx::Rect::FromXYWH(b.Left + 16, b.Top + 1, 110, 26)
                                  : tirsane::gfx::Rect{});
    tirsane::UiElement::Layout();
  }
  void OnDraw(tirsane::gfx::Canvas&) override {}

 private:
  std::shared_ptr<tirsane::Button> button_;
};

OverviewPage::OverviewPage() {
  surface_ = std::make_shared<OverviewSurface>();
  allFaults_ = std::make_shared<tirsane::Button>();
  allFaults_->SetText("All faults");
  foot_ = std::make_shared<FootContainer>(allFaults_);
  frame_ = markup::WorkbenchFrame::Build(surface_, nullptr, nullptr, foot_);
  SetColumnSpacing(0);
  SetRowSpacing(0);
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  Add(frame_->Frame()->Root(), 0, 0);
  // Named before any counts arrive, so a page whose load failed is not headed by nothing.
  frame_->ShowHeader("Overview", "");
  // Both handlers capture this; the subscriptions are members, so they end with the page even if
  // someone still holds the button or the surface.
  clicked_ = allFaults_->Clicked.SubscribeScoped([this] { FaultsRequested.Invoke(std::nullopt); });
  appChanged_ = surface_->AppFilterChanged.SubscribeScoped(
      [this](const std::optional<std::string>& app) { AppFilterChanged.Invoke(app); });
}

OverviewPage::~OverviewPage() = default;

void OverviewPage::Show(const FaultCounts& counts) {
  CheckDrawThread();
  surface_->Show(counts);
  // A missing ByApp list counts as 0 apps. With 12 open, 3 of them critical, and 5 apps the header
  // reads "12 open · 3 critical · 5 apps".
  const auto apps = static_cast<std::int32_t>(counts.ByApp ? counts.ByApp->size() : 0);
  frame_->ShowHeader("Overview", base::Format(counts.Open.Total(), "N0") + " open · " +
                                     base::Format(counts.Open.Critical, "N0") + " critical · " +
                                     base::Format(apps, "N0") + " apps");
}

void OverviewPage::Layout() {
  // A collapse width of 0, the initial value, means the page's own width decides. Both settings
  // are made before the grid's layout runs, so that pass already works with them.
  const float width = collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
  surface_->SetCollapseWidth(width);
  frame_->Frame()->ApplyBreakpoint(markup::PatternFrameV2::BreakpointFor(width));
  tirsane::Grid::Layout();
}

}  // namespace modules::monitor
