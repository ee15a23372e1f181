#pragma once

#include <memory>

#include "base/Task.h"
#include "modules/chat/screens/ChatApp.h"

namespace base {
class ServiceProvider;
}

namespace modules::chat {

struct ChatAppOptions;
struct ChatCompositionState;

// The chat module's composition root: loads the chat settings, applies the theme, resolves the chat
// services, builds the shell with its pages and wires them. It runs on the thread that renders.
class ChatAppComposition {
 public:
  static base::Task<ChatApp> BuildAsync(const ChatAppOptions& options, base::ServiceProvider& services);
  // The same over a state the caller made with the options and the services; the state then holds
  // what the build resolved and created.
  static base::Task<ChatApp> BuildAsync(std::shared_ptr<ChatCompositionState> state);

  // The built-in runner's address: the local server on the loopback interface, without TLS.
  static constexpr const char* LocalRunnerUrl = "http://127.0.0.1:8710";
};

}  // namespace modules::chat
