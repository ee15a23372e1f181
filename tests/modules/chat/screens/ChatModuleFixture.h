#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "host/window/FrameDispatcherRegistration.h"
#include "modules/chat/screens/ChatAppComposition.h"
#include "modules/chat/screens/ChatAppOptions.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatModuleRegistration.h"
#include "modules/chat/screens/SingleThreadedPump.h"
#include "support/HeldClock.h"

namespace modules::chat::module_test {

// A fresh folder under /tmp, removed with the fixture.
class ChatFolder {
 public:
  ChatFolder() {
    char name[] = "/tmp/chat-module-XXXXXX";
    if (::mkdtemp(name)) path_ = name;
  }
  ~ChatFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ChatFolder(const ChatFolder&) = delete;
  ChatFolder& operator=(const ChatFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline base::DateTime Utc(int day, int hour = 0) {
  return base::DateTime(2026, 5, day, hour, 0, 0, base::DateTimeKind::Utc);
}

// The services a host gives the chat module: its frame dispatcher, a held clock and the module over a
// data folder of its own.
struct ChatHost {
  explicit ChatHost(const std::filesystem::path& dataDir, base::DateTime now = Utc(1)) {
    host::FrameDispatcherRegistration::AddFrameDispatcher(services);
    services.AddSingleton<base::TimeProvider>(test_support::HeldClock::At(now));
    options = std::make_shared<const ChatAppOptions>(ChatAppOptions{.DataDir = dataDir.string()});
    ChatModuleRegistration::AddChatModule(&services, options);
  }

  base::ServiceProvider& Provider() {
    if (!provider) provider = services.BuildServiceProvider();
    return *provider;
  }

  // Runs the build as the hosted module does and keeps the state it filled.
  std::shared_ptr<ChatCompositionState> Build() {
    auto state = std::make_shared<ChatCompositionState>();
    state->Options = *options;
    state->Services = &Provider();
    app = SingleThreadedPump::Run<ChatApp>([&] { return ChatAppComposition::BuildAsync(state); });
    return state;
  }

  base::ServiceCollection services;
  std::shared_ptr<const ChatAppOptions> options;
  std::shared_ptr<base::ServiceProvider> provider;
  ChatApp app;
};

}  // namespace modules::chat::module_test
