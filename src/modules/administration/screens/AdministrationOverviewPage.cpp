/*
 * Wraps one stub page in a workbench frame, adds the frame's root as the panel's child, and on
 * layout stretches that root over the whole panel before the base class lays out.
 */
#include "modules/administration/screens/AdministrationOverviewPage.h"

#include "markup/frames/PatternFrameV2.h"
#include "markup/frames/WorkbenchFrame.h"
#include "modules/administration/screens/StubPage.h"
#include "tirsane/layout/Grid.h"

namespace modules::administration {

AdministrationOverviewPage::AdministrationOverviewPage(const std::string& explanation)
    : stub_(std::make_shared<StubPage>("Overview", explanation)),
      frame_(markup::WorkbenchFrame::Build(stub_)) {
  frame_->ShowHeader("Overview", "");
  AddChild(frame_->Frame()->Root());
}

void AdministrationOverviewPage::Layout() {
  Place(*frame_->Frame()->Root(), Bounds());
  Panel::Layout();
}

}  // namespace modules::administration
