/*
 * Turns a resend's answer into the sentence to show, or none.
 */
#include "modules/communications/contracts/ResendOutcome.h"

namespace modules::communications {

std::optional<std::string> ResendOutcome::Notice() const {
  // A refusal wins over a paused channel.
  if (Refusal) return Refusal;
  if (PausedChannel) return "Queued \u2014 channel " + *PausedChannel + " is paused; turn it on to send";
  return std::nullopt;
}

}  // namespace modules::communications
