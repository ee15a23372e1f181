#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "application/PendingWork.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/SynchronizationContext.h"
#include "host/TestFolder.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/datafactory/contracts/DataFactoryAppOptions.h"
#include "modules/datafactory/screens/DataFactoryHostedModule.h"
#include "modules/datafactory/screens/DataFactoryModuleRegistration.h"
#include "modules/datafactory/services/DataFactoryClientRegistration.h"
#include "modules/datafactory/support/DataFactoryInstall.h"
#include "support/RelayOverFakeInstall.h"
#include "support/ScriptedInstall.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace datafactory_screens_test {

// The module composed alone over a scripted install, its reactions continuing on the test thread
// through a dispatcher the test drains.
class ScreensFixture {
 public:
  ScreensFixture() { datafactory_test::ScriptDataFactory(install); }

  // The module's registrations over the install, as the edition's composition makes them.
  std::shared_ptr<base::ServiceProvider> Provider() {
    if (provider_) return provider_;
    base::ServiceCollection services;
    modules::datafactory::DataFactoryClientRegistration::AddDataFactoryClient(
        &services, test_support::RelayOverFakeInstall::RelayTo(install));
    modules::datafactory::DataFactoryModuleRegistration::AddDataFactoryModule(&services);
    services.AddSingleton<modules::datafactory::DataFactoryAppOptions>(
        std::make_shared<modules::datafactory::DataFactoryAppOptions>(
            modules::datafactory::DataFactoryAppOptions{.DataDir = (folder.Path() / "profile").string()}));
    provider_ = services.BuildServiceProvider();
    return provider_;
  }

  std::shared_ptr<modules::datafactory::DataFactoryHostedModule> Module() {
    return Provider()->GetRequiredService<modules::datafactory::DataFactoryHostedModule>();
  }

  // Drains the dispatcher until `pending` is idle (ten seconds at most); the fault it kept, or null.
  std::exception_ptr WaitIdle(application::PendingWork& pending) {
    base::Task<> idle = pending.WhenIdleAsync();
    return WaitFor(idle);
  }
  std::exception_ptr WaitFor(base::Task<> task) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
      dispatcher->Drain({});
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    dispatcher->Drain({});
    if (!task.IsCompleted()) return std::make_exception_ptr(std::runtime_error("still pending after 10 s"));
    return task.IsFaulted() ? task.Exception() : nullptr;
  }

  // The title of the frame's empty state as drawn while nothing is selected; empty when it is not shown.
  static std::string EmptyTitle(const markup::MainViewFrame& frame) {
    const auto& empty = frame.EmptyStateIfMade();
    return empty && empty->IsVisible() ? empty->Title()->Text() : std::string();
  }

  // Each row's cell texts, in column order, as the grid's columns give them.
  static std::vector<std::vector<std::string>> Cells(const tirsane::DataGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (const tirsane::Item& item : grid.Items()) {
      std::vector<std::string>& row = rows.emplace_back();
      for (const auto& column : grid.Columns()) row.push_back(column->ValueSelector(item).value_or(""));
    }
    return rows;
  }

  // Draws `root` alone in a scene of that size and writes it to the test output folder as `name`.
  static void SavePng(std::shared_ptr<tirsane::UiElement> root, int width, int height,
                      const std::string& name) {
    tirsane::UiScene scene;
    scene.SetRoot(std::move(root));
    auto surface = tirsane::gfx::Surface::Create(width, height);
    for (float elapsed : {0.5f, 0.5f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
  }

  host_tests::TestFolder folder;
  test_support::ScriptedInstall install;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();

 private:
  base::SynchronizationContextScope scope_{dispatcher};
  std::shared_ptr<base::ServiceProvider> provider_;
};

}  // namespace datafactory_screens_test
