#include "modules/chat/screens/ChatAgentEndpoint.h"

#include <string>

#include "base/Text.h"
#include "modules/chat/contracts/AccountAddress.h"
#include "modules/chat/contracts/AccountCatalog.h"
#include "modules/chat/contracts/IApiKeyStore.h"
#include "modules/chat/screens/ChatCompositionState.h"

namespace modules::chat {

ChatAgentEndpoint ChatAgentEndpoint::Of(const ChatCompositionState& s) {
  if (s.Options.AgentEndpoint) return {s.Options.AgentEndpoint, true, false};
  const ProviderAccount account = AccountCatalog::Active(s.Settings, s.LudrinBaseUrl);
  if (!account.Capabilities.AgentMode) return {};
  const std::string baseUrl = base::Trim(account.BaseUrl.value_or(""));
  // An address the program refuses (a user name in it, another scheme) is no endpoint: an agent is never
  // sent to it.
  if (AccountAddress::Refusal(baseUrl)) return {};
  ModelEndpoint endpoint{baseUrl, std::nullopt, std::nullopt};
  // The built-in account takes no key, as its plain chat does.
  if (account.Id != ProviderAccount::LudrinId && s.ApiKeys)
    if (std::optional<std::string> key = s.ApiKeys->Read(account.Id.value_or("")); key && !key->empty())
      endpoint.ApiKey = std::move(key);
  return {std::move(endpoint), account.Capabilities.Tools, true};
}

}  // namespace modules::chat
