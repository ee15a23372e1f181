/*
 * Builds a titled page by placing a stub inside the main view frame and stretching that frame over
 * the whole panel.
 */
#include "modules/administration/screens/AdministrationListPage.h"

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/PatternFrameV2.h"
#include "modules/administration/screens/StubPage.h"
#include "tirsane/layout/Grid.h"

namespace modules::administration {

AdministrationListPage::AdministrationListPage(const std::string& title, const std::string& explanation)
    : title_(title) {
  // A blank title is refused before any part is built.
  if (base::IsBlank(title)) throw base::ArgumentException("A list page needs a title.", "title");
  stub_ = std::make_shared<StubPage>(title, explanation);
  // The two empty panels fill the frame's other slots, as this page has only the stub to show.
  frame_ = markup::MainViewFrame::Build(stub_, std::make_shared<tirsane::Panel>(),
                                        std::make_shared<tirsane::Panel>());
  frame_->HidePrimary();
  frame_->ShowHeader(title, "", "");
  frame_->Frame()->CollapseUnfilled();
  AddChild(frame_->Frame()->Root());
}

void AdministrationListPage::Layout() {
  // The root gets its bounds before the base class lays out the children.
  Place(*frame_->Frame()->Root(), Bounds());
  Panel::Layout();
}

}  // namespace modules::administration
