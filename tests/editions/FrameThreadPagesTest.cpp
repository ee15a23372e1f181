#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "application/PendingWork.h"
#include "base/Event.h"
#include "base/ServiceProvider.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/IHostedModule.h"
#include "host/composition/IPendingWorkSource.h"
#include "host/settings/SettingsStore.h"
#include "host/shell/HaulvaneHostShell.h"
#include "modules/communications/support/CommsInstall.h"
#include "modules/datafactory/support/DataFactoryInstall.h"
#include "modules/monitor/support/ScriptedMonitor.h"
#include "support/HeldReply.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/DropDownButton.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/SplitButton.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridRowElement.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/ElementThreadGuardTestApi.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/ModuleShell.h"
#include "tirsane/shell/NavigationView.h"

namespace editions_tests {
namespace {

using test_support::AdminEdition;

// The admin edition composed as the window composes it (on this thread, through HostThread) over an
// install served over HTTP, so every answer completes on the network's threads; then driven only
// through the scene's own entries (clicks and frames), as the window drives it. No test context: what
// comes back to the frame comes back because the scene and the start-up put it there.
class FrameThreadPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScriptInstall();
    app_ = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder_.Path() / "profile"),
                                 AdminEdition::RelayTo(install_));
    shell_ = std::dynamic_pointer_cast<host::HaulvaneHostShell>(app_->Shell());
    ASSERT_NE(shell_, nullptr);
    app_->Resize(1024, 700);
    Composed();
    Settle(nullptr);
  }
  void TearDown() override {
    if (app_) app_->Dispose();
  }
  virtual void ScriptInstall() {
    datafactory_test::ScriptDataFactory(install_);
    install_.Script(monitor_screens_test::MonitorAnswers());
    communications_test::CommsInstall::Script(install_);
  }
  // Between the composition and the first settle.
  virtual void Composed() {}

  void Frame() { app_->Scene()->Render(surface_->Canvas(), 0.016f); }

  // Frames until the application and the module rest (three seconds at most), as the window draws
  // while answers arrive.
  void Settle(const std::shared_ptr<host::IHostedModule>& module) {
    auto source = std::dynamic_pointer_cast<host::IPendingWorkSource>(module);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int quiet = 0;
    while (std::chrono::steady_clock::now() < until && quiet < 3) {
      Frame();
      auto pending = source ? source->Pending() : nullptr;
      const bool busy = app_->Pending()->PendingCount() > 0 || (pending && pending->PendingCount() > 0);
      quiet = busy ? 0 : quiet + 1;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // The module, opened by a click on its row of the window's rail; null when that did not show it.
  std::shared_ptr<host::IHostedModule> Open(const std::string& key) {
    const std::int32_t index = shell_->IndexOf(key);
    if (index < 0) return nullptr;
    const auto module = shell_->Modules()[static_cast<std::size_t>(index)];
    Click(shell_->Rail()->RowOf(index));
    Settle(module);
    return shell_->CurrentModule() == module ? module : nullptr;
  }

  // What a row opened in place of a page (a dialog, an editor) goes, as a user closes it.
  void PutAway(const std::shared_ptr<host::IHostedModule>& module) {
    auto& scene = *app_->Scene();
    while (!scene.Dialogs().empty()) scene.CloseDialog(scene.Dialogs().back().Element.get());
    if (auto source = std::dynamic_pointer_cast<host::IPendingWorkSource>(module)) source->AfterScreenDrawn();
    Frame();
  }

  static bool IsCommand(const tirsane::UiElement& element) {
    return dynamic_cast<const tirsane::Button*>(&element) ||
           dynamic_cast<const tirsane::HyperlinkButton*>(&element) ||
           dynamic_cast<const tirsane::DropDownButton*>(&element) ||
           dynamic_cast<const tirsane::SplitButton*>(&element) ||
           dynamic_cast<const tirsane::CommandBar::CommandButton*>(&element) ||
           dynamic_cast<const tirsane::DataGrid::RowElement*>(&element);
  }

  // The buttons and the list rows (a row chosen fills the details beside it) of the shown page that a pointer
  // at their centre reaches, in tree order.
  static void CollectButtons(const std::shared_ptr<tirsane::UiElement>& element,
                             const tirsane::UiElement* skip,
                             std::vector<std::weak_ptr<tirsane::UiElement>>& found) {
    if (element.get() == skip || !element->IsVisible() || !element->IsEffectivelyEnabled()) return;
    if (IsCommand(*element)) found.push_back(element);
    for (const auto& child : element->Children()) CollectButtons(child, skip, found);
  }

  // Presses every button a destination shows, one at a time from its first view, closing what a press
  // opened; how many were pressed.
  int PressEveryButton(const std::shared_ptr<host::IHostedModule>& module, tirsane::UiElement* row) {
    std::vector<std::weak_ptr<tirsane::UiElement>> buttons;
    const auto shell = module->Shell();
    CollectButtons(shell, shell->Nav().get(), buttons);
    int pressed = 0;
    for (const auto& weak : buttons) {
      auto button = weak.lock();
      if (!button || !button->IsEffectivelyEnabled() || !button->Scene()) continue;
      const auto& b = button->Bounds();
      const tirsane::gfx::Point at{b.Left + b.Width() / 2, b.Top + b.Height() / 2};
      auto* hit = app_->Scene()->FindHit(at);
      if (!hit || !tirsane::UiScene::IsInSubtree(button.get(), hit)) continue;
      Click(button.get());
      ++pressed;
      Settle(module);
      app_->Scene()->CloseAllPopups();
      PutAway(module);
      Click(row);
      Settle(module);
    }
    return pressed;
  }

  // Every destination of the modules whose pages load from the install, opened three times by a click
  // on its row, each settled by `settle` and put away.
  void OpenEveryDestinationThrice(
      const std::function<void(const std::shared_ptr<host::IHostedModule>&)>& settle) {
    for (const char* key : {"datafactory", "communications", "administration", "monitor"}) {
      SCOPED_TRACE(key);
      const auto module = Open(key);
      ASSERT_NE(module, nullptr);
      const auto nav = module->Shell()->Nav();
      const auto count = static_cast<std::int32_t>(nav->Items().size());
      ASSERT_GT(count, 0);
      for (int round = 0; round < 3; ++round) {
        for (std::int32_t i = 0; i < count; ++i) {
          SCOPED_TRACE(nav->Items()[static_cast<std::size_t>(i)]->Text);
          Click(nav->RowOf(i));
          settle(module);
          PutAway(module);
        }
      }
    }
  }

  void Click(tirsane::UiElement* row) {
    ASSERT_NE(row, nullptr);
    const auto& b = row->Bounds();
    const tirsane::gfx::Point at{b.Left + b.Width() / 2, b.Top + b.Height() / 2};
    auto& scene = *app_->Scene();
    scene.PointerMove(at);
    scene.PointerDown({at, tirsane::PointerButton::Left});
    scene.PointerUp({at, tirsane::PointerButton::Left});
  }

  tirsane::ElementThreadGuardTestApi guard_;
  host_tests::TestHome home_;
  host_tests::TestFolder folder_;
  test_support::ScriptedInstall install_;
  std::unique_ptr<tirsane::gfx::Surface> surface_ = tirsane::gfx::Surface::Create(1024, 700);
  std::shared_ptr<host::HaulvaneApp> app_;
  std::shared_ptr<host::HaulvaneHostShell> shell_;
};

TEST_F(FrameThreadPagesTest, EveryDestinationFillsItselfOnTheFrameThreadOnly) {
  OpenEveryDestinationThrice([this](const std::shared_ptr<host::IHostedModule>& module) { Settle(module); });
  const auto said = guard_.Sentences();
  EXPECT_EQ(said.size(), 0u) << (said.empty() ? "" : said.front());
}

// Every command a destination shows pressed once, at the window's two walk sizes: what a command loads
// or saves lands on the frame too.
TEST_F(FrameThreadPagesTest, EveryButtonOfEveryDestinationChangesElementsOnTheFrameThreadOnly) {
  for (auto [width, height] : {std::pair{1280, 820}, std::pair{1024, 700}}) {
    app_->Resize(static_cast<float>(width), static_cast<float>(height));
    surface_ = tirsane::gfx::Surface::Create(width, height);
    int pressed = 0;
    for (const char* key : {"datafactory", "communications", "administration", "monitor"}) {
      SCOPED_TRACE(std::string(key) + " at " + std::to_string(width));
      const auto module = Open(key);
      ASSERT_NE(module, nullptr);
      const auto nav = module->Shell()->Nav();
      for (std::size_t i = 0; i < nav->Items().size(); ++i) {
        auto* row = nav->RowOf(static_cast<std::int32_t>(i));
        Click(row);
        Settle(module);
        pressed += PressEveryButton(module, row);
        PutAway(module);
      }
    }
    // The four modules' pages hold dozens of commands; none pressed means the presses missed them.
    EXPECT_GT(pressed, 40) << width;
    std::printf("%d buttons pressed at %d x %d\n", pressed, width, height);
  }
  const auto said = guard_.Sentences();
  EXPECT_EQ(said.size(), 0u) << (said.empty() ? "" : said.front());
}

// The test helpers over an install that refuses every read (nothing scripted: each call answers 404):
// every page, the host's settings and the modules' bindings fail on the relay's threads, and what they
// say of it lands on the frame. Composed by AdminEdition::Compose, settled by AdminEdition::WaitIdle.
// The refusals are held until the settings page is drawn and its notes are watched, so that the start-up's
// failures (the modules' settings bindings write a note each, and the page rebuilds its rows on it) reach
// a page the guard sees, whenever the install answers.
class FrameThreadOverRefusingInstallTest : public FrameThreadPagesTest {
 protected:
  void ScriptInstall() override { refusals_ = install_.HoldUnscripted(test_support::Reply{404, "", ""}); }
  void Composed() override {
    auto store = app_->Services()->GetRequiredService<host::SettingsStore>();
    // Raised after the page's own handler: the thread the page rebuilt its rows on.
    notes_ = store->NotesChanged().SubscribeScoped([this] {
      std::lock_guard lock(notesMutex_);
      noteThreads_.push_back(std::this_thread::get_id());
    });
    ASSERT_TRUE(shell_->Show("settings"));
    Frame();
    refusals_->Release();
  }

  // How many times the settings' notes changed, and how many of them off the test's thread.
  std::pair<std::size_t, std::size_t> NoteChanges() {
    std::lock_guard lock(notesMutex_);
    const auto here = std::this_thread::get_id();
    return {noteThreads_.size(),
            static_cast<std::size_t>(std::count_if(noteThreads_.begin(), noteThreads_.end(),
                                                   [&](std::thread::id on) { return on != here; }))};
  }

  std::shared_ptr<test_support::HeldReply> refusals_;
  base::EventSubscription notes_;
  std::mutex notesMutex_;
  std::vector<std::thread::id> noteThreads_;
};

TEST_F(FrameThreadOverRefusingInstallTest, TheTestHelpersChangeElementsOnTheFrameThreadOnly) {
  AdminEdition::WaitIdle(*app_, std::chrono::seconds(3));
  Frame();
  const auto [changed, offThread] = NoteChanges();
  // The modules' bindings said their settings are unread: the road this test is about was taken.
  EXPECT_GT(changed, 0u);
  EXPECT_EQ(offThread, 0u) << "of " << changed << " note changes";
  OpenEveryDestinationThrice([this](const std::shared_ptr<host::IHostedModule>&) {
    AdminEdition::WaitIdle(*app_, std::chrono::seconds(3));
    Frame();
  });
  EXPECT_EQ(NoteChanges().second, 0u);
  const auto said = guard_.Sentences();
  EXPECT_EQ(said.size(), 0u) << (said.empty() ? "" : said.front());
}

}  // namespace
}  // namespace editions_tests
