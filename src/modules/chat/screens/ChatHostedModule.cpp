/*
 * Builds the whole chat app while the module is constructed, then answers the host's calls from
 * the parts of the app it holds. An optional part that the build left empty turns its call into a
 * no-op or a false.
 */
#include "modules/chat/screens/ChatHostedModule.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "modules/chat/screens/ChatAppComposition.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatWalkCommands.h"
#include "modules/chat/screens/SingleThreadedPump.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

const ChatAppOptions& RefuseNull(const std::shared_ptr<const ChatAppOptions>& options) {
  if (!options) throw base::ArgumentNullException("options");
  return *options;
}

}  // namespace

// Initialisation follows the declaration order in the class: `options_` takes the pointer first,
// and the null check then reads the member, since the parameter has already been moved from.
ChatHostedModule::ChatHostedModule(base::ServiceProvider& services,
                                   std::shared_ptr<const ChatAppOptions> options)
    : options_(std::move(options)), app_(Compose(RefuseNull(options_), services)) {}

// The module's elements and their handlers keep each other alive: they go with the module.
ChatHostedModule::~ChatHostedModule() {
  if (app_.Release) app_.Release();
}

ChatApp ChatHostedModule::Compose(const ChatAppOptions& options, base::ServiceProvider& services) {
  // The lambda may capture by reference because the pump finishes the build before this call
  // returns.
  return SingleThreadedPump::Run<ChatApp>([&] { return ChatAppComposition::BuildAsync(options, services); },
                                          services.GetService<tirsane::FrameDispatcher>());
}

std::shared_ptr<tirsane::ModuleShell> ChatHostedModule::Shell() const {
  return app_.Shell;
}

bool ChatHostedModule::HandleAccelerator(const tirsane::KeyEvent& e) {
  if (!app_.Scene) return false;
  // An unset handler answers false, the same as a key the chat does not use.
  const auto& handler = app_.Scene->AcceleratorHandler();
  return handler && handler(e);
}

base::Task<> ChatHostedModule::LoadAsync(base::CancellationToken cancellationToken) {
  if (app_.Dispatcher && !app_.Dispatcher->IsOwnerThread())
    co_await tirsane::FrameSwitchAwaitable(app_.Dispatcher);
  // Checked after the thread switch, so a cancellation that arrives while waiting for the render
  // thread still prevents the reload.
  cancellationToken.ThrowIfCancellationRequested();
  if (app_.Reload) app_.Reload();
}

void ChatHostedModule::FinishForClose() {
  if (app_.FinishForClose) app_.FinishForClose();
}

std::vector<host::WalkCommand> ChatHostedModule::WalkCommands() const {
  return ChatWalkCommands::Create();
}

}  // namespace modules::chat
