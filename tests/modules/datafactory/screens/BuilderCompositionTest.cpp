/*
 * Runs the whole data factory module in a scene, with a fake install behind it, to check what
 * happens between its pages: navigation, loading and saving of graphs, keyboard routing and
 * dialogs. Tests raise a page's event or select a destination, wait until the app's pending work
 * is idle, and then look at the page or at the calls the install recorded. The wait matters,
 * because loads and saves run as pending work and may not have arrived before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/JsonWriter.h"
#include "modules/datafactory/contracts/GraphEditor.h"
#include "modules/datafactory/screens/BuilderPage.h"
#include "modules/datafactory/screens/DataFactoryApp.h"
#include "modules/datafactory/screens/DataFactoryShell.h"
#include "modules/datafactory/screens/NotBuiltDialog.h"
#include "modules/datafactory/screens/NotebooksPage.h"
#include "modules/datafactory/screens/PipelineFlow.h"
#include "modules/datafactory/screens/PipelinesPage.h"
#include "modules/datafactory/screens/ScreensFixture.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;

// The calls' arguments for one port operation, in the order the install received them.
std::vector<std::string> ArgsOf(const test_support::FakeInstall& install, const std::string& port,
                                const std::string& method) {
  // Calls are matched on port and method together, and each recorded call is expected to have
  // both, along with its args. The args come back as JSON text, so tests can compare two calls or
  // search for a fragment.
  std::vector<std::string> args;
  for (const auto& call : install.Calls())
    if (call.Find("port")->GetString() == port && call.Find("method")->GetString() == method)
      args.push_back(base::JsonWriter::Serialize(*call.Find("args")));
  return args;
}

// The scene is declared after the module, so it is destroyed first and lets go of the shell while
// the module still exists.
class BuilderCompositionTest : public ::testing::Test, protected ScreensFixture {
 protected:
  BuilderCompositionTest() {
    // Scripted before the module is created, so that a save has an answer waiting from the start.
    install.OnCall("datafactory", "IPipelineCommands", "SaveGraphAsync", test_support::Reply{200, "{}"});
    module_ = Module();
    scene_.SetRoot(module_->Shell());
    // Lets the work begun at startup finish before a test runs. This has to be an EXPECT, because
    // googletest's ASSERT macros return from the function and can't be used in a constructor.
    EXPECT_EQ(WaitIdle(App().PendingWork), nullptr);
  }
  DataFactoryApp& App() { return module_->App(); }
  // This overload hides the fixture's own, which takes a reference, so the call has to name the
  // base class. A null result means the work ended without an exception.
  std::exception_ptr WaitIdle(const std::shared_ptr<application::PendingWork>& pending) {
    return ScreensFixture::WaitIdle(*pending);
  }
  void Render() {
    auto surface = tirsane::gfx::Surface::Create(1280, 820);
    scene_.Render(surface->Canvas(), 0);
  }

  std::shared_ptr<DataFactoryHostedModule> module_;
  tirsane::UiScene scene_;
};

TEST_F(BuilderCompositionTest, TheBuilderOpensOnTheFirstPipelineAndSavesEachEditWholeInOrder) {
  ASSERT_TRUE(App().Shell->SelectDestination("Builder"));
  ASSERT_EQ(WaitIdle(App().PendingWork), nullptr);
  BuilderPage& builder = *App().Builder;
  ASSERT_NE(builder.Editor(), nullptr);
  EXPECT_EQ(builder.Editor()->Graph().PipelineId, "sales-ledger-daily");
  ASSERT_TRUE(builder.Detail());
  EXPECT_EQ(builder.Detail()->Id, "sales-ledger-daily");

  // Three quick edits: each leaves as the whole graph, and the saves reach the install in edit order.
  builder.Flow()->RenameCommitted().Invoke("extract", "Extract the ledger");
  // Inserting after "load" creates the node draft-1, which the checks below use to tell the saves
  // apart.
  builder.Flow()->InsertRequested().Invoke("load");
  // Ctrl+Z takes back the insert but not the rename. The third save must therefore equal the
  // first, and it is still sent, because an undo counts as an edit.
  builder.HandleKey({tirsane::Key::Z, tirsane::KeyModifiers::Control});
  ASSERT_EQ(WaitIdle(App().PendingWork), nullptr);
  const std::vector<std::string> saved = ArgsOf(install, "IPipelineCommands", "SaveGraphAsync");
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_NE(saved[0].find("Extract the ledger"), std::string::npos);
  EXPECT_EQ(saved[0].find("draft-1"), std::string::npos);
  EXPECT_NE(saved[1].find("draft-1"), std::string::npos);
  EXPECT_EQ(saved[2], saved[0]);
  EXPECT_NE(saved[0].find("\"pipelineId\":\"sales-ledger-daily\""), std::string::npos);
  // None of the edits touched "quarantine". Finding it in the save shows that the whole graph is
  // sent and not just the change.
  EXPECT_NE(saved[0].find("\"quarantine\""), std::string::npos);

  // Navigating back keeps the graph shown.
  App().Shell->SelectDestination("Home");
  App().Shell->SelectDestination("Builder");
  ASSERT_EQ(WaitIdle(App().PendingWork), nullptr);
  // One read for three visits to the builder, so returning to it doesn't load the graph again.
  EXPECT_EQ(ArgsOf(install, "IPipelineGraphStoreReads", "GraphAsync").size(), 1u);
}

TEST_F(BuilderCompositionTest, APipelineWithoutAGraphOpensAsItselfNeverAsTheGraphShownBefore) {
  ASSERT_TRUE(App().Shell->SelectDestination("Builder"));
  ASSERT_EQ(WaitIdle(App().PendingWork), nullptr);
  BuilderPage& builder = *App().Builder;
  ASSERT_TRUE(builder.Flow()->Graph());
  EXPECT_EQ(builder.Title()->Text(), "sales-ledger-daily");

  // The install returns no graph for this one: the builder names it and says so, with nothing of the
  // ledger's graph left on the canvas or in the palette.
  App().Pipelines->BuilderRequested().Invoke(PipelineSummary{.Id = "orders-sync"});
  ASSERT_EQ(WaitIdle(App().PendingWork), nullptr);
  // The request both loads the pipeline and moves the shell to the builder. The user is already
  // there in this test, and must remain there.
  EXPECT_EQ(App().Shell->SelectedDestination(), "Builder");
  EXPECT_EQ(App().Shell->CurrentPage(), App().Builder);
  EXPECT_EQ(builder.ShownPipeline(), "orders-sync");
  EXPECT_EQ(builder.Title()->Text(), "orders-sync");
  EXPECT_EQ(builder.Editor(), nullptr);
  EXPECT_FALSE(builder.Flow()->Graph());
  EXPECT_TRUE(builder.PaletteRows().empty());
  EXPECT_FALSE(builder.Detail());
  EXPECT_EQ(builder.EmptyNote()->Text(), "orders-sync has no graph yet.");
  // Render hasn't been called in this test, so the shell is given its size and laid out by hand
  // before the note's bounds are read.
  App().Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  App().Shell->Layout();
  SavePng(App().Shell, 1280, 820, "builder-without-graph.png");
  scene_.SetRoot(module_->Shell());
  EXPECT_TRUE(builder.EmptyNote()->IsVisible());
  EXPECT_GT(builder.EmptyNote()->Bounds().Width(), 0);
  // Edits need a graph: the node menu's commands and the keys do nothing, and nothing is saved.
  EXPECT_FALSE(builder.HandleKey({tirsane::Key::Z, tirsane::KeyModifiers::Control}));
  ASSERT_EQ(WaitIdle(App().PendingWork), nullptr);
  // The list covers the whole test so far, so opening a pipeline without a graph hasn't saved
  // anything either.
  EXPECT_TRUE(ArgsOf(install, "IPipelineCommands", "SaveGraphAsync").empty());

  // Coming back to the Builder keeps the pipeline that was opened rather than loading the first one.
  App().Shell->SelectDestination("Home");
  App().Shell->SelectDestination("Builder");
  ASSERT_EQ(WaitIdle(App().PendingWork), nullptr);
  EXPECT_EQ(builder.ShownPipeline(), "orders-sync");
  EXPECT_FALSE(builder.Flow()->Graph());

  // A pipeline with a graph opened after it shows its graph and hides the sentence.
  App().Pipelines->BuilderRequested().Invoke(PipelineSummary{.Id = "sales-ledger-daily"});
  ASSERT_EQ(WaitIdle(App().PendingWork), nullptr);
  ASSERT_NE(builder.Editor(), nullptr);
  EXPECT_EQ(builder.Title()->Text(), "sales-ledger-daily");
  // The note's visibility is read after a full render, so that whatever layout settles has been
  // settled.
  Render();
  EXPECT_FALSE(builder.EmptyNote()->IsVisible());
}

TEST_F(BuilderCompositionTest, ControlKeysReachTheBuilderWhileItIsShown) {
  ASSERT_TRUE(App().Shell->SelectDestination("Builder"));
  ASSERT_EQ(WaitIdle(App().PendingWork), nullptr);
  BuilderPage& builder = *App().Builder;
  builder.Flow()->Select("validate");
  // Calling the app's accelerators instead of the builder's HandleKey tests the routing: the app
  // has to pass the key on to the page that is shown.
  const auto& accelerators = *App().Accelerators;
  EXPECT_TRUE(accelerators({tirsane::Key::D, tirsane::KeyModifiers::Control}));
  // The duplicate of "validate" is the ninth node, so the sample graph has eight.
  EXPECT_EQ(builder.Editor()->Graph().NodeList().size(), 9u);
  // B is not the builder's: it toggles the rail.
  EXPECT_TRUE(accelerators({tirsane::Key::B, tirsane::KeyModifiers::Control}));
  ASSERT_EQ(WaitIdle(App().PendingWork), nullptr);

  App().Shell->SelectDestination("Home");
  // The builder still has its graph, but it isn't the page shown, so the same key now goes
  // unhandled.
  EXPECT_FALSE(accelerators({tirsane::Key::D, tirsane::KeyModifiers::Control}));
}

TEST_F(BuilderCompositionTest, TheBuilderAndNotebooksNoticesOpenAsNotBuiltDialogs) {
  Render();
  // The closures fetch the page when they run, so each case can raise an event with its own
  // arguments, and the loop needs to know nothing about them.
  struct Case {
    std::function<void()> raise;
    const char* title;
  };
  const std::vector<Case> cases = {
      {[&] { App().Builder->AskChatRequested().Invoke(std::string("load")); }, "Ask Chat"},
      {[&] { App().Builder->TriggerRequested().Invoke(); }, "Trigger"},
      {[&] { App().Notebooks->NotBuiltRequested().Invoke("Save as snippet", "Later."); }, "Save as snippet"},
  };
  for (const Case& c : cases) {
    c.raise();
    ASSERT_EQ(scene_.Dialogs().size(), 1u) << c.title;
    // The cast is what tells a NotBuiltDialog from another kind of dialog that happens to be open.
    auto dialog = std::dynamic_pointer_cast<NotBuiltDialog>(scene_.Dialogs()[0].Element);
    ASSERT_NE(dialog, nullptr) << c.title;
    EXPECT_EQ(dialog->Title(), c.title);
    // Each dialog is closed before the next is raised, since the loop expects exactly one to be
    // open.
    scene_.CloseDialog(dialog.get());
  }
}

TEST_F(BuilderCompositionTest, NotebooksRefreshOnNavigationAndOnASubmittedSearch) {
  ASSERT_TRUE(App().Shell->SelectDestination("Notebooks"));
  ASSERT_EQ(WaitIdle(App().PendingWork), nullptr);
  NotebooksPage& notebooks = *App().Notebooks;
  ASSERT_FALSE(notebooks.TreeRows().empty());
  // Startup and navigation may read the list any number of times, so the test notes the count here
  // and asks for more reads after the search, not for a fixed number.
  const std::size_t reads = ArgsOf(install, "INotebookStore", "ListAsync").size();
  notebooks.SearchRequested().Invoke("no such notebook");
  ASSERT_EQ(WaitIdle(App().PendingWork), nullptr);
  EXPECT_GT(ArgsOf(install, "INotebookStore", "ListAsync").size(), reads);
}

}  // namespace
}  // namespace datafactory_screens_test
