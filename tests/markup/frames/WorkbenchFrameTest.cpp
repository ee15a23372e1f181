/*
 * Tests a frame that sets a main element among optional side elements under a header. Slots left
 * empty collapse to zero size in the grid, and commands from the header's bar are passed on
 * through the frame's own event.
 */
#include "markup/frames/WorkbenchFrame.h"

#include <gtest/gtest.h>

#include "markup/components/ComponentInstance.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/PageHost.h"

namespace markup {
namespace {

using tirsane::GridLength;
using tirsane::GridUnitType;

std::shared_ptr<tirsane::Label> Element() {
  return std::make_shared<tirsane::Label>();
}

TEST(WorkbenchFrameTest, EmptySideSlotsCollapse) {
  const GridLength zero{0, GridUnitType::Pixel};
  auto alone = WorkbenchFrame::Build(Element());
  const auto& frame = *alone->Frame();
  // With the main element alone, the outer columns 0 and 2 and the bottom row 2 all shrink to zero
  // pixels, and the middle column takes the remaining width.
  EXPECT_EQ(frame.Collapsed(), (std::set<std::string>{"aside", "foot", "nav"}));
  EXPECT_EQ(frame.Root()->Columns()[0], zero);
  EXPECT_EQ(frame.Root()->Columns()[2], zero);
  EXPECT_EQ(frame.Root()->Rows()[2], zero);
  EXPECT_EQ(frame.Root()->Columns()[1].Type, GridUnitType::Star);

  // The fourth argument fills the foot, which gives its row 28 pixels back while both sides stay
  // collapsed.
  auto withFoot = WorkbenchFrame::Build(Element(), nullptr, nullptr, Element());
  EXPECT_EQ(withFoot->Frame()->Collapsed(), (std::set<std::string>{"aside", "nav"}));
  EXPECT_EQ(withFoot->Frame()->Root()->Rows()[2], (GridLength{28, GridUnitType::Pixel}));

  EXPECT_THROW(WorkbenchFrame::Build(nullptr), base::ArgumentNullException);
}

TEST(WorkbenchFrameTest, HeaderStartsEmptyAndRaisesCommands) {
  auto workbench = WorkbenchFrame::Build(Element(), Element(), Element());
  auto header = workbench->Frame()->Components().at("header");
  auto content = header->Component();
  EXPECT_EQ(content.Find<tirsane::Label>("titleLabel")->Text(), "");
  auto bar = content.Find<tirsane::CommandBar>("commandBar");
  EXPECT_TRUE(bar->PrimaryItems().empty());
  EXPECT_TRUE(workbench->Frame()->NotDrawn().empty());

  bar->ItemInvoked.Invoke("export");  // no subscriber yet: nothing happens
  std::vector<std::string> keys;
  workbench->CommandInvoked.Subscribe([&](const std::string& key) { keys.push_back(key); });
  bar->ItemInvoked.Invoke("export");
  // One key, not two: the call made before subscribing is not replayed.
  EXPECT_EQ(keys, (std::vector<std::string>{"export"}));

  workbench->ShowHeader("Overview", "");
  // The title is found through the content fetched before ShowHeader, so the existing label was
  // updated.
  EXPECT_EQ(content.Find<tirsane::Label>("titleLabel")->Text(), "Overview");
  EXPECT_EQ(content.Find<tirsane::Label>("countsLabel")->Text(), "");
}

}  // namespace
}  // namespace markup
