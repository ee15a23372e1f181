#pragma once

#include "base/wire/Context.h"

namespace modules::chat {

// The compact form of the chat store's relay port ("chat", "IChatStore"): the arguments the relay
// store sends and the values it reads back. One shared instance, built on first use, read-only
// afterwards; Find<T>() answers for the types it carries and nothing else.
class ChatRelayJson {
 public:
  static const base::wire::Context& Default();
};

}  // namespace modules::chat
