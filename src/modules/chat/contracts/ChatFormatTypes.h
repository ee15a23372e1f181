#pragma once

#include "base/wire/Context.h"

namespace modules::chat {

// What the relay and the local-file contexts share: every option but the layout, and the types both
// carry.
class ChatFormatTypes {
 public:
  // CamelCase names matched exactly, nulls written, numbers only as numbers, the default escaping,
  // 64 levels; indented means two spaces and CR LF line ends.
  static base::wire::ContextOptions Options(bool indented);
  // The stored records, the records inside them, their lists and the value kinds they reach.
  static void DeclareShared(base::wire::Context& context);
};

}  // namespace modules::chat
