#pragma once

#include <optional>

#include "modules/chat/agents/EndpointTrust.h"

namespace modules::chat {

struct ChatCompositionState;

// The model server agents and workflow agent steps run on, read afresh for every agent and every run: the
// host's endpoint when it sets one, else the active account's when that account offers agent mode, so
// a change of account, address or key reaches the next agent.
struct ChatAgentEndpoint {
  static constexpr const char* MissingText =
      "Agents need a model server: add or activate an account with agent mode in Chat \u203a Settings "
      "\u203a Accounts.";

  // None: no usable account (the answer is MissingText).
  std::optional<ModelEndpoint> Endpoint;
  // Whether the agent is offered tools: the host's endpoint always, an account only with its tools
  // capability (a server that takes no function calls is given none).
  bool Tools = false;
  // Whether the endpoint came from the account, which the user may point anywhere; the host's is its
  // own choice.
  bool FromAccount = false;

  // Accounts carry no certificate pin: the endpoint's trust stays empty, so a certificate is accepted
  // only when its chain is valid, as for the account's plain chat.
  static ChatAgentEndpoint Of(const ChatCompositionState& state);
};

}  // namespace modules::chat
