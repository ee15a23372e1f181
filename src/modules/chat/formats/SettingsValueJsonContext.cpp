/*
 * Builds one shared wire context for single setting values on the first call and hands the same
 * reference to each later caller.
 */
#include "modules/chat/formats/SettingsValueJsonContext.h"

#include <cstdint>
#include <optional>

#include "base/wire/Kinds.h"
#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

const base::wire::Context& SettingsValueJsonContext::Default() {
  // The inner context has its types declared before the outer reference binds to it, so no caller
  // meets a half-built one. The language runs each static initialiser once, even when several
  // threads make the first call together.
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("SettingsValueJsonContext",
                                     {.Naming = base::wire::NamingPolicy::AsDeclared,
                                      .CaseInsensitive = false,
                                      .NumbersFromStrings = false,
                                      .WriteNulls = true,
                                      .WriteIndented = false,
                                      .Escaping = base::JsonEscaping::Default,
                                      .MaxDepth = 64});
    built.Declare<bool, std::optional<bool>, std::int32_t, float, std::optional<float>, NullableText,
                  TextList>();
    return built;
  }();
  return context;
}

}  // namespace modules::chat
