/*
 * Checks the rule that ties a scene's frame dispatcher to one thread. The first test tries to
 * register a dispatcher from a thread-pool thread, and the second tries to render a scene whose
 * dispatcher was made on another thread. Both refusals are thrown as InvalidOperationException,
 * and a helper turns them into text so that the whole message can be compared.
 */
#include "host/window/FrameDispatcherRegistration.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ThreadPool.h"
#include "host/window/TirsaneHost.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace host {
namespace {

// Gives the message of the refusal, or a placeholder when nothing is thrown, so a missing refusal
// fails as a text mismatch. Other exception types pass through.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const base::InvalidOperationException& e) {
    return e.Message();
  }
  return "(nothing thrown)";
}

TEST(FrameDispatcherRegistration, RefusesAThreadPoolThread) {
  base::ServiceCollection services;
  std::promise<std::string> message;
  // The work item borrows the locals by reference, so the test must wait on the future before it
  // reads them.
  base::ThreadPool::QueueUserWorkItem([&] {
    message.set_value(MessageOf([&] { FrameDispatcherRegistration::AddFrameDispatcher(services); }));
  });
  EXPECT_EQ(
      message.get_future().get(),
      "AddFrameDispatcher was called on a thread-pool thread. The thread that registers the scene's "
      "dispatcher owns it, and a pool thread can be handed a later continuation that then writes the tree "
      "inline mid-frame. Register it on the thread that renders — inside TirsaneHost.Run(async () => …) — "
      "or, from a test, inside HostThread.RunOnDedicatedThread.");
  EXPECT_TRUE(services.Descriptors().empty());
}

TEST(TirsaneHost, RefusesToRenderASceneWhoseDispatcherBelongsToAnotherThread) {
  tirsane::UiScene scene;
  // A scene without a dispatcher has no owner to conflict with, so the check lets it pass.
  EXPECT_NO_THROW(TirsaneHost::EnsureDispatcherOwnedByThisThread(scene));
  scene.SetDispatcher(std::make_shared<tirsane::FrameDispatcher>());
  EXPECT_NO_THROW(TirsaneHost::EnsureDispatcherOwnedByThisThread(scene));

  std::shared_ptr<tirsane::FrameDispatcher> foreign;
  // The owner is the thread that constructs the dispatcher, not the one that hands it to the
  // scene: SetDispatcher runs on the test's thread here, and the check still refuses.
  std::thread([&] { foreign = std::make_shared<tirsane::FrameDispatcher>(); }).join();
  scene.SetDispatcher(foreign);
  const std::string expected =
      "The scene's FrameDispatcher is owned by another thread, but this thread would render it. The thread "
      "that "
      "builds the scene and registers the dispatcher must be the one that opens the window: start the host "
      "with "
      "TirsaneHost.Run(async () => { …; return scene; }, options), and never await between building the "
      "scene "
      "and TirsaneHost.Run.";
  EXPECT_EQ(MessageOf([&] { TirsaneHost::EnsureDispatcherOwnedByThisThread(scene); }), expected);
  // Run refuses before it opens anything, so this needs no display.
  EXPECT_EQ(MessageOf([&] { TirsaneHost::Run(scene); }), expected);
}

}  // namespace
}  // namespace host
