/*
 * Turns a call to switch a channel on or off into one relay operation and gives back the channel,
 * if any, from the answer. The operation constant names the remote method, a type table built once
 * supplies the JSON descriptions for arguments and answer, and the port carries the call and is
 * given the mapping for declared faults.
 */
#include "modules/communications/contracts/ChannelCommandsRelayClient.h"

#include "modules/communications/contracts/ChannelConnection.h"
#include "modules/communications/contracts/ConnectionSaveResult.h"
#include "modules/communications/contracts/ConnectionTestResult.h"
#include "modules/communications/contracts/RelayTypes.h"

namespace modules::communications {
namespace {

// The names listed last match the arguments SetEnabledAsync passes, in the same order: the channel
// id, then the switch. Change both together.
constexpr application::RelayOperation SetEnabled{CommunicationsModule,
                                                 "IChannelCommands",
                                                 "SetEnabledAsync",
                                                 "59c4ead118a1e5bc",
                                                 {"channelId", "enabled"}};

struct ChannelCommandsTypes {
  RelayTypes<std::string, bool, Channel, ChannelConnection, ConnectionSaveResult, ConnectionTestResult>
      Declared;
  // Its initializer reads Declared, and members are initialized in declaration order, so it has to
  // stay below it.
  base::JsonTypeInfo<std::optional<Channel>> Switched = OptionalOf(Declared.Of<Channel>());
};

const ChannelCommandsTypes& ChannelCommandsTypesOnce() {
  // Built on the first call and shared afterwards; C++ makes this initialization happen once even
  // when threads race for it.
  static const ChannelCommandsTypes types;
  return types;
}

}  // namespace

ChannelCommandsRelayClient::ChannelCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), &ChannelCommandsRelayClient::MapDeclared) {}

base::Task<std::optional<Channel>> ChannelCommandsRelayClient::SetEnabledAsync(
    std::string channelId, bool enabled, base::CancellationToken cancellation) {
  const ChannelCommandsTypes& types = ChannelCommandsTypesOnce();
  return port_.Invoke(SetEnabled, types.Switched, std::move(cancellation),
                      application::Arg(channelId, types.Declared.Of<std::string>()),
                      application::Arg(enabled, types.Declared.Of<bool>()));
}

std::exception_ptr ChannelCommandsRelayClient::MapDeclared(const application::RelayFault& fault) {
  // The type name is compared exactly, and null means that the fault is not one this port
  // declares.
  if (fault.Type != "System.Collections.Generic.KeyNotFoundException") return nullptr;
  if (fault.Message.empty()) return std::make_exception_ptr(base::KeyNotFoundException());
  return std::make_exception_ptr(base::KeyNotFoundException(fault.Message));
}

}  // namespace modules::communications
