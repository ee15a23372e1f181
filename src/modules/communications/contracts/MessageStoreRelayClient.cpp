/*
 * Carries the three reads of the outbound message log over the relay. Each method pairs a constant
 * operation with the reply and argument types from one shared table, then returns the port's task
 * directly. The table is built on the first read and stays unchanged afterwards.
 */
#include "modules/communications/contracts/MessageStoreRelayClient.h"

#include "modules/communications/contracts/RelayTypes.h"
#include "modules/communications/contracts/Suppression.h"

namespace modules::communications {
namespace {

// The short name keeps the type table and the signatures below readable; it is the same type as in
// the interface, so the overrides still match.
template <class T>
using List = base::wire::List<T>;

// The three operations share the port name and differ in method, the string after it and argument
// name. Each names one argument, corresponding to the single Arg its method passes.
constexpr application::RelayOperation ListMessages{
    CommunicationsModule, "IMessageStore", "ListAsync", "7a7f26d5330b673a", {"query"}};
constexpr application::RelayOperation ListAttempts{
    CommunicationsModule, "IMessageStore", "AttemptsAsync", "7772dd958702b296", {"messageId"}};
constexpr application::RelayOperation ReportSince{
    CommunicationsModule, "IMessageStore", "ReportAsync", "b7d103b2216e2b77", {"since"}};

// Suppressions, counts and flags belong to operations of the install's port this program never calls.
using MessageStoreTypes =
    RelayTypes<Message, Attempt, MessageQuery, List<Message>, std::string, List<Attempt>,
               base::DateTimeOffset, List<ModuleReport>, std::int32_t, Suppression, bool, List<Suppression>>;

// One table serves every client object in the program; the methods hold references into it, which
// the static keeps valid.
const MessageStoreTypes& MessageStoreTypesOnce() {
  static const MessageStoreTypes types;
  return types;
}

}  // namespace

MessageStoreRelayClient::MessageStoreRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<List<Message>> MessageStoreRelayClient::ListAsync(MessageQuery query,
                                                             base::CancellationToken cancellation) {
  const MessageStoreTypes& types = MessageStoreTypesOnce();
  // The first type describes the reply and the one inside Arg describes the request. The list type
  // needs no optional wrapper, unlike the replies in MessageCommandsRelayClient, because a List
  // can itself be null.
  return port_.Invoke(ListMessages, types.Of<List<Message>>(), std::move(cancellation),
                      application::Arg(query, types.Of<MessageQuery>()));
}

base::Task<List<Attempt>> MessageStoreRelayClient::AttemptsAsync(std::string messageId,
                                                                 base::CancellationToken cancellation) {
  const MessageStoreTypes& types = MessageStoreTypesOnce();
  // The id travels as a bare string, not inside a record as the query of ListAsync does.
  return port_.Invoke(ListAttempts, types.Of<List<Attempt>>(), std::move(cancellation),
                      application::Arg(messageId, types.Of<std::string>()));
}

base::Task<List<ModuleReport>> MessageStoreRelayClient::ReportAsync(base::DateTimeOffset since,
                                                                    base::CancellationToken cancellation) {
  const MessageStoreTypes& types = MessageStoreTypesOnce();
  // A type used here must also appear in MessageStoreTypes, the table that Of reads from; a new
  // operation therefore starts with an entry there.
  return port_.Invoke(ReportSince, types.Of<List<ModuleReport>>(), std::move(cancellation),
                      application::Arg(since, types.Of<base::DateTimeOffset>()));
}

}  // namespace modules::communications
