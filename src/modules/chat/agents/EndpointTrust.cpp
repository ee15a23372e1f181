/*
 * Writes both records as one line of text; a key that is set shows as "***", a missing one as
 * nothing.
 */
#include "modules/chat/agents/EndpointTrust.h"

namespace modules::chat {

std::string EndpointTrust::ToString() const {
  return "EndpointTrust { PinnedSha256 = " + PinnedSha256.value_or("") + " }";
}

std::string ModelEndpoint::ToString() const {
  return "ModelEndpoint { BaseUrl = " + BaseUrl + ", ApiKey = " + (ApiKey ? "***" : "") +
         ", Trust = " + (Trust ? Trust->ToString() : "") + " }";
}

}  // namespace modules::chat
