/*
 * Presses the New workflow command where it is drawn and checks that its dialog opens in the
 * host's scene. The fixture composes the admin application over a temporary profile and waits
 * until it is idle; the test then shows the chat module, selects Workflows, renders, finds the
 * text and presses it. One application serves both window sizes, so each round has to leave the
 * scene without dialogs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/walk/ScreenPress.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/ModuleShell.h"

namespace host {
namespace {

using test_support::AdminEdition;

// A module composed into the admin shell is drawn by the host's scene: what its pages open must show
// there, pressed as a user presses it.
class HostedDialogsTest : public ::testing::Test {
 protected:
  HostedDialogsTest() {
    app_ = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder_.Path() / "profile"),
                                 nullptr);
    AdminEdition::WaitIdle(*app_);
  }
  ~HostedDialogsTest() override {
    if (app_) app_->Dispose();
  }

  // Null when no module has the key, so callers check the result before using it.
  std::shared_ptr<tirsane::ModuleShell> ModuleShell(const std::string& key) const {
    for (const auto& module : app_->Modules())
      if (module->Key() == key) return module->Shell();
    return nullptr;
  }

  // Draining before each render lets work posted during one frame show in the next.
  void Frames(tirsane::gfx::Surface& surface) {
    for (int i = 0; i < 3; ++i) {
      AdminEdition::Drain(*app_);
      app_->Scene()->Render(surface.Canvas(), 0.5f);
    }
  }

  // Declared before app_, so it is there when the constructor composes over it and is destroyed
  // after app_.
  host_tests::TestFolder folder_;
  std::shared_ptr<HaulvaneApp> app_;
};

TEST_F(HostedDialogsTest, NewWorkflowOpensItsDialogInTheHostsSceneAtBothSizes) {
  // The page header offers the command in the small window; the library's own button in the large one.
  struct Case {
    int Width, Height;
    std::string Press;
  };
  for (const Case& c : {Case{1024, 700, "New workflow"}, Case{1280, 820, "New"}}) {
    SCOPED_TRACE(c.Press);
    auto surface = tirsane::gfx::Surface::Create(c.Width, c.Height);
    // The application gets the surface's size, so a position found in the drawing is the same
    // point in the scene.
    app_->Resize(static_cast<float>(c.Width), static_cast<float>(c.Height));
    auto shell = std::dynamic_pointer_cast<HaulvaneHostShell>(app_->Shell());
    ASSERT_TRUE(shell && shell->Show("chat"));
    auto chat = ModuleShell("chat");
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(chat->SelectDestination("Workflows"));
    AdminEdition::WaitIdle(*app_);
    Frames(*surface);
    tirsane::UiScene& scene = *app_->Scene();
    // Starting from none proves that the one dialog counted later came from the press.
    ASSERT_TRUE(scene.Dialogs().empty());

    const auto at = ScreenPress::Find(scene, *surface, c.Press);
    ASSERT_TRUE(at.has_value()) << "'" << c.Press << "' is not drawn";
    ScreenPress::Press(scene, *at);
    Frames(*surface);

    ASSERT_EQ(scene.Dialogs().size(), 1u);
    auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(scene.Dialogs().front().Element);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title(), "New workflow");
    EXPECT_TRUE(ScreenPress::Find(scene, *surface, "Create").has_value()) << "the dialog draws no Create";
    // Left open, the dialog would fail the second round's check for an empty scene.
    scene.CloseDialog(dialog.get());
  }
}

}  // namespace
}  // namespace host
