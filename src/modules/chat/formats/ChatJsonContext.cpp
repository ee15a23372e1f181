/*
 * Builds the context inside a function-local static, so concurrent first callers share one build
 * and get it only after the shared declarations are made.
 */
#include "modules/chat/formats/ChatJsonContext.h"

#include "modules/chat/contracts/ChatFormatTypes.h"

namespace modules::chat {

const base::wire::Context& ChatJsonContext::Default() {
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("ChatJsonContext", ChatFormatTypes::Options(true));
    ChatFormatTypes::DeclareShared(built);
    return built;
  }();
  return context;
}

}  // namespace modules::chat
