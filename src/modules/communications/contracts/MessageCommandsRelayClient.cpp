#include "modules/communications/contracts/MessageCommandsRelayClient.h"

#include "application/relay/RelayArgs.h"
#include "modules/communications/contracts/RelayTypes.h"

namespace modules::communications {
namespace {

constexpr RelayOperation DispatchMessage{"DispatchAsync", "56418bc2895e151d", {"message"}};
constexpr RelayOperation ResendMessage{"ResendAsync", "6525812bfa280a50", {"messageId"}};

struct MessageCommandsTypes {
  RelayTypes<OutgoingMessage, Message, std::string, ResendOutcome> Declared;
  base::JsonTypeInfo<std::optional<Message>> Dispatched = OptionalOf(Declared.Of<Message>());
  base::JsonTypeInfo<std::optional<ResendOutcome>> Resent = OptionalOf(Declared.Of<ResendOutcome>());
};

const MessageCommandsTypes& MessageCommandsTypesOnce() {
  static const MessageCommandsTypes types;
  return types;
}

}  // namespace

MessageCommandsRelayClient::MessageCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), "IMessageCommands") {}

base::Task<std::optional<Message>> MessageCommandsRelayClient::DispatchAsync(
    OutgoingMessage message, base::CancellationToken cancellation) {
  const MessageCommandsTypes& types = MessageCommandsTypesOnce();
  application::RelayArgs args;
  args.Add(DispatchMessage.Parameters[0], message, types.Declared.Of<OutgoingMessage>());
  return port_.Invoke(DispatchMessage, args.Build(), types.Dispatched, std::move(cancellation));
}

base::Task<std::optional<ResendOutcome>> MessageCommandsRelayClient::ResendAsync(
    std::string messageId, base::CancellationToken cancellation) {
  const MessageCommandsTypes& types = MessageCommandsTypesOnce();
  application::RelayArgs args;
  args.Add(ResendMessage.Parameters[0], messageId, types.Declared.Of<std::string>());
  return port_.Invoke(ResendMessage, args.Build(), types.Resent, std::move(cancellation));
}

}  // namespace modules::communications
