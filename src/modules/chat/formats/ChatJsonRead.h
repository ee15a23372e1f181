#pragma once

#include <optional>
#include <string_view>

#include "base/JsonValue.h"
#include "base/wire/Kind.h"

namespace modules::chat {

// The tolerant reader of the local chat files. A file is parsed into a tree and completed before it is
// read: an object where a record is due first gets each member its record sets while being built (not
// a constructor parameter) and lacks, with the value a freshly built record holds, so a member missing
// from a file reads as the record's own default rather than as the zero value a relay value gets.
// Records inside records and lists are completed the same way. A present member keeps its value, null
// included.
class ChatJsonRead {
 public:
  // Nothing when the document is the null literal. A text that is no strict JSON (comments, trailing
  // commas, deeper than 64), or a value that does not fit, throws JsonException.
  template <class T>
  static std::optional<T> Deserialize(std::string_view text) {
    std::optional<T> value(std::in_place);
    if (!DeserializeInto(text, base::wire::KindOf<T>(), &*value)) value.reset();
    return value;
  }
  // The same through the kind; `value` holds a default value of its type. False for the null literal.
  static bool DeserializeInto(std::string_view text, const base::wire::Kind& kind, void* value);
  // Completes `tree`, which is to be read as `kind` with the local context.
  static void Complete(base::JsonValue& tree, const base::wire::Kind& kind);
};

}  // namespace modules::chat
