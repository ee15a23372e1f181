/*
 * Registers factories that build the chat's services on demand from the provider. The stores and
 * the key store derive their folders from the registered options, and the remote sync sits on the
 * local store. The hosted module is registered among the host's modules and again under its own
 * type, both leading to one instance.
 */
#include "modules/chat/screens/ChatModuleRegistration.h"

#include <filesystem>

#include "application/agents/IAgentToolSource.h"
#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "base/TimeProvider.h"
#include "host/composition/IHostedModule.h"
#include "modules/chat/agents/AgentToolAssembly.h"
#include "modules/chat/contracts/ChatRemoteSync.h"
#include "modules/chat/contracts/IApiKeyStore.h"
#include "modules/chat/contracts/IChatRemote.h"
#include "modules/chat/contracts/IExternalLauncher.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/screens/ChatAppOptions.h"
#include "modules/chat/screens/ChatConsole.h"
#include "modules/chat/screens/ChatHostedModule.h"
#include "modules/chat/screens/XdgOpenLauncher.h"
#include "modules/chat/services/ChatServiceRegistration.h"
#include "modules/chat/services/FileApiKeyStore.h"
#include "modules/chat/services/LudrinSync.h"

namespace modules::chat {
namespace {

using Provider = base::ServiceProvider;

// Reads the options from the provider when a factory runs, so the folders follow the options that
// ended up registered.
std::filesystem::path ChatFolderOf(Provider& p) {
  return ChatAppOptions::ChatDirFor(p.GetRequiredService<ChatAppOptions>()->DataDir);
}

}  // namespace

base::ServiceCollection& ChatModuleRegistration::AddChatModule(
    base::ServiceCollection* services, std::shared_ptr<const ChatAppOptions> options) {
  // Both checks come before the first registration, so a refused call leaves the collection as it
  // was.
  if (!services) throw base::ArgumentNullException("services");
  if (!options) throw base::ArgumentNullException("options");
  // The cast only drops const from the pointer: the container shares the caller's object, it does
  // not get a copy.
  services->TryAddSingleton<ChatAppOptions>(std::const_pointer_cast<ChatAppOptions>(options));
  AddChatCore(*services);
  // Links in a reply and the log folder open through the desktop, unless the host brought its own.
  services->TryAddSingleton<IExternalLauncher>(
      [](Provider&) -> std::shared_ptr<IExternalLauncher> { return std::make_shared<XdgOpenLauncher>(); });
  services->TryAddEnumerable<host::IHostedModule, ChatHostedModule>([](Provider& p) {
    // Options come from the provider, not from this call's argument: if the host registered its
    // own first, the module is composed with those.
    return std::make_shared<ChatHostedModule>(p, p.GetRequiredService<ChatAppOptions>());
  });
  // Looks the module up instead of making one, because a second construction would compose a
  // second chat app.
  services->TryAddSingleton<ChatHostedModule>([](Provider& p) {
    std::shared_ptr<ChatHostedModule> found;
    for (const auto& module : p.GetServices<host::IHostedModule>()) {
      auto candidate = std::dynamic_pointer_cast<ChatHostedModule>(module);
      if (!candidate) continue;
      // With two matches the second pass finds `found` already set and throws, rather than picking
      // one by registration order.
      if (found)
        throw base::InvalidOperationException(
            "More than one ChatHostedModule is registered as an IHostedModule.");
      found = std::move(candidate);
    }
    if (!found)
      throw base::InvalidOperationException("No ChatHostedModule is registered as an IHostedModule.");
    return found;
  });
  return *services;
}

base::ServiceCollection& ChatModuleRegistration::AddChatCore(base::ServiceCollection& services) {
  services.TryAddSingleton<IChatStore>([](Provider& p) -> std::shared_ptr<IChatStore> {
    return std::make_shared<LocalChatCache>(ChatFolderOf(p) / "cache", p.GetService<base::TimeProvider>());
  });
  services.TryAddSingleton<ChatRemoteSync>([](Provider& p) {
    const bool enabled = p.GetRequiredService<ChatAppOptions>()->RemoteEnabled();
    ChatRemoteSync::Factory opener;
    // Without a registered remote the opener stays empty. With one, the lambda's shared pointer
    // keeps the remote alive as long as the opener, and the store is opened only when the opener
    // is called.
    if (auto remote = p.GetService<IChatRemote>()) opener = [remote] { return remote->OpenStore(); };
    return std::make_shared<ChatRemoteSync>(
        p.GetRequiredService<IChatStore>(), std::move(opener),
        [](const std::string& line) { ChatConsole::WriteLine(line); }, enabled);
  });
  services.TryAddSingleton<ILudrinSync>([](Provider& p) -> std::shared_ptr<ILudrinSync> {
    return std::make_shared<LudrinSync>(p.GetRequiredService<ChatRemoteSync>());
  });
  services.TryAddSingleton<AgentToolAssembly>([](Provider& p) {
    return std::make_shared<AgentToolAssembly>(p.GetServices<application::IAgentToolSource>());
  });
  // Hands out the assembly singleton under its interface, so both types share one tool set unless
  // the host registered its own catalog.
  services.TryAddSingleton<IAgentToolCatalog>([](Provider& p) -> std::shared_ptr<IAgentToolCatalog> {
    return p.GetRequiredService<AgentToolAssembly>();
  });
  // API keys are kept beside the chat data, readable by the owner only.
  services.TryAddSingleton<IApiKeyStore>([](Provider& p) -> std::shared_ptr<IApiKeyStore> {
    return std::make_shared<FileApiKeyStore>(ChatFolderOf(p) / "keys");
  });
  ChatServiceRegistration::AddChatServices(services);
  return services;
}

}  // namespace modules::chat
