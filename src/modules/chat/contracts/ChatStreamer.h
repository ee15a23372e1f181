#pragma once

#include <functional>

#include "base/AsyncGenerator.h"
#include "base/CancellationToken.h"
#include "modules/chat/contracts/ChatDelta.h"
#include "modules/chat/contracts/ChatRequest.h"

namespace modules::chat {

// Whatever answers a chat request: a model client, an agent run, or a wrapper around another streamer.
// The reply comes back as an ordered asynchronous sequence of deltas.
using Streamer = std::function<base::AsyncGenerator<ChatDelta>(ChatRequest, base::CancellationToken)>;

}  // namespace modules::chat
