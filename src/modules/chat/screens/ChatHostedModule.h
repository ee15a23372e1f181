#pragma once

#include <memory>

#include "host/composition/IAcceleratorTarget.h"
#include "host/composition/IHostedModule.h"
#include "host/composition/IPendingWorkSource.h"
#include "host/composition/IWalkCommandSource.h"
#include "modules/chat/screens/ChatApp.h"
#include "modules/chat/screens/ChatAppOptions.h"

namespace base {
class ServiceProvider;
}

namespace modules::chat {

// Chat as the host sees it. Constructing it composes the whole module on the calling thread (the host's
// main thread), so the host finds the finished shell at once.
class ChatHostedModule final : public host::IHostedModule,
                               public host::IPendingWorkSource,
                               public host::IAcceleratorTarget,
                               public host::IWalkCommandSource {
 public:
  // Refuses a null `options` before composing; a failing build leaves the constructor unchanged.
  ChatHostedModule(base::ServiceProvider& services, std::shared_ptr<const ChatAppOptions> options);
  ~ChatHostedModule() override;

  // Runs the composition build to completion inside the single-threaded pump.
  static ChatApp Compose(const ChatAppOptions& options, base::ServiceProvider& services);

  const ChatApp& App() const { return app_; }
  const std::shared_ptr<const ChatAppOptions>& Options() const { return options_; }

  std::string Key() const override { return "chat"; }
  std::string Label() const override { return "Chat"; }
  tirsane::IconGlyph Glyph() const override { return tirsane::IconGlyph::Chat; }
  std::shared_ptr<tirsane::ModuleShell> Shell() const override;
  // Reloads the home and agents pages on the render thread; a cancelled token ends it first.
  base::Task<> LoadAsync(base::CancellationToken cancellationToken) override;
  std::shared_ptr<application::PendingWork> Pending() const override { return app_.Work; }
  void FinishForClose() override;
  // Hosted, the window's scene is the host's: its shortcuts go where the chat's own scene sends them
  // (find, the designer's undo and redo).
  bool HandleAccelerator(const tirsane::KeyEvent& e) override;
  std::vector<host::WalkCommand> WalkCommands() const override;

 private:
  std::shared_ptr<const ChatAppOptions> options_;
  ChatApp app_;
};

}  // namespace modules::chat
