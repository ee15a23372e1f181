/*
 * Checks the module's frame and its placeholder surfaces: the rail with its action row, the status
 * bar, the stub pages and the notice shown for something not built. No install or service is
 * involved; the objects are constructed directly. Geometry tests place an element with a fixed
 * rectangle, call Layout and then read bounds, so the expected numbers follow from that rectangle.
 * The dialog test goes through a scene instead, because there the scene sizes and closes the
 * dialog.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/datafactory/screens/DataFactoryShell.h"
#include "modules/datafactory/screens/NotBuiltDialog.h"
#include "modules/datafactory/screens/StubPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::datafactory {
namespace {

using tirsane::gfx::Rect;

// Rail captions in item order. Action entries come first and count as items, so a position here is
// also the index that ItemClicked takes.
std::vector<std::string> Captions(const tirsane::NavigationView& rail) {
  std::vector<std::string> captions;
  for (const auto& item : rail.Items()) captions.push_back(item->Text);
  return captions;
}

TEST(DataFactoryShellTest, TheBuiltInRailListsTheDestinationsUnderTheActionRow) {
  auto rail = DataFactoryShell::Rail();
  EXPECT_EQ(Captions(*rail),
            (std::vector<std::string>{"New pipeline", "Home", "Pipelines", "Builder", "Notebooks", "Datasets",
                                      "Linked services", "Triggers", "Monitoring", "Alerts", "Settings"}));
  EXPECT_EQ(rail->DisplayMode(), tirsane::NavigationDisplayMode::Compact);
  EXPECT_TRUE(rail->ShowModeToggle());
  EXPECT_EQ(rail->BottomItemCount(), 1);
  // Index 0 is the action, so destinations start at 1 and index 2 is Pipelines.
  EXPECT_EQ(rail->Items()[0]->Glyph, tirsane::IconGlyph::Plus);
  EXPECT_EQ(rail->Items()[2]->Glyph, tirsane::IconGlyph::ConveyorBelt);
}

TEST(DataFactoryShellTest, NewPipelineIsRaisedAndTheDestinationStaysSelected) {
  DataFactoryShell shell;
  int raised = 0;
  // The handler holds a reference to the counter, which is declared first and so outlives the
  // subscription.
  auto subscription = shell.NewPipelineInvoked().SubscribeScoped([&] { ++raised; });
  ASSERT_TRUE(shell.SelectDestination("Pipelines"));
  // Selecting an action by name also answers true, yet it raises the event and leaves Pipelines as
  // the selected destination.
  ASSERT_TRUE(shell.SelectDestination("New pipeline"));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(shell.SelectedDestination(), "Pipelines");
  // A click by index has to end the same way as selecting by caption: one more raise, same
  // destination.
  shell.Nav()->ItemClicked(0);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(shell.SelectedDestination(), "Pipelines");
}

TEST(DataFactoryShellTest, OnlyARailActionNamedExactlyNewPipelineRaisesIt) {
  // A supplied description replaces the built-in rail: its lead actions come first, then its
  // destinations.
  auto description = std::make_shared<tirsane::ShellDescription>(
      "Data Factory",
      std::vector<tirsane::ShellRailEntry>{{.Key = "home", .Glyph = "Cottage", .Text = "Home"},
                                           {.Key = "lineage", .Text = "Lineage"}},
      std::vector<tirsane::ShellRailEntry>{}, std::vector<std::string>{});
  // The two names differ only in the case of their first letter, so a match that ignored case
  // would count the second click as well.
  description->Lead = {{.Name = "newPipeline", .Label = "New pipeline", .Glyph = "Plus"},
                       {.Name = "NewPipeline", .Label = "New (other)", .Glyph = "Plus"}};
  DataFactoryShell shell(description);
  EXPECT_EQ(Captions(*shell.Nav()),
            (std::vector<std::string>{"New pipeline", "New (other)", "Home", "Lineage"}));
  int raised = 0;
  auto subscription = shell.NewPipelineInvoked().SubscribeScoped([&] { ++raised; });
  ASSERT_TRUE(shell.SelectDestination("Lineage"));
  shell.Nav()->ItemClicked(0);
  EXPECT_EQ(raised, 1);
  // The second action is clickable but leaves the count at 1, and neither click moves the
  // selection off Lineage.
  shell.Nav()->ItemClicked(1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(shell.SelectedDestination(), "Lineage");
}

TEST(DataFactoryShellTest, StatusBarRunsUnderThePageAreaBesideTheRail) {
  DataFactoryShell shell;
  auto page = std::make_shared<tirsane::Panel>();
  shell.ShowPage(page);
  // With 800 of height and a 26 high bar, the page ends at 774 and the bar fills 774 to 800. The
  // rail keeps the full 800, and the bar holds its strip even though its text is empty.
  tirsane::UiElement::Place(shell, Rect::FromXYWH(0, 0, 1200, 800));
  shell.Layout();
  EXPECT_EQ(shell.Status()->Text(), "");
  const Rect& rail = shell.Nav()->Bounds();
  const Rect& area = page->Bounds();
  const Rect& status = shell.Status()->Bounds();
  EXPECT_FLOAT_EQ(rail.Height(), 800);
  EXPECT_FLOAT_EQ(area.Left, rail.Right);
  EXPECT_FLOAT_EQ(status.Height(), 26);
  EXPECT_FLOAT_EQ(status.Top, area.Bottom);
  EXPECT_FLOAT_EQ(status.Bottom, 800);
}

TEST(DataFactoryShellTest, StubPagesSayWhatIsNotBuilt) {
  struct Case {
    std::shared_ptr<StubPage> page;
    const char* title;
    const char* line;
    const char* body;
  };
  // The second case passes two sentences separately; the page joins them with two spaces in one
  // body block.
  const Case cases[] = {
      {std::make_shared<StubPage>("Lineage", "Lineage has no page wired to it yet."), "Lineage",
       "Lineage is not built yet.", "Lineage has no page wired to it yet."},
      {std::make_shared<StubPage>("Lineage", "First.", "Then this."), "Lineage", "Lineage is not built yet.",
       "First.  Then this."},
      {std::make_shared<SettingsStubPage>(), "Settings", "Settings is not built yet.",
       "Nothing here is saved or read. Container, concurrency and timeout are per-pipeline and live in the "
       "Pipelines detail pane."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(c.page->TitleBlock()->Text(), c.title);
    EXPECT_EQ(c.page->LineBlock()->Text(), c.line);
    EXPECT_EQ(c.page->BodyBlock()->Text(), c.body);
    // The margin is 24 on each side: left 10 + 24 = 34, top 20 + 24 = 44, width 500 - 48 = 452.
    // The line starts 36 below the title's top and the body 26 below the line's.
    tirsane::UiElement::Place(*c.page, Rect::FromXYWH(10, 20, 500, 400));
    c.page->Layout();
    // Text blocks take the height of their lines; where each starts and how wide it runs is the page's.
    const auto at = [](const tirsane::TextBlock& block) {
      const Rect& b = block.Bounds();
      return std::vector<float>{b.Left, b.Top, b.Width()};
    };
    EXPECT_EQ(at(*c.page->TitleBlock()), (std::vector<float>{34, 44, 452}));
    EXPECT_EQ(at(*c.page->LineBlock()), (std::vector<float>{34, 80, 452}));
    EXPECT_EQ(at(*c.page->BodyBlock()), (std::vector<float>{34, 106, 452}));
  }
}

TEST(DataFactoryShellTest, AStubNarrowerThanItsMarginsLaysItsLinesOutWithNoWidth) {
  StubPage page("Lineage", "Body.");
  // The two 24 margins need 48 but the page has 40, so the plain subtraction gives -8; the width
  // must stop at 0.
  tirsane::UiElement::Place(page, Rect::FromXYWH(0, 0, 40, 300));
  page.Layout();
  for (const auto& block : {page.TitleBlock(), page.LineBlock(), page.BodyBlock()})
    EXPECT_FLOAT_EQ(block->Bounds().Width(), 0);
}

TEST(DataFactoryShellTest, TheNotBuiltNoticeHasOneCloseButtonThatClosesIt) {
  auto dialog =
      std::make_shared<NotBuiltDialog>("Logs", "Log streaming is a stub in the design and is not wired yet.");
  EXPECT_EQ(dialog->Title(), "Logs");
  EXPECT_FLOAT_EQ(dialog->Width(), 440);
  // The content must offer this interface to state its preferred height; the assert stops the test
  // before a null pointer is used.
  auto content = std::dynamic_pointer_cast<tirsane::IDialogContent>(dialog->Content());
  ASSERT_NE(content, nullptr);
  EXPECT_FLOAT_EQ(content->PreferredHeight(), 64);
  EXPECT_EQ(dialog->Body()->Text(), "Log streaming is a stub in the design and is not wired yet.");
  ASSERT_EQ(dialog->Buttons().size(), 1u);
  EXPECT_TRUE(dialog->LeftButtons().empty());
  EXPECT_EQ(dialog->Buttons()[0]->Text(), "Close");
  EXPECT_EQ(dialog->Buttons()[0]->Variant(), tirsane::ButtonVariant::Secondary);

  tirsane::UiScene scene;
  auto root = std::make_shared<tirsane::Panel>();
  root->SetBounds(Rect::FromXYWH(0, 0, 1280, 820));
  scene.SetRoot(root);
  scene.ShowDialog(dialog);
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  // The dialog fades in over its first frames.
  for (float elapsed : {0.5f, 0.5f, 0.5f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/datafactory-not-built-dialog.png");
  // Bounds are read after the frames because rendering through the scene is what lays the dialog
  // out.
  EXPECT_FLOAT_EQ(dialog->Bounds().Width(), 440);
  EXPECT_FLOAT_EQ(dialog->Body()->Bounds().Width(), dialog->Content()->Bounds().Width());
  EXPECT_FLOAT_EQ(dialog->Body()->Bounds().Top, dialog->Content()->Bounds().Top);
  EXPECT_GE(dialog->Content()->Bounds().Height(), 64);
  // Invoking the event stands in for a click. The local pointer keeps the dialog alive after the
  // scene has dropped it.
  dialog->Buttons()[0]->Clicked.Invoke();
  EXPECT_TRUE(scene.Dialogs().empty());
}

}  // namespace
}  // namespace modules::datafactory
