/*
 * Binds each communications port interface to a client that works over the relay. Code that
 * resolves a port depends on the interface alone and does not see that a relay is behind it. The
 * clients are built here, at registration, and not on first use.
 */
#include "modules/communications/services/CommunicationsRelayRegistration.h"

#include "modules/communications/contracts/ChannelCommandsRelayClient.h"
#include "modules/communications/contracts/ChannelStoreRelayClient.h"
#include "modules/communications/contracts/MessageCommandsRelayClient.h"
#include "modules/communications/contracts/MessageStoreRelayClient.h"
#include "modules/communications/contracts/ReplyStoreRelayClient.h"
#include "modules/communications/contracts/SettingsCommandsRelayClient.h"
#include "modules/communications/contracts/SettingsStoreRelayClient.h"

namespace modules::communications {

base::ServiceCollection& CommunicationsRelayRegistration::AddRelayedCommunicationsPorts(
    base::ServiceCollection& services, std::shared_ptr<application::RelayClient> relay) {
  // Stands before the first AddSingleton, so a null relay cannot leave some ports registered and
  // others not.
  if (!relay) throw base::ArgumentNullException("relay");
  // Every client takes its own shared_ptr to the one relay, so relay is copied and not moved: the
  // lines below still need it.
  services.AddSingleton<IChannelStore>(std::make_shared<ChannelStoreRelayClient>(relay));
  services.AddSingleton<IChannelCommands>(std::make_shared<ChannelCommandsRelayClient>(relay));
  services.AddSingleton<IMessageCommands>(std::make_shared<MessageCommandsRelayClient>(relay));
  services.AddSingleton<ISettingsCommands>(std::make_shared<SettingsCommandsRelayClient>(relay));
  services.AddSingleton<IMessageStore>(std::make_shared<MessageStoreRelayClient>(relay));
  services.AddSingleton<IReplyStore>(std::make_shared<ReplyStoreRelayClient>(relay));
  services.AddSingleton<ISettingsStore>(std::make_shared<SettingsStoreRelayClient>(relay));
  return services;
}

}  // namespace modules::communications
