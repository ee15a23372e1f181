/*
 * Carries the two message commands over the relay. Each method picks its constant operation,
 * fetches the shared type table and hands both to the port together with its single argument,
 * returning the port's task directly. The table is built on the first command and reused by both
 * methods.
 */
#include "modules/communications/contracts/MessageCommandsRelayClient.h"

#include "modules/communications/contracts/RelayTypes.h"

namespace modules::communications {
namespace {

// The closing list names the arguments, one here, and corresponds to the single Arg that
// DispatchAsync passes; a further parameter would have to be added in both places.
constexpr application::RelayOperation DispatchMessage{
    CommunicationsModule, "IMessageCommands", "DispatchAsync", "56418bc2895e151d", {"message"}};
constexpr application::RelayOperation ResendMessage{
    CommunicationsModule, "IMessageCommands", "ResendAsync", "6525812bfa280a50", {"messageId"}};

// Declared has to stay the first member: members initialise in declaration order, and the two
// optional reply types are derived from it. The wrapping lets a reply without a value arrive as
// none instead of a Message or ResendOutcome.
struct MessageCommandsTypes {
  RelayTypes<OutgoingMessage, Message, std::string, ResendOutcome> Declared;
  base::JsonTypeInfo<std::optional<Message>> Dispatched = OptionalOf(Declared.Of<Message>());
  base::JsonTypeInfo<std::optional<ResendOutcome>> Resent = OptionalOf(Declared.Of<ResendOutcome>());
};

// Defers building the table until a command is first called, and the static keeps the references
// handed out valid between calls.
const MessageCommandsTypes& MessageCommandsTypesOnce() {
  static const MessageCommandsTypes types;
  return types;
}

}  // namespace

MessageCommandsRelayClient::MessageCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<std::optional<Message>> MessageCommandsRelayClient::DispatchAsync(
    OutgoingMessage message, base::CancellationToken cancellation) {
  const MessageCommandsTypes& types = MessageCommandsTypesOnce();
  return port_.Invoke(DispatchMessage, types.Dispatched, std::move(cancellation),
                      application::Arg(message, types.Declared.Of<OutgoingMessage>()));
}

base::Task<std::optional<ResendOutcome>> MessageCommandsRelayClient::ResendAsync(
    std::string messageId, base::CancellationToken cancellation) {
  // The argument uses the plain string type, while the reply uses the optional wrapper.
  const MessageCommandsTypes& types = MessageCommandsTypesOnce();
  return port_.Invoke(ResendMessage, types.Resent, std::move(cancellation),
                      application::Arg(messageId, types.Declared.Of<std::string>()));
}

}  // namespace modules::communications
