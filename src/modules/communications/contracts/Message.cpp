/*
 * Derives two answers from a message's own fields without changing it: whether a resend is
 * refused, decided by the state alone, and how long the message took to resolve.
 */
#include "modules/communications/contracts/Message.h"

namespace modules::communications {

std::optional<std::string> Message::ResendRefusal() const {
  switch (State) {
    case MessageState::Queued:
      return "Queued messages send on the next pass";
    case MessageState::Delivered:
      return "A delivered message is not resent; send a new one";
    case MessageState::Failed:
      // The one state that gives no refusal; MessageDetail::ResendState turns that into permission
      // to resend.
      return std::nullopt;
    case MessageState::Bounced:
      break;
  }
  // A bounced message, and any state this build does not know.
  return "The address is suppressed";
}

std::optional<base::TimeSpan> Message::Latency() const {
  if (!ResolvedAt) return std::nullopt;
  return *ResolvedAt - AcceptedAt;
}

}  // namespace modules::communications
