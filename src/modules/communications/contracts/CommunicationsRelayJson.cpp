/*
 * Builds the one wire context that describes the types crossing the Communications ports.
 * Default() hands out a reference to a static context; on the first call the context is
 * constructed, filled by DeclareTypes and only then returned, so a caller does not see it half
 * filled. Later calls return the same object without declaring anything again.
 */
#include "modules/communications/contracts/CommunicationsRelayJson.h"

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Kinds.h"
#include "modules/communications/contracts/Attempt.h"
#include "modules/communications/contracts/Channel.h"
#include "modules/communications/contracts/ChannelConnection.h"
#include "modules/communications/contracts/CommunicationsSettings.h"
#include "modules/communications/contracts/ConnectionSaveResult.h"
#include "modules/communications/contracts/ConnectionTestResult.h"
#include "modules/communications/contracts/Message.h"
#include "modules/communications/contracts/MessageQuery.h"
#include "modules/communications/contracts/ModuleReport.h"
#include "modules/communications/contracts/OutgoingMessage.h"
#include "modules/communications/contracts/Reply.h"
#include "modules/communications/contracts/ResendOutcome.h"
#include "modules/communications/contracts/SettingsSaveResult.h"
#include "modules/communications/contracts/Suppression.h"

namespace modules::communications {
namespace {

template <class T>
using List = base::wire::List<T>;

// The calls below declare 13, 6, 4, 11, 5, 5 and 6 types, which add up to the fifty the header
// promises. A type newly carried by a port, or by a member of a declared record, has to be added
// here, and the header's count changes with it.
void DeclareTypes(base::wire::Context& context) {
  // Whole values: arguments and reply values.
  context.Declare<Attempt, Channel, ChannelConnection, CommunicationsSettings, ConnectionSaveResult,
                  ConnectionTestResult, Message, MessageQuery, OutgoingMessage, Reply, ResendOutcome,
                  SettingsSaveResult, Suppression>();
  context.Declare<List<Attempt>, List<Channel>, List<Message>, List<ModuleReport>, List<Reply>,
                  List<Suppression>>();
  context.Declare<bool, std::int32_t, std::string, base::DateTimeOffset>();
  // What those reach.
  context.Declare<FieldError, Inbound, Outbound, SecretHint, SecretRef, QuietHours, Recipient, Resend,
                  RoutingRule, SendPolicy, ModuleReport>();
  // The optional state is declared beside the plain one because they are separate types:
  // MessageQuery::State may be absent, Message::State may not.
  context.Declare<MessageState, Encryption, InboundProtocol, AfterFetch, std::optional<MessageState>>();
  context.Declare<List<double>, List<std::optional<std::string>>, List<FieldError>, List<Resend>,
                  List<RoutingRule>>();
  // Return types of computed members belong here too: ModuleReport::BounceRate gives an optional
  // double and Message::Latency an optional TimeSpan.
  context.Declare<double, std::optional<double>, std::optional<base::DateTimeOffset>, base::TimeSpan,
                  std::optional<base::TimeSpan>, base::TimeOnly>();
}

}  // namespace

const base::wire::Context& CommunicationsRelayJson::Default() {
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    // Static so that the object outlives the lambda; the reference returned from it would dangle
    // if this were a plain local. The language runs the initialiser once, even when several
    // threads make the first call together.
    static base::wire::Context built("CommunicationsRelayJson",
                                     {.Naming = base::wire::NamingPolicy::CamelCase, .WriteNulls = true});
    DeclareTypes(built);
    return built;
  }();
  return context;
}

}  // namespace modules::communications
