/*
 * Draws the overview and faults pages from sample data into PNG files and checks a few bounds and
 * texts. The pages stand alone, without a module or an install, so each test hands them their data
 * directly. Draw places and renders the page, so a test reads bounds only after it has returned.
 * The images are written and not compared with anything here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "markup/components/ComponentInstance.h"
#include "markup/frames/WorkbenchFrame.h"
#include "modules/monitor/screens/FaultsPage.h"
#include "modules/monitor/screens/OverviewPage.h"
#include "modules/monitor/screens/OverviewSurface.h"
#include "modules/monitor/support/MonitorSamples.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Label.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::monitor {
namespace {

using namespace monitor_screens_test;

// The host's compact rail and its rule take 49 of the walk's 1280.
constexpr int PageWidth = 1280 - 49;
constexpr int PageHeight = 820;

// The scene lives for this one call, while the page outlives it and can be drawn again at another
// size.
void Draw(const std::shared_ptr<tirsane::UiElement>& page, int width, int height, const std::string& name) {
  tirsane::UiScene scene;
  scene.SetRoot(page);
  scene.SetClearColor(tirsane::Theme::Current()->Colors.AppBackground);
  tirsane::UiElement::Place(
      *page, tirsane::gfx::Rect::FromXYWH(0, 0, static_cast<float>(width), static_cast<float>(height)));
  auto surface = tirsane::gfx::Surface::Create(width, height);
  // The first two frames advance the time by 0.5 each, 1.0 in all. The third adds none and is the
  // last one painted before the image is saved.
  for (float elapsed : {0.5f, 0.5f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
}

TEST(MonitorPagesDrawTest, OverviewWideAndNarrow) {
  auto page = std::make_shared<OverviewPage>();
  page->Surface()->ShowApps({"billing", "gate", "yard"});
  page->Show(SampleCounts());
  Draw(page, 1100, PageHeight, "monitor-overview-wide.png");
  // Side by side at 1100: the first tile stands to the right of the hero card.
  EXPECT_GT(page->Surface()->Tiles()[0]->Bounds().Left, page->Surface()->HeroCard()->Bounds().Right);
  EXPECT_FALSE(page->AllFaults()->Bounds().IsEmpty());
  // The same page is laid out again. At 800 it is under the 828 that the side by side layout
  // needs, so the tiles move below the hero card.
  Draw(page, 800, PageHeight, "monitor-overview-narrow.png");
  EXPECT_GT(page->Surface()->Tiles()[0]->Bounds().Top, page->Surface()->HeroCard()->Bounds().Bottom);
}

TEST(MonitorPagesDrawTest, FaultsWithASelectedGroup) {
  ::setenv("TZ", test_support::AdminEdition::TimeZone, 1);
  auto page = std::make_shared<FaultsPage>();
  page->ShowApps(Texts({"billing", "gate"}));
  page->Show(SampleGroups(12));
  // The selection comes before the occurrences, which belong to the selected group.
  page->Groups()->SetSelectedItem(page->Groups()->Items()[1]);
  Fault latest;
  latest.Version = "2.4.1";
  latest.StackTrace =
      "System.InvalidOperationException: The invoice run stopped\n   at Billing.InvoiceRun.Post() in "
      "InvoiceRun.cs:line 88\n"
      "   at Billing.InvoiceRun.RunAsync() in InvoiceRun.cs:line 41";
  latest.Context = base::wire::MakeMap<std::optional<std::string>>({{"Invoice", "INV-7"}, {"Batch", "B-12"}});
  page->SetOccurrences({latest, latest});
  page->ShowSelection();
  Draw(page, PageWidth, PageHeight, "monitor-faults.png");
  EXPECT_EQ(page->Groups()->Items().size(), 12u);
}

// An install that cannot be reached leaves the page unread: it shows no figure until a read succeeds.
TEST(MonitorPagesDrawTest, FaultsShowNoFigureUntilARead) {
  auto page = std::make_shared<FaultsPage>();
  Draw(page, PageWidth, PageHeight, "monitor-faults-unread.png");
  // The foot is blank and not a count of 0, which would read as an install without faults; the
  // first Show fills it.
  EXPECT_EQ(page->Foot()->Text(), "");
  page->Show(SampleGroups(3));
  EXPECT_EQ(page->Foot()->Text().find("occurrences in this window") != std::string::npos, true);
}

}  // namespace
}  // namespace modules::monitor
