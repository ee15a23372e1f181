#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ChatModuleFixture.h"
#include "application/PendingWork.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/ModelClient.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat::wiring_test {

// A model server that answers every request with one text and remembers what it was asked.
class FakeModelClient final : public IModelClient {
 public:
  explicit FakeModelClient(std::string reply = "ok") : reply_(std::move(reply)) {}

  base::AsyncGenerator<ChatDelta> StreamAsync(ChatRequest request, base::CancellationToken) override {
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    ChatDelta text{.TextDelta = reply_};
    co_yield text;
    ChatDelta stop{.FinishReason = "stop"};
    co_yield stop;
  }
  base::Task<ModelNames> ListModelsAsync(base::CancellationToken) override {
    co_return ModelNames{"m1", "m2"};
  }

  std::vector<ChatRequest> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  std::string reply_;
  std::mutex mutex_;
  std::vector<ChatRequest> requests_;
};

// Hands out one client per account and remembers the keys it was given.
class FakeClientFactory final : public IModelClientFactory {
 public:
  std::shared_ptr<IModelClient> Create(const ProviderAccount& account,
                                       const std::optional<std::string>& apiKey) override {
    std::lock_guard lock(mutex_);
    Keys.emplace_back(account.Id.value_or(""), apiKey);
    auto client = std::make_shared<FakeModelClient>();
    Clients.push_back(client);
    Threads.push_back(std::this_thread::get_id());
    return client;
  }

  // Clients made on this thread: a pane's model list asks for its own on a pool thread whenever it
  // refreshes, so only these count what the composition itself applied.
  std::size_t MadeOnThisThread() {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count(Threads.begin(), Threads.end(), std::this_thread::get_id()));
  }

  std::mutex mutex_;
  std::vector<std::thread::id> Threads;
  std::vector<std::pair<std::string, std::optional<std::string>>> Keys;
  std::vector<std::shared_ptr<FakeModelClient>> Clients;
};

// Settings stored before the module starts.
inline void Seed(module_test::ChatHost& host, const std::function<void(ChatSettingsData&)>& edit) {
  auto store = host.Provider().GetRequiredService<IChatStore>();
  ChatSettingsData settings = store->LoadSettingsAsync({}).Result().value_or(ChatSettingsData{});
  edit(settings);
  store->SaveSettingsAsync(settings, {}).GetResult();
}

inline ProviderAccount Account(std::string id, std::string name, std::string baseUrl, bool images = false) {
  ProviderAccount account;
  account.Id = std::move(id);
  account.DisplayName = std::move(name);
  account.BaseUrl = std::move(baseUrl);
  account.Capabilities.ImageAttach = images;
  return account;
}

// One frame of the module: what was posted to the frame thread, then every pane and the workbench.
inline void Frame(ChatCompositionState& s) {
  s.Dispatcher->Drain({});
  s.Workbench->Update(0);
  s.PrimaryPane->Update(0);
  if (s.Workbench->SecondPane()) s.Workbench->SecondPane()->Update(0);
}

// Frames until the condition holds, at most ten seconds.
inline bool ModuleFramesUntil(ChatCompositionState& s, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    Frame(s);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Runs `open`, which shows a dialog once what it reads off the frame lands, and frames until the scene
// holds one dialog more: that one, or null after ten seconds.
inline std::shared_ptr<tirsane::Dialog> DialogOpened(ChatCompositionState& s, tirsane::UiScene& scene,
                                                     const std::function<void()>& open) {
  const std::size_t before = scene.Dialogs().size();
  open();
  if (!ModuleFramesUntil(s, [&] { return scene.Dialogs().size() > before; })) return nullptr;
  return std::dynamic_pointer_cast<tirsane::Dialog>(scene.Dialogs().back().Element);
}

// Frames until the scoped project's read has landed on the panes.
inline bool ProjectContextLanded(ChatCompositionState& s) {
  return ModuleFramesUntil(s, [&] { return !s.ProjectContextRead; });
}

// Draws one frame of the module's scene (the window's, where the chat runs on its own) at 1280 by 820,
// which puts its elements into the scene; with a name, the frame is kept as a PNG of the test output.
inline void Render(ChatCompositionState& s, tirsane::UiScene& scene, const std::string& name = {}) {
  auto target = tirsane::gfx::Surface::Create(1280, 820);
  s.Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  scene.Render(target->Canvas(), 0.016f);
  scene.Render(target->Canvas(), 0.016f);
  if (!name.empty()) target->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
}

// Frames until no background work of the module is left, so that nothing writes into a removed folder.
inline void Settle(ChatCompositionState& s) {
  ModuleFramesUntil(s, [&] { return s.Work->PendingCount() == 0; });
  // What the work posted to the frame as it ended was queued before it counted as done: one more frame
  // lands it, however the pool's timing fell against the frame that saw the count reach nought.
  Frame(s);
}

// The chat module over a folder of its own, its model connection a FakeClientFactory; background work
// is settled before the folder goes.
class WiredModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.services.AddSingleton<IModelClientFactory>(std::shared_ptr<IModelClientFactory>(factory_));
  }
  void TearDown() override {
    if (state_) Settle(*state_);
  }
  std::shared_ptr<ChatCompositionState> Build() { return state_ = host_.Build(); }

  module_test::ChatFolder folder_;
  module_test::ChatHost host_{folder_.Path()};
  std::shared_ptr<FakeClientFactory> factory_ = std::make_shared<FakeClientFactory>();
  std::shared_ptr<ChatCompositionState> state_;
};

}  // namespace modules::chat::wiring_test
