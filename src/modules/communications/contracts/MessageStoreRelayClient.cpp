#include "modules/communications/contracts/MessageStoreRelayClient.h"

#include "application/relay/RelayArgs.h"
#include "modules/communications/contracts/RelayTypes.h"
#include "modules/communications/contracts/Suppression.h"

namespace modules::communications {
namespace {

template <class T>
using List = base::wire::List<T>;

constexpr RelayOperation ListMessages{"ListAsync", "7a7f26d5330b673a", {"query"}};
constexpr RelayOperation ListAttempts{"AttemptsAsync", "7772dd958702b296", {"messageId"}};
constexpr RelayOperation ReportSince{"ReportAsync", "b7d103b2216e2b77", {"since"}};

// Suppressions, counts and flags belong to operations of the install's port this program never calls.
using MessageStoreTypes =
    RelayTypes<Message, Attempt, MessageQuery, List<Message>, std::string, List<Attempt>,
               base::DateTimeOffset, List<ModuleReport>, std::int32_t, Suppression, bool, List<Suppression>>;

const MessageStoreTypes& MessageStoreTypesOnce() {
  static const MessageStoreTypes types;
  return types;
}

}  // namespace

MessageStoreRelayClient::MessageStoreRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), "IMessageStore") {}

base::Task<List<Message>> MessageStoreRelayClient::ListAsync(MessageQuery query,
                                                             base::CancellationToken cancellation) {
  const MessageStoreTypes& types = MessageStoreTypesOnce();
  application::RelayArgs args;
  args.Add(ListMessages.Parameters[0], query, types.Of<MessageQuery>());
  return port_.Invoke(ListMessages, args.Build(), types.Of<List<Message>>(), std::move(cancellation));
}

base::Task<List<Attempt>> MessageStoreRelayClient::AttemptsAsync(std::string messageId,
                                                                 base::CancellationToken cancellation) {
  const MessageStoreTypes& types = MessageStoreTypesOnce();
  application::RelayArgs args;
  args.Add(ListAttempts.Parameters[0], messageId, types.Of<std::string>());
  return port_.Invoke(ListAttempts, args.Build(), types.Of<List<Attempt>>(), std::move(cancellation));
}

base::Task<List<ModuleReport>> MessageStoreRelayClient::ReportAsync(base::DateTimeOffset since,
                                                                    base::CancellationToken cancellation) {
  const MessageStoreTypes& types = MessageStoreTypesOnce();
  application::RelayArgs args;
  args.Add(ReportSince.Parameters[0], since, types.Of<base::DateTimeOffset>());
  return port_.Invoke(ReportSince, args.Build(), types.Of<List<ModuleReport>>(), std::move(cancellation));
}

}  // namespace modules::communications
