/*
 * Builds the wire context that writes a session export: its options fix the JSON layout, and its
 * Declare calls name the records, lists and plain values it covers.
 */
#include "modules/chat/formats/SessionExportJsonContext.h"

#include <cstdint>
#include <string>

#include "base/wire/Kinds.h"
#include "modules/chat/contracts/SessionExport.h"

namespace modules::chat {

const base::wire::Context& SessionExportJsonContext::Default() {
  // The inner static holds the context, and the outer one makes the lambda, with its Declare
  // calls, run once. Threads arriving during the first call wait for it to end, so none gets a
  // half-declared context.
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("SessionExportJsonContext",
                                     {.Naming = base::wire::NamingPolicy::AsDeclared,
                                      .CaseInsensitive = false,
                                      .NumbersFromStrings = false,
                                      .WriteNulls = true,
                                      .WriteIndented = true,
                                      .CrLfLineEnds = true,
                                      .Escaping = base::JsonEscaping::Default,
                                      .MaxDepth = 64});
    using base::wire::List;
    built.Declare<SessionExport, ChatSessionData, StoredMessage, StoredImage, LinkedFolder>();
    built.Declare<List<ChatSessionData>, base::wire::RecordList<StoredMessage>,
                  base::wire::RecordList<StoredImage>, base::wire::RecordList<LinkedFolder>, TextList>();
    built.Declare<base::DateTime, std::int32_t, NullableText, std::string, bool>();
    return built;
  }();
  return context;
}

}  // namespace modules::chat
